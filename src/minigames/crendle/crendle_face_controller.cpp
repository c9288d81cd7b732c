/*
 * Turns a face about the vertical axis toward a target and sizes its mouth by the state of its
 * glass. The cannon's event supplies the ball to watch, the glass's event tells whether it is
 * rooted or in the air, and LateTick picks the target from these and turns the face. Created reads
 * the glass's present state before subscribing; Enabled and Disabled pair the cannon subscription.
 */
#include "minigames/crendle/crendle_face_controller.h"

#include "core/services/camera_manager.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"
#include "minigames/crendle/crendle_ball.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass.h"

using engine::Quaternion;
using engine::Vector3;

DESCRIBE(CrendleFaceController, engine::Component) {
    FIELDS(MyTransform, CurrentTargetTransform, MyGlass, LookTargetPositionIfNoCurrentTarget,
           UseRotationSpeed, MaxYRotationSpeed, DistanceRange, SpeedRange, CameraTransform,
           UseRotationToCameraInAir, IsInAir, IsChanceRollToWatchInCamera, MouthTransform,
           MouthLocalScaleRooted, MouthLocalScaleUnrooted);
    OPERATIONS(SetMouth, OnHasParentChanged);
}

void CrendleFaceController::Created() {
    if (!MyTransform) MyTransform = &GetTransform();
    if (CameraManager* cameras = CameraManager::Instance()) CameraTransform = cameras->CameraTransform;
    if (CrendleGlass* glass = MyGlass.Get()) {
        // The event reports later changes, so the state the glass is in now is applied by hand.
        SetMouth(glass->HasParent);
        IsInAir = !glass->HasParent;
        glass->OnHasParentChanged.AddListener(this, &CrendleFaceController::OnHasParentChanged);
    }
}

void CrendleFaceController::SetMouth(bool isRooted) {
    if (MouthTransform)
        MouthTransform->SetLocalScale(isRooted ? MouthLocalScaleRooted : MouthLocalScaleUnrooted);
}

// The glass also raises this with true whenever it is enabled, which resets the mouth and the air
// state of a reused glass.
void CrendleFaceController::OnHasParentChanged(bool isRooted) {
    SetMouth(isRooted);
    IsInAir = !isRooted;
}

void CrendleFaceController::Enabled() {
    CrendleCannonManager* cannon = CrendleCannonManager::Instance();
    if (!cannon) return;
    cannon->OnCurrentBallChanged.AddListener(this, &CrendleFaceController::OnCurrentBallChanged);
    // A face enabled after a shot has missed that event, so it asks for the current ball; null
    // leaves it on the fallback point.
    OnCurrentBallChanged(cannon->GetCurrentBall());
}

void CrendleFaceController::Disabled() {
    if (CrendleCannonManager* cannon = CrendleCannonManager::Instance())
        cannon->OnCurrentBallChanged.RemoveListener(this, &CrendleFaceController::OnCurrentBallChanged);
    MyTransform->SetLocalRotation(Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
}

void CrendleFaceController::OnCurrentBallChanged(CrendleBall* ball) {
    // A ball without a body counts as no ball.
    CurrentTargetTransform = ball && ball->MyRigidbody ? &ball->MyRigidbody->GetTransform() : nullptr;
}

void CrendleFaceController::LateTick() {
    Vector3 target =
        CurrentTargetTransform ? CurrentTargetTransform->Position() : LookTargetPositionIfNoCurrentTarget;
    // The camera replaces the ball only if all four conditions hold: the glass was picked, the
    // option is on, it is in the air and a camera is known.
    if (IsChanceRollToWatchInCamera && UseRotationToCameraInAir && IsInAir && CameraTransform)
        target = CameraTransform->Position();
    const Vector3 position = MyTransform->Position();
    const engine::Transform* parent = MyTransform->Parent();
    // The result is written as a local rotation, so the parent's yaw has to come off: a level
    // target at world yaw 90 on a parent at yaw 30 gives a local yaw of 60.
    const float parentYaw = parent ? engine::EulerAngles(parent->Rotation()).y : 0.0f;
    const Quaternion look =
        engine::LookRotation(target - position) * engine::AngleAxis(-parentYaw, engine::kUp);
    // Keeps the yaw alone, so the face does not tilt toward a target above or below it.
    const Quaternion turn = engine::AngleAxis(engine::EulerAngles(look).y, engine::kUp);
    if (!UseRotationSpeed) {
        MyTransform->SetLocalRotation(turn);
        return;
    }
    const float distance = engine::Distance(target, position);
    // Nearer targets are followed faster. With the default ranges, distance 1 gives 30, distance
    // 5.5 gives 30 * 0.625 = 18.75, and distance 10 or more gives 7.5.
    const float speed =
        MaxYRotationSpeed *
        engine::Lerp(SpeedRange.x, SpeedRange.y,
                     engine::Clamp01(engine::InverseLerp(DistanceRange.x, DistanceRange.y, distance)));
    // The speed is a share of the remaining angle per second, not degrees: 30 in a 0.02 s frame
    // covers 0.6 of what is left.
    MyTransform->SetLocalRotation(
        engine::Slerp(MyTransform->LocalRotation(), turn, speed * engine::Time::Delta()));
}
