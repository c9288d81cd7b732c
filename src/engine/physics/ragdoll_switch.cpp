/*
 * Hands a set of bone bodies back and forth between an animator and the physics, with _isRagdoll
 * as the one record of who drives them. Enabled applies the loaded flag once, and the two switch
 * calls change it; all three pass through SetBodiesKinematic. BuildBodies fills the list they work
 * on, first the bodies and then the joints between them.
 */
#include "engine/physics/ragdoll_switch.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

DESCRIBE(RagdollSwitch, Component) {
    FIELDS(_animator, _skin, _bodies, _boneRadius, _boneMass, _isRagdoll);
    OPERATIONS(EnableRagdoll, DisableRagdoll, BuildBodies);
    AUTHOR(BuildBodies);
}

void RagdollSwitch::Enabled() {
    // Brings bodies and animator in line with the state, whichever the content loaded.
    if (Animator* animator = _animator.Get(); animator && _isRagdoll) animator->SetIsEnabled(false);
    SetBodiesKinematic(!_isRagdoll);
}

// Velocities are cleared in both directions, so no earlier motion carries over a switch. List
// entries whose body is gone are skipped.
void RagdollSwitch::SetBodiesKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& ref : _bodies) {
        Rigidbody* body = ref.Get();
        if (!body) continue;
        body->SetIsKinematic(kinematic);
        body->SetVelocity(Vector3(0.0f));
        body->SetAngularVelocity(Vector3(0.0f));
    }
}

void RagdollSwitch::EnableRagdoll() {
    // The exchange stores the new state and yields the old one, so a repeated call ends here and
    // does not stop a ragdoll in mid-fall by zeroing its velocities.
    if (std::exchange(_isRagdoll, true)) return;
    if (Animator* animator = _animator.Get()) animator->SetIsEnabled(false);
    SetBodiesKinematic(false);
}

void RagdollSwitch::DisableRagdoll() {
    if (!std::exchange(_isRagdoll, false)) return;
    // The reverse order of EnableRagdoll: the bodies stop simulating before the animator poses the
    // bones again.
    SetBodiesKinematic(true);
    if (Animator* animator = _animator.Get()) animator->SetIsEnabled(true);
}

// Can be run again: a bone that already has a Rigidbody keeps its mass and colliders, and one with
// a Joint keeps that. Without a skin the old list stays.
void RagdollSwitch::BuildBodies() {
    const SkinnedMeshRenderer* skin = _skin.Get();
    if (!skin) return;
    std::vector<Transform*> bones;
    for (const Ref<Transform>& bone : skin->Bones()) {
        if (Transform* transform = bone.Get()) bones.push_back(transform);
    }
    const auto isBone = [&](const Transform* t) {
        return std::find(bones.begin(), bones.end(), t) != bones.end();
    };
    _bodies.clear();
    for (Transform* bone : bones) {
        GameObject& object = bone->GetGameObject();
        Rigidbody* body = object.GetComponent<Rigidbody>();
        if (!body) {
            body = &object.AddComponent<Rigidbody>();
            body->SetIsKinematic(!_isRagdoll);
            body->SetMass(_boneMass);
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(_boneRadius);
            // Halfway along the bone, towards its first child bone; a bone at the end of a chain is a ball.
            for (Transform* child : bone->Children()) {
                if (isBone(child)) {
                    // A child's local position is measured from this bone, so a child at (0, 0.4,
                    // 0) puts the centre at (0, 0.2, 0).
                    sphere.SetCenter(child->LocalPosition() * 0.5f);
                    break;
                }
            }
        }
        _bodies.emplace_back(body);
    }
    // A second pass, because a parent may come later in the skin's list than its child and must
    // have its body by now.
    for (Transform* bone : bones) {
        GameObject& object = bone->GetGameObject();
        if (object.GetComponent<Joint>()) continue;
        Rigidbody* above = nullptr;
        // Climbs past transforms that are not bones of the skin. The topmost bone finds nothing
        // above and gets no joint.
        for (Transform* parent = bone->Parent(); parent && !above; parent = parent->Parent()) {
            if (isBone(parent)) above = parent->GetGameObject().GetComponent<Rigidbody>();
        }
        if (!above) continue;
        auto& joint = object.AddComponent<BallJoint>();
        // Enabling made the joint before it knew its partner; make it again, held to the bone above.
        joint.SetIsEnabled(false);
        joint.SetConnectedBody(above);
        joint.SetIsEnabled(true);
    }
}

void RagdollSwitch::DrawOverlay(Overlay& overlay) {
    const Color color = _isRagdoll ? Color{1.0f, 0.3f, 0.2f, 1.0f} : Color{0.3f, 0.8f, 1.0f, 1.0f};
    for (const Ref<Rigidbody>& ref : _bodies) {
        const Rigidbody* body = ref.Get();
        if (!body) continue;
        const Transform& bone = body->GetTransform();
        overlay.DrawWireSphere(bone.Position(), _boneRadius, color);
        if (const Transform* parent = bone.Parent())
            overlay.DrawLine(parent->Position(), bone.Position(), color);
    }
}

}  // namespace engine
