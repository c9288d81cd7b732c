/*
 * Creates, destroys, moves and pushes rigid bodies on top of Bullet. Each BodyRecord holds the
 * wanted settings in desc beside the Bullet object; setters write desc, and where Bullet must
 * follow they call it directly or go through PlaceBody or RebuildBody. Values that fail a check
 * are passed to Refuse and leave the body as it was. Pose and settings are read back from desc,
 * velocities from Bullet.
 */
#include <fmt/format.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

// The checks all run before a record exists, so a refused description adds nothing to the world
// and yields an empty id.
BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    BodyDesc d = desc;
    const std::string name = BodyName(BodyRecord{.desc = d});
    if (!Finite(d.position)) return Refuse(name, "a non-finite position", Show(d.position)), BodyId{};
    if (!Usable(d.rotation)) return Refuse(name, "an unusable rotation", Show(d.rotation)), BodyId{};
    if (!(Finite(d.mass) && d.mass > 0)) return Refuse(name, "a mass", fmt::format("{}", d.mass)), BodyId{};
    if (!(Finite(d.drag) && d.drag >= 0 && Finite(d.angularDrag) && d.angularDrag >= 0)) {
        return Refuse(name, "a drag", fmt::format("{}, {}", d.drag, d.angularDrag)), BodyId{};
    }
    auto record = std::make_unique<BodyRecord>();
    BodyRecord& b = *record;
    b.desc = std::move(d);
    b.compound = std::make_unique<btCompoundShape>();
    // Bullet takes a mass of 0 as immovable, which suits static and kinematic bodies. desc.mass
    // keeps the real figure for a later switch to Dynamic.
    btRigidBody::btRigidBodyConstructionInfo info(b.desc.type == BodyType::Dynamic ? b.desc.mass : 0.0f,
                                                  nullptr, b.compound.get());
    b.rigid = std::make_unique<btRigidBody>(info);
    // Moving the pointer does not move the record it owns, so b stays usable below.
    const BodyId id = _impl->bodies.Add(std::move(record));
    b.rigid->setUserIndex(Impl::kBodyObject);
    // Slot and Impl pointer lead from a bare Bullet object back to its record.
    b.rigid->setUserIndex2(static_cast<int>(id.index));
    b.rigid->setUserPointer(_impl.get());
    const btTransform t = MakeTransform(b.desc.position, b.desc.rotation);
    b.rigid->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between this transform and the world
    // one, so the two start equal.
    b.rigid->setInterpolationWorldTransform(t);
    b.written = t;
    // With previous at the starting pose, InterpolatedPose cannot blend in from the default one.
    b.settled = b.previous = {b.desc.position, b.desc.rotation};
    _impl->RebuildBody(b);
    return id;
}

// Colliders outlive their body: each becomes a free-standing one at the world pose it had. With an
// unrotated body at (10, 0, 0), a collider at offset (1, 0, 0) ends with desc.position (11, 0, 0).
void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord& b = _impl->Body(id);
    // Walks a copy, so the loop holds even when DestroyJoint edits the body's own list.
    for (JointId joint : std::vector<JointId>(b.joints)) DestroyJoint(joint);
    _impl->world.removeRigidBody(b.rigid.get());
    const btTransform body = b.rigid->getWorldTransform();
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *_impl->colliders.AtSlot(slot);
        const btTransform t = body * MakeTransform(c.desc.position, c.desc.rotation);
        c.desc.position = FromBt(t.getOrigin());
        c.desc.rotation = FromBt(t.getRotation());
        // Slot 0 stands for no body; from here on desc's pose is read as a world pose.
        c.body = 0;
        c.child = -1;
        _impl->EnsureShape(c);
        _impl->SyncOwnObject(c);
    }
    // Comes last because b refers into the record being released.
    _impl->bodies.Release(id);
}

bool PhysicsWorld::IsAlive(BodyId body) const { return _impl->bodies.IsAlive(body); }
size_t PhysicsWorld::BodyCount() const { return _impl->bodies.LiveCount(); }
size_t PhysicsWorld::ColliderCount() const { return _impl->colliders.LiveCount(); }
uint64_t PhysicsWorld::UserId(BodyId body) const { return _impl->Body(body).desc.userId; }
BodyType PhysicsWorld::Type(BodyId body) const { return _impl->Body(body).desc.type; }

void PhysicsWorld::SetType(BodyId id, BodyType type) {
    BodyRecord& b = _impl->Body(id);
    if (b.desc.type == type) return;
    b.desc.type = type;
    // Without this, a body made kinematic or static would carry its old speed along.
    if (type != BodyType::Dynamic) {
        b.rigid->setLinearVelocity(btVector3(0, 0, 0));
        b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
    // Forces gathered under the old type must not act under the new one.
    b.rigid->clearForces();
    b.rigid->setInterpolationWorldTransform(b.rigid->getWorldTransform());
    _impl->RebuildBody(b);
}

Vector3 PhysicsWorld::Position(BodyId body) const { return _impl->Body(body).desc.position; }
Quaternion PhysicsWorld::Rotation(BodyId body) const { return _impl->Body(body).desc.rotation; }

bool PhysicsWorld::SetPosition(BodyId id, Vector3 position) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(position)) return Refuse(BodyName(b), "a non-finite position", Show(position));
    b.desc.position = position;
    _impl->PlaceBody(b, true);
    return true;
}

bool PhysicsWorld::SetRotation(BodyId id, Quaternion rotation) {
    BodyRecord& b = _impl->Body(id);
    if (!Usable(rotation)) return Refuse(BodyName(b), "an unusable rotation", Show(rotation));
    b.desc.rotation = rotation;
    _impl->PlaceBody(b, true);
    return true;
}

// Differs from SetPosition only in the flag given to PlaceBody, which is false for a kinematic
// body. For static and dynamic bodies the two calls act alike.
bool PhysicsWorld::MovePosition(BodyId id, Vector3 position) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(position)) return Refuse(BodyName(b), "a non-finite position", Show(position));
    b.desc.position = position;
    _impl->PlaceBody(b, b.desc.type != BodyType::Kinematic);
    return true;
}

bool PhysicsWorld::MoveRotation(BodyId id, Quaternion rotation) {
    BodyRecord& b = _impl->Body(id);
    if (!Usable(rotation)) return Refuse(BodyName(b), "an unusable rotation", Show(rotation));
    b.desc.rotation = rotation;
    _impl->PlaceBody(b, b.desc.type != BodyType::Kinematic);
    return true;
}

Pose PhysicsWorld::InterpolatedPose(BodyId id, float alpha) const {
    const BodyRecord& b = _impl->Body(id);
    Pose current{b.desc.position, b.desc.rotation};
    if (b.desc.interpolation == Interpolation::None) return current;
    const float t = std::clamp(alpha, 0.0f, 1.0f);
    return {glm::mix(b.previous.position, current.position, t),
            glm::slerp(b.previous.rotation, current.rotation, t)};
}

Vector3 PhysicsWorld::Velocity(BodyId body) const {
    return FromBt(_impl->Body(body).rigid->getLinearVelocity());
}
Vector3 PhysicsWorld::AngularVelocity(BodyId body) const {
    return FromBt(_impl->Body(body).rigid->getAngularVelocity());
}

// A finite velocity for a body that is not dynamic is dropped, yet the result is still true: it
// tells whether the input was valid, not whether the body changed.
bool PhysicsWorld::SetVelocity(BodyId id, Vector3 velocity) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(velocity)) return Refuse(BodyName(b), "a non-finite velocity", Show(velocity));
    if (b.desc.type == BodyType::Dynamic) b.rigid->setLinearVelocity(ToBt(velocity));
    return true;
}

bool PhysicsWorld::SetAngularVelocity(BodyId id, Vector3 velocity) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(velocity)) return Refuse(BodyName(b), "a non-finite angular velocity", Show(velocity));
    if (b.desc.type == BodyType::Dynamic) b.rigid->setAngularVelocity(ToBt(velocity));
    return true;
}

float PhysicsWorld::Mass(BodyId body) const { return _impl->Body(body).desc.mass; }
bool PhysicsWorld::SetMass(BodyId id, float mass) {
    BodyRecord& b = _impl->Body(id);
    if (!(Finite(mass) && mass > 0)) return Refuse(BodyName(b), "a mass", fmt::format("{}", mass));
    // Stored whatever the type, so a mass set on a kinematic body is there when it turns dynamic.
    b.desc.mass = mass;
    _impl->RebuildBody(b);
    return true;
}

float PhysicsWorld::Drag(BodyId body) const { return _impl->Body(body).desc.drag; }
// Only desc changes; no Bullet call is made, so whatever applies drag has to take it from the
// record.
bool PhysicsWorld::SetDrag(BodyId id, float drag) {
    BodyRecord& b = _impl->Body(id);
    if (!(Finite(drag) && drag >= 0)) return Refuse(BodyName(b), "a drag", fmt::format("{}", drag));
    b.desc.drag = drag;
    return true;
}
float PhysicsWorld::AngularDrag(BodyId body) const { return _impl->Body(body).desc.angularDrag; }
bool PhysicsWorld::SetAngularDrag(BodyId id, float drag) {
    BodyRecord& b = _impl->Body(id);
    if (!(Finite(drag) && drag >= 0)) return Refuse(BodyName(b), "an angular drag", fmt::format("{}", drag));
    b.desc.angularDrag = drag;
    return true;
}

void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodyRecord& b = _impl->Body(id);
    b.desc.useGravity = use;
    const bool dynamic = b.desc.type == BodyType::Dynamic;
    // This is the body's own gravity, not the world's. A body that is not dynamic gets zero, while
    // desc remembers the choice.
    b.rigid->setGravity(dynamic && use ? ToBt(_impl->gravity) : btVector3(0, 0, 0));
}

uint8_t PhysicsWorld::Freeze(BodyId body) const { return _impl->Body(body).desc.freeze; }
void PhysicsWorld::SetFreeze(BodyId id, uint8_t flags) {
    BodyRecord& b = _impl->Body(id);
    b.desc.freeze = flags;
    _impl->RebuildBody(b);
}

CollisionDetection PhysicsWorld::Detection(BodyId body) const { return _impl->Body(body).desc.detection; }
void PhysicsWorld::SetDetection(BodyId id, CollisionDetection detection) {
    BodyRecord& b = _impl->Body(id);
    b.desc.detection = detection;
    _impl->RebuildBody(b);
}

Interpolation PhysicsWorld::Interpolates(BodyId body) const { return _impl->Body(body).desc.interpolation; }
void PhysicsWorld::SetInterpolation(BodyId id, Interpolation interpolation) {
    // Needs no rebuild, as InterpolatedPose looks the setting up at each call.
    _impl->Body(id).desc.interpolation = interpolation;
}

// ---- forces

bool PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(force)) return Refuse(BodyName(b), "a non-finite force", Show(force));
    if (b.desc.type != BodyType::Dynamic) return true;
    btRigidBody& rigid = *b.rigid;
    const btVector3 f = ToBt(force);
    // Force and Acceleration gather until the step integrates them; Impulse and VelocityChange
    // alter the velocity at once. For a body of mass 2 free on every axis, a vector of length 10
    // gives an acceleration of 5 or 10, or a velocity change of 5 or 10, in that order.
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            rigid.applyCentralForce(f * b.desc.mass);
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Bullet's apply calls multiply by the linear factor themselves but setLinearVelocity
            // does not, so a locked axis would move without it.
            rigid.setLinearVelocity(rigid.getLinearVelocity() + f * rigid.getLinearFactor());
            break;
    }
    return true;
}

bool PhysicsWorld::AddForceAtPosition(BodyId id, Vector3 force, Vector3 point, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(force)) return Refuse(BodyName(b), "a non-finite force", Show(force));
    if (!Finite(point)) return Refuse(BodyName(b), "a non-finite force position", Show(point));
    if (b.desc.type != BodyType::Dynamic) return true;
    btRigidBody& rigid = *b.rigid;
    // Bullet wants the offset from the centre of mass, not the world point. A force (0, 5, 0) at
    // offset (1, 0, 0) adds a torque of (0, 0, 5).
    const btVector3 arm = ToBt(point) - rigid.getCenterOfMassPosition();
    btVector3 f = ToBt(force);
    // Multiplying by mass turns an acceleration into a force and a velocity change into an
    // impulse, so two Bullet calls serve four modes.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= b.desc.mass;
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
        rigid.applyForce(f, arm);
    } else {
        rigid.applyImpulse(f, arm);
    }
    return true;
}

bool PhysicsWorld::AddTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(torque)) return Refuse(BodyName(b), "a non-finite torque", Show(torque));
    if (b.desc.type != BodyType::Dynamic) return true;
    btRigidBody& rigid = *b.rigid;
    const btVector3 t = ToBt(torque);
    // Acceleration and velocity change are per unit of inertia: the world inertia tensor scales them.
    const btMatrix3x3 inertia = rigid.getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Integration multiplies by the inverse inertia, which cancels this factor and leaves
            // t as the angular acceleration.
            rigid.applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // Adds straight to the spin, so inertia plays no part; the angular factor must be
            // applied by hand here.
            rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
            break;
    }
    return true;
}

bool PhysicsWorld::AddRelativeTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(torque)) return Refuse(BodyName(b), "a non-finite torque", Show(torque));
    // Turns the torque from body space to world space: on a body rotated 90 degrees about z, (1,
    // 0, 0) becomes (0, 1, 0). Normalising keeps a rotation of other than unit length from
    // altering the torque's size.
    return AddTorque(id, glm::normalize(b.desc.rotation) * torque, mode);
}

}  // namespace engine
