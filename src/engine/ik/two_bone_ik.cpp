/*
 * Poses the limb with the law of cosines, in steps that each build on the pose left by the one
 * before: swing the bend to the hint, open or close the two joints until the end lies at the right
 * distance, swing the whole limb onto the target, then blend the end's rotation. Turning a bone
 * has to carry the bones below it, so positions are read again after a turn.
 */
#include "engine/ik/two_bone_ik.h"

#include "engine/math/scalar.h"
#include "engine/object/transform.h"

namespace engine {

namespace {

float AngleBetween(const Vector3& u, const Vector3& w) {
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN.
    return std::acos(Clamp(Dot(Normalize(u), Normalize(w)), -1.0f, 1.0f));
}

// Rotates a bone's world rotation by `radians` about a world axis (right-hand rule on the raw numbers).
void Turn(Transform& bone, const Vector3& axis, float radians) {
    if (SqrMagnitude(axis) < 1e-12f || radians == 0.0f) return;
    bone.SetRotation(glm::angleAxis(radians, Normalize(axis)) * bone.Rotation());
}

}  // namespace

bool SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const TwoBoneGoal& goal) {
    const bool finite = Finite(goal.position) && (!goal.hint || Finite(*goal.hint)) &&
                        std::isfinite(goal.positionWeight) && std::isfinite(goal.rotationWeight) &&
                        std::isfinite(goal.rotation.w + goal.rotation.x + goal.rotation.y + goal.rotation.z);
    if (!finite) return false;
    const float positionWeight = Clamp01(goal.positionWeight);
    const float rotationWeight = Clamp01(goal.rotationWeight);

    if (positionWeight > 0.0f) {
        const Vector3 a = upper.Position();
        Vector3 b = lower.Position();
        Vector3 c = end.Position();
        // The weight moves the target, not the angles: at 0.5 the limb is solved in full for the
        // point halfway between the end and the goal.
        const Vector3 t = Lerp(c, goal.position, positionWeight);
        const float lab = Distance(a, b), lcb = Distance(b, c);
        if (lab > 1e-6f && lcb > 1e-6f) {
            constexpr float kSlack = 1e-4f;
            // Keeps the triangle from falling flat: bones of 3 and 2 allow distances from 1.0001
            // to 4.9999, so a goal 7 away leaves the limb almost straight.
            const float lat = Clamp(Distance(a, t), std::abs(lab - lcb) + kSlack, lab + lcb - kSlack);

            // Swing the bend into the hint's side of the limb first.
            if (goal.hint) {
                const Vector3 along = Normalize(c - a);
                const Vector3 bend = ProjectOnPlane(b - a, along);
                const Vector3 wanted = ProjectOnPlane(*goal.hint - a, along);
                if (SqrMagnitude(bend) > 1e-10f && SqrMagnitude(wanted) > 1e-10f) {
                    const Vector3 axis = Cross(bend, wanted);
                    const float angle = AngleBetween(bend, wanted);
                    // With the hint exactly opposite the bend the cross product vanishes, and the
                    // limb's own line becomes the axis of the half turn.
                    Turn(upper, SqrMagnitude(axis) > 1e-12f ? axis : along, angle);
                    b = lower.Position();
                    c = end.Position();
                }
            }
            Vector3 bendAxis = Cross(c - a, b - a);
            if (SqrMagnitude(bendAxis) < 1e-10f) {
                // A straight limb bends towards the hint, or any side of the target line.
                const Vector3 side = goal.hint ? *goal.hint - a : Vector3(0, 0, 1);
                bendAxis = Cross(c - a, side);
                if (SqrMagnitude(bendAxis) < 1e-10f) bendAxis = Cross(c - a, Vector3(1, 0, 0));
            }
            const float atUpperNow = AngleBetween(c - a, b - a);
            const float atLowerNow = AngleBetween(a - b, c - b);
            // Two bones of length 1 and a distance of 1 give a cosine of 0.5, so both joint angles
            // become 60 degrees.
            const float atUpper =
                std::acos(Clamp((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat), -1.0f, 1.0f));
            const float atLower =
                std::acos(Clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));
            // About bendAxis a positive difference opens a joint and a negative one closes it.
            Turn(upper, bendAxis, atUpper - atUpperNow);
            Turn(lower, bendAxis, atLower - atLowerNow);
            // Then aim the whole limb at the target.
            const Vector3 reach = end.Position() - a;
            Turn(upper, Cross(reach, t - a), AngleBetween(reach, t - a));
        }
    }
    // Comes last because the turns above carry the end along; at weight 0 it keeps the rotation
    // they gave it.
    end.SetRotation(glm::slerp(end.Rotation(), Normalize(goal.rotation), rotationWeight));
    return true;
}

}  // namespace engine
