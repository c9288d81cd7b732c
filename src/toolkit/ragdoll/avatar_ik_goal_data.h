// One limb goal that an IK bridge hands to its rig: which limb, what it reaches for, and how strongly.
#pragma once

#include "engine/ik/biped_ik.h"

struct AvatarIKGoalData {
    static void Describe(engine::Type<AvatarIKGoalData>& type);

    bool IsActive = false;
    engine::AvatarIKGoal AvatarIKGoalType = engine::AvatarIKGoal::LeftFoot;
    engine::Ref<engine::Transform> TargetTransform;
    float PositionWeight = 0.0f;
    float RotationWeight = 0.0f;

    // Active: the limb takes the target and both weights; otherwise both weights drop to 0 and the target
    // stays.
    void ApplyTo(engine::IKLimb& limb, bool ikActive) const;
};
