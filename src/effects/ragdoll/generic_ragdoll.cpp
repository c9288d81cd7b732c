/*
 * Keeps a character's bone bodies kinematic while it lives and lets physics take them over on
 * death. Die is the centre: it takes the main body, animation and main collider out of play, frees
 * the bones, shows the ragdoll root and then reports the position. It depends on
 * RagdollRigidbodies having been filled beforehand, which the authoring operations do. The mass
 * operations form a separate chain in which masses are recorded first, then scaled or summed.
 */
#include "effects/ragdoll/generic_ragdoll.h"

#include <fmt/format.h>

#include "effects/anim/simple_animation_controller.h"
#include "engine/content/layer_mask.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"

using engine::Rigidbody;
using engine::Vector3;

DESCRIBE_RECORD(GenericRagdoll::RigidbodyMassData) { FIELDS(RB, Mass); }

DESCRIBE(GenericRagdoll, engine::Component) {
    FIELDS(RagdollRootObject, RagdollRigidbodies, SetToKinematicOnEnable, ChangePhysicsLayerOnDie,
           PhysicsLayerName, ChangeLayerOfAllSubobjects, MyRigidbody, AC, MainCollider, RigidbodyMassScale,
           TotalRigidbodyMass, RigidbodyMassDataList, OnDiePosition, _isDead);
    OPERATIONS(Die, SetRagdollKinematic);
    AUTHOR(CacheRagdollColliders, CacheRigidbodiesMass, ApplyRigidbodyMassScale, SumRigidbodyMass);
}

void GenericRagdoll::Enabled() {
    if (SetToKinematicOnEnable) SetRagdollKinematic(true);
}

void GenericRagdoll::SetRagdollKinematic(bool value) {
    for (const auto& body : RagdollRigidbodies) {
        // References to bodies that no longer exist are skipped, so losing a bone does not stop
        // the rest.
        if (Rigidbody* rb = body.Get()) rb->SetIsKinematic(value);
    }
}

void GenericRagdoll::Die() {
    // Sets the flag and tests its old value in one step, so a call made from within the steps
    // below also returns here.
    if (std::exchange(_isDead, true)) return;
    Rigidbody* own = MyRigidbody.Get();
    // Read before the main body is destroyed, because the event at the end still needs it.
    const Vector3 position = own ? own->Position() : GetTransform().Position();
    if (own) {
        own->SetFreeze(own->Freeze() & ~engine::kFreezeRotation);
        own->SetInterpolates(false);
        own->SetDetection(engine::CollisionDetection::Discrete);
        engine::Destroy(own);
    }
    if (ChangePhysicsLayerOnDie) ChangeLayer();
    if (SimpleAnimationController* ac = AC.Get()) {
        // The animation is stopped and its animator disabled so that it does not compete with
        // physics over the bones.
        ac->SetSpeed(0.0f);
        if (engine::Animator* animator = ac->Animator.Get()) animator->SetIsEnabled(false);
    }
    // Off before the bones turn dynamic, so they do not collide with the collider that enclosed
    // the living character.
    if (engine::Collider* collider = MainCollider.Get()) collider->SetIsEnabled(false);
    SetRagdollKinematic(false);
    // Activated after the bones are released, so a root that was inactive until now appears with
    // bodies that are already dynamic.
    if (engine::GameObject* root = RagdollRootObject.Get()) root->SetActive(true);
    // Raised last, so listeners find the ragdoll in its final state.
    OnDiePosition.Invoke(position);
}

namespace {

void SetLayerBelow(engine::Transform& transform, int layer) {
    transform.GetGameObject().SetLayer(layer);
    // Recurses through the whole hierarchy, including objects that have no body.
    for (engine::Transform* child : transform.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

void GenericRagdoll::ChangeLayer() {
    const int layer = engine::LayerMask::NameToLayer(PhysicsLayerName);
    // Setting an unknown layer would throw half-way through dying, leaving the bones kinematic.
    if (layer < 0) {
        engine::Log::Error(fmt::format("GenericRagdoll has no physics layer named \"{}\"", PhysicsLayerName),
                           this);
        return;
    }
    if (ChangeLayerOfAllSubobjects) {
        // Starts at this component's object, so it reaches more than the bones; the loop below
        // touches only the objects that carry a listed body.
        SetLayerBelow(GetTransform(), layer);
        return;
    }
    for (const auto& body : RagdollRigidbodies) {
        if (Rigidbody* rb = body.Get()) rb->GetGameObject().SetLayer(layer);
    }
}

void GenericRagdoll::CacheRagdollColliders() {
    RagdollRigidbodies.clear();
    engine::GameObject* root = RagdollRootObject.Get();
    if (!root) return;
    // Inactive objects are included, since the root may stay inactive until Die.
    for (Rigidbody* rb : root->GetComponentsInChildren<Rigidbody>(true)) RagdollRigidbodies.emplace_back(rb);
}

void GenericRagdoll::CacheRigidbodiesMass() {
    RigidbodyMassDataList.clear();
    // Searches from this object and not from RagdollRootObject, so a main body is recorded along
    // with the bones.
    for (Rigidbody* rb : GetGameObject().GetComponentsInChildren<Rigidbody>(true)) {
        RigidbodyMassDataList.push_back({engine::Ref<Rigidbody>(rb), rb->Mass()});
    }
}

void GenericRagdoll::ApplyRigidbodyMassScale() {
    for (const RigidbodyMassData& data : RigidbodyMassDataList) {
        // Scales the recorded mass and not the current one, so repeated calls do not compound: a
        // recorded 4 at scale 0.5 gives 2 each time. Recording again after scaling makes 2 the new
        // base.
        if (Rigidbody* rb = data.RB.Get()) rb->SetMass(RigidbodyMassScale * data.Mass);
    }
}

void GenericRagdoll::SumRigidbodyMass() {
    TotalRigidbodyMass = 0.0f;
    for (const RigidbodyMassData& data : RigidbodyMassDataList) {
        // Adds up current masses, so the total reflects a scale that was applied before; recorded
        // bodies that are gone add nothing.
        if (const Rigidbody* rb = data.RB.Get()) TotalRigidbodyMass += rb->Mass();
    }
}

void GenericRagdoll::DrawOverlay(engine::Overlay& overlay) {
    const engine::Color color =
        _isDead ? engine::Color{1.0f, 0.3f, 0.2f, 1.0f} : engine::Color{0.3f, 0.8f, 1.0f, 1.0f};
    for (const auto& body : RagdollRigidbodies) {
        if (const Rigidbody* rb = body.Get())
            overlay.DrawWireSphere(rb->GetTransform().Position(), 0.05f, color);
    }
}
