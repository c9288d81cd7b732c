/*
 * Steps a moving object through a list of waypoints and answers where it should head next.
 * Touching a trigger tagged "Waypoint" advances the target. Both position queries go through
 * NextPositions and fall back to the object's own place when it returns null. Advancing starts
 * from the current target, so a first one has to be set beforehand.
 */
#include "geometry/waypoints/waypoint_user_controller.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"

using engine::Vector3;

DESCRIBE(WaypointUserController, engine::Component) {
    FIELDS(_waypointList, _lastWaypoint, _nextWaypoint);
    OPERATIONS(GetNextWaypoint);
}

// The pointer leads into the waypoint's own list, so use it at once and do not keep it.
const std::vector<Vector3>* WaypointUserController::NextPositions() const {
    if (!_nextWaypoint) {
        engine::Log::Error("The route user has no next waypoint", this);
        return nullptr;
    }
    if (_nextWaypoint->Waypoints.empty()) {
        engine::Log::Error(fmt::format("Waypoint {} has no positions", _nextWaypoint->GetGameObject().Name()),
                           this);
        return nullptr;
    }
    return &_nextWaypoint->Waypoints;
}

Vector3 WaypointUserController::NextWaypointCordinate() const {
    const auto* positions = NextPositions();
    return positions ? positions->front() : GetTransform().Position();
}

Vector3 WaypointUserController::NextNearesWaypointCordinate() const {
    const Vector3 here = GetTransform().Position();
    const auto* positions = NextPositions();
    if (!positions) return here;
    Vector3 nearest = positions->front();
    for (const Vector3& p : *positions)
        if (engine::Distance(p, here) < engine::Distance(nearest, here)) nearest = p;
    return nearest;
}

void WaypointUserController::GetNextWaypoint() {
    if (!_nextWaypoint || _waypointList.empty()) {
        engine::Log::Error("The route user needs a waypoint list and a next waypoint to advance", this);
        return;
    }
    _lastWaypoint = _nextWaypoint;
    // The 1-based number read as a 0-based index is what steps to the following waypoint.
    const size_t i = static_cast<size_t>(_lastWaypoint->WaypointIndex);
    _nextWaypoint = i < _waypointList.size() ? _waypointList[i] : _waypointList[0];
}

void WaypointUserController::TriggerEntered(engine::Collider& other) {
    // Any object with the tag advances the route, whether or not it is the current target.
    if (other.GetGameObject().CompareTag("Waypoint")) GetNextWaypoint();
}
