/*
 * Adds up the distance a transform moves from frame to frame and raises both events whenever the
 * sum passes TargetDistance.
 */
#include "effects/distance/distance_passed_trigger_controller.h"

#include "engine/math/vector.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(DistancePassedTriggerController, engine::Component) {
    FIELDS(_canTrack, TargetTransform, _lastPosition, TargetDistance, CurrentDistance, DistanceAxisScale,
           OnDistancePassedSceneEvent);
    OPERATIONS(SetCanTrack);
}

void DistancePassedTriggerController::SetCanTrack(bool value) {
    if (value == _canTrack) return;
    _canTrack = value;
    // Taken afresh on each switch, so movement made while tracking was off is not counted.
    // CurrentDistance is kept.
    _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::Started() {
    if (_canTrack) _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::EndOfFrame() {
    if (!_canTrack) return;
    const engine::Vector3 position = TargetTransform->Position();
    // The scale weighs each axis before the length is taken; a 0 leaves that axis out.
    CurrentDistance += engine::Magnitude((position - _lastPosition) * DistanceAxisScale);
    // Several raises in one frame for a long move; none at all for a distance that could never be passed.
    while (TargetDistance > 0.0f && CurrentDistance > TargetDistance) {
        // The remainder carries over: with a target of 2, a sum of 4.5 raises twice and leaves
        // 0.5.
        CurrentDistance -= TargetDistance;
        OnDistancePassed.Invoke(position);
        OnDistancePassedSceneEvent.Invoke();
    }
    _lastPosition = position;
}
