// IK components over an animated arm: the solve runs after the animator has posed the bones.
#include <gtest/gtest.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ik/biped_ik.h"
#include "engine/ik/limb_ik.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A figure whose animator swings the elbow of its arm (shoulder at the origin, bones one unit long).
struct Arm {
    // References to objects that live in the test's world, so an Arm is only usable while that
    // world exists.
    GameObject& figure;
    Transform& shoulder;
    Transform& elbow;
    Transform& hand;
};

// Builds figure, shoulder, elbow and hand as a chain, each a child of the one before. Both bones
// are one unit long, so the hand reaches at most 2 units from the shoulder, which stands at the
// figure's own position.
Arm AnimatedArm(TestWorld& world, const Vector3& at = Vector3(0.0f)) {
    auto& animator = world.Spawn<Animator>("Figure");
    GameObject& figure = animator.GetGameObject();
    figure.GetTransform().SetPosition(at);
    Transform& shoulder = world.Create("Shoulder", &figure).GetTransform();
    Transform& elbow = world.Create("Elbow", &shoulder.GetGameObject()).GetTransform();
    Transform& hand = world.Create("Hand", &elbow.GetGameObject()).GetTransform();
    elbow.SetLocalPosition({0, 1, 0});
    hand.SetLocalPosition({0, 1, 0});
    auto& clip = world->CreateAsset<AnimationClip>();
    // The path is made of object names below the figure, so renaming the shoulder or elbow above
    // would detach the curve. The angle runs from -10 to -80 degrees between times 0 and 1,
    // passing -45 halfway; looping keeps the elbow moving however many frames a test runs.
    clip.curves = {{"Shoulder/Elbow", "localEulerAngles.x", AnimationCurve::Linear(0, -10, 1, -80)}};
    clip.loop = true;
    auto& controller = world->CreateAsset<AnimatorController>();
    controller.layers.resize(1);
    AnimatorState swing;
    swing.name = "Swing";
    swing.clip = &clip;
    controller.layers[0].states = {swing};
    animator.SetController(&controller);
    return {figure, shoulder, elbow, hand};
}

// Fills in the bones only. Weights and target keep their defaults, so the caller sets them
// afterwards.
IKLimb LimbOf(const Arm& arm) {
    IKLimb limb;
    limb.Upper = &arm.shoulder;
    limb.Lower = &arm.elbow;
    limb.End = &arm.hand;
    return limb;
}

}  // namespace

TEST(LimbIK, ReachesItsTargetEveryFrameOverTheAnimationAndLetsGoAtZeroWeight) {
    TestWorld world;
    Arm arm = AnimatedArm(world);
    auto& ik = arm.figure.AddComponent<LimbIK>();
    // Replaces the whole limb, so the weight has to be set after this line or it would be lost.
    ik.Limb() = LimbOf(arm);
    ik.Limb().PositionWeight = 1.0f;
    // About 1.53 units from the shoulder, within the reach of 2.
    ik.SetTargetPosition({1.2f, 0.9f, 0.3f});
    for (int frame = 0; frame < 40; ++frame) {
        world.Frame();
        // The clip turns the elbow anew each frame, so the hand is on target only if the solve
        // comes after the animator; the other way round it would be carried off again.
        ASSERT_LT(Distance(arm.hand.Position(), Vector3(1.2f, 0.9f, 0.3f)), 1e-3f) << "frame " << frame;
        EXPECT_NEAR(Distance(arm.elbow.Position(), arm.shoulder.Position()), 1.0f, 1e-4f);
    }
    // Without weight the animation shows: the hand swings with the elbow again.
    ik.Limb().PositionWeight = 0.0f;
    // One frame without weight first, so that the position kept below is an animated pose and not
    // the last solved one. Otherwise the jump between the two could pass for swinging.
    world.Frame();
    const Vector3 before = arm.hand.Position();
    world.RunFrames(10);
    EXPECT_GT(Distance(arm.hand.Position(), before), 0.05f);
}

TEST(BipedIK, EachGoalMovesOnlyItsOwnLimbAndATargetTransformIsFollowed) {
    TestWorld world;
    Arm left = AnimatedArm(world, {-1, 0, 0});
    Arm right = AnimatedArm(world, {1, 0, 0});
    auto& rig = world.Spawn<BipedIK>("Rig");
    rig.Limb(AvatarIKGoal::LeftHand) = LimbOf(left);
    // The right limb gets bones but no weight, so it must stay with its animation.
    rig.Limb(AvatarIKGoal::RightHand) = LimbOf(right);
    Transform& target = world.Create("Target").GetTransform();
    target.SetPosition({-1.5f, 1.2f, 0.5f});
    rig.Limb(AvatarIKGoal::LeftHand).SetTarget(&target);
    rig.Limb(AvatarIKGoal::LeftHand).SetPositionWeight(1.0f);
    world.Frame();
    EXPECT_LT(Distance(left.hand.Position(), target.Position()), 1e-3f);
    const Vector3 rightBefore = right.hand.Position();
    // Only the transform moves and the goal is not set again, so the rig has to read the target's
    // position every frame. Both places are within reach of the left shoulder, about 1.39 and 1.19
    // units away.
    target.SetPosition({-0.5f, 0.4f, 1.0f});
    world.Frame();
    EXPECT_LT(Distance(left.hand.Position(), target.Position()), 1e-3f);
    EXPECT_GT(Distance(right.hand.Position(), rightBefore), 1e-3f) << "the right arm goes on swinging";
    EXPECT_THROW(rig.Limb(static_cast<AvatarIKGoal>(7)), std::out_of_range);
}

TEST(FullBodyBipedIK, AGoalBeyondReachPullsTheBodyAfterIt) {
    TestWorld world;
    // Weight and target come from the scene text; the bones are joined in code, because the arm is
    // built only after the scene is loaded.
    world.LoadScene(R"(objects:
  - name: Body
    components:
      - FullBodyBipedIK: {_leftHand: {PositionWeight: 1, TargetPosition: [3.5, 0, 0]}}
)");
    Arm arm = AnimatedArm(world);
    auto& rig = *world->FindObject("Body")->GetComponent<FullBodyBipedIK>();
    rig.SetBody(&arm.figure.GetTransform());
    // The bones are set one by one through this reference. Assigning LimbOf(arm) would put a fresh
    // limb in place and wipe the weight and target read from the scene.
    IKLimb& hand = rig.Effector(AvatarIKGoal::LeftHand);
    hand.Upper = &arm.shoulder;
    hand.Lower = &arm.elbow;
    hand.End = &arm.hand;
    world.Frame();
    // The target is 3.5 away and the arm reaches 2, so the body has to travel the remaining 1.5.
    EXPECT_NEAR(arm.figure.GetTransform().Position().x, 1.5f, 1e-3f);
    EXPECT_LT(Distance(arm.hand.Position(), Vector3(3.5f, 0, 0)), 1e-3f);
    // Within reach the body stays where it is.
    hand.TargetPosition = {2.5f, 1.0f, 0.0f};
    world.Frame();
    // From the moved shoulder the new target is about 1.41 away, so no pull is needed. The body
    // keeps its 1.5 and does not slide back to the origin.
    EXPECT_NEAR(arm.figure.GetTransform().Position().x, 1.5f, 1e-3f);
    EXPECT_LT(Distance(arm.hand.Position(), hand.TargetPosition), 1e-3f);
}
