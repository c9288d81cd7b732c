/*
 * Solves four limbs in each LateTick, every limb bending its own bones through IKLimb::Solve. The
 * full-body rig first measures how far goals lie out of reach, shifts the body by the average, and
 * only then solves, so that the limbs start from the moved body. LimbOf and DrawLimb serve both
 * rigs.
 */
#include "engine/ik/biped_ik.h"

#include <stdexcept>

#include "engine/math/scalar.h"
#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/reflect/type.h"

namespace engine {

DESCRIBE(BipedIK, Component) { FIELDS(_leftFoot, _rightFoot, _leftHand, _rightHand); }

DESCRIBE(FullBodyBipedIK, Component) {
    FIELDS(_body, _bodyPull, _leftFoot, _rightFoot, _leftHand, _rightHand);
}

namespace {

// Returns a reference to one of the caller's own limbs, so changes made through it act on the rig.
// An enum can hold a number outside its names; such a value falls past the switch to the throw.
IKLimb& LimbOf(AvatarIKGoal goal, IKLimb& leftFoot, IKLimb& rightFoot, IKLimb& leftHand, IKLimb& rightHand) {
    switch (goal) {
        case AvatarIKGoal::LeftFoot:
            return leftFoot;
        case AvatarIKGoal::RightFoot:
            return rightFoot;
        case AvatarIKGoal::LeftHand:
            return leftHand;
        case AvatarIKGoal::RightHand:
            return rightHand;
    }
    throw std::out_of_range("no limb for IK goal " + std::to_string(static_cast<int>(goal)));
}

void DrawLimb(Overlay& overlay, const IKLimb& limb) {
    const Transform* end = limb.End.Get();
    // Without position weight the limb is not drawn towards its goal, so there is no line to show.
    if (!end || limb.PositionWeight <= 0.0f) return;
    overlay.DrawLine(end->Position(), limb.GoalPosition(), Color{1.0f, 0.8f, 0.0f, 1.0f});
}

// How far, and which way, the body must move for the limb to reach its goal; zero when it reaches.
Vector3 MissingReach(const IKLimb& limb) {
    const Transform* upper = limb.Upper.Get();
    const Transform* lower = limb.Lower.Get();
    const Transform* end = limb.End.Get();
    if (!upper || !lower || !end || limb.PositionWeight <= 0.0f) return Vector3(0.0f);
    // Reach is the limb stretched straight: bones of 0.4 and 0.4 with a goal 1.0 from the upper
    // joint leave 0.2 missing, which a weight of 0.5 cuts to a shift of 0.1.
    const float reach =
        Distance(upper->Position(), lower->Position()) + Distance(lower->Position(), end->Position());
    const Vector3 toGoal = limb.GoalPosition() - upper->Position();
    const float missing = Magnitude(toGoal) - reach;
    // Written as a negation so that a NaN distance also counts as no pull.
    if (!(missing > 0.0f)) return Vector3(0.0f);
    return Normalize(toGoal) * (missing * Clamp01(limb.PositionWeight));
}

}  // namespace

IKLimb& BipedIK::Limb(AvatarIKGoal goal) {
    return LimbOf(goal, _leftFoot, _rightFoot, _leftHand, _rightHand);
}

void BipedIK::LateTick() {
    for (const IKLimb* limb : {&_leftFoot, &_rightFoot, &_leftHand, &_rightHand}) limb->Solve();
}

void BipedIK::DrawOverlay(Overlay& overlay) {
    for (const IKLimb* limb : {&_leftFoot, &_rightFoot, &_leftHand, &_rightHand}) DrawLimb(overlay, *limb);
}

IKLimb& FullBodyBipedIK::Effector(AvatarIKGoal goal) {
    return LimbOf(goal, _leftFoot, _rightFoot, _leftHand, _rightHand);
}

void FullBodyBipedIK::LateTick() {
    const IKLimb* limbs[] = {&_leftFoot, &_rightFoot, &_leftHand, &_rightHand};
    if (Transform* body = _body.Get(); body && _bodyPull > 0.0f) {
        Vector3 pull(0.0f);
        int pulling = 0;
        // Every shortfall is measured before the body moves, so no limb sees a body already
        // shifted for another.
        for (const IKLimb* limb : limbs) {
            const Vector3 missing = MissingReach(*limb);
            if (SqrMagnitude(missing) > 0.0f) {
                pull += missing;
                ++pulling;
            }
        }
        // The divisor is the number of pulling limbs, not four: shortfalls of 0.3 and 0.1 in one
        // direction, with _bodyPull at 1, move the body 0.2.
        if (pulling > 0)
            body->SetPosition(body->Position() + pull * (_bodyPull / static_cast<float>(pulling)));
    }
    for (const IKLimb* limb : limbs) limb->Solve();
}

void FullBodyBipedIK::DrawOverlay(Overlay& overlay) {
    for (const IKLimb* limb : {&_leftFoot, &_rightFoot, &_leftHand, &_rightHand}) DrawLimb(overlay, *limb);
    if (const Transform* body = _body.Get())
        overlay.DrawWireSphere(body->Position(), 0.1f, Color{1.0f, 0.8f, 0.0f, 1.0f});
}

}  // namespace engine
