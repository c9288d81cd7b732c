// Turns a skinned character's bones into a ragdoll and back: animation off and the bone bodies under
// physics, or the bodies kinematic again and the animator posing the bones.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/ref/ref.h"

namespace engine {

class Animator;
class Rigidbody;
class SkinnedMeshRenderer;

class RagdollSwitch : public Component {
public:
    static void Describe(Type<RagdollSwitch>& type);

    // Each is harmless when the ragdoll is already in that state.
    void EnableRagdoll();
    void DisableRagdoll();
    bool IsRagdoll() const { return _isRagdoll; }

    // Gives every bone of the skin that has no body a kinematic one with a sphere collider, and joins each
    // bone body to the nearest bone body above it with a ball joint at the bone's origin. The bodies found
    // or made become the switch's list, in the skin's bone order.
    void BuildBodies();
    const std::vector<Ref<Rigidbody>>& Bodies() const { return _bodies; }

private:
    void Enabled() override;
    void DrawOverlay(Overlay& overlay) override;
    void SetBodiesKinematic(bool kinematic);

    Ref<Animator> _animator;
    Ref<SkinnedMeshRenderer> _skin;
    std::vector<Ref<Rigidbody>> _bodies;
    float _boneRadius = 0.08f;
    float _boneMass = 1.0f;
    bool _isRagdoll = false;
};

}  // namespace engine
