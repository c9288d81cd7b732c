// IK rigs for a two-legged, two-armed character: a goal for each foot and hand, solved after animation.
#pragma once

#include "engine/ik/limb_ik.h"
#include "engine/reflect/serializer.h"

namespace engine {

// The limb a goal belongs to; the numbers are fixed, content and code index limbs by them.
enum class AvatarIKGoal { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };
ENUM_NAMES(AvatarIKGoal, LeftFoot, RightFoot, LeftHand, RightHand)

// Each limb reaches for its own goal on its own.
class BipedIK : public Component {
public:
    static void Describe(Type<BipedIK>& type);

    // The limb solver of a goal; a value outside the four limbs throws std::out_of_range.
    IKLimb& Limb(AvatarIKGoal goal);

private:
    void LateTick() override;
    void DrawOverlay(Overlay& overlay) override;

    IKLimb _leftFoot;
    IKLimb _rightFoot;
    IKLimb _leftHand;
    IKLimb _rightHand;
};

// The limbs' effectors also pull the body: a goal beyond a limb's reach moves the body towards it by the
// distance missing, weighted and averaged over the pulling effectors, before each limb is solved.
class FullBodyBipedIK : public Component {
public:
    static void Describe(Type<FullBodyBipedIK>& type);

    // The effector of a goal; a value outside the four limbs throws std::out_of_range.
    IKLimb& Effector(AvatarIKGoal goal);
    void SetBody(Transform* body) { _body = Ref<Transform>(body); }

private:
    void LateTick() override;
    void DrawOverlay(Overlay& overlay) override;

    Ref<Transform> _body;  // the pelvis, parent of the legs and (through the spine) the arms
    float _bodyPull = 1.0f;
    IKLimb _leftFoot;
    IKLimb _rightFoot;
    IKLimb _leftHand;
    IKLimb _rightHand;
};

}  // namespace engine
