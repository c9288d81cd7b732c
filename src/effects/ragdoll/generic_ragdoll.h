// Turns an animated character into a physics ragdoll once, when it dies, and reports where it died.
#pragma once

#include <string>
#include <vector>

#include "core/events/scene_events.h"
#include "engine/object/component.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine
class SimpleAnimationController;

class GenericRagdoll : public engine::Component {
public:
    static void Describe(engine::Type<GenericRagdoll>& type);

    // Pairs a body with the mass it had when recorded, which is the base for later scaling.
    struct RigidbodyMassData {
        static void Describe(engine::Type<RigidbodyMassData>& type);
        engine::Ref<engine::Rigidbody> RB;
        float Mass = 0.0f;
    };

    // Once: later calls change nothing and raise nothing.
    void Die();
    void SetRagdollKinematic(bool value);
    void CacheRagdollColliders();
    void CacheRigidbodiesMass();
    void ApplyRigidbodyMassScale();
    void SumRigidbodyMass();

    engine::Ref<engine::GameObject> RagdollRootObject;
    // The bones that SetRagdollKinematic switches; their order matters to
    // GenericRagdollSyncController, which pairs two ragdolls by index.
    std::vector<engine::Ref<engine::Rigidbody>> RagdollRigidbodies;
    bool SetToKinematicOnEnable = true;
    bool ChangePhysicsLayerOnDie = false;
    // Looked up only at death; an unknown name logs an error and leaves the layers alone.
    std::string PhysicsLayerName = "NonPlayer";
    bool ChangeLayerOfAllSubobjects = false;
    // The living character's main body, destroyed by Die; without one the transform's position is
    // reported.
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<SimpleAnimationController> AC;
    engine::Ref<engine::Collider> MainCollider;
    float RigidbodyMassScale = 1.0f;
    // A result written by SumRigidbodyMass, not kept up to date when masses change.
    float TotalRigidbodyMass = 0.0f;
    std::vector<RigidbodyMassData> RigidbodyMassDataList;
    SceneEventVector3 OnDiePosition;

private:
    void Enabled() override;
    void DrawOverlay(engine::Overlay& overlay) override;
    void ChangeLayer();

    // Set by Die and not cleared by any method here.
    bool _isDead = false;
};
