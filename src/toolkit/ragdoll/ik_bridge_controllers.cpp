/*
 * Passes settings and scene events on to IK and ragdoll components. The two biped bridges walk
 * their goal list in Refresh and let each goal write itself to the limb or effector of its type,
 * so a changed switch or goal reaches the rig at that point and not before. The other two forward
 * a target position or their own enabled state directly.
 */
#include "toolkit/ragdoll/ik_bridge_controllers.h"

#include "engine/ik/biped_ik.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/physics/ragdoll_switch.h"

DESCRIBE(BipedIKCustomSolverBridgeController, engine::Component) {
    FIELDS(_bipedIK, _ikActive, _refreshInStart, _avatarIKGoalDataList);
    OPERATIONS(SetIKActive, Refresh);
}

DESCRIBE(FullBodyBipedIKCustomSolverBridgeController, engine::Component) {
    FIELDS(_fullBodyBipedIK, _ikActive, _refreshInStart, _avatarIKGoalDataList);
    OPERATIONS(SetIKActive, Refresh);
}

DESCRIBE(IKCustomSolverBridgeController, engine::Component) {
    FIELDS(IK, TargetTransform);
    OPERATIONS(SetTargetPosition, SetTargetPositionFromTransform);
}

DESCRIBE(RagdollToggleBridgeController, engine::Component) { FIELDS(_ragdollSwitch); }

void BipedIKCustomSolverBridgeController::AuthoringReset() {
    // A rig that is already assigned is kept; the lookup just fills an empty reference.
    if (!_bipedIK) _bipedIK = GetGameObject().GetComponent<engine::BipedIK>();
}

void BipedIKCustomSolverBridgeController::Started() {
    // With _ikActive false, its default, this first refresh sets the weights of the listed limbs
    // to 0.
    if (_refreshInStart) Refresh();
}

void BipedIKCustomSolverBridgeController::Refresh() {
    engine::BipedIK& rig = *_bipedIK;
    // Goals apply in list order and each writes both weights, so for two goals of the same type
    // the later one wins, even when it is inactive. Limbs without a goal in the list are left
    // alone.
    for (const AvatarIKGoalData& goal : _avatarIKGoalDataList)
        goal.ApplyTo(rig.Limb(goal.AvatarIKGoalType), _ikActive);
}

void FullBodyBipedIKCustomSolverBridgeController::AuthoringReset() {
    if (!_fullBodyBipedIK) _fullBodyBipedIK = GetGameObject().GetComponent<engine::FullBodyBipedIK>();
}

void FullBodyBipedIKCustomSolverBridgeController::Started() {
    if (_refreshInStart) Refresh();
}

void FullBodyBipedIKCustomSolverBridgeController::Refresh() {
    engine::FullBodyBipedIK& rig = *_fullBodyBipedIK;
    for (const AvatarIKGoalData& goal : _avatarIKGoalDataList) {
        goal.ApplyTo(rig.Effector(goal.AvatarIKGoalType), _ikActive);
    }
}

void IKCustomSolverBridgeController::SetTargetPosition(engine::Vector3 targetPosition) {
    IK->SetTargetPosition(targetPosition);
}

void IKCustomSolverBridgeController::SetTargetPositionFromTransform() {
    // The position is read once per call, so a moving target needs repeated calls.
    SetTargetPosition(TargetTransform->Position());
}

void RagdollToggleBridgeController::Enabled() { _ragdollSwitch->EnableRagdoll(); }

void RagdollToggleBridgeController::Disabled() {
    // The switch may go first when the character is destroyed.
    if (engine::RagdollSwitch* ragdoll = _ragdollSwitch.Get()) ragdoll->DisableRagdoll();
}
