/*
 * Turns a limb's references and weights into a goal for SolveTwoBoneIK, which poses the bones.
 * GoalPosition picks the aim point for both the solve and the overlay, so the drawn line ends
 * where the limb is heading.
 */
#include "engine/ik/limb_ik.h"

#include "engine/ik/two_bone_ik.h"
#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/reflect/type.h"

namespace engine {

DESCRIBE_RECORD(IKLimb) {
    FIELDS(Upper, Lower, End, Target, Hint, TargetPosition, PositionWeight, RotationWeight);
}

DESCRIBE(IKComponent, Component) { OPERATIONS(SetTargetPosition); }

DESCRIBE(LimbIK, IKComponent) { FIELDS(_limb); }

Vector3 IKLimb::GoalPosition() const {
    const Transform* target = Target.Get();
    return target ? target->Position() : TargetPosition;
}

bool IKLimb::Solve() const {
    Transform* upper = Upper.Get();
    Transform* lower = Lower.Get();
    Transform* end = End.Get();
    // Either weight is enough to go on: with PositionWeight 0 and RotationWeight 1 the limb keeps
    // its bend and only the end turns to the target.
    if (!upper || !lower || !end || (PositionWeight <= 0.0f && RotationWeight <= 0.0f)) return false;
    TwoBoneGoal goal;
    goal.position = GoalPosition();
    const Transform* target = Target.Get();
    // Without a target there is no rotation to aim for, so the end's own fills the field and the
    // weight below becomes 0.
    goal.rotation = target ? target->Rotation() : end->Rotation();
    if (const Transform* hint = Hint.Get()) goal.hint = hint->Position();
    goal.positionWeight = PositionWeight;
    goal.rotationWeight = target ? RotationWeight : 0.0f;
    return SolveTwoBoneIK(*upper, *lower, *end, goal);
}

void LimbIK::SetTargetPosition(Vector3 position) {
    _limb.Target = {};
    _limb.TargetPosition = position;
}

void LimbIK::LateTick() { _limb.Solve(); }

void LimbIK::DrawOverlay(Overlay& overlay) {
    const Transform* end = _limb.End.Get();
    if (!end) return;
    overlay.DrawLine(end->Position(), _limb.GoalPosition(), Color{1.0f, 0.8f, 0.0f, 1.0f});
    overlay.DrawWireSphere(_limb.GoalPosition(), 0.05f, Color{1.0f, 0.8f, 0.0f, 1.0f});
}

}  // namespace engine
