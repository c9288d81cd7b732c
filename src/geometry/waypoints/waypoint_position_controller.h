// WaypointPositionController: one waypoint of a route, numbered by its name, holding its child objects'
// positions.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

class WaypointPositionController : public engine::Component {
public:
    static void Describe(engine::Type<WaypointPositionController>& type);

    // Every decimal digit of the name joined into one number ("Path2_Point5" is 25); a name without
    // digits, or with more than a number holds, is reported and gives 0.
    int GetIndexFromGameObjectName(const std::string& name) const;

    int WaypointIndex = 0;
    std::vector<engine::Vector3> Waypoints;  // world positions of the child objects, in child order

private:
    void Started() override;
    void AuthoringReset() override;
    void DrawOverlay(engine::Overlay& overlay) override;

    engine::Ref<engine::Transform> _myTransform;
};

// WaypointController: the root of a route, listing the waypoints below it.
class WaypointController : public engine::Component {
public:
    static void Describe(engine::Type<WaypointController>& type);

    // Refills WaypointList with the active waypoints on this object and below, in hierarchy order.
    void GetWaypoints();

    std::vector<engine::Ref<WaypointPositionController>> WaypointList;

private:
    void Started() override;
};
