// Counts how far a target has moved and fires once for each step of a set distance.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class DistancePassedTriggerController : public engine::Component {
public:
    static void Describe(engine::Type<DistancePassedTriggerController>& type);

    bool CanTrack() const { return _canTrack; }
    // A change starts measuring from where the target is now, so distance moved meanwhile is not counted.
    void SetCanTrack(bool value);

    engine::Ref<engine::Transform> TargetTransform;
    // A step of 0 or less fires nothing.
    float TargetDistance = 2.0f;
    float CurrentDistance = 0.0f;
    // Scales each axis of the movement: (1, 0, 1) counts only horizontal movement.
    engine::Vector3 DistanceAxisScale{1.0f, 1.0f, 1.0f};
    SafeEvent<engine::Vector3> OnDistancePassed;  // the target's position
    engine::SceneEvent<> OnDistancePassedSceneEvent;

private:
    void Started() override;
    void LateTick() override;

    bool _canTrack = true;
    engine::Vector3 _lastPosition{0.0f};
};
