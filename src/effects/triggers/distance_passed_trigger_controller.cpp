/*
 * Adds up the target's scaled movement in each late tick and raises both events for every step of
 * TargetDistance passed. _lastPosition is where the next measurement starts.
 */
#include "effects/triggers/distance_passed_trigger_controller.h"

#include <glm/geometric.hpp>

#include "engine/reflect/math_serializers.h"

DESCRIBE(DistancePassedTriggerController, engine::Component) {
    FIELDS(_canTrack, TargetTransform, _lastPosition, TargetDistance, CurrentDistance, DistanceAxisScale,
           OnDistancePassedSceneEvent);
    OPERATIONS(SetCanTrack);
}

void DistancePassedTriggerController::SetCanTrack(bool value) {
    if (_canTrack == value) return;
    _canTrack = value;
    _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::Started() {
    if (_canTrack) _lastPosition = TargetTransform->Position();
}

void DistancePassedTriggerController::LateTick() {
    if (!_canTrack) return;
    const engine::Vector3 position = TargetTransform->Position();
    CurrentDistance += glm::length((position - _lastPosition) * DistanceAxisScale);
    // Loops because one fast tick can cover several steps: with a step of 2, a distance of 5 fires
    // twice and carries 1 over. Exactly 2 does not fire until the target moves further.
    while (TargetDistance > 0.0f && CurrentDistance > TargetDistance) {
        CurrentDistance -= TargetDistance;
        OnDistancePassed.Invoke(position);
        OnDistancePassedSceneEvent.Invoke();
    }
    _lastPosition = position;
}
