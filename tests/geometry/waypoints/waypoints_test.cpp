// Waypoint routes: numbering by name, positions from children, stepping on trigger contact and the look-ups.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "geometry/waypoints/waypoint_position_controller.h"
#include "geometry/waypoints/waypoint_user_controller.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Three waypoints along x, each a trigger tagged Waypoint with child positions, and a user at the origin.
constexpr const char* kRoute = R"yaml(objects:
  - name: Route
    components: [WaypointController]
    children:
      - name: Waypoint (1)
        tag: Waypoint
        position: [10, 0, 0]
        components: [WaypointPositionController, {BoxCollider: {_isTrigger: true}}]
        children: [{name: A, position: [0, 0, 1]}, {name: B, position: [0, 0, -1]}]
      - name: Waypoint (2)
        tag: Waypoint
        position: [20, 0, 0]
        components: [WaypointPositionController, {BoxCollider: {_isTrigger: true}}]
        children: [{name: A, position: [1, 0, 0]}, {name: B, position: [-1, 0, 0]}]
      - name: Waypoint (3)
        tag: Waypoint
        position: [30, 0, 0]
        components: [WaypointPositionController, {BoxCollider: {_isTrigger: true}}]
        children: [{name: A}]
  - name: User
    components:
      - SphereCollider: {_radius: 0.25}
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - WaypointUserController:
          _waypointList: ["/Route/Waypoint (1)", "/Route/Waypoint (2)", "/Route/Waypoint (3)"]
          _nextWaypoint: "/Route/Waypoint (1)"
)yaml";

}  // namespace

// Digits are joined across the whole name, so "Path2_Point5" gives 25 and not 2 or 5. Numbering
// therefore depends on no other digits being in the name.
TEST(WaypointPositionController, IndexJoinsEveryDigitOfTheName) {
    TestWorld world;
    auto& waypoint = world.Spawn<WaypointPositionController>("W");
    const struct {
        const char* name;
        int index;
        bool error;
    } cases[] = {{"Waypoint (12)", 12, false},
                 {"a1b2", 12, false},
                 {"Path2_Point5", 25, false},
                 {"Waypoint", 0, true},
                 {"p99999999999", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A name without digits and one whose number exceeds the int range end the same way: an
        // error and index 0.
        if (c.error) world.ExpectError(fmt::format("Waypoint object {} name must contain number!", c.name));
        EXPECT_EQ(waypoint.GetIndexFromGameObjectName(c.name), c.index);
    }
    EXPECT_TRUE(world.Logged("Example: \"Waypoint (1)\", \"Waypoint1\", \"name_1\", \"1Waypoint\". "));
}

TEST(WaypointUserController, TouchingWaypointsStepsThroughTheRouteAndWraps) {
    TestWorld world;
    world.LoadScene(kRoute);
    // The scene gives the route no list of its own; after this frame it has collected the three
    // waypoints from its children.
    world.Frame();
    auto* route = world->FindFirst<WaypointController>();
    ASSERT_EQ(route->WaypointList.size(), 3u);
    auto* user = world->FindFirst<WaypointUserController>();
    auto& body = user->GetTransform();
    // The plain look-up takes the first child position, A, at (0, 0, 1) from the waypoint at x =
    // 10.
    EXPECT_EQ(user->NextWaypointCordinate(), Vector3(10, 0, 1));

    // Entry i is the waypoint to head for after touching waypoint i; the last wraps round to the
    // first.
    const char* expected[] = {"Waypoint (2)", "Waypoint (3)", "Waypoint (1)"};
    for (int i = 0; i < 3; ++i) {
        body.SetPosition(route->WaypointList[static_cast<size_t>(i)]->GetTransform().Position());
        // The body is moved directly, so the physics needs some frames to notice the overlap and
        // report the trigger contact.
        world.RunFrames(3);
        EXPECT_EQ(user->NextWaypoint()->GetGameObject().Name(), expected[i]);
        // Lifting the user well clear ends the contact, so that the next touch counts as a new
        // one.
        body.SetPosition({0, 50, 0});
        world.RunFrames(3);
    }

    user->GetNextWaypoint();  // to Waypoint (2), whose positions lie either side of x = 20
    body.SetPosition({19.5f, 0, 0});
    // From x = 19.5, child B at 19 is 0.5 away and child A at 21 is 1.5 away.
    EXPECT_EQ(user->NextNearesWaypointCordinate(), Vector3(19, 0, 0));
    // Both children are now exactly 1 away, and the tie goes to the first child, A at 21.
    body.SetPosition({20, 0, 0});
    EXPECT_EQ(user->NextNearesWaypointCordinate(), Vector3(21, 0, 0));

    engine::Overlay overlay;
    overlay.DrawFrom(*route->WaypointList[2]);
    // The last waypoint links back to the first sibling.
    ASSERT_FALSE(overlay.Lines().empty());
    // Drawn last, this line closes the loop from the third waypoint at x = 30 to the first at x =
    // 10.
    EXPECT_EQ(overlay.Lines().back().from, Vector3(30, 0, 0));
    EXPECT_EQ(overlay.Lines().back().to, Vector3(10, 0, 0));
    EXPECT_EQ(overlay.CountOf(engine::Overlay::ShapeKind::SolidSphere), 1);
}

TEST(WaypointUserController, WithoutPositionsOrARouteTheUserStaysWhereItIs) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Waypoint (1), components: [WaypointPositionController]}
  - name: User
    position: [3, 0, 4]
    components: [{WaypointUserController: {_nextWaypoint: /Waypoint (1)}}]
  - {name: Lost, components: [WaypointUserController]}
)");
    world.Frame();
    auto& user = *world->FindObject("User")->GetComponent<WaypointUserController>();
    // A waypoint without children offers no positions, so both look-ups report that and return the
    // user's own position. Callers that steer towards the result then stay where they are.
    world.ExpectError("Waypoint Waypoint (1) has no positions");
    EXPECT_EQ(user.NextWaypointCordinate(), Vector3(3, 0, 4));
    world.ExpectError("Waypoint Waypoint (1) has no positions");
    EXPECT_EQ(user.NextNearesWaypointCordinate(), Vector3(3, 0, 4));
    // This user has a next waypoint but no list, so stepping is refused and the next waypoint is
    // kept.
    world.ExpectError("needs a waypoint list and a next waypoint");
    user.GetNextWaypoint();
    EXPECT_EQ(user.NextWaypoint()->GetGameObject().Name(), "Waypoint (1)");
    // With no next waypoint at all the look-up still returns a usable value; this object stands at
    // the origin.
    world.ExpectError("has no next waypoint");
    EXPECT_EQ(world->FindObject("Lost")->GetComponent<WaypointUserController>()->NextWaypointCordinate(),
              Vector3(0, 0, 0));
}
