/*
 * Gathers a route from the object hierarchy at start. Each waypoint copies its children's world
 * positions and takes its number from its name, while the route's root lists the waypoints below
 * it. The positions are copies, so a child that moves later does not change them. The overlay
 * links siblings in hierarchy order, whatever their numbers.
 */
#include "geometry/waypoints/waypoint_position_controller.h"

#include <limits>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"

namespace {
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kYellow{1.0f, 0.92f, 0.016f, 1.0f};
}  // namespace

DESCRIBE(WaypointPositionController, engine::Component) { FIELDS(WaypointIndex, Waypoints, _myTransform); }

DESCRIBE(WaypointController, engine::Component) {
    FIELDS(WaypointList);
    OPERATIONS(GetWaypoints);
}

void WaypointPositionController::AuthoringReset() { _myTransform = &GetTransform(); }

void WaypointPositionController::Started() {
    for (const engine::Transform* child : GetTransform().Children()) Waypoints.push_back(child->Position());
    // Replaces an index set in authoring, so renaming the object renumbers the waypoint.
    WaypointIndex = GetIndexFromGameObjectName(GetGameObject().Name());
}

int WaypointPositionController::GetIndexFromGameObjectName(const std::string& name) const {
    // Wider than int, so the digit that passes the int limit can be added and then caught by the
    // check below without overflowing.
    long long number = 0;
    bool found = false;
    for (const char c : name) {
        if (c < '0' || c > '9') continue;
        found = true;
        number = number * 10 + (c - '0');
        if (number > std::numeric_limits<int>::max()) {
            // Sends a number that is too large down the same error path as a name without digits.
            found = false;
            break;
        }
    }
    if (!found) {
        engine::Log::Error(fmt::format("Waypoint object {0} name must contain number! Example: \"{0} (1)\", "
                                       "\"{0}1\", \"name_1\", \"1{0}\". ",
                                       name),
                           this);
        return 0;
    }
    return static_cast<int>(number);
}

void WaypointPositionController::DrawOverlay(engine::Overlay& overlay) {
    const engine::Transform& self = GetTransform();
    overlay.SetColor(WaypointIndex == 2 ? kYellow : WaypointIndex == 1 ? kRed : kGreen);
    overlay.DrawSphere(self.Position(), 1.0f);
    const engine::Transform* parent = self.Parent();
    if (!parent || parent->ChildCount() < 2) return;
    // The modulo closes the loop: the last of four siblings, index 3, links to index 0. With fewer
    // than two children the line would lead back to this object, hence the return above.
    const size_t next = (static_cast<size_t>(self.SiblingIndex()) + 1) % parent->ChildCount();
    overlay.DrawLine(self.Position(), parent->Child(next)->Position(), kGreen);
}

void WaypointController::Started() { GetWaypoints(); }

void WaypointController::GetWaypoints() {
    // Cleared first, so that calling this again does not list waypoints twice.
    WaypointList.clear();
    for (WaypointPositionController* waypoint :
         GetGameObject().GetComponentsInChildren<WaypointPositionController>())
        WaypointList.push_back(waypoint);
}
