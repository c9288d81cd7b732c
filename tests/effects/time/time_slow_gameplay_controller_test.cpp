// Time slow-down: the curve in real time, clamping, restarts, stops from the game flow, and the pause screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "effects/time/time_slow_gameplay_controller.h"
#include "engine/object/world_time.h"

using namespace engine;

namespace {

// The controller belongs to the world's scene, so the reference may be used only while that world
// lives.
TimeSlowGameplayController& SpawnController(TestWorld& world) {
    world.LoadScene("objects:\n  - {name: Slow, components: [TimeSlowGameplayController]}\n");
    return *TimeSlowGameplayController::Instance();
}

}  // namespace

// The curve value is limited to 0..1 and then mapped between the two scales. Halfway up the ramp
// it is 0.5, giving 0.2 + 0.5 * 0.8 = 0.6; a value of 2 counts as 1 and gives 1, and -1 counts as
// 0 and gives 0.2. Without the reset the last scale stays.
TEST(TimeSlowGameplayController, FollowsTheClampedCurveInRealTimeAndEndsAsAsked) {
    const struct {
        const char* name;
        AnimationCurve curve;
        float duration;
        bool reset;
        float halfway, after;
    } cases[] = {
        {"ramp", AnimationCurve::Linear(0, 0, 1, 1), 1, true, 0.6f, 1},
        {"held low", AnimationCurve::Linear(0, 0, 1, 0), 1, false, 0.2f, 0.2f},
        {"over the top", AnimationCurve::Linear(0, 2, 1, 2), 1, false, 1, 1},
        {"below the bottom", AnimationCurve::Linear(0, -1, 1, -1), 1, true, 0.2f, 1},
        {"no duration", AnimationCurve::Linear(0, 0, 1, 0), 0, false, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& slow = SpawnController(world);
        // A starting scale of 0.5 shows that a slow-down without duration changes nothing, and
        // that the scale does not stretch the one second of the others.
        Time::SetScale(0.5f);
        slow.StartSlowdown(c.curve, c.duration, c.reset, 0.2f, 1.0f);
        world.RunSeconds(0.5f);
        EXPECT_NEAR(Time::Scale(), c.halfway, 0.02f);
        // 1.1 s have passed in all, beyond the duration of 1 s.
        world.RunSeconds(0.6f);
        EXPECT_NEAR(Time::Scale(), c.after, 1e-4f);
        EXPECT_FALSE(slow.IsInSlowdown());
    }
}

// The game clock takes at most a third of a second a frame; the slow-down reads the real one.
TEST(TimeSlowGameplayController, LongFramesCountInFull) {
    TestWorld world;
    auto& slow = SpawnController(world);
    slow.StartSlowdown(AnimationCurve::Linear(0, 0, 1, 1), 1, false, 0.2f, 0.6f);
    // The first sample is taken before any frame, so it shows that StartSlowdown sets the scale
    // itself.
    std::vector<float> scales{Time::Scale()};
    for (int i = 0; i < 3; ++i) {
        world.Frame(0.4f);
        scales.push_back(Time::Scale());
    }
    // Frames of 0.4 s give 0.2 + 0.4 * 0.4 = 0.36, then 0.52, then the end value 0.6. With the
    // clock limited to a third of a second, the second sample would be about 0.33.
    const float expected[] = {0.2f, 0.36f, 0.52f, 0.6f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4f) << "frame " << i;
}

TEST(TimeSlowGameplayController, RestartsOnlyWhenAllowedAndTheGameFlowStopsIt) {
    TestWorld world;
    auto& slow = SpawnController(world);
    // Both entries share the ID and use a curve that stays at 0, so the scale rests at the lower
    // bound and tells which entry runs: 0.3 or 0.4.
    slow.SlowdownDataList = {{"hit", AnimationCurve::Linear(0, 0, 1, 0), 1, true, {0.3f, 1}},
                             {"hit", AnimationCurve::Linear(0, 0, 1, 0), 1, true, {0.4f, 1}}};
    slow.StartSlowdown("hit");
    EXPECT_NEAR(Time::Scale(), 0.4f, 1e-4f) << "the last match runs";
    // An unknown ID neither starts anything nor ends the slow-down that is running.
    slow.StartSlowdown("nothing");
    EXPECT_NEAR(Time::Scale(), 0.4f, 1e-4f);

    slow.CanRestartSlowdown = false;
    slow.StartSlowdown(AnimationCurve::Linear(0, 0, 1, 0), 1, true, 0.7f, 1);
    world.Frame();
    EXPECT_NEAR(Time::Scale(), 0.4f, 1e-4f) << "ignored while one runs";
    // Stop works even while restarts are forbidden, and a new slow-down is accepted afterwards
    // because none is running any more.
    slow.Stop();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(slow.IsInSlowdown());
    slow.StartSlowdown(AnimationCurve::Linear(0, 0, 1, 0), 1, true, 0.7f, 1);
    EXPECT_NEAR(Time::Scale(), 0.7f, 1e-4f) << "accepted after a stop";
    slow.Unsetup(false);
    EXPECT_EQ(Time::Scale(), 1.0f);
    // 0.2 s is well within the duration of 1 s, so a routine that was still alive would set the
    // scale back to 0.7.
    world.RunSeconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1.0f) << "the stopped routine writes no more";
}

TEST(TimeSlowGameplayController, ThePauseScreenHoldsTheTimeScaleAndTheClock) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu", "  - {name: Slow, components: [TimeSlowGameplayController]}\n"));
    auto& slow = *TimeSlowGameplayController::Instance();
    slow.StartSlowdown(AnimationCurve::Linear(0, 0, 1, 1), 1, true, 0.2f, 1);
    world.RunSeconds(0.25f);
    // After about a quarter of the curve the scale is near 0.2 + 0.25 * 0.8 = 0.4.
    const float before = Time::Scale();
    GameLogic::Instance()->ChangeState<GameStatePaused>();
    ASSERT_EQ(Time::Scale(), 0.0f);
    // Two seconds is longer than the whole slow-down, so it would be over by now if the pause
    // counted; instead it is still under way and leaves the scale at 0.
    world.RunSeconds(2.0f);
    EXPECT_EQ(Time::Scale(), 0.0f) << "the game stays paused behind the pause screen";
    EXPECT_TRUE(slow.IsInSlowdown());
    GameLogic::Instance()->ChangeState<GameStateMenu>();
    world.Frame();
    EXPECT_NEAR(Time::Scale(), before, 0.03f) << "paused time is not counted";
    // About 0.75 s of the slow-down were left at the pause, so one second finishes it and the
    // reset brings the scale to 1.
    world.RunSeconds(1.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(slow.IsInSlowdown());
}
