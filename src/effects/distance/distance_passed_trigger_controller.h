// Raises an event each time a tracked transform has travelled a set distance.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/object/transform.h"

class DistancePassedTriggerController : public engine::Component {
public:
    static void Describe(engine::Type<DistancePassedTriggerController>& type);

    bool CanTrack() const { return _canTrack; }
    // A new value also restarts the measure from where the target is now.
    void SetCanTrack(bool value);

    engine::Ref<engine::Transform> TargetTransform;
    float TargetDistance = 2.0f;  // a distance of 0 or less raises nothing
    float CurrentDistance = 0.0f;
    engine::Vector3 DistanceAxisScale{1.0f, 1.0f, 1.0f};
    SafeEvent<engine::Vector3> OnDistancePassed;  // the target's position
    engine::SceneEvent<> OnDistancePassedSceneEvent;

private:
    void Started() override;
    void EndOfFrame() override;

    bool _canTrack = true;
    engine::Vector3 _lastPosition{0.0f};
};
