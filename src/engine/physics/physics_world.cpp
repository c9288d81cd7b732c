#include "engine/physics/physics_world.h"

#include <fmt/format.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/log/log.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {
namespace {

// Solid pairs closer than this count as touching, so a resting contact does not flicker.
constexpr float kContactSlop = 0.005f;
// Marks a contact point whose index fields hold collider slots.
constexpr int kTaggedPoint = -0x5107;
constexpr float kHullMargin = 0.01f;

bool Finite(float v) { return std::isfinite(v); }
bool Finite(Vector3 v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(Quaternion q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }
bool Usable(Quaternion q) { return Finite(q) && glm::dot(q, q) > 1e-12f; }

bool Refuse(std::string_view who, std::string_view what, std::string_view value) {
    Log::Error(fmt::format("physics: {} refused {} ({})", who, what, value));
    return false;
}
std::string Show(Vector3 v) { return fmt::format("{}, {}, {}", v.x, v.y, v.z); }
std::string Show(Quaternion q) { return fmt::format("{}, {}, {}, {}", q.w, q.x, q.y, q.z); }
std::string BodyName(const BodyRecord& b) {
    return b.desc.name.empty() ? fmt::format("body {}", b.desc.userId)
                               : fmt::format("body '{}'", b.desc.name);
}

void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("physics: layer {}", layer));
}

PhysicsWorld::Impl* ImplOf(const btCollisionShape* shape) {
    return static_cast<PhysicsWorld::Impl*>(shape->getUserPointer());
}

uint32_t SlotOfWrapper(const btCollisionObjectWrapper* wrapper) {
    for (; wrapper; wrapper = wrapper->m_parent) {
        const btCollisionShape* shape = wrapper->getCollisionShape();
        if (shape && shape->getUserPointer() && shape->getUserIndex() > 0) return shape->getUserIndex();
    }
    return 0;
}

// Names the colliders on each contact point and mixes their materials.
bool ContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int,
                  const btCollisionObjectWrapper* wrapper1, int, int) {
    const uint32_t slot0 = SlotOfWrapper(wrapper0);
    const uint32_t slot1 = SlotOfWrapper(wrapper1);
    point.m_partId0 = point.m_partId1 = kTaggedPoint;
    point.m_index0 = static_cast<int>(slot0);
    point.m_index1 = static_cast<int>(slot1);
    if (!slot0 || !slot1) return true;
    const PhysicsWorld::Impl* impl = nullptr;
    for (auto* w = wrapper0; w && !impl; w = w->m_parent) impl = ImplOf(w->getCollisionShape());
    const ColliderRecord* a = impl ? impl->colliders.AtSlot(slot0) : nullptr;
    const ColliderRecord* b = impl ? impl->colliders.AtSlot(slot1) : nullptr;
    if (a && b) {
        point.m_combinedFriction = 0.5f * (a->desc.friction + b->desc.friction);
        point.m_combinedRestitution = 0.5f * (a->desc.bounce + b->desc.bounce);
    }
    return true;
}

// Children of one body's compound meet others only where their layers do.
bool ChildShapesMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    const PhysicsWorld::Impl* impl = ImplOf(shape0);
    if (!impl || impl != ImplOf(shape1)) return true;
    const ColliderRecord* a = impl->colliders.AtSlot(shape0->getUserIndex());
    const ColliderRecord* b = impl->colliders.AtSlot(shape1->getUserIndex());
    if (!a || !b) return true;
    return impl->Meets(1u << a->desc.layer, 1u << b->desc.layer);
}

btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

void InstallCallbacks() {
    gCalculateCombinedFrictionCallback = AverageFriction;
    gCalculateCombinedRestitutionCallback = AverageBounce;
    gContactAddedCallback = ContactAdded;
    gCompoundChildShapePairCallback = ChildShapesMeet;
    gCompoundCompoundChildShapePairCallback = ChildShapesMeet;
}

}  // namespace

// ---- the Bullet world

PhysicsWorld::Impl::Impl() {
    InstallCallbacks();
    layerRows.fill(0xffffffffu);
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    world.getDispatchInfo().m_useContinuous = true;
}

PhysicsWorld::Impl::~Impl() {
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) world.removeCollisionObject(objects[i]);
}

bool PhysicsWorld::Impl::Meets(uint32_t a, uint32_t b) const {
    for (int layer = 0; a; ++layer, a >>= 1) {
        if ((a & 1u) && (layerRows[layer] & b)) return true;
    }
    return false;
}

ObjectInfo PhysicsWorld::Impl::Describe(const btCollisionObject& object) const {
    ObjectInfo info;
    if (object.getUserIndex() == kBodyObject) {
        const BodyRecord* body = bodies.AtSlot(object.getUserIndex2());
        if (!body) return info;
        info.body = object.getUserIndex2();
        info.layers = body->layers;
        info.moving = body->Moving();
    } else if (object.getUserIndex() == kColliderObject) {
        const ColliderRecord* c = colliders.AtSlot(object.getUserIndex2());
        if (!c) return info;
        info.body = c->body;
        info.layers = 1u << c->desc.layer;
        const BodyRecord* body = c->body ? bodies.AtSlot(c->body) : nullptr;
        info.moving = body ? body->Moving() : c->moved;
    }
    return info;
}

bool PhysicsWorld::Impl::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                             btBroadphaseProxy* b) const {
    const ObjectInfo infoA = impl->Describe(*static_cast<btCollisionObject*>(a->m_clientObject));
    const ObjectInfo infoB = impl->Describe(*static_cast<btCollisionObject*>(b->m_clientObject));
    if (infoA.body && infoA.body == infoB.body) return false;
    if (!infoA.moving && !infoB.moving) return false;
    return impl->Meets(infoA.layers, infoB.layers);
}

std::string PhysicsWorld::Impl::NameFor(const ColliderRecord& c) const {
    if (!c.desc.name.empty()) return fmt::format("collider '{}'", c.desc.name);
    if (const BodyRecord* body = bodies.AtSlot(c.body)) return BodyName(*body);
    return fmt::format("static collider {}", c.desc.userId);
}

bool PhysicsWorld::Impl::EnsureShape(ColliderRecord& c) {
    const BodyRecord* body = bodies.AtSlot(c.body);
    const bool movable = body && body->desc.type != BodyType::Static;
    if (c.shape && (c.desc.shape.kind != ShapeKind::Mesh || movable == c.shapeMovable)) return true;
    const ColliderShape& s = c.desc.shape;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    switch (s.kind) {
        case ShapeKind::Box:
            shape = std::make_unique<btBoxShape>(ToBt(s.size * 0.5f));
            break;
        case ShapeKind::Sphere:
            shape = std::make_unique<btSphereShape>(s.radius);
            break;
        case ShapeKind::Capsule:
            shape = std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2.0f * s.radius));
            break;
        case ShapeKind::Mesh:
            if (movable) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (uint32_t index : s.mesh->indices) hull->addPoint(ToBt(s.mesh->vertices[index]), false);
                hull->recalcLocalAabb();
                hull->setMargin(kHullMargin);
                shape = std::move(hull);
            } else {
                triangles = std::make_unique<btTriangleMesh>(true, false);
                const auto& v = s.mesh->vertices;
                const auto& i = s.mesh->indices;
                for (size_t t = 0; t + 2 < i.size(); t += 3) {
                    triangles->addTriangle(ToBt(v[i[t]]), ToBt(v[i[t + 1]]), ToBt(v[i[t + 2]]));
                }
                shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            }
            break;
    }
    shape->setUserPointer(this);
    shape->setUserIndex(static_cast<int>(c.slot));
    // The old shape may still be referenced: detach it everywhere before it goes.
    if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
    if (c.object) c.object->setCollisionShape(shape.get());
    c.shape = std::move(shape);
    c.triangles = std::move(triangles);
    c.shapeMovable = movable;
    return true;
}

btTransform PhysicsWorld::Impl::ColliderTransform(const ColliderRecord& c) const {
    const btTransform local = MakeTransform(c.desc.position, c.desc.rotation);
    if (const BodyRecord* body = bodies.AtSlot(c.body)) return body->rigid->getWorldTransform() * local;
    return local;
}

void PhysicsWorld::Impl::SyncOwnObject(ColliderRecord& c) {
    if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
    const bool wanted = c.desc.enabled && (c.body == 0 || c.desc.trigger);
    if (!wanted) return;
    EnsureShape(c);
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserIndex(kColliderObject);
        c.object->setUserIndex2(static_cast<int>(c.slot));
        c.object->setUserPointer(this);
    }
    c.object->setCollisionShape(c.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    c.object->setFriction(c.desc.friction);
    c.object->setRestitution(c.desc.bounce);
    c.object->setWorldTransform(ColliderTransform(c));
    world.addCollisionObject(c.object.get(), -1, -1);
}

void PhysicsWorld::Impl::RebuildBody(BodyRecord& b) {
    btRigidBody& rigid = *b.rigid;
    if (rigid.getBroadphaseHandle()) world.removeRigidBody(&rigid);
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(0);
    b.children.clear();
    b.layers = 0;
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *colliders.AtSlot(slot);
        c.child = -1;
        EnsureShape(c);
        SyncOwnObject(c);
        if (!c.InCompound()) continue;
        b.layers |= 1u << c.desc.layer;
        b.children.push_back(slot);
    }
    // A lone collider at the body's origin is the body's shape, so continuous detection can sweep it.
    btCollisionShape* shape = b.compound.get();
    if (b.children.size() == 1) {
        ColliderRecord& c = *colliders.AtSlot(b.children[0]);
        if (c.desc.position == Vector3(0.0f) && c.desc.rotation == kIdentity) shape = c.shape.get();
    }
    if (shape == b.compound.get()) {
        for (size_t i = 0; i < b.children.size(); ++i) {
            ColliderRecord& c = *colliders.AtSlot(b.children[i]);
            c.child = static_cast<int>(i);
            b.compound->addChildShape(MakeTransform(c.desc.position, c.desc.rotation), c.shape.get());
        }
        b.compound->recalculateLocalAabb();
    }
    rigid.setCollisionShape(shape);
    // Contacts made by the sweep know only the body: it carries its first solid collider's material.
    if (!b.children.empty()) {
        const ColliderRecord& first = *colliders.AtSlot(b.children[0]);
        rigid.setFriction(first.desc.friction);
        rigid.setRestitution(first.desc.bounce);
    }

    const bool dynamic = b.desc.type == BodyType::Dynamic;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        shape->calculateLocalInertia(b.desc.mass, inertia);
        if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0)) {
            inertia = btVector3(1, 1, 1) * (0.1f * b.desc.mass);
        }
    }
    rigid.setMassProps(dynamic ? b.desc.mass : 0.0f, inertia);
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.desc.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (b.desc.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.updateInertiaTensor();
    const uint8_t f = b.desc.freeze;
    rigid.setLinearFactor(
        btVector3(f & kFreezePositionX ? 0 : 1, f & kFreezePositionY ? 0 : 1, f & kFreezePositionZ ? 0 : 1));
    rigid.setAngularFactor(
        btVector3(f & kFreezeRotationX ? 0 : 1, f & kFreezeRotationY ? 0 : 1, f & kFreezeRotationZ ? 0 : 1));
    rigid.setDamping(0, 0);
    rigid.setGravity(dynamic && b.desc.useGravity ? ToBt(gravity) : btVector3(0, 0, 0));
    if (!dynamic) {
        if (b.desc.type == BodyType::Static) rigid.setLinearVelocity(btVector3(0, 0, 0));
        if (b.desc.type == BodyType::Static) rigid.setAngularVelocity(btVector3(0, 0, 0));
    }
    float threshold = 0, radius = 0;
    if (dynamic && b.desc.detection == CollisionDetection::Continuous) {
        btVector3 min, max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        const float smallest = std::max(0.001f, std::min({half.x(), half.y(), half.z()}));
        threshold = smallest * 0.5f;
        radius = smallest * 0.9f;
    }
    rigid.setCcdMotionThreshold(threshold);
    rigid.setCcdSweptSphereRadius(radius);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    world.addRigidBody(&rigid, -1, -1);
}

void PhysicsWorld::Impl::FollowBody(BodyRecord& b) {
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *colliders.AtSlot(slot);
        if (c.object && c.object->getBroadphaseHandle()) {
            c.object->setWorldTransform(ColliderTransform(c));
            world.updateSingleAabb(c.object.get());
        }
    }
}

void PhysicsWorld::Impl::PlaceBody(BodyRecord& b, bool teleport) {
    const btTransform t = MakeTransform(b.desc.position, b.desc.rotation);
    b.written = t;
    b.rigid->setWorldTransform(t);
    if (teleport) {
        b.rigid->setInterpolationWorldTransform(t);
        b.settled = b.previous = {b.desc.position, b.desc.rotation};
    }
    if (b.desc.type == BodyType::Static && !b.moved) {
        b.moved = true;
        RebuildBody(b);
    }
    if (b.rigid->getBroadphaseHandle()) world.updateSingleAabb(b.rigid.get());
    FollowBody(b);
}

void PhysicsWorld::Impl::RefilterAll() {
    for (uint32_t i = 1; i < bodies.SlotCount(); ++i) {
        if (BodyRecord* b = bodies.AtSlot(i)) RebuildBody(*b);
    }
    for (uint32_t i = 1; i < colliders.SlotCount(); ++i) {
        ColliderRecord* c = colliders.AtSlot(i);
        if (c && c->body == 0) SyncOwnObject(*c);
    }
}

// ---- bodies

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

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
    btRigidBody::btRigidBodyConstructionInfo info(b.desc.type == BodyType::Dynamic ? b.desc.mass : 0.0f,
                                                  nullptr, b.compound.get());
    b.rigid = std::make_unique<btRigidBody>(info);
    const BodyId id = _impl->bodies.Add(std::move(record));
    b.rigid->setUserIndex(Impl::kBodyObject);
    b.rigid->setUserIndex2(static_cast<int>(id.index));
    b.rigid->setUserPointer(_impl.get());
    const btTransform t = MakeTransform(b.desc.position, b.desc.rotation);
    b.rigid->setWorldTransform(t);
    b.rigid->setInterpolationWorldTransform(t);
    b.written = t;
    b.settled = b.previous = {b.desc.position, b.desc.rotation};
    _impl->RebuildBody(b);
    return id;
}

void PhysicsWorld::DestroyBody(BodyId id) {
    BodyRecord& b = _impl->Body(id);
    for (JointId joint : std::vector<JointId>(b.joints)) DestroyJoint(joint);
    _impl->world.removeRigidBody(b.rigid.get());
    const btTransform body = b.rigid->getWorldTransform();
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *_impl->colliders.AtSlot(slot);
        const btTransform t = body * MakeTransform(c.desc.position, c.desc.rotation);
        c.desc.position = FromBt(t.getOrigin());
        c.desc.rotation = FromBt(t.getRotation());
        c.body = 0;
        c.child = -1;
        _impl->EnsureShape(c);
        _impl->SyncOwnObject(c);
    }
    _impl->bodies.Remove(id);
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
    if (type != BodyType::Dynamic) {
        b.rigid->setLinearVelocity(btVector3(0, 0, 0));
        b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    }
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
    b.desc.mass = mass;
    _impl->RebuildBody(b);
    return true;
}

float PhysicsWorld::Drag(BodyId body) const { return _impl->Body(body).desc.drag; }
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

bool PhysicsWorld::UsesGravity(BodyId body) const { return _impl->Body(body).desc.useGravity; }
void PhysicsWorld::SetUseGravity(BodyId id, bool use) {
    BodyRecord& b = _impl->Body(id);
    b.desc.useGravity = use;
    const bool dynamic = b.desc.type == BodyType::Dynamic;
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
    _impl->Body(id).desc.interpolation = interpolation;
}

// ---- forces

bool PhysicsWorld::AddForce(BodyId id, Vector3 force, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(force)) return Refuse(BodyName(b), "a non-finite force", Show(force));
    if (b.desc.type != BodyType::Dynamic) return true;
    btRigidBody& rigid = *b.rigid;
    const btVector3 f = ToBt(force);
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
    const btVector3 arm = ToBt(point) - rigid.getCenterOfMassPosition();
    btVector3 f = ToBt(force);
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
            rigid.applyTorque(inertia * t);
            break;
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            rigid.setAngularVelocity(rigid.getAngularVelocity() + t * rigid.getAngularFactor());
            break;
    }
    return true;
}

bool PhysicsWorld::AddRelativeTorque(BodyId id, Vector3 torque, ForceMode mode) {
    BodyRecord& b = _impl->Body(id);
    if (!Finite(torque)) return Refuse(BodyName(b), "a non-finite torque", Show(torque));
    return AddTorque(id, glm::normalize(b.desc.rotation) * torque, mode);
}

// ---- colliders

namespace {

std::string ShapeProblem(const ColliderShape& s) {
    switch (s.kind) {
        case ShapeKind::Box:
            if (!Finite(s.size) || s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) {
                return fmt::format("a box of size {}", Show(s.size));
            }
            return {};
        case ShapeKind::Sphere:
            if (!(Finite(s.radius) && s.radius > 0)) return fmt::format("a sphere of radius {}", s.radius);
            return {};
        case ShapeKind::Capsule:
            if (!(Finite(s.radius) && s.radius > 0 && Finite(s.height) && s.height >= 0)) {
                return fmt::format("a capsule of radius {} and height {}", s.radius, s.height);
            }
            return {};
        case ShapeKind::Mesh: {
            if (!s.mesh || s.mesh->indices.empty() || s.mesh->indices.size() % 3 != 0) {
                return "a mesh without whole triangles";
            }
            for (Vector3 v : s.mesh->vertices) {
                if (!Finite(v)) return "a mesh with a non-finite vertex";
            }
            for (uint32_t i : s.mesh->indices) {
                if (i >= s.mesh->vertices.size()) {
                    return fmt::format("a mesh index {} outside its {} vertices", i, s.mesh->vertices.size());
                }
            }
            return {};
        }
    }
    return "an unknown shape";
}

void Resync(PhysicsWorld::Impl& impl, ColliderRecord& c) {
    if (BodyRecord* b = impl.bodies.AtSlot(c.body)) {
        impl.RebuildBody(*b);
    } else {
        impl.SyncOwnObject(c);
    }
}

}  // namespace

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc, BodyId body) {
    CheckLayer(desc.layer);
    BodyRecord* b = body ? &_impl->Body(body) : nullptr;
    const std::string who = !desc.name.empty() ? fmt::format("collider '{}'", desc.name)
                            : b                ? BodyName(*b)
                                               : fmt::format("static collider {}", desc.userId);
    if (!Finite(desc.position))
        return Refuse(who, "a non-finite collider position", Show(desc.position)), ColliderId{};
    if (!Usable(desc.rotation))
        return Refuse(who, "an unusable collider rotation", Show(desc.rotation)), ColliderId{};
    if (const std::string problem = ShapeProblem(desc.shape); !problem.empty()) {
        return Refuse(who, problem, "collider"), ColliderId{};
    }
    auto record = std::make_unique<ColliderRecord>();
    ColliderRecord& c = *record;
    c.desc = desc;
    c.serial = _impl->nextSerial++;
    c.body = body.index;
    const ColliderId id = _impl->colliders.Add(std::move(record));
    c.slot = id.index;
    if (b) {
        b->colliders.push_back(c.slot);
        _impl->RebuildBody(*b);
    } else {
        _impl->SyncOwnObject(c);
    }
    return id;
}

void PhysicsWorld::DestroyCollider(ColliderId id) {
    ColliderRecord& c = _impl->Collider(id);
    if (c.object && c.object->getBroadphaseHandle()) _impl->world.removeCollisionObject(c.object.get());
    const uint32_t serial = c.serial;
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        std::erase(b->colliders, c.slot);
        c.desc.enabled = false;
        _impl->RebuildBody(*b);
    }
    std::erase_if(_impl->pairs, [serial](const auto& pair) {
        return pair.first.low == serial || pair.first.high == serial;
    });
    _impl->colliders.Remove(id);
}

bool PhysicsWorld::IsAlive(ColliderId collider) const { return _impl->colliders.IsAlive(collider); }
uint64_t PhysicsWorld::UserId(ColliderId collider) const { return _impl->Collider(collider).desc.userId; }
BodyId PhysicsWorld::Body(ColliderId collider) const {
    return _impl->BodyIdAt(_impl->Collider(collider).body);
}

void PhysicsWorld::SetBody(ColliderId id, BodyId body) {
    ColliderRecord& c = _impl->Collider(id);
    BodyRecord* to = body ? &_impl->Body(body) : nullptr;
    if (c.body == body.index) return;
    if (BodyRecord* from = _impl->bodies.AtSlot(c.body)) {
        const btTransform t = _impl->ColliderTransform(c);
        std::erase(from->colliders, c.slot);
        c.body = 0;
        c.desc.position = FromBt(t.getOrigin());
        c.desc.rotation = FromBt(t.getRotation());
        _impl->RebuildBody(*from);
    }
    c.body = body.index;
    if (to) {
        to->colliders.push_back(c.slot);
        _impl->RebuildBody(*to);
    } else {
        _impl->SyncOwnObject(c);
    }
}

Pose PhysicsWorld::ColliderPose(ColliderId collider) const {
    const ColliderRecord& c = _impl->Collider(collider);
    return {c.desc.position, c.desc.rotation};
}

Pose PhysicsWorld::ColliderWorldPose(ColliderId collider) const {
    const ColliderRecord& c = _impl->Collider(collider);
    if (!c.body) return {c.desc.position, c.desc.rotation};
    const BodyRecord& b = *_impl->bodies.AtSlot(c.body);
    const Quaternion rotation = glm::normalize(b.desc.rotation);
    return {b.desc.position + rotation * c.desc.position, rotation * c.desc.rotation};
}

bool PhysicsWorld::SetColliderPose(ColliderId id, Vector3 position, Quaternion rotation) {
    ColliderRecord& c = _impl->Collider(id);
    if (!Finite(position)) return Refuse(_impl->NameFor(c), "a non-finite collider position", Show(position));
    if (!Usable(rotation)) return Refuse(_impl->NameFor(c), "an unusable collider rotation", Show(rotation));
    c.desc.position = position;
    c.desc.rotation = rotation;
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        if (c.desc.trigger) {
            _impl->FollowBody(*b);
        } else {
            _impl->RebuildBody(*b);
        }
    } else if (!c.moved) {
        c.moved = true;
        _impl->SyncOwnObject(c);
    } else if (c.object && c.object->getBroadphaseHandle()) {
        c.object->setWorldTransform(_impl->ColliderTransform(c));
        _impl->world.updateSingleAabb(c.object.get());
    }
    return true;
}

bool PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    ColliderRecord& c = _impl->Collider(id);
    if (const std::string problem = ShapeProblem(shape); !problem.empty()) {
        return Refuse(_impl->NameFor(c), problem, "collider");
    }
    // Nothing may hold the old shape when it goes.
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        if (b->rigid->getBroadphaseHandle()) _impl->world.removeRigidBody(b->rigid.get());
        while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
        b->rigid->setCollisionShape(b->compound.get());
    }
    if (c.object && c.object->getBroadphaseHandle()) _impl->world.removeCollisionObject(c.object.get());
    if (c.object) c.object->setCollisionShape(nullptr);
    c.desc.shape = shape;
    c.shape.reset();
    c.triangles.reset();
    Resync(*_impl, c);
    return true;
}

bool PhysicsWorld::IsEnabled(ColliderId collider) const { return _impl->Collider(collider).desc.enabled; }
bool PhysicsWorld::IsTrigger(ColliderId collider) const { return _impl->Collider(collider).desc.trigger; }
int PhysicsWorld::Layer(ColliderId collider) const { return _impl->Collider(collider).desc.layer; }

void PhysicsWorld::SetEnabled(ColliderId id, bool enabled) {
    ColliderRecord& c = _impl->Collider(id);
    if (c.desc.enabled == enabled) return;
    c.desc.enabled = enabled;
    Resync(*_impl, c);
}

void PhysicsWorld::SetTrigger(ColliderId id, bool trigger) {
    ColliderRecord& c = _impl->Collider(id);
    if (c.desc.trigger == trigger) return;
    c.desc.trigger = trigger;
    Resync(*_impl, c);
}

void PhysicsWorld::SetLayer(ColliderId id, int layer) {
    CheckLayer(layer);
    ColliderRecord& c = _impl->Collider(id);
    if (c.desc.layer == layer) return;
    c.desc.layer = layer;
    Resync(*_impl, c);
}

void PhysicsWorld::SetMaterial(ColliderId id, float friction, float bounce) {
    ColliderRecord& c = _impl->Collider(id);
    if (!Finite(friction) || !Finite(bounce)) {
        Refuse(_impl->NameFor(c), "a non-finite material", fmt::format("{}, {}", friction, bounce));
        return;
    }
    c.desc.friction = friction;
    c.desc.bounce = bounce;
    if (c.object) {
        c.object->setFriction(friction);
        c.object->setRestitution(bounce);
    }
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body); b && !b->children.empty() && b->children[0] == c.slot) {
        b->rigid->setFriction(friction);
        b->rigid->setRestitution(bounce);
    }
}

// ---- layers and gravity

bool PhysicsWorld::LayersMeet(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (_impl->layerRows[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    CheckLayer(a);
    CheckLayer(b);
    if (LayersMeet(a, b) == meet) return;
    if (meet) {
        _impl->layerRows[a] |= 1u << b;
        _impl->layerRows[b] |= 1u << a;
    } else {
        _impl->layerRows[a] &= ~(1u << b);
        _impl->layerRows[b] &= ~(1u << a);
    }
    _impl->RefilterAll();
}

LayerMask PhysicsWorld::LayerMaskFor(int layer) const {
    CheckLayer(layer);
    return LayerMask{_impl->layerRows[layer]};
}

Vector3 PhysicsWorld::Gravity() const { return _impl->gravity; }

bool PhysicsWorld::SetGravity(Vector3 gravity) {
    if (!Finite(gravity)) return Refuse("the world", "a non-finite gravity", Show(gravity));
    _impl->gravity = gravity;
    _impl->world.setGravity(ToBt(gravity));
    for (uint32_t i = 1; i < _impl->bodies.SlotCount(); ++i) {
        BodyRecord* b = _impl->bodies.AtSlot(i);
        if (b && b->desc.type == BodyType::Dynamic && b->desc.useGravity) b->rigid->setGravity(ToBt(gravity));
    }
    return true;
}

// ---- joints

JointId PhysicsWorld::CreateBallJoint(BodyId a, BodyId b, Vector3 anchor, Vector3 axis, float coneDegrees) {
    BodyRecord& first = _impl->Body(a);
    BodyRecord* second = b ? &_impl->Body(b) : nullptr;
    if (!Finite(anchor)) return Refuse(BodyName(first), "a non-finite joint anchor", Show(anchor)), JointId{};
    if (!Finite(axis) || glm::dot(axis, axis) < 1e-12f) {
        return Refuse(BodyName(first), "a joint axis", Show(axis)), JointId{};
    }
    if (!Finite(coneDegrees))
        return Refuse(BodyName(first), "a joint cone", fmt::format("{}", coneDegrees)), JointId{};
    btRigidBody& rigidA = *first.rigid;
    btRigidBody& rigidB = second ? *second->rigid : btTypedConstraint::getFixedBody();
    const btQuaternion turn = shortestArcQuat(btVector3(1, 0, 0), ToBt(glm::normalize(axis)));
    const btTransform frame(turn, ToBt(anchor));
    const btTransform frameA = rigidA.getWorldTransform().inverse() * frame;
    const btTransform frameB = rigidB.getWorldTransform().inverse() * frame;
    std::unique_ptr<btTypedConstraint> constraint;
    if (coneDegrees >= 180.0f) {
        constraint =
            std::make_unique<btPoint2PointConstraint>(rigidA, rigidB, frameA.getOrigin(), frameB.getOrigin());
    } else {
        auto cone = std::make_unique<btConeTwistConstraint>(rigidA, rigidB, frameA, frameB);
        const float span = glm::radians(std::max(0.0f, coneDegrees));
        cone->setLimit(span, span, SIMD_PI);
        // A light body on a long arm drifts past the cone at the usual count: 30 degrees became 39.
        cone->setOverrideNumSolverIterations(60);
        constraint = std::move(cone);
    }
    _impl->world.addConstraint(constraint.get(), true);
    const JointId id =
        _impl->joints.Add(std::make_unique<JointRecord>(JointRecord{std::move(constraint), a, b}));
    first.joints.push_back(id);
    if (second) second->joints.push_back(id);
    return id;
}

JointId PhysicsWorld::CreateFixedJoint(BodyId a, BodyId b) {
    BodyRecord& first = _impl->Body(a);
    BodyRecord* second = b ? &_impl->Body(b) : nullptr;
    btRigidBody& rigidA = *first.rigid;
    btRigidBody& rigidB = second ? *second->rigid : btTypedConstraint::getFixedBody();
    const btTransform frameB = rigidB.getWorldTransform().inverse() * rigidA.getWorldTransform();
    auto constraint = std::make_unique<btFixedConstraint>(rigidA, rigidB, btTransform::getIdentity(), frameB);
    // A load on a lever sags several centimetres at the usual count.
    constraint->setOverrideNumSolverIterations(60);
    _impl->world.addConstraint(constraint.get(), true);
    const JointId id =
        _impl->joints.Add(std::make_unique<JointRecord>(JointRecord{std::move(constraint), a, b}));
    first.joints.push_back(id);
    if (second) second->joints.push_back(id);
    return id;
}

void PhysicsWorld::DestroyJoint(JointId id) {
    JointRecord& joint = _impl->joints.Get(id);
    _impl->world.removeConstraint(joint.constraint.get());
    for (BodyId body : {joint.a, joint.b}) {
        if (_impl->bodies.IsAlive(body)) std::erase(_impl->Body(body).joints, id);
    }
    _impl->joints.Remove(id);
}

bool PhysicsWorld::IsAlive(JointId joint) const { return _impl->joints.IsAlive(joint); }

// ---- stepping and events

bool PhysicsWorld::Step(float dt) {
    if (!(Finite(dt) && dt > 0)) return Refuse("the world", "a step", fmt::format("{}", dt));
    if (_impl->stepping) return Refuse("the world", "a step inside a step", fmt::format("{}", dt));
    Impl& impl = *_impl;
    for (uint32_t i = 1; i < impl.bodies.SlotCount(); ++i) {
        BodyRecord* b = impl.bodies.AtSlot(i);
        if (!b) continue;
        b->previous = b->settled;
        btRigidBody& rigid = *b->rigid;
        b->velocityBeforeStep = FromBt(rigid.getLinearVelocity());
        if (b->desc.type != BodyType::Dynamic) continue;
        rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.0f + dt * b->desc.drag));
        rigid.setAngularVelocity(rigid.getAngularVelocity() / (1.0f + dt * b->desc.angularDrag));
    }
    // Points of pairs that never push each other are stale once the shapes pass through: start afresh.
    for (int m = 0; m < impl.dispatcher.getNumManifolds(); ++m) {
        btPersistentManifold& manifold = *impl.dispatcher.getManifoldByIndexInternal(m);
        if (!impl.dispatcher.needsResponse(manifold.getBody0(), manifold.getBody1()))
            manifold.clearManifold();
    }
    impl.world.stepSimulation(dt, 0, dt);
    for (uint32_t i = 1; i < impl.bodies.SlotCount(); ++i) {
        BodyRecord* b = impl.bodies.AtSlot(i);
        if (!b) continue;
        const btTransform& t = b->rigid->getWorldTransform();
        if (b->desc.type == BodyType::Dynamic &&
            !(t.getOrigin() == b->written.getOrigin() && t.getBasis() == b->written.getBasis())) {
            b->desc.position = FromBt(t.getOrigin());
            Quaternion rotation = FromBt(t.getRotation());
            if (glm::dot(rotation, b->desc.rotation) < 0) rotation = -rotation;
            b->desc.rotation = rotation;
            b->written = t;
            impl.FollowBody(*b);
        }
        b->settled = {b->desc.position, b->desc.rotation};
    }
    impl.CollectEvents();
    impl.stepping = true;
    for (const CollisionEvent& event : impl.events) {
        if (!impl.handler) break;
        if (!impl.colliders.IsAlive(event.self) || !impl.colliders.IsAlive(event.other)) continue;
        impl.handler(event);
    }
    impl.stepping = false;
    return true;
}

void PhysicsWorld::SetEventHandler(std::function<void(const CollisionEvent&)> handler) {
    _impl->handler = std::move(handler);
}

std::span<const CollisionEvent> PhysicsWorld::Events() const { return _impl->events; }

uint32_t PhysicsWorld::Impl::ColliderOfPoint(const btManifoldPoint& point, int side,
                                             const btCollisionObject& object) const {
    const int part = side == 0 ? point.m_partId0 : point.m_partId1;
    const int index = side == 0 ? point.m_index0 : point.m_index1;
    if (part == kTaggedPoint) return static_cast<uint32_t>(index);
    if (object.getUserIndex() == kColliderObject) return object.getUserIndex2();
    const BodyRecord* body = bodies.AtSlot(object.getUserIndex2());
    return body && body->children.size() == 1 ? body->children[0] : 0;
}

void PhysicsWorld::Impl::CollectPairs(const btPersistentManifold& manifold, bool predicted,
                                      std::map<PairKey, PairState>& now) {
    const btCollisionObject& object0 = *manifold.getBody0();
    const btCollisionObject& object1 = *manifold.getBody1();
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
        const btManifoldPoint& point = manifold.getContactPoint(p);
        const ColliderRecord* c0 = colliders.AtSlot(ColliderOfPoint(point, 0, object0));
        const ColliderRecord* c1 = colliders.AtSlot(ColliderOfPoint(point, 1, object1));
        if (!c0 || !c1 || c0 == c1 || !c0->desc.enabled || !c1->desc.enabled) continue;
        const bool trigger = c0->desc.trigger || c1->desc.trigger;
        // A predicted contact counts once the solver has pushed on it: the sweep found a real impact.
        if (predicted ? !(point.getAppliedImpulse() > 0)
                      : point.getDistance() >= (trigger ? 0.0f : kContactSlop)) {
            continue;
        }
        const bool lowIs0 = c0->serial < c1->serial;
        const ColliderRecord& low = lowIs0 ? *c0 : *c1;
        const ColliderRecord& high = lowIs0 ? *c1 : *c0;
        PairState& state = now[{low.serial, high.serial, trigger}];
        state.low = IdOf(low);
        state.high = IdOf(high);
        if (trigger) continue;
        // Bullet's normal points from object 1 towards object 0.
        const Vector3 normal = FromBt(point.m_normalWorldOnB);
        state.points.push_back({FromBt(lowIs0 ? point.getPositionWorldOnA() : point.getPositionWorldOnB()),
                                lowIs0 ? normal : -normal, point.getDistance()});
    }
}

void PhysicsWorld::Impl::CollectEvents() {
    std::map<PairKey, PairState> now;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        CollectPairs(*dispatcher.getManifoldByIndexInternal(m), false, now);
    }
    const auto& predicted = world.PredictedManifolds();
    for (int m = 0; m < predicted.size(); ++m) CollectPairs(*predicted[m], true, now);

    events.clear();
    eventPoints.clear();
    size_t pointCount = 0;
    for (const auto& [key, state] : now) pointCount += 2 * state.points.size();
    eventPoints.reserve(pointCount);

    auto velocityOf = [this](ColliderId id) {
        const BodyRecord* body = bodies.AtSlot(colliders.Get(id).body);
        return body ? body->velocityBeforeStep : Vector3(0.0f);
    };
    auto emit = [&](const PairKey& key, const PairState& state, CollisionPhase phase) {
        const bool alive = colliders.IsAlive(state.low) && colliders.IsAlive(state.high);
        if (!alive) return;
        for (int side = 0; side < 2; ++side) {
            CollisionEvent event;
            event.phase = phase;
            event.trigger = key.trigger;
            event.self = side == 0 ? state.low : state.high;
            event.other = side == 0 ? state.high : state.low;
            event.selfBody = BodyIdAt(colliders.Get(event.self).body);
            event.otherBody = BodyIdAt(colliders.Get(event.other).body);
            event.selfUserId = colliders.Get(event.self).desc.userId;
            event.otherUserId = colliders.Get(event.other).desc.userId;
            if (phase != CollisionPhase::Exit) {
                event.relativeVelocity = velocityOf(event.self) - velocityOf(event.other);
                const size_t first = eventPoints.size();
                Vector3 sum(0.0f);
                for (ContactPoint point : state.points) {
                    if (side == 1) point.normal = -point.normal;
                    sum += point.normal;
                    eventPoints.push_back(point);
                }
                event.points = std::span<const ContactPoint>(eventPoints.data() + first, state.points.size());
                if (glm::dot(sum, sum) > 0) event.normal = glm::normalize(sum);
            }
            events.push_back(event);
        }
    };

    auto before = pairs.begin();
    auto after = now.begin();
    while (before != pairs.end() || after != now.end()) {
        if (after == now.end() || (before != pairs.end() && before->first < after->first)) {
            emit(before->first, before->second, CollisionPhase::Exit);
            ++before;
        } else if (before == pairs.end() || after->first < before->first) {
            emit(after->first, after->second, CollisionPhase::Enter);
            ++after;
        } else {
            emit(after->first, after->second, CollisionPhase::Stay);
            ++before;
            ++after;
        }
    }
    pairs = std::move(now);
}

}  // namespace engine
