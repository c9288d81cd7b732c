// Bridges from scene events to the IK rigs and the ragdoll switch: limb goals, effectors, a target
// position, and the ragdoll on while the bridge is enabled.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "toolkit/ragdoll/avatar_ik_goal_data.h"

namespace engine {
class BipedIK;
class FullBodyBipedIK;
class IKComponent;
class RagdollSwitch;
class Transform;
}  // namespace engine

// Hands each listed goal to the limb solver of a biped rig.
class BipedIKCustomSolverBridgeController : public engine::Component {
public:
    static void Describe(engine::Type<BipedIKCustomSolverBridgeController>& type);

    // Takes effect at the next Refresh.
    void SetIKActive(bool value) { _ikActive = value; }
    void Refresh();

private:
    void AuthoringReset() override;
    void Started() override;

    engine::Ref<engine::BipedIK> _bipedIK;
    bool _ikActive = false;
    bool _refreshInStart = true;
    std::vector<AvatarIKGoalData> _avatarIKGoalDataList;
};

// Hands each listed goal to the effector of a full-body rig.
class FullBodyBipedIKCustomSolverBridgeController : public engine::Component {
public:
    static void Describe(engine::Type<FullBodyBipedIKCustomSolverBridgeController>& type);

    // Takes effect at the next Refresh.
    void SetIKActive(bool value) { _ikActive = value; }
    void Refresh();

private:
    void AuthoringReset() override;
    void Started() override;

    engine::Ref<engine::FullBodyBipedIK> _fullBodyBipedIK;
    bool _ikActive = false;
    bool _refreshInStart = true;
    std::vector<AvatarIKGoalData> _avatarIKGoalDataList;
};

// Aims any IK component at a point.
class IKCustomSolverBridgeController : public engine::Component {
public:
    static void Describe(engine::Type<IKCustomSolverBridgeController>& type);

    void SetTargetPosition(engine::Vector3 targetPosition);
    void SetTargetPositionFromTransform();

    engine::Ref<engine::IKComponent> IK;
    engine::Ref<engine::Transform> TargetTransform;
};

// The ragdoll is on while this bridge is enabled.
class RagdollToggleBridgeController : public engine::Component {
public:
    static void Describe(engine::Type<RagdollToggleBridgeController>& type);

private:
    void Enabled() override;
    void Disabled() override;

    engine::Ref<engine::RagdollSwitch> _ragdollSwitch;
};
