/*
 * Turns the per-step velocities of rigid bodies into change events. Sleep trackers add themselves
 * to the scene's manager on creation and leave it on destruction; the manager re-evaluates its
 * whole list on both occasions and on each physics tick. The velocity tracker works alone on one
 * body. Both keep the last result and raise an event only when it flips.
 */
#include "toolkit/physics/rigidbody_trackers.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(RigidbodySleepTracker, engine::Component) { FIELDS(RB, _isQuitting); }

void RigidbodySleepTracker::AuthoringReset() { RB = GetComponent<engine::Rigidbody>(); }

void RigidbodySleepTracker::Created() {
    // With no manager in the scene at this moment the tracker stays unregistered; nothing here
    // tries again later.
    if (RigidbodySleepTrackerManager* manager = RigidbodySleepTrackerManager::Instance())
        manager->AddTracker(this);
}

void RigidbodySleepTracker::Destroyed() {
    // While the application quits, the manager is neither looked up nor told, so teardown raises
    // no sleep change.
    if (_isQuitting) return;
    if (RigidbodySleepTrackerManager* manager = RigidbodySleepTrackerManager::Instance())
        manager->RemoveTracker(this);
}

void RigidbodySleepTracker::ApplicationQuitting() { _isQuitting = true; }

DESCRIBE(RigidbodySleepTrackerManager, engine::Component) {
    FIELDS(VelocityThreshold, AngularVelocityThreshold, AllSleep, TrackerList, _isQuitting);
    OPERATIONS(CheckSleep);
}

RigidbodySleepTrackerManager* RigidbodySleepTrackerManager::Instance() {
    return FindSceneSingleton<RigidbodySleepTrackerManager>();
}

void RigidbodySleepTrackerManager::AddTracker(RigidbodySleepTracker* tracker) {
    TrackerList.emplace_back(tracker);
    // Checked at once, so adding a moving body clears AllSleep without waiting for the next
    // physics tick.
    CheckSleep();
}

void RigidbodySleepTrackerManager::RemoveTracker(RigidbodySleepTracker* tracker) {
    const auto found = std::find_if(TrackerList.begin(), TrackerList.end(),
                                    [tracker](const auto& held) { return held.Get() == tracker; });
    // Removes the first match only; AddTracker does not filter duplicates, so a tracker added
    // twice needs removing twice.
    if (found != TrackerList.end()) TrackerList.erase(found);
    CheckSleep();
}

void RigidbodySleepTrackerManager::PhysicsTick() { CheckSleep(); }

void RigidbodySleepTrackerManager::ApplicationQuitting() { _isQuitting = true; }

void RigidbodySleepTrackerManager::CheckSleep() {
    if (_isQuitting) return;
    // A tracker destroyed with its body, or whose body is gone, no longer counts.
    std::erase_if(TrackerList, [](const auto& held) { return !held || held->IsDestroying(); });
    bool all = true;
    for (const auto& tracker : TrackerList) {
        // A tracker without a body neither counts as moving nor keeps the others from being all
        // asleep.
        if (!tracker->RB) continue;
        const engine::Rigidbody& body = *tracker->RB;
        // Squares are compared to spare the square roots: a threshold of 0.1 becomes 0.01. One
        // body over either threshold settles the answer, hence the early break.
        if (engine::SqrMagnitude(body.Velocity()) > VelocityThreshold * VelocityThreshold ||
            engine::SqrMagnitude(body.AngularVelocity()) >
                AngularVelocityThreshold * AngularVelocityThreshold) {
            all = false;
            break;
        }
    }
    if (all == AllSleep) return;
    // Stored before the event, so a listener that reads AllSleep or calls CheckSleep again sees
    // the new state and does not raise the same change twice.
    AllSleep = all;
    OnAllSleepChanged.Invoke(all);
}

DESCRIBE(RigidbodyVelocityTracker, engine::Component) {
    FIELDS(MyRigidbody, VelocityThreshold, IsLower, OnHigherVelocityAchieved, OnLowerVelocityAchieved);
}

void RigidbodyVelocityTracker::AuthoringReset() { MyRigidbody = GetComponent<engine::Rigidbody>(); }

void RigidbodyVelocityTracker::PhysicsTick() {
    // A speed exactly at the threshold counts as higher. Since IsLower starts out true, a body
    // that begins at rest raises nothing until it first speeds up.
    const bool lower = engine::SqrMagnitude(MyRigidbody->Velocity()) < VelocityThreshold * VelocityThreshold;
    if (lower == IsLower) return;
    IsLower = lower;
    if (lower)
        OnLowerVelocityAchieved.Invoke();
    else
        OnHigherVelocityAchieved.Invoke();
}
