#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

// A box hangs a unit below a ball joint on the world and is kicked sideways.
TEST(PhysicsJoints, BallJointHoldsWithinItsCone) {
    const struct {
        float cone;
        float widestBelow;  // degrees the swing must stay under
        float widestAbove;  // degrees it must exceed
    } cases[] = {{30, 34, 20}, {180, 180, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cone);
        PhysicsWorld world;
        const Vector3 anchor{0, 3, 0};
        const BodyId box = world.CreateBody(Body(BodyType::Dynamic, {0, 2, 0}));
        world.CreateCollider(BoxCollider(Vector3(0.3f)), box);
        ASSERT_TRUE(world.CreateBallJoint(box, {}, anchor, kDown, c.cone));
        world.AddForce(box, {3.5f, 0, 0}, ForceMode::VelocityChange);
        float widest = 0, stretch = 0;
        for (int step = 0; step < 180; ++step) {
            world.Step(1.0f / 60);
            const Vector3 arm = world.Position(box) - anchor;
            stretch = std::max(stretch, std::abs(glm::length(arm) - 1.0f));
            widest = std::max(
                widest,
                glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(arm), kDown), -1.0f, 1.0f))));
        }
        EXPECT_LT(stretch, 0.05f);
        EXPECT_LT(widest, c.widestBelow);
        EXPECT_GT(widest, c.widestAbove);
    }
}

// A crate fixed to a carrier rides along; the joint holds whether the carrier is kinematic or dynamic,
// and through switches between the two.
TEST(PhysicsJoints, FixedJointSurvivesTypeSwitches) {
    PhysicsWorld world;
    const BodyId carrier = world.CreateBody(Body(BodyType::Kinematic, {0, 2, 0}));
    world.CreateCollider(BoxCollider(Vector3(0.5f)), carrier);
    const BodyId crate = world.CreateBody(Body(BodyType::Dynamic, {1, 2, 0}));
    world.CreateCollider(BoxCollider(Vector3(0.5f)), crate);
    const JointId joint = world.CreateFixedJoint(crate, carrier);
    ASSERT_TRUE(joint);
    auto offset = [&] { return world.Position(crate) - world.Position(carrier); };
    for (int step = 1; step <= 60; ++step) {
        world.MovePosition(carrier, {0.05f * step, 2, 0});
        world.Step(1.0f / 60);
    }
    EXPECT_LT(glm::distance(offset(), Vector3(1, 0, 0)), 0.05f);
    // Dynamic now, the pair falls together; kinematic again, the carrier holds the crate up.
    world.SetType(carrier, BodyType::Dynamic);
    StepFor(world, 0.5f);
    EXPECT_LT(world.Position(carrier).y, 1.0f);
    EXPECT_LT(glm::distance(offset(), Vector3(1, 0, 0)), 0.05f);
    world.SetType(carrier, BodyType::Kinematic);
    const float held = world.Position(carrier).y;
    StepFor(world, 1.0f);
    EXPECT_EQ(world.Position(carrier).y, held);
    EXPECT_LT(glm::distance(offset(), Vector3(1, 0, 0)), 0.05f);
    // Destroying the carrier takes the joint with it; the crate falls free.
    world.DestroyBody(carrier);
    EXPECT_FALSE(world.IsAlive(joint));
    const float before = world.Position(crate).y;
    StepFor(world, 0.5f);
    EXPECT_LT(world.Position(crate).y, before - 0.5f);
}

TEST(PhysicsJoints, FixedToTheWorldStaysPut) {
    PhysicsWorld world;
    BodyDesc desc = Body(BodyType::Dynamic, {2, 3, 4});
    desc.rotation = glm::angleAxis(glm::radians(40.0f), kRight);
    const BodyId body = world.CreateBody(desc);
    world.CreateCollider(BoxCollider(Vector3(1.0f)), body);
    world.CreateFixedJoint(body, {});
    world.AddForce(body, {0, 0, 3}, ForceMode::Impulse);
    StepFor(world, 2.0f);
    EXPECT_LT(glm::distance(world.Position(body), Vector3(2, 3, 4)), 0.02f);
    EXPECT_LT(glm::angle(world.Rotation(body) * glm::inverse(desc.rotation)), 0.02f);
}

}  // namespace
}  // namespace engine
