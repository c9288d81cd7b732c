/*
 * Each keeper records a reference value when it is created, started or enabled, then writes it
 * back from Tick or EndOfFrame. Between writes the transform is free to move, so the hook decides
 * how long a foreign change stays visible. The per-axis keepers read the current position first
 * and replace just the chosen components. AuthoringReset points a keeper at its own transform as a
 * default; a different one can be assigned.
 */
#include "toolkit/transform/transform_keepers.h"

#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

// Turns closer than this count as the same rotation.
bool SameRotation(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative describe the same rotation, hence the absolute value. The dot
    // of unit quaternions is the cosine of half the angle between them, so 1e-6 allows a turn of
    // about 0.16 degrees.
    return std::abs(engine::Dot(a, b)) > 1.0f - 1e-6f;
}

bool SameVector(const Vector3& a, const Vector3& b) {
    // Both sides are squared, which spares a square root.
    return engine::SqrMagnitude(a - b) < engine::kVectorEpsilon * engine::kVectorEpsilon;
}

}  // namespace

DESCRIBE(KeepLocalPosition, engine::Component) {
    FIELDS(MyTransform, LocalPosition, UseUpdate, CacheInStart);
}

void KeepLocalPosition::AuthoringReset() { MyTransform = &GetTransform(); }

// With CacheInStart off, each enabling takes the position found then, so a move made while
// disabled becomes the new value to hold. With it on, enabling again changes nothing.
void KeepLocalPosition::Enabled() {
    if (!CacheInStart && MyTransform) LocalPosition = MyTransform->LocalPosition();
}

void KeepLocalPosition::Started() {
    if (CacheInStart && MyTransform) LocalPosition = MyTransform->LocalPosition();
}

void KeepLocalPosition::Tick() {
    if (UseUpdate) Apply();
}

void KeepLocalPosition::EndOfFrame() {
    if (!UseUpdate) Apply();
}

void KeepLocalPosition::Apply() {
    // The comparison has no tolerance, unlike the one for rotation; its purpose is to skip the
    // write while the transform is in place.
    if (engine::SqrMagnitude(MyTransform->LocalPosition() - LocalPosition) > 0.0f)
        MyTransform->SetLocalPosition(LocalPosition);
}

DESCRIBE(KeepLocalRotation, engine::Component) {
    FIELDS(MyTransform, _localRotation, UseUpdate, CacheInStart);
}

void KeepLocalRotation::AuthoringReset() { MyTransform = &GetTransform(); }

void KeepLocalRotation::Enabled() {
    if (!CacheInStart && MyTransform) _localRotation = MyTransform->LocalRotation();
}

void KeepLocalRotation::Started() {
    if (CacheInStart && MyTransform) _localRotation = MyTransform->LocalRotation();
}

void KeepLocalRotation::Tick() {
    if (UseUpdate) Apply();
}

void KeepLocalRotation::EndOfFrame() {
    if (!UseUpdate) Apply();
}

// The tolerance keeps rounding in the stored quaternion from causing a write on every call.
void KeepLocalRotation::Apply() {
    if (!SameRotation(MyTransform->LocalRotation(), _localRotation))
        MyTransform->SetLocalRotation(_localRotation);
}

DESCRIBE(KeepLocalPositionPerAxis, engine::Component) {
    FIELDS(Transform, CachedPosition, CachePositionInAwake, CacheX, CacheY, CacheZ, FixedX, FixedY, FixedZ);
}

void KeepLocalPositionPerAxis::AuthoringReset() { Transform = &GetTransform(); }

// An axis that is not cached keeps its authored value, and Fixed then pins to that. With CacheX
// off, CachedPosition.x = 2 and the object at (5, 1, 0), the cache becomes (2, 1, 0) and the
// object moves to x = 2. The direct Tick applies this at creation instead of waiting for the first
// frame.
void KeepLocalPositionPerAxis::Created() {
    if (!CachePositionInAwake || !Transform) return;
    const Vector3 position = Transform->Position();
    if (CacheX) CachedPosition.x = position.x;
    if (CacheY) CachedPosition.y = position.y;
    if (CacheZ) CachedPosition.z = position.z;
    Tick();
}

void KeepLocalPositionPerAxis::Tick() {
    Vector3 position = Transform->Position();
    if (FixedX) position.x = CachedPosition.x;
    if (FixedY) position.y = CachedPosition.y;
    if (FixedZ) position.z = CachedPosition.z;
    Transform->SetPosition(position);
}

DESCRIBE(KeepPosition, engine::Component) {
    FIELDS(Transform, IsLocal, UseCustomPosition, CustomPosition, CachedPosition, FreezeX, FreezeY, FreezeZ);
}

void KeepPosition::AuthoringReset() { Transform = &GetTransform(); }

void KeepPosition::Started() {
    if (UseCustomPosition)
        CachedPosition = CustomPosition;
    else if (Transform)
        CachedPosition = IsLocal ? Transform->LocalPosition() : Transform->Position();
}

// The position is read and written in the same space as the cached one; changing IsLocal after
// Started would mix the two.
void KeepPosition::EndOfFrame() {
    Vector3 position = IsLocal ? Transform->LocalPosition() : Transform->Position();
    if (FreezeX) position.x = CachedPosition.x;
    if (FreezeY) position.y = CachedPosition.y;
    if (FreezeZ) position.z = CachedPosition.z;
    if (IsLocal)
        Transform->SetLocalPosition(position);
    else
        Transform->SetPosition(position);
}

DESCRIBE(KeepPositionAxis, engine::Component) {
    FIELDS(TargetTransform, KeepX, KeepY, KeepZ, _cachedPosition);
}

void KeepPositionAxis::AuthoringReset() { TargetTransform = &GetTransform(); }

// Runs on every enabling, so disabling, moving and enabling again is the way to give it a new
// position.
void KeepPositionAxis::Enabled() {
    if (TargetTransform) _cachedPosition = TargetTransform->Position();
}

void KeepPositionAxis::Tick() {
    Vector3 position = TargetTransform->Position();
    if (KeepX) position.x = _cachedPosition.x;
    if (KeepY) position.y = _cachedPosition.y;
    if (KeepZ) position.z = _cachedPosition.z;
    TargetTransform->SetPosition(position);
}

DESCRIBE(KeepRotation, engine::Component) {
    FIELDS(Transform, UseLocalRotation, UseLateUpdate, UseCustomRotation, CustomRotation, _r);
}

void KeepRotation::AuthoringReset() { Transform = &GetTransform(); }

// The euler angles are converted just once, here; a later change to CustomRotation has no effect
// on the rotation held.
void KeepRotation::Started() {
    if (UseCustomRotation)
        _r = engine::Euler(CustomRotation);
    else if (Transform)
        _r = UseLocalRotation ? Transform->LocalRotation() : Transform->Rotation();
}

void KeepRotation::Tick() {
    if (!UseLateUpdate) Apply();
}

void KeepRotation::EndOfFrame() {
    if (UseLateUpdate) Apply();
}

void KeepRotation::Apply() {
    if (UseLocalRotation)
        Transform->SetLocalRotation(_r);
    else
        Transform->SetRotation(_r);
}

DESCRIBE(KeepLossyScale, engine::Component) { FIELDS(Transform, LossyScaleToKeep, _lastLossyScale); }

void KeepLossyScale::AuthoringReset() { Transform = &GetTransform(); }

// The local scale is recomputed only when the parent's world scale has changed since the last
// computation. A new LossyScaleToKeep, or a local scale set elsewhere, therefore stands until the
// parent's scale changes again. Without a parent nothing is written.
void KeepLossyScale::EndOfFrame() {
    const engine::Transform* parent = Transform->Parent();
    if (!parent) return;
    const Vector3 parentScale = parent->LossyScale();
    if (SameVector(parentScale, _lastLossyScale)) return;
    _lastLossyScale = parentScale;
    // A zero axis of the parent has no scale that restores it: that axis keeps its local scale.
    Vector3 local = Transform->LocalScale();
    for (int axis = 0; axis < 3; ++axis) {
        // Keeping 1 under a parent scaled to 4 gives a local scale of 0.25.
        if (parentScale[axis] != 0.0f) local[axis] = LossyScaleToKeep[axis] / parentScale[axis];
    }
    Transform->SetLocalScale(local);
}
