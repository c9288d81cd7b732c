/*
 * Checks the contact events a PhysicsWorld sends while it steps: who hears them, in what phase and
 * order, and with what contact data. Tests give colliders small user ids, move or drop bodies, and
 * listen through an EventRecorder, a handler of their own or the world's event list. A touching
 * pair is reported twice, once with each collider as self, so expected totals are even. Over its
 * life a contact runs from Enter through Stay to Exit, and the tests count phases per pair to
 * catch missing, repeated or stray events.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

// The first three move the runner through its body id. The last has no body, so it is moved
// through its collider id and the body id stays empty.
enum class Runner { KinematicMoved, KinematicTeleported, StaticBodyMoved, BodylessCollider };

// The runner is a unit box sliding along x through a static trigger at -2 and a static solid at 2.
TEST(PhysicsEvents, RunnerMovedByCodeMeetsStaticTriggerAndSolid) {
    const struct {
        const char* name;
        Runner runner;
    } cases[] = {
        {"kinematic moved", Runner::KinematicMoved},
        {"kinematic teleported", Runner::KinematicTeleported},
        {"static body moved", Runner::StaticBodyMoved},
        {"collider without a body", Runner::BodylessCollider},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        PhysicsWorld world;
        ColliderDesc trigger = BoxCollider(Vector3(1.0f), {-2, 0, 0}, 2);
        trigger.trigger = true;
        world.CreateCollider(trigger);
        world.CreateCollider(BoxCollider(Vector3(1.0f), {2, 0, 0}, 3));
        BodyId body;
        ColliderId runner;
        // The extra 0.05 keeps positions half a step away from the edges of overlap, so rounding
        // cannot shift an event. At 0.1 a step, x = -2.95 in step 21 is the Enter, x = -1.05 in
        // step 40 the last Stay and x = -0.95 in step 41 the Exit. The solid follows in the same
        // way from step 61.
        const Vector3 start{-5.05f, 0, 0};
        if (c.runner == Runner::BodylessCollider) {
            runner = world.CreateCollider(BoxCollider(Vector3(1.0f), start, 1));
        } else {
            body = world.CreateBody(
                Body(c.runner == Runner::StaticBodyMoved ? BodyType::Static : BodyType::Kinematic, start));
            runner = world.CreateCollider(BoxCollider(Vector3(1.0f), Vector3(0.0f), 1), body);
        }
        EventRecorder recorder(world);
        for (int i = 1; i <= 100; ++i) {
            const Vector3 p = start + Vector3(0.1f * i, 0, 0);
            switch (c.runner) {
                case Runner::KinematicMoved:
                    world.MovePosition(body, p);
                    break;
                case Runner::KinematicTeleported:
                case Runner::StaticBodyMoved:
                    world.SetPosition(body, p);
                    break;
                case Runner::BodylessCollider:
                    world.SetColliderPose(runner, p, kIdentity);
                    break;
            }
            ++recorder.step;
            world.Step(1.0f / 60);
        }
        for (const bool isTrigger : {true, false}) {
            const uint64_t other = isTrigger ? 2 : 3;
            for (const auto& [self, them] : {std::pair{uint64_t{1}, other}, std::pair{other, uint64_t{1}}}) {
                SCOPED_TRACE(fmt::format("{} hears {}", self, them));
                EXPECT_EQ(recorder.Count(CollisionPhase::Enter, isTrigger, self, them), 1);
                EXPECT_EQ(recorder.Count(CollisionPhase::Exit, isTrigger, self, them), 1);
                // Overlapping from -3 < x < -1 (or 1 < x < 3): 20 steps, the first being the enter.
                EXPECT_EQ(recorder.Count(CollisionPhase::Stay, isTrigger, self, them), 19);
            }
        }
        // Two zones, two sides each, and 1 Enter + 19 Stay + 1 Exit make 84. The total also rules
        // out events from a pair not counted above, such as the trigger with the solid.
        EXPECT_EQ(recorder.events.size(), 2u * 2u * 21u);
        EXPECT_TRUE(log.errors.empty());
    }
}

// Three balls fall on a floor, one through a trigger; the whole sequence must repeat exactly.
std::vector<std::string> RunPile() {
    PhysicsWorld world;
    world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 100));
    // The zone spans x from 0.5 to 1.5. The balls fall at x = 0, 1 and 2 with radius 0.25, so only
    // the middle one passes through it.
    ColliderDesc zone = BoxCollider({1, 1, 1}, {1, 1, 0}, 200);
    zone.trigger = true;
    world.CreateCollider(zone);
    std::vector<BodyId> balls;
    for (int i = 0; i < 3; ++i) {
        balls.push_back(world.CreateBody(Body(BodyType::Dynamic, {i * 1.0f, 2.0f + i * 0.5f, 0})));
        world.CreateCollider(SphereCollider(0.25f, Vector3(0.0f), 10 + i), balls.back());
    }
    EventRecorder recorder(world);
    StepFor(world, 2.0f, &recorder);
    for (BodyId ball : balls) {
        const Vector3 p = world.Position(ball);
        // fmt prints a float with the shortest digits that read back to the same value, so equal
        // lines mean equal end positions, not merely close ones.
        recorder.lines.push_back(fmt::format("{} {} {}", p.x, p.y, p.z));
    }
    return recorder.lines;
}

TEST(PhysicsEvents, OrderIsSortedByPairAndRepeatsExactly) {
    const std::vector<std::string> first = RunPile();
    const std::vector<std::string> second = RunPile();
    EXPECT_EQ(first, second);
    // Within a step, pairs come in creation order of their colliders, the lower side first.
    PhysicsWorld world;
    const ColliderId floor = world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 1));
    std::vector<ColliderId> order{floor};
    for (int i = 0; i < 3; ++i) {
        // The centre is 0.2 above the floor and the radius 0.25, so all three balls overlap it
        // from the start and enter in the same step.
        const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {i * 1.0f, 0.2f, 0}));
        order.push_back(world.CreateCollider(SphereCollider(0.25f, Vector3(0.0f), 2 + i), ball));
    }
    world.Step(1.0f / 60);
    ASSERT_EQ(world.Events().size(), 6u);
    // Events come in twos, one pair of colliders at a time. For i = 2 the floor hears order[2],
    // the second ball, and event 3 is that ball hearing the floor.
    for (size_t i = 0; i < 6; i += 2) {
        EXPECT_EQ(world.Events()[i].self, floor);
        EXPECT_EQ(world.Events()[i].other, order[1 + i / 2]);
        EXPECT_EQ(world.Events()[i + 1].self, order[1 + i / 2]);
        EXPECT_EQ(world.Events()[i + 1].other, floor);
    }
}

TEST(PhysicsEvents, ContactCarriesPointsNormalAndImpactVelocity) {
    PhysicsWorld world;
    world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 1));
    const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 1, 0}));
    world.CreateCollider(SphereCollider(0.25f, Vector3(0.0f), 2), ball);
    std::optional<CollisionEvent> enter;
    std::vector<ContactPoint> points;
    world.SetEventHandler([&](const CollisionEvent& e) {
        if (e.phase == CollisionPhase::Enter && e.selfUserId == 2) {
            enter = e;
            // Copies the points while the handler runs, so the checks after the stepping do not
            // depend on the event's own list still being valid. A later Enter would overwrite both
            // copies.
            points.assign(e.points.begin(), e.points.end());
        }
    });
    StepFor(world, 1.0f);
    ASSERT_TRUE(enter);
    EXPECT_FALSE(enter->trigger);
    EXPECT_EQ(enter->selfBody, ball);
    EXPECT_FALSE(enter->otherBody);
    EXPECT_NEAR(enter->normal.y, 1.0f, 1e-3f);  // from the floor towards the ball
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].point.y, 0.0f, 0.05f);
    EXPECT_NEAR(points[0].point.x, 0.0f, 0.05f);
    // Fallen about 0.75: some 3.8 units a second downwards at the touch.
    EXPECT_LT(enter->relativeVelocity.y, -3.0f);
    EXPECT_GT(enter->relativeVelocity.y, -4.5f);
}

TEST(PhysicsEvents, DestroyedColliderSendsNoExitDisabledOneDoes) {
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disabled");
        PhysicsWorld world;
        world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}, 1));
        ColliderDesc zone = BoxCollider({2, 2, 2}, {0, 0, 0}, 3);
        zone.trigger = true;
        world.CreateCollider(zone);
        const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 0.25f, 0}));
        const ColliderId sphere = world.CreateCollider(SphereCollider(0.25f, Vector3(0.0f), 2), ball);
        EventRecorder recorder(world);
        StepFor(world, 0.5f, &recorder);
        ASSERT_EQ(recorder.Count(CollisionPhase::Enter, false, 1, 2), 1);
        ASSERT_EQ(recorder.Count(CollisionPhase::Enter, true, 3, 2), 1);
        if (destroy) {
            world.DestroyCollider(sphere);
        } else {
            world.SetEnabled(sphere, false);
        }
        // Clearing comes after the change, so an Exit sent from inside SetEnabled would be lost
        // here. The Exits have to arrive with the steps that follow.
        recorder.events.clear();
        StepFor(world, 0.5f, &recorder);
        if (destroy) {
            EXPECT_TRUE(recorder.events.empty());
        } else {
            EXPECT_EQ(recorder.events.size(), 4u);
            for (const auto& [a, b] : {std::pair{1, 2}, std::pair{2, 1}}) {
                EXPECT_EQ(recorder.Count(CollisionPhase::Exit, false, a, b), 1);
            }
            EXPECT_EQ(recorder.Count(CollisionPhase::Exit, true, 3, 2), 1);
            EXPECT_EQ(recorder.Count(CollisionPhase::Exit, true, 2, 3), 1);
            // Enabled again, it meets both anew.
            recorder.events.clear();
            world.SetEnabled(sphere, true);
            // While its only collider was off, nothing held the ball up on the floor, so it is put
            // back where it can touch floor and zone again.
            world.SetPosition(ball, {0, 0.25f, 0});
            StepFor(world, 0.1f, &recorder);
            EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 2, 1), 1);
            EXPECT_EQ(recorder.Count(CollisionPhase::Enter, true, 2, 3), 1);
        }
    }
}

// A kinematic body with a box at each end: only the end that reaches the wall reports.
TEST(PhysicsEvents, CompoundChildrenReportTheirOwnContacts) {
    PhysicsWorld world;
    world.CreateCollider(BoxCollider({1, 1, 1}, {3, 0, 0}, 9));
    const BodyId bar = world.CreateBody(Body(BodyType::Kinematic, {0, 0, 0}));
    world.CreateCollider(BoxCollider({1, 1, 1}, {-2, 0, 0}, 1), bar);
    world.CreateCollider(BoxCollider({1, 1, 1}, {2, 0, 0}, 2), bar);
    EventRecorder recorder(world);
    // The right-hand box then spans x from 2 to 3 and reaches 0.5 into the wall, which begins at
    // 2.5. The left-hand one stays far away and must be silent.
    world.MovePosition(bar, {0.5f, 0, 0});
    world.Step(1.0f / 60);
    EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 2, 9), 1);
    EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 9, 2), 1);
    EXPECT_EQ(recorder.events.size(), 2u);
    // Turned end for end, the other child touches the wall and the first leaves it.
    recorder.events.clear();
    // About the bar's centre at 0.5, box 1 swings from -1.5 to 2.5 and box 2 from 2.5 to -1.5, so
    // the Exit and the new Enter fall in the same step.
    world.MoveRotation(bar, glm::angleAxis(glm::radians(180.0f), kUp));
    world.Step(1.0f / 60);
    EXPECT_EQ(recorder.Count(CollisionPhase::Exit, false, 2, 9), 1);
    EXPECT_EQ(recorder.Count(CollisionPhase::Enter, false, 1, 9), 1);
}

// A fast ball that passes an upright capsule by a hair: whenever the solver shoves the capsule, a contact is
// reported, however little the two overlapped at the end of a step.
TEST(PhysicsEvents, AGrazeThatShovesABodyIsAContact) {
    // Surface to surface, had they met squarely, and where the ball starts within a step's travel.
    for (const float gap : {0.0f, 0.005f, 0.01f, 0.015f, 0.02f, 0.025f, 0.03f, 0.04f})
        for (int phase = 0; phase < 20; ++phase) {
            SCOPED_TRACE(fmt::format("gap {}, start {}", gap, phase));
            PhysicsWorld world;
            BodyDesc standing = Body(BodyType::Dynamic, {0, 0, 0});
            standing.useGravity = false;
            const BodyId target = world.CreateBody(standing);
            ColliderDesc wall;
            wall.userId = 1;
            wall.shape.kind = ShapeKind::Capsule;
            wall.shape.radius = 0.25f;
            wall.shape.height = 1.0f;
            world.CreateCollider(wall, target);
            // The radii add up to 0.25 + 0.45 = 0.7, so the ball passes with exactly the gap
            // between the surfaces. It travels 18 * 0.02 = 0.36 a step, and 20 starts 0.018 apart
            // cover that whole stretch, so the closest sampled position differs from run to run.
            BodyDesc fast = Body(BodyType::Dynamic, {0.7f + gap, 0, 5.0f + 0.018f * phase});
            fast.useGravity = false;
            fast.mass = 50.0f;
            const BodyId ball = world.CreateBody(fast);
            world.CreateCollider(SphereCollider(0.45f, Vector3(0.0f), 2), ball);
            bool met = false;
            world.SetEventHandler(
                [&](const CollisionEvent& e) { met = met || e.phase == CollisionPhase::Enter; });
            for (int step = 0; step < 30; ++step) {
                // Set again before each step, so that a contact cannot slow or turn the ball for
                // the steps that follow.
                world.SetVelocity(ball, {0, 0, -18});
                world.Step(0.02f);
            }
            const bool shoved =
                glm::length(world.Position(target)) > 1e-4f || glm::length(world.Velocity(target)) > 1e-4f;
            // The rule runs one way: a shove needs an Enter, but an Enter without a shove is
            // allowed. With gravity off, a capsule that moved was moved by the ball.
            if (shoved) {
                EXPECT_TRUE(met) << "shoved " << glm::length(world.Position(target)) << " and not told";
            }
        }
}

}  // namespace
}  // namespace engine
