// Makes a second ragdoll copy the bone poses of a first one every physics step, mirrored in x.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class Transform;
}
class GenericRagdoll;

class GenericRagdollSyncController : public engine::Component {
public:
    static void Describe(engine::Type<GenericRagdollSyncController>& type);

    // Pairs the bones of both ragdolls again (by index, up to the shorter list), then a frame later hands the
    // other ragdoll's bones to this one: kinematic, their colliders off, its scale mirrored in x.
    void SetIsSyncing(bool value);

    engine::Ref<GenericRagdoll> MyRagdoll;
    engine::Ref<engine::Transform> ScaleTransform;
    engine::Ref<GenericRagdollSyncController> OtherSync;
    std::vector<engine::Ref<engine::Transform>> MyTransformsList;
    std::vector<engine::Ref<engine::Transform>> OtherTransformsList;
    bool IsSyncing = false;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;
    engine::Routine HandOverCRT();
};
