/*
 * Moves CameraTransform toward a target, from the end of the frame or from the physics step as
 * UseLateUpdate selects. Both paths go through UpdatePosition, which checks that updating is
 * allowed, into Apply, which builds the goal, limits it and eases to it. A separate routine turns
 * RotationFollowTransform to a fixed rotation. The placement stored in Created is what Unsetup
 * restores on quitting.
 */
#include "toolkit/movement/follow_target_transform_controller.h"

#include <algorithm>

#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

DESCRIBE(FollowTargetTransformController, GameplayBehaviourBaseUpdateable) {
    FIELDS(CameraFollowLerpSpeed, _target, CameraTransform, UseLateUpdate, IsInstant, UsePositionOffset,
           PositionOffset, UseRotationFollow, RotationFollowTransform, RotationFollowAngleOffset,
           CorrectRotation, CorrectRotationTime, CorrectRotationCurve, FollowMode, CanMoveBackInX,
           CanMoveBackInY, CanMoveBackInZ, MaxPositionReached);
    OPERATIONS(ApplyInstant, UpdatePosition, ApplyRotationCorrection);
}

void FollowTargetTransformController::Created() {
    if (!CameraTransform) return;
    _placedPosition = CameraTransform->Position();
    _placedRotation = CameraTransform->Rotation();
}

// Restarting MaxPositionReached here lets a new target lie behind the old one; otherwise the axes
// that cannot move back would hold at the old maximum.
void FollowTargetTransformController::SetTarget(engine::Transform* target) {
    _target = target;
    if (target) MaxPositionReached = target->Position();
}

void FollowTargetTransformController::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    if (_target) CameraTransform->SetPosition(_target->Position());
}

void FollowTargetTransformController::Stop() {
    GameplayBehaviourBaseUpdateable::Stop();
    StopRoutine("CorrectRotationCRT");
}

void FollowTargetTransformController::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    if (!isQuittingGameplay || !CameraTransform) return;
    // The routine is stopped and the target cleared before the placement is restored, so that
    // neither a running correction nor a later follow step moves the follower away again.
    StopRoutine("CorrectRotationCRT");
    _target = nullptr;
    CameraTransform->SetPositionAndRotation(_placedPosition, _placedRotation);
}

// This gate covers only the automatic updates; Apply and ApplyInstant called directly pass it by.
void FollowTargetTransformController::UpdatePosition() {
    if (IsSelfUpdating || _isUpdatingInGameplay) Apply(IsInstant);
}

void FollowTargetTransformController::EndOfFrame() {
    if (UseLateUpdate) UpdatePosition();
}

void FollowTargetTransformController::PhysicsTick() {
    if (!UseLateUpdate) UpdatePosition();
}

void FollowTargetTransformController::Apply(bool isInstant) {
    if (!_target) return;
    Vector3 target = _target->Position();
    if (UsePositionOffset) target += PositionOffset;
    const Vector3 current = CameraTransform->Position();

    // Axes outside FollowMode take the current coordinate as their goal, so the easing below
    // leaves them in place.
    Vector3 goal = target;
    switch (FollowMode) {
        case FollowType::AllAxes:
            break;
        case FollowType::YZ:
            goal.x = current.x;
            break;
        case FollowType::Z:
            goal.x = current.x, goal.y = current.y;
            break;
        case FollowType::Y:
            goal.x = current.x, goal.z = current.z;
            break;
        case FollowType::X:
            goal.y = current.y, goal.z = current.z;
            break;
        case FollowType::XZ:
            goal.y = current.y;
            break;
        case FollowType::XY:
            goal.z = current.z;
            break;
    }
    const bool canMoveBack[3] = {CanMoveBackInX, CanMoveBackInY, CanMoveBackInZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (canMoveBack[axis]) continue;
        // "Back" means toward smaller values. With 10 reached on z, a target at 8 leaves the goal
        // at 10, and one at 12 raises both. The maximum records the goal, not the eased position,
        // which may still be behind it.
        MaxPositionReached[axis] = std::max(goal[axis], MaxPositionReached[axis]);
        goal[axis] = MaxPositionReached[axis];
    }
    // Covers a share of the remaining distance per step: speed 10 and a delta of 0.02 s give 0.2,
    // so a gap of 5 units shrinks by 1.
    if (!isInstant) goal = engine::Lerp(current, goal, CameraFollowLerpSpeed * engine::Time::Delta());
    CameraTransform->SetPosition(goal);

    // The rotation is set in full, without easing. While this is on, follow steps also overwrite
    // what a rotation correction writes to the same transform.
    if (UseRotationFollow)
        RotationFollowTransform->SetRotation(_target->Rotation() * engine::Euler(RotationFollowAngleOffset));
}

void FollowTargetTransformController::ApplyRotationCorrection() {
    StartRoutine("CorrectRotationCRT", CorrectRotationCRT());
}

engine::Routine FollowTargetTransformController::CorrectRotationCRT() {
    const engine::Quaternion start = RotationFollowTransform->Rotation();
    const engine::Quaternion end = engine::Euler(CorrectRotation);
    // A time of zero or less skips the loop, so the division never sees zero and the rotation
    // jumps to the end.
    for (float t = 0.0f; t < CorrectRotationTime; t += engine::Time::Delta()) {
        RotationFollowTransform->SetRotation(
            engine::Slerp(start, end, CorrectRotationCurve.Evaluate(t / CorrectRotationTime)));
        co_await engine::NextFrame();
    }
    // The loop leaves before reaching the full time: with 1 s and frames of 0.4 s the last t is
    // 0.8. This line lands exactly on the target, whatever the curve's last value.
    RotationFollowTransform->SetRotation(end);
}
