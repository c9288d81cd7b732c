/*
 * Keeps a thing's side of its contact with the shark: whether they touch, whose bite events it
 * hears and whether its delayed attack has begun. Entering the trigger starts listening and, for
 * an attacker, the damage routine; the bite events are passed on only while contact lasts.
 * FennowEatingController handles the same contact from its side and calls Eat, TouchWithFin or
 * DestroyWithoutBeingEaten, and either side may run first.
 */
#include "minigames/fennow/fennow_edible_object_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_eating_controller.h"

DESCRIBE(FennowEdibleObjectController, engine::Component) {
    FIELDS(_isObstacle, _value, _isEaten, _destroyOnEaten, _canDamage, _delayToDamage, OnEat, OnDamageStart,
           OnDamage, OnStartBeingEating, OnStopBeingEaten, OnDestroyWithoutBeingEaten, OnTouchWithFin,
           _isDamageCRTActive, _eatingController, _isInTrigger, _didGetTouchedWithFin);
    OPERATIONS(Eat, DestroyWithoutBeingEaten, TouchWithFin, OnStartEating, OnStopEating);
}

void FennowEdibleObjectController::TriggerEntered(engine::Collider& other) {
    FennowEatingController* controller = other.GetGameObject().GetComponentInParent<FennowEatingController>();
    if (!controller) return;
    _eatingController = controller;
    _isInTrigger = true;
    // The shark's side may already have eaten this thing in the same contact: it then listens no more.
    if (!_isEaten) Listen(*controller);
    // Nothing here clears the flag again, so coming back into the trigger starts no second attack.
    if (_canDamage && !_isDamageCRTActive) {
        _isDamageCRTActive = true;
        OnDamageStart.Invoke();
        StartRoutine("DamageCRT", DamageCRT());
    }
}

void FennowEdibleObjectController::TriggerExited(engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<FennowEatingController>()) _isInTrigger = false;
}

void FennowEdibleObjectController::Destroyed() { StopListening(); }

engine::Routine FennowEdibleObjectController::DamageCRT() {
    co_await engine::Seconds(_delayToDamage);
    OnDamage.Invoke();
    // Contact is tested after the wait: with a delay of 0.5 seconds, a shark that enters and
    // leaves within that time is spared, though OnDamage is still reported. One that is biting at
    // that moment is spared by Damage itself.
    if (_isInTrigger)
        if (FennowEatingController* controller = _eatingController.Get()) controller->Damage(*this);
}

void FennowEdibleObjectController::Listen(FennowEatingController& controller) {
    // Leaving the trigger does not end the listening, so a second entry by the same shark must not
    // add the listeners twice.
    if (_listenedController.Get() == &controller) return;
    // One shark is heard at a time; the former one is dropped before the new one is recorded.
    StopListening();
    controller.OnStartEating.AddListener(this, &FennowEdibleObjectController::OnStartEating);
    controller.OnStopEating.AddListener(this, &FennowEdibleObjectController::OnStopEating);
    _listenedController = &controller;
}

void FennowEdibleObjectController::StopListening() {
    if (FennowEatingController* controller = _listenedController.Get()) {
        controller->OnStartEating.RemoveListener(this, &FennowEdibleObjectController::OnStartEating);
        controller->OnStopEating.RemoveListener(this, &FennowEdibleObjectController::OnStopEating);
    }
    _listenedController = nullptr;
}

void FennowEdibleObjectController::OnStartEating() {
    if (_isInTrigger) OnStartBeingEating.Invoke();
}

void FennowEdibleObjectController::OnStopEating() {
    if (_isInTrigger) OnStopBeingEaten.Invoke();
}

void FennowEdibleObjectController::Eat() {
    // Set before the event, so that listeners and a later TriggerEntered see the thing as eaten.
    _isEaten = true;
    OnEat.Invoke();
    // A thing left standing would otherwise go on reporting later bites while in contact.
    StopListening();
    if (_destroyOnEaten) engine::Destroy(&GetGameObject());
}

void FennowEdibleObjectController::DestroyWithoutBeingEaten() {
    // Reported while the object still exists; _isEaten stays false on this path.
    OnDestroyWithoutBeingEaten.Invoke();
    engine::Destroy(&GetGameObject());
}

void FennowEdibleObjectController::TouchWithFin() {
    if (_didGetTouchedWithFin) return;
    _didGetTouchedWithFin = true;
    OnTouchWithFin.Invoke();
}
