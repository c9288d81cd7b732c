// WaypointUserController: a moving object that steps to the next waypoint of its route whenever it touches
// a waypoint's trigger.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "geometry/waypoints/waypoint_position_controller.h"

class WaypointUserController : public engine::Component {
public:
    static void Describe(engine::Type<WaypointUserController>& type);

    // The first position of the next waypoint; the user's own position, with an error, when there is none.
    engine::Vector3 NextWaypointCordinate() const;
    // The next waypoint's position nearest to the user (the first of equal ones); as above when none.
    engine::Vector3 NextNearesWaypointCordinate() const;
    // Moves on to the waypoint after the next one's number, wrapping to the first.
    void GetNextWaypoint();

    const engine::Ref<WaypointPositionController>& NextWaypoint() const { return _nextWaypoint; }

private:
    void TriggerEntered(engine::Collider& other) override;
    const std::vector<engine::Vector3>* NextPositions() const;

    std::vector<engine::Ref<WaypointPositionController>> _waypointList;  // in route order
    engine::Ref<WaypointPositionController> _lastWaypoint;
    engine::Ref<WaypointPositionController> _nextWaypoint;
};
