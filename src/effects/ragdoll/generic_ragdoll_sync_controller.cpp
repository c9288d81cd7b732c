/*
 * Drives another ragdoll's bones from this one's. SetIsSyncing pairs the bone transforms of both
 * sides and starts a routine that, a frame later, stops physics from moving the other side's bones
 * and mirrors its scale. From then on PhysicsTick copies local poses pair by pair for as long as
 * IsSyncing is set. OtherSync and the ragdolls on both sides must be assigned before syncing is
 * switched on.
 */
#include "effects/ragdoll/generic_ragdoll_sync_controller.h"

#include <algorithm>

#include "effects/ragdoll/generic_ragdoll.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

DESCRIBE(GenericRagdollSyncController, engine::Component) {
    FIELDS(MyRagdoll, ScaleTransform, OtherSync, MyTransformsList, OtherTransformsList, IsSyncing);
    OPERATIONS(SetIsSyncing);
}

void GenericRagdollSyncController::AuthoringReset() {
    if (!MyRagdoll) MyRagdoll = GetGameObject().GetComponentInChildren<GenericRagdoll>(true);
    engine::GameObject* root = MyRagdoll ? MyRagdoll->RagdollRootObject.Get() : nullptr;
    // Uses the parent of the ragdoll root, so the mirroring scale sits above all the bones; a
    // transform that was already chosen is kept.
    if (!ScaleTransform && root) ScaleTransform = root->GetTransform().Parent();
}

void GenericRagdollSyncController::SetIsSyncing(bool value) {
    IsSyncing = value;
    const auto& mine = MyRagdoll->RagdollRigidbodies;
    const auto& theirs = OtherSync->MyRagdoll->RagdollRigidbodies;
    // Appending on every call would pile up duplicate pairs, and bodies beyond the shorter list have no
    // partner.
    MyTransformsList.clear();
    OtherTransformsList.clear();
    // With 12 bones here and 10 there, 10 pairs are made and the last two bones are left out.
    const size_t pairs = std::min(mine.size(), theirs.size());
    for (size_t i = 0; i < pairs; ++i) {
        engine::Rigidbody* a = mine[i].Get();
        engine::Rigidbody* b = theirs[i].Get();
        // A missing body still takes up a slot, so both lists keep the same length and later bones
        // stay matched by index.
        MyTransformsList.emplace_back(a ? &a->GetTransform() : nullptr);
        OtherTransformsList.emplace_back(b ? &b->GetTransform() : nullptr);
    }
    StartRoutine("HandOverCRT", HandOverCRT());
}

engine::Routine GenericRagdollSyncController::HandOverCRT() {
    co_await engine::NextFrame();
    GenericRagdollSyncController& other = *OtherSync;
    for (const auto& body : other.MyRagdoll->RagdollRigidbodies) {
        engine::Rigidbody* rb = body.Get();
        if (!rb) continue;
        // Kinematic bodies are not moved by forces or gravity, which would otherwise pull the
        // bones away from the copied poses.
        rb->SetIsKinematic(true);
        if (auto* collider = rb->GetGameObject().GetComponent<engine::Collider>())
            collider->SetIsEnabled(false);
    }
    engine::Transform& scale = *other.ScaleTransform;
    engine::Vector3 local = scale.LocalScale();
    // Forces the sign instead of flipping it, so running again keeps the mirror: 1.5 becomes -1.5
    // and then stays -1.5.
    local.x = -std::abs(local.x);
    scale.SetLocalScale(local);
}

void GenericRagdollSyncController::PhysicsTick() {
    if (!IsSyncing) return;
    for (size_t i = 0; i < MyTransformsList.size() && i < OtherTransformsList.size(); ++i) {
        engine::Transform* mine = MyTransformsList[i].Get();
        engine::Transform* theirs = OtherTransformsList[i].Get();
        // A pair with either side gone is skipped while the others go on copying.
        if (!mine || !theirs) continue;
        // Local values are copied so that the mirrored scale above the bones still applies; world
        // poses would lay the second ragdoll over the first.
        theirs->SetLocalRotation(mine->LocalRotation());
        theirs->SetLocalPosition(mine->LocalPosition());
    }
}
