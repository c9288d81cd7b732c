// The pose tween step: snapping, easing to a followed end pose, and its three ways of reporting.
#include <gtest/gtest.h>

#include "effects/tween/tween_position_rotation_scale_effect.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The references point into the loaded scene, so a rig must not outlive its TestWorld.
struct PoseRig {
    TweenPositionRotationScaleEffect& step;
    Transform& target;
    Transform& end;
    // Shared with the listener, which holds its own copy of the pointer, so the list stays valid
    // however the rig is moved or destroyed.
    std::shared_ptr<std::vector<float>> reports;  // game times of the completions
};

// Extra fields go after _endTransform, with a comma in front only if there are some, so an empty
// string still gives valid YAML. Target begins at y = 5, away from both poses, which makes the
// snap to Start visible.
PoseRig LoadPoseRig(TestWorld& world, const std::string& fields) {
    world.LoadScene(fmt::format(R"(objects:
  - {{name: Target, position: [0, 5, 0], components: [{{TweenPositionRotationScaleEffect: {{_targetTransform: ., _startTransform: /Start, _endTransform: /End{}}}}}]}}
  - {{name: Start, position: [0, 0, 0]}}
  - {{name: End, position: [10, 0, 0], rotation: [0, 90, 0], scale: [2, 2, 2]}}
)",
                                fields.empty() ? "" : ", " + fields));
    auto& step = *world->FindObject("Target")->GetComponent<TweenPositionRotationScaleEffect>();
    auto reports = std::make_shared<std::vector<float>>();
    step.OnExecuted.AddListener(nullptr, [reports](SequenceEffectBase*) { reports->push_back(Time::Now()); });
    // The step sits on Target itself and names it as its own target, so its transform is the one
    // that moves.
    return {step, step.GetTransform(), world->FindObject("End")->GetTransform(), reports};
}

}  // namespace

TEST(TweenPositionRotationScaleEffect, EasesFromTheStartToAFollowedEndAndReportsAtTheEnd) {
    TestWorld world;
    PoseRig rig = LoadPoseRig(world, "");
    world.Frame();
    rig.step.Execute();
    EXPECT_EQ(rig.target.Position(), Vector3(0)) << "snapped to the start in the same frame";
    // Half of the default 0.5 s: x is near 5, the scale near 1 + 0.5 * (2 - 1) = 1.5 and the yaw
    // near 45. The wide tolerances leave room for a frame more or less.
    world.RunSeconds(0.25f);
    EXPECT_NEAR(rig.target.Position().x, 5.0f, 0.3f);
    EXPECT_NEAR(rig.target.LocalScale().x, 1.5f, 0.05f);
    EXPECT_NEAR(rig.target.EulerAngles().y, 45.0f, 3.0f);
    // End moves in the middle of the tween. Finishing at x = 20 shows that its pose is read while
    // tweening and not copied by Execute.
    rig.end.SetPosition({20, 0, 0});
    world.RunSeconds(0.3f);
    EXPECT_NEAR(glm::distance(rig.target.Position(), Vector3(20, 0, 0)), 0.0f, 1e-4f) << "the moved end";
    EXPECT_NEAR(rig.target.EulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(rig.target.LocalScale(), Vector3(2));
    ASSERT_EQ(rig.reports->size(), 1u);
    // One frame ran before Execute, so the report is due at 1/60 + 0.5 s of game time.
    EXPECT_NEAR(rig.reports->front(), 1.0f / 60 + 0.5f, 0.02f);
}

// The moment of the report and the end of the tween are independent: the report may come inside
// Execute, during the tween or after it. The third row relies on a default custom delay of 0.25 s.
TEST(TweenPositionRotationScaleEffect, ReportsByItsExecutionType) {
    const struct {
        const char* name;
        std::string fields;
        float reportedAfter;  // seconds after Execute; 0: inside it
        float tweenEnds;
    } cases[] = {
        {"no duration", "_duration: 0", 0, 0},
        {"immediately", "_executionType: ExecuteImmediately", 0, 0.5f},
        {"custom delay inside", "_executionType: UseCustomExecuteDelay, _duration: 1", 0.25f, 1},
        {"custom delay after", "_executionType: UseCustomExecuteDelay, _duration: 1, _customExecuteDelay: 2",
         2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        PoseRig rig = LoadPoseRig(world, c.fields);
        world.Frame();
        const float start = Time::Now();
        rig.step.Execute();
        if (c.tweenEnds == 0) {
            EXPECT_EQ(rig.target.Position(), Vector3(10, 0, 0)) << "straight to the end pose";
        }
        if (c.reportedAfter == 0) {
            EXPECT_EQ(rig.reports->size(), 1u) << "inside Execute";
        } else {
            EXPECT_TRUE(rig.reports->empty());
        }
        // Stops 0.05 s short of the end, so a tween with a duration must not have arrived yet,
        // even where its report has already been sent.
        world.RunSeconds(c.tweenEnds - 0.05f);
        if (c.tweenEnds > 0) {
            EXPECT_LT(rig.target.Position().x, 10.0f) << "still tweening";
        }
        // Runs past the later of the two events. With a 1 s tween and a 2 s delay the report comes
        // a full second after the pose has settled.
        world.RunSeconds(std::max(c.reportedAfter, c.tweenEnds) + 0.2f);
        EXPECT_EQ(rig.target.Position(), Vector3(10, 0, 0));
        // A count of exactly one also rules out a second report at the tween's end after an early
        // one.
        ASSERT_EQ(rig.reports->size(), 1u);
        EXPECT_NEAR(rig.reports->front() - start, c.reportedAfter, 0.03f);
    }
}

// The curve peaks at 2 halfway, which unclamped would put x at 20 and the scale at 3. Every frame
// is checked, because the curve returns to 1 and the final pose alone would not show an overshoot.
TEST(TweenPositionRotationScaleEffect, AnOvershootingCurveStopsAtTheEndPose) {
    TestWorld world;
    PoseRig rig = LoadPoseRig(world, "_curve: [[0, 0], [0.5, 2], [1, 1]]");
    world.Frame();
    rig.step.Execute();
    for (int i = 0; i < 40; ++i) {
        world.Frame();
        EXPECT_LE(rig.target.Position().x, 10.0f + 1e-4f);
        EXPECT_LE(rig.target.LocalScale().x, 2.0f + 1e-4f);
    }
}
