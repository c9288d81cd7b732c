// The directional wave sweeps its targets in order and puts them back; the vertical curve motion runs once.
#include <gtest/gtest.h>

#include "effects/motion/change_y_by_time.h"
#include "effects/motion/directional_wave_animation_controller.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// One wave controller in a world of its own, with a target at each given x and height 0. The
// curves are chosen so the results can be read off directly: a target's height equals the seconds
// since its own start, up to 1.
struct Wave {
    TestWorld world;
    DirectionalWaveAnimationController* wave = nullptr;
    std::vector<Transform*> targets;

    explicit Wave(std::initializer_list<float> xs) {
        wave = &world.Spawn<DirectionalWaveAnimationController>("Wave");
        wave->AnimationPreDelay = 0.0f;
        wave->AnimationCurvePosition = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The end value 0.125 makes 90 degrees at the factor of 720 that the first test expects. A
        // quarter second into its motion a target is therefore turned by 0.03125 * 720 = 22.5
        // degrees.
        wave->AnimationCurveRotation = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.125f);
        for (const float x : xs) {
            Transform& target = world.Create("Tile").GetTransform();
            target.SetPosition(Vector3{x, 0.0f, 0.0f});
            targets.push_back(&target);
            wave->TargetTransforms.push_back(&target);
        }
    }
    float Y(int i) const { return targets[static_cast<size_t>(i)]->Position().y; }
};

}  // namespace

TEST(DirectionalWaveAnimationController, SweepsAlongTheDirectionAndPutsTheTargetsBack) {
    Wave w({0.0f, 2.0f, 4.0f});  // delays 0, 0.5 and 1 s; the wave lasts 2 s
    w.wave->StartAnimation();
    // Steps of 0.125 s are exact in binary, so the times add up without rounding. That is why the
    // target due at 0.5 s can be compared exactly with 0 at t = 0.5.
    w.world.RunFrames(4, 0.125f);  // t = 0.5
    EXPECT_FLOAT_EQ(w.Y(0), 0.5f);
    EXPECT_EQ(w.Y(1), 0.0f) << "not yet started";
    EXPECT_EQ(w.Y(2), 0.0f);
    w.world.RunFrames(6, 0.125f);  // t = 1.25
    EXPECT_FLOAT_EQ(w.Y(0), 1.0f) << "left where its motion ended";
    EXPECT_FLOAT_EQ(w.Y(1), 0.75f);
    EXPECT_FLOAT_EQ(w.Y(2), 0.25f);
    EXPECT_NEAR(EulerAngles(w.targets[2]->Rotation()).x, 22.5f, 1e-3f) << "720 degrees times the curve";
    // This is the last delay of 1 s plus the 1 s curve, so the third target shows its end height
    // for one frame before the restore.
    w.world.RunFrames(6, 0.125f);  // t = 2
    EXPECT_FLOAT_EQ(w.Y(2), 1.0f);
    EXPECT_TRUE(w.wave->IsRoutineRunning("AnimationCRT"));
    w.world.Frame(0.125f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.Y(i), 0.0f) << "all put back on the frame after the end";
    EXPECT_FALSE(w.wave->IsRoutineRunning("AnimationCRT"));
}

TEST(DirectionalWaveAnimationController, ATargetBeforeTheFirstIsNeverAnimated) {
    // The first list entry, at x = 4, is where the sweep starts, so the second, at x = 0, lies
    // behind it.
    Wave w({4.0f, 0.0f});
    w.wave->UseAnimationCurveRotation = false;
    w.world.Frame(0.125f);  // a frame's time for the wave's first step, as in play
    w.wave->StartAnimation();
    // Checked after each frame and not just at the end, because the wave puts its targets back
    // when it finishes and that would hide a motion.
    for (int frame = 0; frame < 10; ++frame) {
        w.world.Frame(0.125f);
        EXPECT_EQ(w.Y(1), 0.0f);
    }
    EXPECT_EQ(w.targets[1]->Rotation(), kIdentity);
    EXPECT_FALSE(w.wave->IsRoutineRunning("AnimationCRT"));
}

TEST(DirectionalWaveAnimationController, WaitsItsPreDelayStopsOnUnsetupAndRunsNothingWithoutTargets) {
    Wave w({0.0f});
    // The wait ends between two frames: three of them make 0.375 s, the fourth 0.5 s. The first
    // height is then a whole step of 0.125, not the 0.1 s left over past the wait.
    w.wave->AnimationPreDelay = 0.4f;
    w.wave->StartAnimation();
    w.world.RunFrames(3, 0.125f);
    EXPECT_EQ(w.Y(0), 0.0f);
    w.world.Frame(0.125f);
    EXPECT_FLOAT_EQ(w.Y(0), 0.125f) << "moves in the frame its wait ends";
    w.wave->Unsetup(false);
    // Two seconds outlast the curve, so a motion still running or a late restore would both show
    // up as a changed height.
    w.world.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(w.Y(0), 0.125f) << "left where it was";

    Wave empty({});
    empty.wave->StartAnimation();
    empty.world.RunSeconds(0.5f);
    EXPECT_FALSE(empty.wave->IsRoutineRunning("AnimationCRT"));
}

TEST(ChangeYByTime, MovesAlongTheRepeatingCurveOnceInItsLife) {
    // The curve's 0 to 1 is spread over offsets of -2 to 2. With a cycle of 0.2 s the first three
    // samples each fall a quarter into a cycle, which gives -2 + 0.25 * 4 = -1.
    const struct {
        const char* what;
        float curveTime;
        bool linearCurve;
        float offsets[5];  // after 0.05, 0.25, 0.45, 0.65 and 0.85 s
    } cases[] = {{"defaults: 2 lower, then back", 0.6f, false, {-2, -2, -2, 0, 0}},
                 {"three cycles", 0.2f, true, {-1, -1, -1, 0, 0}},
                 {"no cycle time: the curve's start", 0.0f, true, {-2, -2, -2, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        // Doubled braces are fmt's escape for single ones. The YCurve text comes in as an
        // argument, so its braces are written once.
        GameObject& object = world.InstantiateYaml(
            fmt::format("name: Bob\nposition: [3, 5, 7]\ncomponents:\n  - ChangeYByTime: {{CurveTime: {}, "
                        "MaxYOffset: 2{}}}\n",
                        c.curveTime, c.linearCurve ? ", YCurve: {linear: [0, 0, 1, 1]}" : ""));
        auto& bob = *object.GetComponent<ChangeYByTime>();
        ASSERT_EQ(bob.MyTransform.Get(), &bob.GetTransform()) << "its own transform when added";
        EXPECT_EQ(bob.StartY, 5.0f);
        world.Frame(0.05f);
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Vector3 at = bob.GetTransform().Position();
            EXPECT_NEAR(at.y - 5.0f, c.offsets[i], 1e-4f);
            EXPECT_EQ(at.x, 3.0f);
            EXPECT_EQ(at.z, 7.0f);
            world.Frame(0.2f);
        }
        // A second run would pull y below the new start of 1 during the half second that follows.
        bob.SetIsEnabled(false);
        bob.GetTransform().SetPosition(Vector3{3.0f, 1.0f, 7.0f});
        bob.SetIsEnabled(true);
        world.RunSeconds(0.5f);
        EXPECT_EQ(bob.GetTransform().Position().y, 1.0f) << "enabled again, it only records a new start";
    }
}
