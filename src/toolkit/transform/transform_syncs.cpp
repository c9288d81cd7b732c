/*
 * Each component reads its source and writes its target in one pass and keeps nothing between
 * calls, so a target moved by other code is overwritten at the next call. World copies hold
 * whatever the two parents are; local copies hand over the bare local values, so the objects
 * coincide only when their parents do.
 */
#include "toolkit/transform/transform_syncs.h"

#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(SyncTransformController, engine::Component) { FIELDS(Source, Target, SyncPosition, SyncRotation); }

void SyncTransformController::Tick() {
    if (!Source || !Target) return;
    if (SyncPosition) Target->SetPosition(Source->Position());
    if (SyncRotation) Target->SetRotation(Source->Rotation());
}

DESCRIBE(LateUpdateSyncTransformRotateController, engine::Component) {
    FIELDS(Source, Target, UpdateRotation, UpdatePosition, IsLocal);
}

// Nothing is checked here: Source and Target must both be set as soon as either flag is on.
void LateUpdateSyncTransformRotateController::EndOfFrame() {
    if (UpdateRotation) {
        if (IsLocal)
            Target->SetLocalRotation(Source->LocalRotation());
        else
            Target->SetRotation(Source->Rotation());
    }
    if (UpdatePosition) {
        if (IsLocal)
            Target->SetLocalPosition(Source->LocalPosition());
        else
            Target->SetPosition(Source->Position());
    }
}

DESCRIBE(CopyTransformPositionAndRotation, engine::Component) { FIELDS(_transform); }

void CopyTransformPositionAndRotation::EndOfFrame() {
    GetTransform().SetPositionAndRotation(_transform->Position(), _transform->Rotation());
}

DESCRIBE(TransformFollowRigidbody, engine::Component) { FIELDS(MyTransform, RBTarget, CurrentFollowAxes); }

void TransformFollowRigidbody::AuthoringReset() { MyTransform = &GetTransform(); }

void TransformFollowRigidbody::PhysicsTick() {
    const engine::Vector3 body = RBTarget->Position();
    engine::Vector3 position = MyTransform->Position();
    const int axes = static_cast<int>(CurrentFollowAxes);
    // Bits x, y, z for each mode in declaration order.
    static constexpr int kMasks[] = {1, 2, 4, 3, 5, 6, 7};
    // XZ has the value 4, which selects mask 5, the bits of x and z. A value outside the enum
    // gives mask 0, and the position is written back unchanged.
    const int mask = axes >= 0 && axes < 7 ? kMasks[axes] : 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (mask & (1 << axis)) position[axis] = body[axis];
    }
    MyTransform->SetPosition(position);
}
