/*
 * Changes parents in the transform hierarchy and spawns templates when a bound operation runs.
 * Every reparenting here passes true to SetParent, which keeps the world placement, and a null
 * parent detaches to the scene root. The ray variant first finds its parent through the physics
 * service, then attaches to it in the same way.
 */
#include "effects/objects/hierarchy_effects.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"

DESCRIBE(UnparentEffect, engine::Component) {
    FIELDS(TransformToUnparent);
    OPERATIONS(Execute);
}

void UnparentEffect::AuthoringReset() {
    if (!TransformToUnparent) TransformToUnparent = &GetTransform();
}

void UnparentEffect::Execute() {
    // Repeats the authoring fallback, so a component whose field is still empty at run time
    // detaches its own transform. The choice stays in the field for later calls.
    if (!TransformToUnparent) TransformToUnparent = &GetTransform();
    TransformToUnparent->SetParent(nullptr, true);
}

DESCRIBE_RECORD(ChangeHierarchy::TransformPair) { FIELDS(Parent, Child); }

DESCRIBE(ChangeHierarchy, engine::Component) {
    FIELDS(TransformPairList);
    OPERATIONS(Execute);
}

void ChangeHierarchy::Execute() {
    // An empty Parent passes null and so detaches the child. When a child appears in two pairs,
    // the later pair decides its final parent. Each Child must be set.
    for (const TransformPair& pair : TransformPairList) pair.Child->SetParent(pair.Parent.Get(), true);
}

DESCRIBE(ParentEffect, engine::Component) {
    FIELDS(ParentToBe, ChildToBe);
    OPERATIONS(Execute);
}

void ParentEffect::Execute() { ChildToBe->SetParent(ParentToBe.Get(), true); }

DESCRIBE(CastAndParentEffect, engine::Component) {
    FIELDS(Mask, Distance, TransformToParent, TransformToCast, CastOnEnable, CastDirection);
    OPERATIONS(Cast);
}

void CastAndParentEffect::AuthoringReset() {
    if (!TransformToParent) TransformToParent = &GetTransform();
    if (!TransformToCast) TransformToCast = &GetTransform();
}

void CastAndParentEffect::Enabled() {
    if (CastOnEnable) Cast();
}

void CastAndParentEffect::Cast() {
    engine::PhysicsService& physics = engine::PhysicsService::Current();
    engine::QueryFilter filter;
    filter.layers = Mask;
    // CastDirection is passed on as it stands, not turned by TransformToCast, so the default looks
    // straight down however that transform is rotated.
    const auto hit = physics.Physics().Raycast(TransformToCast->Position(), CastDirection, Distance, filter);
    if (!hit) return;
    // The hit carries only an id, which is mapped back to its collider here. If no collider is
    // found, the parent stays as it was.
    if (engine::Collider* collider = physics.ColliderOf(hit->userId))
        TransformToParent->SetParent(&collider->GetTransform(), true);
}

DESCRIBE(InstantiateTrigger, engine::Component) {
    FIELDS(Prefab, OptionalParentTransform);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(engine::Ref<engine::Transform>));
}

void InstantiateTrigger::Execute() {
    // The null parent means OptionalParentTransform plays no part in this overload.
    engine::World::Current().Instantiate(*Prefab, GetTransform().Position(), engine::kIdentity, nullptr);
}

void InstantiateTrigger::Execute(engine::Ref<engine::Transform> referenceTransform) {
    engine::World::Current().Instantiate(*Prefab, referenceTransform->Position(),
                                         referenceTransform->Rotation(), OptionalParentTransform.Get());
}
