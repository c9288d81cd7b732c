// The follower: followed axes, no moving back, easing against instant, target changes and the rotation.
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/movement/follow_target_transform_controller.h"

using namespace engine;

namespace {

// Drives a follower that moves a camera towards a target and can copy the target's rotation onto a
// further transform. Rig builds the three objects and hands the camera to the follower; a test
// then sets fields, calls SetTarget and runs frames, reading the camera after each step. The order
// of calls matters, because SetTarget also resets the farthest position reached and Setup places
// the camera at once, without easing. Rig holds references into the test's world, so it must not
// outlive that world.
struct Rig {
    explicit Rig(TestWorld& world)
        : camera(world.Create("Camera").GetTransform()),
          target(world.Create("Target").GetTransform()),
          follower(world.Spawn<FollowTargetTransformController>("Follower")) {
        follower.CameraTransform = &camera;
    }
    Transform& camera;
    Transform& target;
    FollowTargetTransformController& follower;
};

using Mode = FollowTargetTransformController::FollowType;

}  // namespace

// The camera begins at 7 on each axis, so an axis the mode leaves out shows up as a 7: with XZ it
// takes x = 3 and z = 10 from the target and keeps y = 7.
TEST(FollowTargetTransformController, TakesTheFollowedAxesOnly) {
    const struct {
        Mode mode;
        Vector3 goal;
    } cases[] = {
        {Mode::AllAxes, {3, 1, 10}}, {Mode::YZ, {7, 1, 10}}, {Mode::Z, {7, 7, 10}}, {Mode::Y, {7, 1, 7}},
        {Mode::X, {3, 7, 7}},        {Mode::XZ, {3, 7, 10}}, {Mode::XY, {3, 1, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestWorld world;
        Rig rig(world);
        rig.camera.SetPosition({7, 7, 7});
        rig.target.SetPosition({3, 1, 10});
        rig.follower.FollowMode = c.mode;
        rig.follower.IsInstant = true;
        rig.follower.SetTarget(&rig.target);
        world.Frame();
        EXPECT_EQ(rig.camera.Position(), c.goal);
    }
}

TEST(FollowTargetTransformController, EasesASixthAFrameAndNeverMovesBackWhenTold) {
    TestWorld world;
    Rig rig(world);
    world.Frame();
    EXPECT_EQ(rig.camera.Position(), Vector3(0)) << "without a target nothing moves";

    rig.follower.UsePositionOffset = true;
    rig.follower.PositionOffset = {0, 0, -6};
    rig.follower.SetTarget(&rig.target);
    rig.target.SetPosition({0, 0, 12});
    // The goal is 12 - 6 = 6, and one frame covers 10 / 60 of the way, so z goes from 0 to 1.
    world.Frame();
    EXPECT_NEAR(rig.camera.Position().z, 1.0f, 1e-5f) << "a sixth of the way to 6 at 60 frames and rate 10";

    rig.follower.CanMoveBackInZ = false;
    rig.follower.IsInstant = true;
    world.Frame();
    EXPECT_EQ(rig.camera.Position().z, 6);
    // With the offset the goal would now be 5 - 6 = -1, which lies behind the 6 already reached.
    rig.target.SetPosition({0, 0, 5});
    world.Frame();
    EXPECT_EQ(rig.camera.Position().z, 6) << "the goal stays at the farthest reached";

    // Setting the same target again still resets the limit, to the target's bare position without
    // the offset. The next goal of -1 is then held at 5, so the camera goes back from 6 to 5 and
    // no further.
    rig.follower.SetTarget(&rig.target);
    EXPECT_EQ(rig.follower.MaxPositionReached, Vector3(0, 0, 5));
    world.Frame();
    EXPECT_EQ(rig.camera.Position().z, 5) << "a new target allows one move back";
}

TEST(FollowTargetTransformController, SetupJumpsAndTheRotationFollows) {
    TestWorld world;
    Rig rig(world);
    Transform& turned = world.Create("Turned").GetTransform();
    rig.target.SetPosition({1, 2, 3});
    rig.target.SetRotation(Euler(0, 90, 0));
    rig.follower.SetTarget(&rig.target);
    rig.follower.UsePositionOffset = true;
    rig.follower.PositionOffset = {0, 5, 0};
    rig.follower.Setup();
    EXPECT_EQ(rig.camera.Position(), Vector3(1, 2, 3)) << "Setup ignores the offset";

    rig.follower.UseRotationFollow = true;
    rig.follower.RotationFollowTransform = &turned;
    rig.follower.UseLateUpdate = false;
    world.RunFrames(2);
    EXPECT_LT(Angle(turned.Rotation(), Euler(0, 90, 0) * Euler(60, 0, 0)), 0.01f);

    // With following off, the correction turns the transform to CorrectRotation alone. It runs
    // over time: more than 10 degrees are left after 0.5 s, and by 1.1 s it has landed exactly on
    // the goal.
    rig.follower.CorrectRotation = {0, 0, 0};
    rig.follower.UseRotationFollow = false;
    rig.follower.ApplyRotationCorrection();
    world.RunSeconds(0.5f);
    const float halfway = Angle(turned.Rotation(), kIdentity);
    EXPECT_GT(halfway, 10.0f);
    world.RunSeconds(0.6f);
    EXPECT_EQ(Angle(turned.Rotation(), kIdentity), 0.0f);

    // No frame runs between the two calls, so Stop has to end a correction that has only just
    // begun.
    rig.follower.ApplyRotationCorrection();
    rig.follower.Stop();
    EXPECT_FALSE(rig.follower.IsRoutineRunning("CorrectRotationCRT"));
}
