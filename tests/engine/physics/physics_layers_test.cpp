/*
 * Turns pairs of layers off, steps a small world and checks that contacts and triggers follow.
 * Outcomes are read from body heights and from the events an EventRecorder collects. Those events
 * are told apart by the user ids given to the colliders, so ids within one test must stay
 * distinct. Layers are set before creation, changed on a live collider and mixed on one body.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

TEST(PhysicsLayers, MatrixDecidesWhoMeets) {
    // The first row turns off a pair nobody is on. The next two name one pair in both orders, the
    // fifth turns a layer off against itself, and the last has the ball on 31 while its neighbour
    // 30 is off.
    const struct {
        int ball, floor, zone;
        std::pair<int, int> off;  // a pair of layers turned off
        bool lands, entersZone;
    } cases[] = {
        {0, 0, 0, {5, 6}, true, true},  {1, 2, 3, {1, 2}, false, true},  {1, 2, 3, {2, 1}, false, true},
        {1, 2, 3, {1, 3}, true, false}, {4, 4, 4, {4, 4}, false, false}, {31, 0, 31, {0, 30}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("ball {} floor {} zone {} off {}-{}", c.ball, c.floor, c.zone, c.off.first,
                                 c.off.second));
        PhysicsWorld world;
        world.SetLayersMeet(c.off.first, c.off.second, false);
        EXPECT_FALSE(world.LayersMeet(c.off.second, c.off.first));
        EXPECT_FALSE(world.LayerMaskFor(c.off.first).Contains(c.off.second));
        ColliderDesc floor = BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 1);
        floor.layer = c.floor;
        world.CreateCollider(floor);
        ColliderDesc zone = BoxCollider({2, 2, 2}, {0, 2, 0}, 2);
        zone.layer = c.zone;
        zone.trigger = true;
        world.CreateCollider(zone);
        // The zone spans heights 1 to 3, so a ball from 4 starts clear of it and enters while
        // falling.
        const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 4, 0}));
        ColliderDesc sphere = SphereCollider(0.25f, Vector3(0.0f), 3);
        sphere.layer = c.ball;
        world.CreateCollider(sphere, ball);
        EventRecorder recorder(world);
        StepFor(world, 1.5f, &recorder);
        // A landed ball rests with its centre one radius up, at 0.25; one that missed the floor is
        // far below 0.2.
        EXPECT_EQ(world.Position(ball).y > 0.2f, c.lands) << world.Position(ball).y;
        EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 3, 1), c.lands ? 1 : 0);
        EXPECT_EQ(recorder.Count(CollisionPhase::Enter, true, 3, 2), c.entersZone ? 1 : 0);
    }
}

TEST(PhysicsLayers, ChangesTakeEffectAtOnce) {
    PhysicsWorld world;
    world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 1));
    const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 0.25f, 0}));
    const ColliderId sphere = world.CreateCollider(SphereCollider(0.25f, Vector3(0.0f), 3), ball);
    StepFor(world, 0.5f);
    EXPECT_NEAR(world.Position(ball).y, 0.25f, 0.02f);
    // Moved onto a layer the floor does not meet, the resting ball drops through.
    world.SetLayersMeet(0, 7, false);
    world.SetLayer(sphere, 7);
    StepFor(world, 0.5f);
    EXPECT_LT(world.Position(ball).y, -0.5f);
    EXPECT_THROW(world.SetLayer(sphere, 32), std::out_of_range);
    EXPECT_THROW(world.SetLayersMeet(-1, 0, true), std::out_of_range);
}

// A kinematic bar with an end on each of two layers sweeps into two walls; only the end that meets its wall's
// layer reports.
TEST(PhysicsLayers, EachColliderOfABodyKeepsItsOwnLayer) {
    PhysicsWorld world;
    world.SetLayersMeet(0, 2, false);
    world.CreateCollider(BoxCollider({1, 1, 1}, {3, 0, 0}, 8));
    world.CreateCollider(BoxCollider({1, 1, 1}, {-3, 0, 0}, 9));
    const BodyId bar = world.CreateBody(Body(BodyType::Kinematic, {0, 0, 0}));
    ColliderDesc left = BoxCollider({1, 1, 1}, {-2, 0, 0}, 1);
    left.layer = 1;
    ColliderDesc right = BoxCollider({1, 1, 1}, {2, 0, 0}, 2);
    right.layer = 2;
    world.CreateCollider(left, bar);
    world.CreateCollider(right, bar);
    EventRecorder recorder(world);
    // At rest the ends just touch their walls. This move pushes the right end half a unit into
    // wall 8, on layer 0; the next does the same for the left end and wall 9.
    world.MovePosition(bar, {0.5f, 0, 0});
    world.Step(1.0f / 60);
    world.MovePosition(bar, {-0.5f, 0, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 1, 9), 1);
    EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 2, 8), 0);
    EXPECT_EQ(recorder.events.size(), 2u);
}

}  // namespace
}  // namespace engine
