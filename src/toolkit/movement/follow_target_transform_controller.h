// Makes one transform (normally the camera rig) chase another on chosen axes, optionally never moving back.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/object/transform.h"

// Follows at the end of every frame, or in every physics step, whenever it has a target: with the default
// IsSelfUpdating also in the menu and after Stop.
class FollowTargetTransformController : public GameplayBehaviourBaseUpdateable {
public:
    // Which coordinates come from the target; the others keep the follower's own.
    enum class FollowType { AllAxes = 0, YZ = 1, Z = 2, Y = 3, X = 4, XZ = 5, XY = 6 };
    FRIEND_ENUM_NAMES(FollowType, AllAxes, YZ, Z, Y, X, XZ, XY)

    static void Describe(engine::Type<FollowTargetTransformController>& type);

    engine::Transform* Target() const { return _target.Get(); }
    // Also takes the target's position (without offset) as the farthest reached.
    void SetTarget(engine::Transform* target);

    // Jumps to the target's position, ignoring the offset.
    void Setup() override;
    // Also ends a running rotation correction.
    void Stop() override;
    // Leaving for the menu puts the follower back where the scene placed it, so the menu stands on the
    // same view as at the start, wherever the level was left.
    void Unsetup(bool isQuittingGameplay) override;
    void CustomUpdate() override {}

    // One follow step; nothing without a target.
    void Apply(bool isInstant);
    void ApplyInstant() { Apply(true); }
    void UpdatePosition();
    // Turns RotationFollowTransform to CorrectRotation over CorrectRotationTime seconds.
    void ApplyRotationCorrection();

    float CameraFollowLerpSpeed = 10.0f;  // easing rate per second
    engine::Ref<engine::Transform> CameraTransform;
    bool UseLateUpdate = true;  // at the end of every frame; otherwise in every physics step
    bool IsInstant = false;
    bool UsePositionOffset = false;
    engine::Vector3 PositionOffset{0.0f};
    bool UseRotationFollow = false;
    engine::Ref<engine::Transform> RotationFollowTransform;
    engine::Vector3 RotationFollowAngleOffset{60.0f, 0.0f, 0.0f};  // degrees, in the target's frame
    engine::Vector3 CorrectRotation{0.0f};
    float CorrectRotationTime = 1.0f;  // seconds
    engine::AnimationCurve CorrectRotationCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    FollowType FollowMode = FollowType::AllAxes;
    bool CanMoveBackInX = true;
    bool CanMoveBackInY = true;
    bool CanMoveBackInZ = true;
    engine::Vector3 MaxPositionReached{0.0f};

private:
    void Created() override;
    void EndOfFrame() override;
    void PhysicsTick() override;
    engine::Routine CorrectRotationCRT();

    engine::Ref<engine::Transform> _target;
    engine::Vector3 _placedPosition{0.0f};
    engine::Quaternion _placedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
