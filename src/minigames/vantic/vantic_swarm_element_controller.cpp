/*
 * Moves a bee on two levels: an inner transform wanders at random, while the outer one is placed
 * by the formation or by a flight. The slot is only a stored local position, which the formation
 * reads when it spreads the swarm, so easing it does not move the bee by itself. Flights run as
 * routines in world space and finish in Arrive. A flight to a transform then hands over to
 * LateTick, which keeps the bee on its target.
 */
#include "minigames/vantic/vantic_swarm_element_controller.h"

#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

// The completion callback is code-only and is not authored.
DESCRIBE(VanticSwarmElementController, engine::Component) {
    FIELDS(_myTransform, _localMovementTransform, _scaleRange, _xyRadius, _zRange, _randomPointTime,
           _tweenDestinationTime, _tweenDestinationCurve, _startingLocalPosition, _targetTweenPosition,
           _targetTweenTime, _newStartingLocalPosition, _deactivateOnEnd, _targetTweenTransform,
           _targetTweenOffset, _useLateUpdate, OnReachEndDestination);
    OPERATIONS(Setup, TweenToNewStartingLocalPosition);
}

// Call it once the bee stands at its slot, since whatever local position it has now becomes the
// base of its spread.
void VanticSwarmElementController::Setup() { _startingLocalPosition = _myTransform->LocalPosition(); }

// Each enabling draws a new uniform size and starts the wander again from wherever the body was
// left.
void VanticSwarmElementController::Enabled() {
    engine::Random& random = engine::World::Current().GetRandom();
    _localMovementTransform->SetLocalScale(engine::Vector3{1.0f} *
                                           random.Range(_scaleRange.x, _scaleRange.y));
    StartRoutine("CRT", CRT());
}

void VanticSwarmElementController::Disabled() { StopRoutine("CRT"); }

engine::Routine VanticSwarmElementController::CRT() {
    engine::Random& random = engine::World::Current().GetRandom();
    while (true) {
        // Each leg starts at the body's present position, so legs join without a jump even though
        // the loop stops just short of its point.
        const engine::Vector3 from = _localMovementTransform->LocalPosition();
        const engine::Vector2 circle = random.InsideUnitCircle() * _xyRadius;
        const engine::Vector3 to{circle.x, circle.y, random.Range(-1.0f, 1.0f) * _zRange};
        const float total = random.Range(_randomPointTime.x, _randomPointTime.y);
        for (float t = 0.0f; t < total; t += engine::Time::Delta()) {
            _localMovementTransform->SetLocalPosition(engine::Lerp(from, to, t / total));
            co_await engine::NextFrame();
        }
        // A zero-length leg would spin without yielding.
        if (total <= 0.0f) co_await engine::NextFrame();
    }
}

// A restarted ease sets out from the slot as eased so far: stopped at 0.4 on the way from 0 to 1
// and sent to 2, it runs from 0.4 to 2 over the full time.
void VanticSwarmElementController::TweenToNewStartingLocalPosition(engine::Vector3 newStartingLocalPosition) {
    if (_tweenDestinationTime <= 0.0f) {
        _startingLocalPosition = newStartingLocalPosition;
        return;
    }
    _newStartingLocalPosition = newStartingLocalPosition;
    StopRoutine("TweenStartingPositionCRT");
    StartRoutine("TweenStartingPositionCRT", TweenStartingPositionCRT());
}

engine::Routine VanticSwarmElementController::TweenStartingPositionCRT() {
    const engine::Vector3 s = _startingLocalPosition;
    const engine::Vector3 e = _newStartingLocalPosition;
    for (float t = 0.0f; t < _tweenDestinationTime;) {
        // Time advances before the curve is read, so the slot moves in the first frame. With 0.25
        // seconds and steps of 0.1 the curve is read at 0.4, 0.8 and 1.2; the assignment after the
        // loop then sets the exact end.
        t += engine::Time::Delta();
        _startingLocalPosition =
            engine::Lerp(s, e, _tweenDestinationCurve.Evaluate(t / _tweenDestinationTime));
        co_await engine::NextFrame();
    }
    _startingLocalPosition = e;
}

void VanticSwarmElementController::TweenToDestination(engine::Vector3 position, float time,
                                                      std::function<void()> onCompleted,
                                                      bool deactivateOnEnd) {
    _targetTweenPosition = position;
    _targetTweenTime = time;
    // Copied here because the callback is moved into the routine below. The routine works on its
    // own arguments, so a later call that overwrites these fields does not redirect it.
    _onCompleted = onCompleted;
    _deactivateOnEnd = deactivateOnEnd;
    StartRoutine("TweenToDestinationCRT",
                 TweenToDestinationCRT(position, time, std::move(onCompleted), deactivateOnEnd));
}

engine::Routine VanticSwarmElementController::TweenToDestinationCRT(engine::Vector3 position, float time,
                                                                    std::function<void()> onCompleted,
                                                                    bool deactivateOnEnd) {
    const engine::Vector3 start = _myTransform->Position();
    // With a time of zero or less the loop is skipped, which avoids the division and puts the bee
    // at its destination straight away.
    for (float t = 0.0f; t < time; t += engine::Time::Delta()) {
        _myTransform->SetPosition(engine::Lerp(start, position, t / time));
        co_await engine::NextFrame();
    }
    _myTransform->SetPosition(position);
    Arrive(onCompleted, deactivateOnEnd);
}

void VanticSwarmElementController::TweenToDestinationTransform(engine::Transform* targetTweenTransform,
                                                               engine::Vector3 targetTweenOffset, float time,
                                                               std::function<void()> onCompleted,
                                                               bool deactivateOnEnd) {
    // LateTick reads the transform and the offset from these fields after arrival, whereas the
    // flight itself uses its arguments.
    _targetTweenTransform = targetTweenTransform;
    _targetTweenOffset = targetTweenOffset;
    _targetTweenTime = time;
    _onCompleted = onCompleted;
    _deactivateOnEnd = deactivateOnEnd;
    StartRoutine("TweenToDestinationTransformCRT",
                 TweenToDestinationTransformCRT(_targetTweenTransform, targetTweenOffset, time,
                                                std::move(onCompleted), deactivateOnEnd));
}

engine::Routine VanticSwarmElementController::TweenToDestinationTransformCRT(
    engine::Ref<engine::Transform> target, engine::Vector3 offset, float time,
    std::function<void()> onCompleted, bool deactivateOnEnd) {
    const engine::Vector3 start = _myTransform->Position();
    for (float t = 0.0f; t < time; t += engine::Time::Delta()) {
        // The target can vanish between frames. The flight then ends where the bee is, without the
        // event, the deactivation or the callback.
        if (!target) co_return;
        // The target is read anew each frame while the start stays fixed, so the path bends with a
        // moving target and still meets it at the end.
        _myTransform->SetPosition(engine::Lerp(start, target->Position() + offset, t / time));
        co_await engine::NextFrame();
    }
    if (!target) co_return;
    _myTransform->SetPosition(target->Position() + offset);
    // Set before Arrive, so the bee already follows its target when the event and the callback
    // run.
    _useLateUpdate = true;
    Arrive(onCompleted, deactivateOnEnd);
}

// The order matters to listeners: the event fires before the bee is deactivated, the callback
// after it. An empty callback is skipped.
void VanticSwarmElementController::Arrive(const std::function<void()>& onCompleted, bool deactivateOnEnd) {
    OnReachEndDestination.Invoke();
    if (deactivateOnEnd) GetGameObject().SetActive(false);
    if (onCompleted) onCompleted();
}

void VanticSwarmElementController::LateTick() {
    if (!_useLateUpdate) return;
    // If the target is gone, the bee stays at its last position.
    if (engine::Transform* target = _targetTweenTransform.Get())
        _myTransform->SetPosition(target->Position() + _targetTweenOffset);
}

void VanticSwarmElementController::DrawOverlay(engine::Overlay& overlay) {
    if (engine::Transform* wander = _localMovementTransform.Get())
        overlay.DrawWireSphere(wander->Position(), _xyRadius, engine::kWhite);
}
