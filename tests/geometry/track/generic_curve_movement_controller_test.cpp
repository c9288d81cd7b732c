/*
 * Drives a runner along a straight road frame by frame and checks its distance, position and
 * events. MakeRunner loads the road, a track controller and the runner, then calls Setup with that
 * track, which the runner needs before it can move. Tests attach Record or Count to events after
 * that, so nothing raised during Setup is heard. Advancing the world moves the runner, and
 * reaching the end either stops it at once or starts a timed run-out.
 */
#include "geometry/track/generic_curve_movement_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/safe_event_count.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::Count;
using testing_support::TestWorld;

namespace {

// A straight road of length 100 along +z with a level controller, and a runner on it.
GenericCurveMovementController& MakeRunner(TestWorld& world, const std::string& fields = "") {
    // Fields passed in replace the default steering factor of 8, they don't add to it. A second
    // field needs a line break and ten spaces to stay in the same map.
    world.LoadScene(fmt::format(R"(objects:
  - name: Road
    components:
      - MeshFilter
      - BezierSegment3DMeshGenerator: {{MeshFilter: ., BezierSegmentList: [S], author: [GenerateMesh]}}
    children:
      - name: S
        components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]
        children:
          - {{name: A, position: [0, 0, 0]}}
          - {{name: B, position: [0, 0, 30]}}
          - {{name: C, position: [0, 0, 70]}}
          - {{name: D, position: [0, 0, 100]}}
  - {{name: Track, components: [{{GenericCurveLevelController: {{MeshGenerator: /Road}}}}]}}
  - name: Runner
    components:
      - Rigidbody: {{_isKinematic: true, _useGravity: false}}
      - GenericCurveMovementController:
          _myRigidbody: .
          _myTransform: .
          _curveAlignedTransformCenteredPosition: Center
          _curveAlignedTransformRotation: Turn
          {}
    children: [{{name: Center}}, {{name: Turn}}]
)",
                                fields.empty() ? "_xDeltaFactor: 8" : fields));
    auto& runner = *world->FindFirst<GenericCurveMovementController>();
    runner.Setup(*world->FindFirst<GenericCurveLevelController>());
    return runner;
}

}  // namespace

TEST(GenericCurveMovementController, RunsTheRoadByDistanceThenReportsItsEnd) {
    TestWorld world;
    auto& runner = MakeRunner(world);
    const auto progress = Record(runner.OnProgressChanged);
    const auto factors = Record(runner.OnMovementSpeedFactorChanged);
    const auto ended = Count(runner.OnReachTrackEnd);
    // At 10 units per second, 5 s cover half of the road. Progress is reported once a frame, about
    // 300 times.
    world.RunSeconds(5.0f);
    EXPECT_NEAR(runner.DistanceCurrent(), 50.0f, 0.2f);
    EXPECT_NEAR(runner.GetTransform().Position().z, 50.0f, 0.3f);
    ASSERT_GE(progress->size(), 299u);
    EXPECT_TRUE(std::is_sorted(progress->begin(), progress->end()));
    // The extra 0.1 s makes sure the end is passed; distance must then be clamped to exactly 100.
    world.RunSeconds(5.1f);
    EXPECT_FLOAT_EQ(progress->back(), 1.0f);
    EXPECT_EQ(runner.DistanceCurrent(), 100.0f);
    // Further frames at the end must not raise the end event again.
    world.RunFrames(3);
    EXPECT_EQ(*ended, 1);
    // With no run-out time set, the speed factor falls to 0 in a single event.
    EXPECT_EQ(*factors, std::vector<float>{0.0f});
    EXPECT_NEAR(runner.GetTransform().Position().z, 100.0f, 1e-3f);
}

TEST(GenericCurveMovementController, RunOutCarriesOnThenSlowsToRest) {
    TestWorld world;
    auto& runner = MakeRunner(
        world,
        "_movementTimeAfterFinishLineConstant: 1\n          _movementTimeAfterFinishLineSlowdownToStop: 2");
    const auto factors = Record(runner.OnMovementSpeedFactorChanged);
    const auto ended = Count(runner.OnReachTrackEnd);
    // Jumps to the end of the road so that the run-out can be timed from the next frame.
    runner.UpdateToDistance(100.0f);
    world.Frame();  // reaches the end
    world.RunSeconds(1.0f);
    // The constant phase keeps the full speed past the road's end: 1 s at 10 units per second
    // leads to z = 110, with no factor event.
    EXPECT_NEAR(runner.GetTransform().Position().z, 110.0f, 0.4f);
    EXPECT_TRUE(factors->empty());
    world.RunSeconds(2.1f);
    EXPECT_EQ(*ended, 1);
    // Slowing evenly from 10 to 0 over 2 s averages 5 units per second, which adds 10 more units.
    EXPECT_NEAR(runner.GetTransform().Position().z, 120.0f, 0.5f);
    ASSERT_GT(factors->size(), 100u);
    EXPECT_NEAR(factors->front(), 1.0f, 0.02f);
    // Sorted when read backwards, so the factor does not rise at any point while slowing.
    EXPECT_TRUE(std::is_sorted(factors->rbegin(), factors->rend()));
    EXPECT_EQ(factors->back(), 0.0f);
}

TEST(GenericCurveMovementController, SteersWithinLimitsAndStops) {
    TestWorld world;
    auto& runner = MakeRunner(world);
    runner.MoveDeltaXLocal(1.0f);
    // 1.0 * 8 = 8 is clamped to the limit 2.5; the next step, -0.1 * 8 = -0.8, starts from the
    // clamped value and gives 1.7.
    EXPECT_FLOAT_EQ(runner.XCurrent(), 2.5f);
    runner.MoveDeltaXLocal(-0.1f);
    EXPECT_FLOAT_EQ(runner.XCurrent(), 1.7f);
    world.Frame();
    EXPECT_NEAR(runner.GetTransform().Position().x, 1.7f, 1e-3f);

    runner.SetUnitSpeed(2.0f);
    const float before = runner.DistanceCurrent();
    world.RunSeconds(1.0f);
    EXPECT_NEAR(runner.DistanceCurrent() - before, 2.0f, 0.05f);
    // SetUnitSpeed leaves the initial speed alone, and the later Setup call goes back to it.
    EXPECT_EQ(runner.InitialUnitSpeed(), 10.0f);

    const auto stopped = Count(runner.OnStopped);
    runner.Stop();
    EXPECT_EQ(*stopped, 1);
    const Vector3 at = runner.GetTransform().Position();
    // Steering after Stop still changes XCurrent, 1.7 - 8 clamped to -2.5, but the object itself
    // stays put.
    runner.MoveDeltaXLocal(-1.0f);
    world.RunSeconds(0.5f);
    EXPECT_EQ(runner.GetTransform().Position(), at);
    EXPECT_FLOAT_EQ(runner.XCurrent(), -2.5f);

    runner.Setup(*world->FindFirst<GenericCurveLevelController>());
    EXPECT_EQ(runner.UnitSpeed(), 10.0f);
    EXPECT_EQ(runner.GetTForDistance(-5.0f), 0.0f);
    EXPECT_EQ(runner.GetTForDistance(100.0f), 1.0f);
}

TEST(GenericCurveMovementController, StandsStillWithoutSpeedFactorButStillReports) {
    TestWorld world;
    auto& runner = MakeRunner(world, "_tSpeedFactor: 0");
    const auto progress = Record(runner.OnProgressChanged);
    world.RunFrames(5);
    // A factor of 0 holds the distance at 0 without silencing the report made each frame.
    EXPECT_EQ(progress->size(), 5u);
    EXPECT_EQ(runner.DistanceCurrent(), 0.0f);
}
