/*
 * Mirrors a component's settings into a body of the physics world, which it refers to by the
 * handle _body. Body() makes that body from Desc() when it is first needed, and the setters reach
 * the world through it, while the pose and velocity getters only read a body that exists.
 * Destroyed gives the body up, after which the handle is empty and calls fall back to the
 * transform, to zero or to doing nothing.
 */
#include "engine/physics/rigidbody.h"

#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics_service.h"

namespace engine {

DESCRIBE(Rigidbody, Component) {
    FIELDS(_mass, _drag, _angularDrag, _useGravity, _isKinematic, _interpolate, _collisionDetection,
           _freezePositionX, _freezePositionY, _freezePositionZ, _freezeRotationX, _freezeRotationY,
           _freezeRotationZ);
    OPERATIONS(SetIsKinematic, SetUseGravity, SetVelocity);
}

namespace {

// The constant exists for its initializer, which registers the check during static initialization;
// nothing reads its value.
[[maybe_unused]] const bool kChecked = [] {
    RegisterContentCheck("Rigidbody", [](Object& object, const ContentNode& node, LoadContext& context) {
        RequireNotNegative(static_cast<Rigidbody&>(object).Mass(), node, "_mass", context);
    });
    return true;
}();

}  // namespace

namespace {

PhysicsWorld& Physics() { return PhysicsService::Current().Physics(); }

}  // namespace

// A snapshot of the fields and the world pose, used when the body is made; later changes reach the
// world through the setters. The type is Kinematic or Dynamic, never Static.
BodyDesc Rigidbody::Desc() const {
    BodyDesc desc;
    desc.name = GetGameObject().Path();
    desc.userId = PhysicsUserId(*this);
    desc.type = _isKinematic ? BodyType::Kinematic : BodyType::Dynamic;
    desc.position = GetTransform().Position();
    desc.rotation = GetTransform().Rotation();
    desc.mass = _mass;
    desc.drag = _drag;
    desc.angularDrag = _angularDrag;
    desc.useGravity = _useGravity;
    desc.freeze = Freeze();
    desc.detection = _collisionDetection;
    desc.interpolation = _interpolate ? Interpolation::Interpolate : Interpolation::None;
    return desc;
}

BodyId Rigidbody::Body() {
    // A component being destroyed gets no new body, so a late call cannot leave one behind.
    // Callers therefore test the handle they get back, which is then empty.
    if (!_body && !IsDestroying()) {
        PhysicsService& service = PhysicsService::Current();
        _body = service.Physics().CreateBody(Desc());
        // The body was just given the transform's pose, so the current change count is noted as
        // already matched.
        _seenChanges = GetTransform().ChangeCount();
        service.Track(*this);
    }
    return _body;
}

void Rigidbody::Created() {
    Body();
    PhysicsService::Current().Rehome();
}

// Tests _body rather than calling Body(). The handle is emptied once the body is destroyed, so
// later getters do not ask the world about a dead body.
void Rigidbody::Destroyed() {
    PhysicsService& service = PhysicsService::Current();
    if (_body) service.Physics().DestroyBody(_body);
    _body = {};
    service.Untrack(*this);
    service.Rehome();
}

// Packs the six flags into one mask, and SetFreeze unpacks it. For example, kFreezePositionY |
// kFreezeRotationZ sets those two fields and clears the other four.
uint8_t Rigidbody::Freeze() const {
    return (_freezePositionX ? kFreezePositionX : 0) | (_freezePositionY ? kFreezePositionY : 0) |
           (_freezePositionZ ? kFreezePositionZ : 0) | (_freezeRotationX ? kFreezeRotationX : 0) |
           (_freezeRotationY ? kFreezeRotationY : 0) | (_freezeRotationZ ? kFreezeRotationZ : 0);
}

void Rigidbody::SetFreeze(uint8_t flags) {
    _freezePositionX = flags & kFreezePositionX;
    _freezePositionY = flags & kFreezePositionY;
    _freezePositionZ = flags & kFreezePositionZ;
    _freezeRotationX = flags & kFreezeRotationX;
    _freezeRotationY = flags & kFreezeRotationY;
    _freezeRotationZ = flags & kFreezeRotationZ;
    if (BodyId body = Body()) Physics().SetFreeze(body, flags);
}

void Rigidbody::SetMass(float mass) {
    // The world is asked first: if it refuses the value, the field keeps its old one and Mass()
    // still agrees with the body. With no body there is nothing to refuse, and the field is simply
    // set. Drag and angular drag work the same way.
    if (BodyId body = Body(); body && !Physics().SetMass(body, mass)) return;
    _mass = mass;
}
void Rigidbody::SetDrag(float drag) {
    if (BodyId body = Body(); body && !Physics().SetDrag(body, drag)) return;
    _drag = drag;
}
void Rigidbody::SetAngularDrag(float drag) {
    if (BodyId body = Body(); body && !Physics().SetAngularDrag(body, drag)) return;
    _angularDrag = drag;
}
void Rigidbody::SetUseGravity(bool use) {
    // The field is written before Body() is called, so a body made by this very call already
    // starts with the new value from Desc(). The other setters whose result is not tested keep
    // this order too.
    _useGravity = use;
    if (BodyId body = Body()) Physics().SetUseGravity(body, use);
}
void Rigidbody::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    if (BodyId body = Body()) Physics().SetType(body, kinematic ? BodyType::Kinematic : BodyType::Dynamic);
}
void Rigidbody::SetInterpolates(bool interpolate) {
    _interpolate = interpolate;
    if (BodyId body = Body()) {
        Physics().SetInterpolation(body, interpolate ? Interpolation::Interpolate : Interpolation::None);
    }
}
void Rigidbody::SetDetection(CollisionDetection detection) {
    _collisionDetection = detection;
    if (BodyId body = Body()) Physics().SetDetection(body, detection);
}

// Being const, the getters cannot make a body, so before the first use they answer from the
// transform.
Vector3 Rigidbody::Position() const { return _body ? Physics().Position(_body) : GetTransform().Position(); }
Quaternion Rigidbody::Rotation() const {
    return _body ? Physics().Rotation(_body) : GetTransform().Rotation();
}
void Rigidbody::SetPosition(Vector3 position) {
    if (BodyId body = Body()) {
        // Only the body is moved here; the transform is written directly just when there is no
        // body.
        Physics().SetPosition(body, position);
    } else {
        GetTransform().SetPosition(position);
    }
}
void Rigidbody::SetRotation(Quaternion rotation) {
    if (BodyId body = Body()) {
        Physics().SetRotation(body, rotation);
    } else {
        GetTransform().SetRotation(rotation);
    }
}
// Unlike SetPosition there is no fallback to the transform: without a body the request is dropped,
// as are velocities, forces and torques below.
void Rigidbody::MovePosition(Vector3 position) {
    if (BodyId body = Body()) Physics().MovePosition(body, position);
}
void Rigidbody::MoveRotation(Quaternion rotation) {
    if (BodyId body = Body()) Physics().MoveRotation(body, rotation);
}
Vector3 Rigidbody::Velocity() const { return _body ? Physics().Velocity(_body) : Vector3(0.0f); }
void Rigidbody::SetVelocity(Vector3 velocity) {
    if (BodyId body = Body()) Physics().SetVelocity(body, velocity);
}
Vector3 Rigidbody::AngularVelocity() const {
    return _body ? Physics().AngularVelocity(_body) : Vector3(0.0f);
}
void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    if (BodyId body = Body()) Physics().SetAngularVelocity(body, velocity);
}
void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (BodyId body = Body()) Physics().AddForce(body, force, mode);
}
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    if (BodyId body = Body()) Physics().AddForceAtPosition(body, force, point, mode);
}
void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (BodyId body = Body()) Physics().AddTorque(body, torque, mode);
}
void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (BodyId body = Body()) Physics().AddRelativeTorque(body, torque, mode);
}

}  // namespace engine
