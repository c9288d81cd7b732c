/*
 * Runs the shark's bite and settles each touch between its trigger and an edible thing. EatJump
 * starts a routine that poses the mouth frame by frame, and _isEating is true for as long as it
 * runs. That flag decides a touch: during a bite the thing is eaten, outside one it gets a fin
 * touch or, if an obstacle, is destroyed and kills the shark through Damage.
 */
#include "minigames/fennow/fennow_eating_controller.h"

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/fennow/fennow_edible_object_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"

DESCRIBE(FennowEatingController, engine::Component) {
    FIELDS(_mainController, _edibleObjectLayer, _eatPositionTransform, _eatRotationTransform, _eatDuration,
           _yOffset, _yCurve, _xAngle, _xCurve, _customEventTime, CustomEvent, OnStartEating, OnStopEating,
           _isJumpAutomatic, _isEating);
    OPERATIONS(EatJump);
    OVERLOAD(Damage, void());
}

void FennowEatingController::EatJump() {
    // The flag is set before the routine starts, so a second call during the bite is turned away.
    if (_isEating) return;
    _isEating = true;
    StartRoutine("EatCRT", EatCRT());
}

void FennowEatingController::Damage() {
    if (!_isEating) _mainController->Die();
}

void FennowEatingController::Damage(FennowEdibleObjectController& source) {
    // Die acts only on a running shark, so a touch after the end must not replace the recorded
    // killer.
    if (_isEating) return;
    // Named before the death, whose listeners ask for it.
    if (_mainController->CurrentGameState() == FennowPlayerMainController::GameStateType::Running)
        _killer = &source;
    _mainController->Die();
}

FennowEdibleObjectController* FennowEatingController::Killer() const { return _killer.Get(); }

void FennowEatingController::SetPose(float p) {
    // Either transform may be empty. Where the curves read 1, the defaults give a y of 0.25 and a
    // pitch of -30 degrees.
    if (engine::Transform* position = _eatPositionTransform.Get())
        position->SetLocalPosition({0.0f, _yOffset * _yCurve.Evaluate(p), 0.0f});
    if (engine::Transform* rotation = _eatRotationTransform.Get())
        rotation->SetLocalRotation(engine::Euler(_xAngle * _xCurve.Evaluate(p), 0.0f, 0.0f));
}

engine::Routine FennowEatingController::EatCRT() {
    OnStartEating.Invoke();
    float t = 0.0f;
    while (t < _eatDuration) {
        SetPose(t / _eatDuration);
        const float next = t + engine::Time::Delta();
        // The window between t and next holds the event time in one frame only: for 0.5, a step
        // from 0.49 to 0.51 fires and the step after it does not.
        if (t < _customEventTime && _customEventTime <= next) CustomEvent.Invoke();
        t = next;
        co_await engine::NextFrame();
    }
    // The loop leaves without posing the last step, so the end pose is set exactly here.
    SetPose(1.0f);
    // Cleared before the event, so listeners already see IsEating() as false.
    _isEating = false;
    OnStopEating.Invoke();
}

void FennowEatingController::TriggerEntered(engine::Collider& other) {
    engine::GameObject& object = other.GetGameObject();
    if (!_edibleObjectLayer.Contains(object.Layer())) return;
    FennowEdibleObjectController* thing = object.GetComponentInParent<FennowEdibleObjectController>();
    if (!thing) return;
    if (!_isEating) {
        if (thing->IsObstacle()) {
            thing->DestroyWithoutBeingEaten();
            Damage(*thing);
        } else {
            thing->TouchWithFin();
        }
    } else if (!thing->IsEaten()) {
        // The value is reported before Eat(), which may destroy the thing. The IsEaten test keeps
        // a thing left standing from counting twice.
        OnEat.Invoke(thing->Value());
        thing->Eat();
    }
    // The touch has been handled by now, so the bite begun here does not eat this thing on the
    // same contact.
    if (_isJumpAutomatic && !thing->IsObstacle()) EatJump();
}
