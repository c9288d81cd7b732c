// Facing and aiming components on real transforms, driven by frames as a scene would.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/facing/facing_controllers.h"
#include "toolkit/facing/turning_controllers.h"

using namespace engine;

TEST(RotateToTransformByFloatFactorController, EasesTheFactorAndTurnsOnlyPastZero) {
    TestWorld world;
    GameObject& arm = world.InstantiateYaml(R"(
name: Arm
rotation: [0, 90, 0]
components:
  - RotateToTransformByFloatFactorController: {_transform: .}
)");
    world.Frame();
    arm.GetComponent<RotateToTransformByFloatFactorController>()->UpdateFactor(1);
    world.RunSeconds(1.9f);
    EXPECT_LT(Angle(arm.GetTransform().Rotation(), Euler(0, 90, 0)), 0.01f)
        << "negative factors keep the start";
    world.RunSeconds(2.2f);
    EXPECT_NEAR(Angle(arm.GetTransform().Rotation(), Euler(0, 45, 0)), 0.0f, 0.05f)
        << "factor 1 turns half-way";
    world.RunSeconds(1.0f);
    EXPECT_NEAR(Angle(arm.GetTransform().Rotation(), Euler(0, 45, 0)), 0.0f, 0.05f) << "no overshoot";
}

// The walker moves 0.1 along +x before each frame, a travel direction of 90 degrees yaw. Instant
// mode has an exact angle to check, 0.75 x 90 = 67.5; the eased one depends on time and is only
// bounded.
TEST(RotationByDeltaPositionController, FacesTheTravelInstantOrEased) {
    for (const bool instant : {true, false}) {
        SCOPED_TRACE(instant ? "instant" : "eased");
        TestWorld world;
        GameObject& walker = world.InstantiateYaml(fmt::format(R"(
name: Walker
components:
  - RotationByDeltaPositionController: {{_transformToCachePosition: ., _transformToRotate: ., _useInstantRotation: {}}}
)",
                                                               instant));
        world.Frame();
        for (int i = 1; i <= 30; ++i) {
            walker.GetTransform().SetPosition({0.1f * i, 0, 0});
            world.Frame();
        }
        const float turned = Angle(walker.GetTransform().Rotation(), kIdentity);
        if (instant)
            EXPECT_NEAR(turned, 67.5f, 0.01f) << "three quarters of the way to the travel";
        else
            EXPECT_GT(turned, 10.0f);
        // One frame without movement is enough for the instant mode, while easing needs time to
        // show a difference.
        instant ? world.Frame() : world.RunSeconds(1.0f);
        const float still = Angle(walker.GetTransform().Rotation(), kIdentity);
        if (instant)
            EXPECT_EQ(still, 0.0f) << "standing still snaps to identity";
        else
            EXPECT_LT(still, turned) << "standing still eases back";
    }
}

// The angle is measured from straight down: right is 90, up is 180 and left is 270. The targets' z
// values of 5 and -3 must have no effect, as only the x and y of the direction count.
TEST(LookRotationToTarget, AimsInTheLocalPlaneWithTheOffset) {
    const struct {
        Vector3 target;
        float z;
    } cases[] = {{{0, 1, 0}, 180}, {{1, 0, 0}, 90}, {{0, -1, 5}, 0}, {{-1, 0, -3}, 270}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.z);
        TestWorld world;
        auto& aimer = world.Spawn<LookRotationToTarget>("Aimer");
        GameObject& target = world.Create("Target");
        aimer.SourceTransform = &aimer.GetTransform();
        aimer.TargetTransform = &target.GetTransform();
        target.GetTransform().SetPosition(c.target);
        world.Frame();
        const Vector3 e = aimer.GetTransform().LocalEulerAngles();
        EXPECT_NEAR(e.x, 0, 1e-3f);
        EXPECT_NEAR(e.y, 0, 1e-3f);
        // Brings the angle into 0 to 360, so that -90 and 270 compare as the same direction.
        EXPECT_NEAR(std::fmod(e.z + 360.0f, 360.0f), c.z, 1e-2f);
    }
}

TEST(FacingControllers, BillboardHoldsItsPitchAndGripsPointTheirAxis) {
    TestWorld world;
    GameObject& sign = world.InstantiateYaml(R"(
name: Sign
components:
  - CustomBillboardController: {_myTransform: ., _targetTransform: Eye, _yScale: 1}
children:
  - {name: Eye, position: [0, 0, 10]}
)");
    world.Frame();
    // Eye is level with the sign, so an unchanged look would have pitch 0; -30 degrees reads as
    // 330.
    EXPECT_NEAR(sign.GetTransform().EulerAngles().x, 330.0f, 0.01f)
        << "a level look becomes 30 degrees nose-up";

    // Each arm turns a different local axis toward its grip: the left its +z, the right its -x.
    // The right offset is set to zero, so that hand aims at the centre of Held.
    GameObject& body = world.InstantiateYaml(R"(
name: Body
components:
  - TwoHandGrabController: {TargetTransform: Held, LeftRootTransform: Left, RightRootTransform: Right,
                            LeftRootForwardAxis: pZ, RightRootForwardAxis: mX, RightLocalOffset: [0, 0, 0]}
children:
  - {name: Held, position: [0, 0, 5]}
  - {name: Left, position: [-1, 0, 0]}
  - {name: Right, position: [1, 0, 0]}
)");
    auto* grab = body.GetComponent<TwoHandGrabController>();
    Transform& left = *body.GetTransform().Find("Left");
    Transform& right = *body.GetTransform().Find("Right");
    world.Frame();
    EXPECT_EQ(left.Rotation(), kIdentity) << "unused, the arms keep their animation";
    grab->IsUsed = true;
    world.Frame();
    // Held's position plus the left offset, which the template leaves at its default: -0.25 along
    // x.
    const Vector3 leftGrip{-0.25f, 0, 5};
    // Turning the arm's own axis by its rotation gives the direction it points in, which must
    // match the line from the arm to the grip.
    EXPECT_LT(Angle(left.Rotation() * kForward, leftGrip - left.Position()), 0.01f);
    EXPECT_LT(Angle(right.Rotation() * kLeft, Vector3(0, 0, 5) - right.Position()), 0.01f);
    // 9 names no axis, and such a value falls back to forward.
    EXPECT_EQ(TwoHandGrabController::GetVectorFromAxis(static_cast<TwoHandGrabController::Axis>(9)),
              kForward);
}

// The camera's yaw of 20 degrees tells two behaviours apart: Watcher turns toward the camera's
// position, while Mirror copies its rotation wherever it stands.
TEST(FacingControllers, LookAtTheCameraTheTargetsFacingAndAnObject) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Eye
    tag: MainCamera
    position: [0, 0, -10]
    rotation: [0, 20, 0]
    components: [Camera]
  - name: Watcher
    position: [0, 0, 5]
    components: [{RotateToMainCamera: {_transformToRotate: .}}]
  - name: Mirror
    components: [{RotateToTarget: {SourceTransform: .}}]
  - {name: Thing, position: [10, 0, 0]}
  - name: Pointer
    components: [{ObjectLookAt: {LookAtObject: /Thing}}]
)");
    world.Frame();
    const Transform& watcher = world->FindObject("Watcher")->GetTransform();
    // The watcher at z = 5 looks toward the camera at z = -10, so straight back.
    EXPECT_LT(Angle(watcher.Forward(), kBack), 0.01f) << "faces the camera";
    EXPECT_LT(Angle(world->FindObject("Mirror")->GetTransform().Rotation(), Euler(0, 20, 0)), 0.01f)
        << "faces the way the camera faces";
    Transform& pointer = world->FindObject("Pointer")->GetTransform();
    // The test calls LookAt itself, then expects the pointer to face Thing at +x.
    pointer.GetGameObject().GetComponent<ObjectLookAt>()->LookAt();
    EXPECT_LT(Angle(pointer.Forward(), kRight), 0.01f);
}

// Either camera gives a different answer. From (0, 0, 5) the manager's camera at (10, 0, 5) lies
// to the right, while the tagged one lies behind. Mirror likewise reads yaw -90 from the first and
// would read 0 from the second.
TEST(FacingControllers, FaceTheCameraManagersCameraOverTheTaggedOne) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Tagged, tag: MainCamera, position: [0, 0, -10], components: [Camera]}
  - name: Game
    position: [10, 0, 5]
    rotation: [0, -90, 0]
    components: [Camera]
  - {name: Rig, components: [{CameraManager: {Camera: /Game}}]}
  - {name: Watcher, position: [0, 0, 5], components: [{RotateToMainCamera: {_transformToRotate: .}}]}
  - {name: Mirror, components: [{RotateToTarget: {SourceTransform: .}}]}
)");
    world.Frame();
    EXPECT_LT(Angle(world->FindObject("Watcher")->GetTransform().Forward(), kRight), 0.01f);
    EXPECT_LT(Angle(world->FindObject("Mirror")->GetTransform().Rotation(), Euler(0, -90, 0)), 0.01f);
}
