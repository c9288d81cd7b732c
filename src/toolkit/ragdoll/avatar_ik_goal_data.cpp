/*
 * Writes a goal into a limb only when the bridge's switch and the goal's own flag are both on, and
 * otherwise zeroes the weights so an earlier goal lets go.
 */
#include "toolkit/ragdoll/avatar_ik_goal_data.h"

#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"

DESCRIBE_RECORD(AvatarIKGoalData) {
    FIELDS(IsActive, AvatarIKGoalType, TargetTransform, PositionWeight, RotationWeight);
}

void AvatarIKGoalData::ApplyTo(engine::IKLimb& limb, bool ikActive) const {
    if (ikActive && IsActive) {
        limb.SetTarget(TargetTransform.Get());
        limb.SetPositionWeight(PositionWeight);
        limb.SetRotationWeight(RotationWeight);
        return;
    }
    limb.SetPositionWeight(0.0f);
    limb.SetRotationWeight(0.0f);
}
