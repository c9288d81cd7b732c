// Watchers of rigid bodies: sleep trackers reporting to a scene manager when all have come to rest, and a
// tracker of one body's speed against a threshold.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/physics/rigidbody.h"

class RigidbodySleepTrackerManager;

// Registers its body with the scene's sleep manager while it exists.
class RigidbodySleepTracker : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodySleepTracker>& type);

    engine::Ref<engine::Rigidbody> RB;

private:
    void AuthoringReset() override;
    void Created() override;
    void Destroyed() override;
    void ApplicationQuitting() override;

    bool _isQuitting = false;
};

// Tells whether every tracked body rests: speed and angular speed at or under their thresholds.
class RigidbodySleepTrackerManager : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodySleepTrackerManager>& type);

    // The stored instance while it lives, else the first in the scene; never created.
    static RigidbodySleepTrackerManager* Instance();

    void AddTracker(RigidbodySleepTracker* tracker);
    void RemoveTracker(RigidbodySleepTracker* tracker);
    // An empty list counts as all asleep.
    void CheckSleep();

    float VelocityThreshold = 0.1f;
    float AngularVelocityThreshold = 0.1f;  // radians per second
    SafeEvent<bool> OnAllSleepChanged;
    bool AllSleep = true;
    std::vector<engine::Ref<RigidbodySleepTracker>> TrackerList;

private:
    void PhysicsTick() override;
    void ApplicationQuitting() override;

    bool _isQuitting = false;
};

// Raises an event each time one body's speed crosses a threshold, up or down.
class RigidbodyVelocityTracker : public engine::Component {
public:
    static void Describe(engine::Type<RigidbodyVelocityTracker>& type);

    engine::Ref<engine::Rigidbody> MyRigidbody;
    float VelocityThreshold = 0.1f;
    bool IsLower = true;
    engine::SceneEvent<> OnHigherVelocityAchieved;
    engine::SceneEvent<> OnLowerVelocityAchieved;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;
};
