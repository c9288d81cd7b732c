#include <gtest/gtest.h>

#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

constexpr Vector3 kGlass{0.5f, 0.75f, 0.5f};

// Three glasses stacked off centre on a table that turns 20 degrees a second.
TEST(PhysicsStacking, GlassesStandOnATurningTable) {
    LogWatch log;
    PhysicsWorld world;
    const BodyId table = world.CreateBody(Body(BodyType::Kinematic, {0, -0.1f, 0}));
    world.CreateCollider(BoxCollider({4, 0.2f, 4}), table);
    const Vector3 foot{1.0f, 0.0f, 0.0f};
    std::vector<BodyId> glasses;
    for (int i = 0; i < 3; ++i) {
        BodyDesc desc = Body(BodyType::Dynamic, foot + Vector3(0, kGlass.y * (i + 0.5f), 0));
        desc.mass = 0.3f;
        glasses.push_back(world.CreateBody(desc));
        world.CreateCollider(BoxCollider(kGlass), glasses.back());
    }
    constexpr float dt = 1.0f / 60;
    float degrees = 0;
    for (int step = 0; step < 300; ++step) {
        degrees += 20.0f * dt;
        world.MoveRotation(table, glm::angleAxis(glm::radians(degrees), kUp));
        world.Step(dt);
    }
    const Quaternion turned = glm::angleAxis(glm::radians(degrees), kUp);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = world.Position(glasses[i]);
        const Vector3 up = world.Rotation(glasses[i]) * kUp;
        EXPECT_GT(up.y, 0.99f);
        EXPECT_NEAR(p.y, kGlass.y * (i + 0.5f), 0.05f);
        // Carried round with the table, not left behind or thrown off.
        EXPECT_LT(glm::distance(Vector3(p.x, 0, p.z), turned * foot), 0.1f);
    }
    EXPECT_TRUE(log.errors.empty());
}

// A ball at 50 units a second crosses a glass 0.5 thick in well under one step.
TEST(PhysicsStacking, FastBallNeverPassesThroughAGlass) {
    const float offsets[] = {-0.3f, -0.15f, 0.0f, 0.1f, 0.25f};      // sideways, within the glass and radius
    const float phases[] = {0.0f, 0.17f, 0.33f, 0.5f, 0.71f, 0.9f};  // of a step's travel
    int passedDiscrete = 0;
    for (const CollisionDetection detection :
         {CollisionDetection::Continuous, CollisionDetection::Discrete}) {
        for (const float offset : offsets) {
            for (const float phase : phases) {
                SCOPED_TRACE(fmt::format("offset {} phase {} continuous {}", offset, phase,
                                         detection == CollisionDetection::Continuous));
                PhysicsWorld world;
                world.CreateCollider(BoxCollider({20, 1, 20}, {0, -0.5f, 0}, 1));
                const BodyId glass = world.CreateBody(Body(BodyType::Dynamic, {0, kGlass.y / 2, 0}));
                world.CreateCollider(BoxCollider(kGlass, Vector3(0.0f), 2), glass);
                BodyDesc desc = Body(BodyType::Dynamic, {offset, 0.4f, -3.0f - phase * 50.0f / 60});
                desc.detection = detection;
                desc.mass = 0.2f;
                const BodyId ball = world.CreateBody(desc);
                world.CreateCollider(SphereCollider(0.1f, Vector3(0.0f), 3), ball);
                world.SetVelocity(ball, {0, 0, 50});
                EventRecorder recorder(world);
                StepFor(world, 0.3f, &recorder);
                // A ball that tunnels never touches the glass; one that hits knocks it forward.
                const bool hit = recorder.Count(CollisionPhase::Enter, false, 3, 2) >= 1 &&
                                 recorder.Count(CollisionPhase::Enter, false, 2, 3) >= 1;
                if (detection == CollisionDetection::Continuous) {
                    EXPECT_TRUE(hit);
                    EXPECT_GT(world.Position(glass).z, 0.01f);
                } else {
                    passedDiscrete += !hit;
                }
            }
        }
    }
    // Without the sweep the same shots do go through, so the cases above are not too easy.
    EXPECT_GT(passedDiscrete, 0);
}

}  // namespace
}  // namespace engine
