/*
 * Checks two pieces of geometry against values worked out by hand: the slot a circle layout gives
 * for an index, and the world bounds of a turned and scaled box. Both tests build one object from
 * YAML in a fresh TestWorld and query its component directly. The bounds test then feeds its first
 * result through the debug helper, so the second expectation depends on the first.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "interface/developer/debug_test_collider_bounds.h"
#include "support/test_world.h"
#include "toolkit/placement/position_controllers.h"

using namespace engine;

TEST(CirclePositionController, FillsRingsInTurnAroundItsCentre) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Circle
position: [1, 2, 3]
components: [{CirclePositionController: {_randomOffsetAxisRange: [0, 0]}}]
)");
    auto* circle = object.GetComponent<CirclePositionController>();
    // Index 0 is the centre. Slots 1 to 6 share radius 0.2, so slot 4 lies opposite slot 1; slot 7
    // opens the ring of twelve at 0.4, and slot 10, three places on, is a quarter turn round.
    const struct {
        int index;
        Vector3 at;
    } cases[] = {
        {0, {1, 2, 3}}, {1, {1.2f, 2, 3}}, {4, {0.8f, 2, 3}}, {7, {1.4f, 2, 3}}, {10, {1, 2.4f, 3}},
    };
    for (const auto& c : cases) {
        const Vector3 at = circle->GetPositionForIndex(c.index);
        EXPECT_NEAR(glm::distance(at, c.at), 0.0f, 1e-5f) << c.index;
    }
}

TEST(CollidersWorldBounds, FollowTurnAndScale) {
    TestWorld world;
    GameObject& box = world.InstantiateYaml(R"(
name: Box
position: [1, 0, 0]
rotation: [0, 90, 0]
scale: [2, 1, 1]
components: [{BoxCollider: {_size: [1, 2, 4], _center: [0, 1, 0]}}]
)");
    world.Frame();
    const Bounds bounds = box.GetComponent<BoxCollider>()->WorldBounds();
    EXPECT_NEAR(glm::distance(bounds.center, Vector3(1, 1, 0)), 0.0f, 1e-5f);
    // Size (1, 2, 4) times scale (2, 1, 1) is (2, 2, 4), half of which is (1, 1, 2); the 90 degree
    // turn swaps x and z.
    EXPECT_NEAR(glm::distance(bounds.extents, Vector3(2, 1, 1)), 0.0f, 1e-5f);
    // Read in the transform's frame again: the extents are turned and scaled once more.
    const Bounds again = DebugTestColliderBounds::TransformBounds(box.GetTransform(), bounds);
    EXPECT_EQ(again.center, bounds.center);
    // Scaling (2, 1, 1) by (2, 1, 1) gives (4, 1, 1), and the turn swaps that to (1, 1, 4).
    EXPECT_NEAR(glm::distance(again.extents, Vector3(1, 1, 4)), 0.0f, 1e-4f);
}
