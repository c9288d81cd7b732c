// Distance pay-outs: one raise per distance travelled, on the axes asked for, and only while tracking.
#include <gtest/gtest.h>

#include "effects/triggers/distance_passed_trigger_controller.h"
#include "support/test_world.h"

using namespace engine;

// The runner goes from the origin to (3, 0, 4), a length of 5. With a target of 2 that pays out at
// 5 and 3 and leaves 1. With x scaled to 0 the length is 4: one raise leaves 2, and 2 is not above
// the target, so it stays.
TEST(DistancePassedTriggerController, RaisesOncePerDistanceOnTheScaledAxes) {
    const struct {
        const char* what;
        Vector3 axisScale;
        float target;
        bool tracking;
        int raises;
        float left;
    } cases[] = {{"a long move", {1, 1, 1}, 2, true, 2, 1},
                 {"sideways ignored", {0, 1, 1}, 2, true, 1, 2},
                 {"not tracking", {1, 1, 1}, 2, false, 0, 0},
                 {"no distance to pass", {1, 1, 1}, 0, true, 0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        auto& runner = world.Create("Runner");
        auto& distance = world.Spawn<DistancePassedTriggerController>("Distance");
        distance.TargetTransform = &runner.GetTransform();
        distance.DistanceAxisScale = c.axisScale;
        distance.TargetDistance = c.target;
        distance.SetCanTrack(c.tracking);
        // A frame with the runner still at its start, so the move below is the whole distance
        // measured.
        world.Frame();
        std::vector<Vector3> passed;
        distance.OnDistancePassed.AddListener(nullptr, [&](Vector3 at) { passed.push_back(at); });
        const auto scene = Count(distance.OnDistancePassedSceneEvent);
        runner.GetTransform().SetPosition({3, 0, 4});
        world.Frame();
        EXPECT_EQ(int(passed.size()), c.raises);
        EXPECT_EQ(*scene, c.raises);
        // Both raises of the long move report where the runner ended, not the points 2 and 4 along
        // the way.
        for (const Vector3& at : passed) EXPECT_EQ(at, Vector3(3, 0, 4));
        EXPECT_NEAR(distance.CurrentDistance, c.left, 1e-4f);
    }
}

TEST(DistancePassedTriggerController, SwitchingTrackingOnMeasuresFromWhereTheTargetIsThen) {
    TestWorld world;
    auto& runner = world.Create("Runner");
    auto& distance = world.Spawn<DistancePassedTriggerController>("Distance");
    distance.TargetTransform = &runner.GetTransform();
    distance.SetCanTrack(false);
    world.Frame();
    runner.GetTransform().SetPosition({0, 0, 10});
    world.Frame();
    distance.SetCanTrack(true);
    // No frame runs between switching on and this move, so the call itself must take the position
    // 10 as its base: 11 - 10 = 1.
    runner.GetTransform().SetPosition({0, 0, 11});
    world.Frame();
    EXPECT_NEAR(distance.CurrentDistance, 1.0f, 1e-4f);
}
