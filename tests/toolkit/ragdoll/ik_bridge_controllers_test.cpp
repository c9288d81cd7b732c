// The IK bridges driving real rigs: goals handed over on start and refresh, targets set, the ragdoll toggled.
#include <gtest/gtest.h>

#include "engine/ik/biped_ik.h"
#include "engine/ik/limb_ik.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/ragdoll_switch.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"
#include "toolkit/ragdoll/ik_bridge_controllers.h"

using namespace engine;

namespace {

// An arm (shoulder at the origin, bones one unit long, bent) and targets for both hands.
constexpr const char* kScene = R"(objects:
  - name: Shoulder
    children:
      - name: Elbow
        position: [0, 1, 0]
        rotation: [-40, 0, 0]
        children: [{name: Hand, position: [0, 1, 0]}]
  - {name: Target, position: [1.2, 0.8, 0.2]}
  - {name: Other, position: [0, -1.5, 0]}
  - name: Rig
    components:
      - RIG: {LIMB: {Upper: /Shoulder, Lower: /Shoulder/Elbow, End: /Shoulder/Elbow/Hand}}
      - BRIDGE:
          _ikActive: true
          _avatarIKGoalDataList:
            - {IsActive: true, AvatarIKGoalType: LeftHand, TargetTransform: /Target, PositionWeight: 1, RotationWeight: 0.5}
            - {IsActive: false, AvatarIKGoalType: RightFoot, TargetTransform: /Other, PositionWeight: 1, RotationWeight: 1}
)";

// Fills the three placeholders of kScene. Each find takes the first match and is case-sensitive,
// so RIG does not hit the object name Rig, and the mixed-case type names put in do not disturb the
// later searches. A placeholder missing from the text would make replace throw out_of_range.
std::string SceneFor(const std::string& rig, const std::string& limb, const std::string& bridge) {
    std::string yaml = kScene;
    yaml.replace(yaml.find("RIG"), 3, rig);
    yaml.replace(yaml.find("LIMB"), 4, limb);
    yaml.replace(yaml.find("BRIDGE"), 6, bridge);
    return yaml;
}

}  // namespace

// Runs the same expectations on both rig types. The two lambdas hide what differs between them:
// where a limb is reached, and which bridge class is refreshed.
TEST(IKBridges, LimbGoalsAreHandedOverOnStartAndZeroedWhenInactive) {
    for (const bool fullBody : {false, true}) {
        SCOPED_TRACE(fullBody ? "full body" : "biped");
        TestWorld world;
        world.LoadScene(
            fullBody ? SceneFor("FullBodyBipedIK", "_leftHand", "FullBodyBipedIKCustomSolverBridgeController")
                     : SceneFor("BipedIK", "_leftHand", "BipedIKCustomSolverBridgeController"));
        GameObject& rig = *world->FindObject("Rig");
        const auto limb = [&](AvatarIKGoal goal) -> IKLimb& {
            return fullBody ? rig.GetComponent<FullBodyBipedIK>()->Effector(goal)
                            : rig.GetComponent<BipedIK>()->Limb(goal);
        };
        // SetIKActive is followed by Refresh, because the weights are checked straight afterwards
        // with no frame in between.
        const auto refresh = [&](bool active) {
            if (fullBody) {
                auto& bridge = *rig.GetComponent<FullBodyBipedIKCustomSolverBridgeController>();
                bridge.SetIKActive(active);
                bridge.Refresh();
            } else {
                auto& bridge = *rig.GetComponent<BipedIKCustomSolverBridgeController>();
                bridge.SetIKActive(active);
                bridge.Refresh();
            }
        };
        // The first frame both hands the goals to the rig and solves the arm, so the references
        // and the hand's position can be checked together.
        world.Frame();
        const Transform& target = world->FindObject("Target")->GetTransform();
        EXPECT_EQ(limb(AvatarIKGoal::LeftHand).Target.Get(), &target);
        EXPECT_EQ(limb(AvatarIKGoal::LeftHand).RotationWeight, 0.5f);
        // RightFoot names /Other in the scene but is inactive, so that transform is not handed
        // over and the limb's target stays empty.
        EXPECT_FALSE(limb(AvatarIKGoal::RightFoot).Target) << "an inactive goal keeps its target";
        // The target is about 1.46 from the shoulder, within the arm's length of 2, so the hand
        // can reach it exactly.
        EXPECT_LT(Distance(world->FindObject("Hand")->GetTransform().Position(), target.Position()), 1e-3f);

        refresh(false);
        // Switching the bridge off clears the weights of both goals, the one that was active and
        // the one that was not.
        for (AvatarIKGoal goal : {AvatarIKGoal::LeftHand, AvatarIKGoal::RightFoot}) {
            EXPECT_EQ(limb(goal).PositionWeight, 0.0f);
            EXPECT_EQ(limb(goal).RotationWeight, 0.0f);
        }
        // The target reference survives switching off; only the weights are cleared, and the next
        // refresh restores them from the goal data.
        EXPECT_EQ(limb(AvatarIKGoal::LeftHand).Target.Get(), &target);
        refresh(true);
        EXPECT_EQ(limb(AvatarIKGoal::LeftHand).PositionWeight, 1.0f);
    }
}

TEST(IKBridges, ATargetPositionReachesAnyIKComponent) {
    TestWorld world;
    // The arm of the other scenes, and a bridge with no goals of its own.
    std::string yaml = SceneFor("LimbIK", "_limb", "IKCustomSolverBridgeController");
    // Cuts the scene at the first bridge field, which drops the goal list, and gives the bridge a
    // flow map instead. The ten spaces of indentation keep that map below the bridge's key. IK: .
    // refers to Rig itself, where the LimbIK sits.
    yaml = yaml.substr(0, yaml.find("          _ikActive")) + "          {IK: ., TargetTransform: /Other}\n";
    world.LoadScene(yaml);
    auto& bridge = *world->FindObject("Rig")->GetComponent<IKCustomSolverBridgeController>();
    const Transform& hand = world->FindObject("Hand")->GetTransform();
    // About 1.66 from the shoulder, so within reach. The frame that follows is needed for the
    // solver to move the hand.
    bridge.SetTargetPosition({0.5f, 1.5f, 0.5f});
    world.Frame();
    EXPECT_LT(Distance(hand.Position(), Vector3(0.5f, 1.5f, 0.5f)), 1e-3f);
    // Takes the position of /Other, 1.5 straight below the shoulder. The previous position was
    // above it, so a hand left where it was would fail.
    bridge.SetTargetPositionFromTransform();
    world.Frame();
    EXPECT_LT(Distance(hand.Position(), Vector3(0, -1.5f, 0)), 1e-3f);
}

TEST(IKBridges, TheRagdollIsOnWhileTheToggleIsEnabled) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Figure
    components: [{RagdollSwitch: {_bodies: [Bone]}}, {RagdollToggleBridgeController: {_ragdollSwitch: .}}]
    children: [{name: Bone, components: [Rigidbody, SphereCollider]}]
)");
    GameObject& figure = *world->FindObject("Figure");
    auto& ragdoll = *figure.GetComponent<RagdollSwitch>();
    auto& toggle = *figure.GetComponent<RagdollToggleBridgeController>();
    Rigidbody& bone = *world->FindObject("Bone")->GetComponent<Rigidbody>();
    // No frame has run since loading, so the enabled toggle must already have switched the ragdoll
    // on. The later changes are also checked without a frame: they take effect inside
    // SetIsEnabled.
    EXPECT_TRUE(ragdoll.IsRagdoll());
    EXPECT_FALSE(bone.IsKinematic());
    toggle.SetIsEnabled(false);
    EXPECT_FALSE(ragdoll.IsRagdoll());
    EXPECT_TRUE(bone.IsKinematic());
    toggle.SetIsEnabled(true);
    EXPECT_TRUE(ragdoll.IsRagdoll());
    // Destroys toggle, switch and bone together while the toggle is enabled. No expectation
    // follows; the point is that the teardown runs through.
    world->Destroy(&figure);
    world.Frame();
}
