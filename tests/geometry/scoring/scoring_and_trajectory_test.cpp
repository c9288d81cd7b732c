// Scoring bands along a repeating strip, and the sampled path of a thrown sphere.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "geometry/scoring/scoring_texture_controller.h"
#include "geometry/scoring/trajectory_utility.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

TEST(ScoringTextureController, BandsRepeatWithTheirValuesAndExtents) {
    TestWorld world;
    auto& strip = world.Spawn<ScoringTextureController>("Strip");
    // The spawned component is already the shared instance when Spawn returns.
    EXPECT_EQ(ScoringTextureController::Instance(), &strip);
    strip.ScoringTextureDataList = {{8, 10, "x10", engine::kWhite}, {8, 5, "x5", engine::kBlack}};
    strip.EmptyDataList = {{8, 1, "miss", engine::kClear}};
    // One repeat spans 40 units: x10 covers 0 to 10, x5 covers 10 to 20 and the empty band covers
    // 20 to 40. Position 45 lies 5 into the next repeat, so it gets x10 with limits 40 to 50.
    // Position -35 wraps up to 5, and its limits shift back by 40 to -40 and -30. Position 0 shows
    // that a band owns its lower edge.
    const struct {
        float position, value;
        engine::Vector2 limits;
        const char* text;
    } cases[] = {{15, 5, {10, 20}, "x5"},
                 {45, 10, {40, 50}, "x10"},
                 {25, 1, {20, 40}, "miss"},
                 {-35, 10, {-40, -30}, "x10"},
                 {0, 10, {0, 10}, "x10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("position {}", c.position));
        EXPECT_EQ(strip.GetValueForPosition(c.position), c.value);
        engine::Color colour;
        float factor = 0;
        std::string text;
        engine::Vector2 limits;
        strip.GetScoringSectionDataForPosition(c.position, colour, factor, text, limits);
        EXPECT_EQ(factor, c.value);
        EXPECT_EQ(text, c.text);
        EXPECT_NEAR(limits.x, c.limits.x, 1e-4f);
        EXPECT_NEAR(limits.y, c.limits.y, 1e-4f);
    }

    // With the empty list cleared, position 25 falls in no band, although both scoring bands
    // remain. The value lookup then logs and returns 0.
    strip.EmptyDataList.clear();
    world.ExpectError("Error - Value is outside limit - returning 0");
    EXPECT_EQ(strip.GetValueForPosition(25), 0.0f);
    world.ExpectError("has no bands");
    engine::Color colour;
    float factor = -1;
    std::string text;
    // Starting at 7 shows that the failing call overwrites the limits with zeros instead of
    // leaving the caller's values.
    engine::Vector2 limits{7, 7};
    strip.GetScoringSectionDataForPosition(25, colour, factor, text, limits);
    EXPECT_EQ(limits, engine::Vector2(0, 0));
}

TEST(TrajectoryUtility, BallisticStepsAndBouncesOffTaggedCollidersOnly) {
    const struct {
        const char* name;
        const char* tag;
        bool bounces;
    } cases[] = {{"tagged wall", "Bouncy", true}, {"other wall", "Untagged", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // Without gravity the sphere keeps to the x axis and advances 2 * 0.5 = 1 per point, so
        // positions can be compared exactly.
        engine::PhysicsService::Current().Physics().SetGravity({0, 0, 0});
        auto& wall = world.Create("Wall");
        wall.SetTag(c.tag);
        wall.GetTransform().SetPosition({5.3f, 0, 0});
        wall.AddComponent<engine::BoxCollider>();
        world.Frame();

        const auto path =
            TrajectoryUtility::GetTrajectoryPath({0, 0, 0}, {1, 0, 0}, 0.1f, 2, 1, 0.5f, 8, "Bouncy", -1);
        ASSERT_EQ(path.size(), 8u);
        // The start point is not stored: the first entry already lies one step on.
        EXPECT_EQ(path[0], Vector3(1, 0, 0));
        EXPECT_EQ(path[2], Vector3(3, 0, 0));
        if (c.bounces) {
            // Unhindered, entry 7 would be at x = 8, as in the other case. Below 4.5 the sphere
            // has turned back from the wall centred at 5.3.
            EXPECT_LT(path[7].x, 4.5f);
        } else {
            EXPECT_EQ(path[7], Vector3(8, 0, 0));
        }
        for (const Vector3& p : path)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    }
}

TEST(TrajectoryUtility, GravityBendsThePathAndAMissedSweepFliesOn) {
    TestWorld world;
    auto& physics = engine::PhysicsService::Current().Physics();
    physics.SetGravity({0, -10, 0});
    EXPECT_TRUE(
        TrajectoryUtility::GetTrajectoryPath({}, {1, 0, 0}, 0.1f, 1, 1, 0.1f, 0, "Bouncy", -1).empty());
    const auto falling =
        TrajectoryUtility::GetTrajectoryPath({}, {1, 0, 0}, 0.1f, 1, 1, 0.1f, 2, "Bouncy", -1);
    ASSERT_EQ(falling.size(), 2u);
    // Gravity changes the velocity before the position moves: -10 * 0.1 = -1 gives a first drop of
    // 0.1, then -2 adds 0.2, which makes 0.3.
    EXPECT_NEAR(falling[0].y, -0.1f, 1e-6f);
    EXPECT_NEAR(falling[1].y, -0.3f, 1e-6f);

    // A huge overlap sphere finds the tagged block far above; the short sweep along the step cannot reach it.
    physics.SetGravity({0, 0, 0});
    auto& block = world.Create("Block");
    block.SetTag("Bouncy");
    block.GetTransform().SetPosition({0, 20, 0});
    block.AddComponent<engine::BoxCollider>();
    world.Frame();
    // Radius 50 takes in the block 20 above, yet the path must match that of an empty world: three
    // steps of 1 along x.
    const auto path = TrajectoryUtility::GetTrajectoryPath({}, {1, 0, 0}, 50, 1, 1, 1, 3, "Bouncy", -1);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[2], Vector3(3, 0, 0));
}
