/*
 * Turns body and collider records into Bullet objects and decides which of them may touch.
 * RebuildBody joins a body's solid colliders into the shape of its rigid body, while SyncOwnObject
 * gives a trigger or a collider without a body a collision object of its own. Shapes and objects
 * carry the Impl or a record slot in their user fields, and Bullet's callbacks find the records
 * through these. A change of layers goes through RefilterAll, which takes objects out of the world
 * and adds them again so that the pair filter is asked anew.
 */
#include "engine/physics/physics_world.h"

#include <fmt/format.h>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/log/log.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

// A rotation needs a length to be normalised; the limit is on the squared length, so anything up
// to about 1e-6 long is refused.
bool Usable(Quaternion q) { return Finite(q) && glm::dot(q, q) > 1e-12f; }

// Returns false so that a caller can log and refuse in a single return statement, as SetGravity
// does.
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

// Must run before a layer is used as an index into layerRows or as a shift count, as a shift of 32
// or more is undefined.
void CheckLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) throw std::out_of_range(fmt::format("physics: layer {}", layer));
}

namespace {

// Bullet pads a hull by its margin, so a small value keeps contacts close to the mesh's real
// surface.
constexpr float kHullMargin = 0.01f;

// EnsureShape stores the Impl in each shape it builds; a shape without a user pointer gives null.
PhysicsWorld::Impl* ImplOf(const btCollisionShape* shape) {
    return static_cast<PhysicsWorld::Impl*>(shape->getUserPointer());
}

// Climbs from the innermost shape, which may be a single triangle of a mesh, to the first one
// EnsureShape has tagged. Slot 0 is no record, so it can stand for not found.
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
    // The index fields are overwritten with collider slots below, and kTaggedPoint in the part ids
    // marks the points where that was done.
    point.m_partId0 = point.m_partId1 = kTaggedPoint;
    point.m_index0 = static_cast<int>(slot0);
    point.m_index1 = static_cast<int>(slot1);
    // With a side unknown, the friction and bounce already combined from the two objects stay in
    // place.
    if (!slot0 || !slot1) return true;
    // Both objects are in the same world, so the first Impl found on one side serves to look up
    // both slots.
    const PhysicsWorld::Impl* impl = nullptr;
    for (auto* w = wrapper0; w && !impl; w = w->m_parent) impl = ImplOf(w->getCollisionShape());
    const ColliderRecord* a = impl ? impl->colliders.AtSlot(slot0) : nullptr;
    const ColliderRecord* b = impl ? impl->colliders.AtSlot(slot1) : nullptr;
    if (a && b) {
        // Friction 0.6 against 0.2 gives 0.4. This replaces the value mixed from whole bodies,
        // which know only their first collider's material.
        point.m_combinedFriction = 0.5f * (a->desc.friction + b->desc.friction);
        point.m_combinedRestitution = 0.5f * (a->desc.bounce + b->desc.bounce);
    }
    return true;
}

// Children of one body's compound meet others only where their layers do.
bool ChildShapesMeet(const btCollisionShape* shape0, const btCollisionShape* shape1) {
    // A pair that cannot be traced to two colliders of one Impl is let through to the narrow
    // phase.
    const PhysicsWorld::Impl* impl = ImplOf(shape0);
    if (!impl || impl != ImplOf(shape1)) return true;
    const ColliderRecord* a = impl->colliders.AtSlot(shape0->getUserIndex());
    const ColliderRecord* b = impl->colliders.AtSlot(shape1->getUserIndex());
    if (!a || !b) return true;
    // PairFilter sees only the union of a body's layers. If a body has children on layers 1 and 2
    // and only 1 meets the other side, the pair passes there, and the child on layer 2 is dropped
    // here.
    return impl->Meets(1u << a->desc.layer, 1u << b->desc.layer);
}

// Mixes the materials of whole objects; ContactAdded refines the result where it can name both
// colliders.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageBounce(const btCollisionObject* a, const btCollisionObject* b) {
    return 0.5f * (a->getRestitution() + b->getRestitution());
}

// These hooks are global to Bullet and shared by all worlds, so they hold no world of their own
// and find the Impl through the shapes. Installing them again for another world changes nothing.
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
    // Row a has bit b set when layers a and b meet; all ones lets every pair meet.
    layerRows.fill(0xffffffffu);
    filter.impl = this;
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(ToBt(gravity));
    // Without this the sweep thresholds set in RebuildBody would have no effect.
    world.getDispatchInfo().m_useContinuous = true;
}

// The world holds raw pointers, so everything is taken out before the records go, constraints
// first because they refer to bodies. Counting down stays valid while the arrays shrink.
PhysicsWorld::Impl::~Impl() {
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) world.removeConstraint(world.getConstraint(i));
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) world.removeCollisionObject(objects[i]);
}

// True if some layer in a meets some layer in b. For a = 0b101 it tests rows 0 and 2; the shift
// empties a after 32 turns at most, and an empty mask meets nothing.
bool PhysicsWorld::Impl::Meets(uint32_t a, uint32_t b) const {
    for (int layer = 0; a; ++layer, a >>= 1) {
        if ((a & 1u) && (layerRows[layer] & b)) return true;
    }
    return false;
}

// A body reports the union of its layers, but a collider with its own object reports just its own
// layer. If it sits on a body, it takes the body's slot and motion, so a trigger counts as moving
// when its body does.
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
    // Keeps a body from touching its own triggers. Slot 0 means no body, so two colliders without
    // one are not taken for parts of the same body.
    if (infoA.body && infoA.body == infoB.body) return false;
    // Two things at rest make no pair, which spares the work for static scenery.
    if (!infoA.moving && !infoB.moving) return false;
    return impl->Meets(infoA.layers, infoB.layers);
}

std::string PhysicsWorld::Impl::NameFor(const ColliderRecord& c) const {
    if (!c.desc.name.empty()) return fmt::format("collider '{}'", c.desc.name);
    if (const BodyRecord* body = bodies.AtSlot(c.body)) return BodyName(*body);
    return fmt::format("static collider {}", c.desc.userId);
}

// Builds the Bullet shape when there is none, or when a mesh must change between triangles and
// hull. An existing shape is otherwise kept, so an edited shape description takes effect only once
// c.shape has been emptied.
bool PhysicsWorld::Impl::EnsureShape(ColliderRecord& c) {
    const BodyRecord* body = bodies.AtSlot(c.body);
    const bool movable = body && body->desc.type != BodyType::Static;
    if (c.shape && (c.desc.shape.kind != ShapeKind::Mesh || movable == c.shapeMovable)) return true;
    const ColliderShape& s = c.desc.shape;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    switch (s.kind) {
        case ShapeKind::Box:
            // Bullet takes half extents, the description full ones.
            shape = std::make_unique<btBoxShape>(ToBt(s.size * 0.5f));
            break;
        case ShapeKind::Sphere:
            shape = std::make_unique<btSphereShape>(s.radius);
            break;
        case ShapeKind::Capsule:
            // Bullet's height leaves out the caps: height 2 with radius 0.5 gives 1. A capsule
            // shorter than its diameter is clamped to 0 and becomes a sphere.
            shape = std::make_unique<btCapsuleShape>(s.radius, std::max(0.0f, s.height - 2.0f * s.radius));
            break;
        case ShapeKind::Mesh:
            if (movable) {
                auto hull = std::make_unique<btConvexHullShape>();
                // Goes by the indices, so vertices no triangle uses do not widen the hull. The
                // false puts off the bounds, which are computed once after the loop.
                for (uint32_t index : s.mesh->indices) hull->addPoint(ToBt(s.mesh->vertices[index]), false);
                hull->recalcLocalAabb();
                hull->setMargin(kHullMargin);
                shape = std::move(hull);
            } else {
                triangles = std::make_unique<btTriangleMesh>(true, false);
                const auto& v = s.mesh->vertices;
                const auto& i = s.mesh->indices;
                // Indices left over after the last whole triangle are ignored: 7 indices make two
                // triangles.
                for (size_t t = 0; t + 2 < i.size(); t += 3) {
                    triangles->addTriangle(ToBt(v[i[t]]), ToBt(v[i[t + 1]]), ToBt(v[i[t + 2]]));
                }
                // The shape reads the triangle mesh without owning it, so c.triangles must live as
                // long as c.shape.
                shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
            }
            break;
    }
    shape->setUserPointer(this);
    shape->setUserIndex(static_cast<int>(c.slot));
    // The old shape may still be referenced: detach it everywhere before it goes.
    if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
    // The object is left outside the world here; SyncOwnObject adds it back.
    if (c.object) c.object->setCollisionShape(shape.get());
    // Assigned before the triangles, so that the old shape is destroyed before the mesh it points
    // to.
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

// Removes the object first in every case, so calling it again is harmless, and adding it back
// makes Bullet look for pairs with the current layer and flags.
void PhysicsWorld::Impl::SyncOwnObject(ColliderRecord& c) {
    if (c.object && c.object->getBroadphaseHandle()) world.removeCollisionObject(c.object.get());
    // An enabled solid collider on a body is part of the body's shape and needs no object of its
    // own.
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
    // Static even for a trigger on a moving body: FollowBody carries it, not the simulation.
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.desc.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // Bullet skips a pair when both objects are inactive, so this one is held active.
    c.object->forceActivationState(DISABLE_DEACTIVATION);
    c.object->setFriction(c.desc.friction);
    c.object->setRestitution(c.desc.bounce);
    c.object->setWorldTransform(ColliderTransform(c));
    // All groups and masks are open, which leaves the choice to PairFilter.
    world.addCollisionObject(c.object.get(), -1, -1);
}

// Rebuilds everything Bullet knows of the body from its record. Call it after a change to the
// description, the collider list or the layers; the pose and, unless static, the velocities are
// left as they are.
void PhysicsWorld::Impl::RebuildBody(BodyRecord& b) {
    btRigidBody& rigid = *b.rigid;
    if (rigid.getBroadphaseHandle()) world.removeRigidBody(&rigid);
    while (b.compound->getNumChildShapes() > 0) b.compound->removeChildShapeByIndex(0);
    b.children.clear();
    b.layers = 0;
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *colliders.AtSlot(slot);
        // Stays -1 unless the collider becomes a child of the compound below, so a lone collider
        // used directly as the shape keeps it too.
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
        // The comparison is exact: the slightest offset or turn sends the collider through the
        // compound.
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
        // A zero inertia would mean to Bullet that the body cannot turn. The negated test catches
        // NaN as well; a mass of 2 then gets 0.2 on each axis.
        if (!(inertia.x() > 0 && inertia.y() > 0 && inertia.z() > 0)) {
            inertia = btVector3(1, 1, 1) * (0.1f * b.desc.mass);
        }
    }
    rigid.setMassProps(dynamic ? b.desc.mass : 0.0f, inertia);
    // Comes after setMassProps, which marks a body of zero mass as static; a kinematic body must
    // lose that mark again.
    int flags = rigid.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (b.desc.type == BodyType::Static) flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (b.desc.type == BodyType::Kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    // Keeps the world from overwriting the body's own gravity, which is set below and is zero for
    // bodies that do not use it.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.updateInertiaTensor();
    const uint8_t f = b.desc.freeze;
    // A factor of 0 cancels forces and impulses along that world axis: freezing position y gives
    // (1, 0, 1).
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
    // A threshold of 0 turns the sweep off, as for discrete and non-dynamic bodies.
    float threshold = 0, radius = 0;
    if (dynamic && b.desc.detection == CollisionDetection::Continuous) {
        btVector3 min, max;
        shape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = (max - min) * 0.5f;
        // Sized by the thinnest half extent. A box of 1 x 1 x 0.2 gives 0.1, so it is swept once
        // it moves more than 0.05 in a step, with a sphere of 0.09 that fits inside it. The floor
        // of 0.001 keeps a flat shape from switching the sweep off.
        const float smallest = std::max(0.001f, std::min({half.x(), half.y(), half.z()}));
        threshold = smallest * 0.5f;
        radius = smallest * 0.9f;
    }
    rigid.setCcdMotionThreshold(threshold);
    rigid.setCcdSweptSphereRadius(radius);
    rigid.forceActivationState(DISABLE_DEACTIVATION);
    // Comes last because Bullet reads the flags on adding to decide whether it simulates the body.
    world.addRigidBody(&rigid, -1, -1);
}

// The body's own shape moves with it, but its triggers are separate objects and must be carried.
// The rigid body needs its new transform first, as ColliderTransform reads it.
void PhysicsWorld::Impl::FollowBody(BodyRecord& b) {
    for (uint32_t slot : b.colliders) {
        ColliderRecord& c = *colliders.AtSlot(slot);
        if (c.object && c.object->getBroadphaseHandle()) {
            c.object->setWorldTransform(ColliderTransform(c));
            world.updateSingleAabb(c.object.get());
        }
    }
}

// Expects the new pose in b.desc already.
void PhysicsWorld::Impl::PlaceBody(BodyRecord& b, bool teleport) {
    const btTransform t = MakeTransform(b.desc.position, b.desc.rotation);
    b.written = t;
    b.rigid->setWorldTransform(t);
    // Bullet derives a kinematic body's velocity from the gap between its interpolation transform
    // and its world transform. A teleport closes the gap so that nothing is pushed; otherwise it
    // stays, and the next step turns it into motion.
    if (teleport) {
        b.rigid->setInterpolationWorldTransform(t);
        b.settled = b.previous = {b.desc.position, b.desc.rotation};
    }
    // While b.moved is set, further moves of a static body skip the costly rebuild.
    if (b.desc.type == BodyType::Static && !b.moved) {
        b.moved = true;
        RebuildBody(b);
    }
    if (b.rigid->getBroadphaseHandle()) world.updateSingleAabb(b.rigid.get());
    FollowBody(b);
}

// Slots start at 1, as 0 is none. Rebuilding a body also renews its colliders, so the second loop
// takes just those without a body.
void PhysicsWorld::Impl::RefilterAll() {
    for (uint32_t i = 1; i < bodies.SlotCount(); ++i) {
        if (BodyRecord* b = bodies.AtSlot(i)) RebuildBody(*b);
    }
    for (uint32_t i = 1; i < colliders.SlotCount(); ++i) {
        ColliderRecord* c = colliders.AtSlot(i);
        if (c && c->body == 0) SyncOwnObject(*c);
    }
}

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr needs the complete Impl to delete it.
PhysicsWorld::~PhysicsWorld() = default;

// ---- layers and gravity

bool PhysicsWorld::LayersMeet(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (_impl->layerRows[a] >> b) & 1u;
}

void PhysicsWorld::SetLayersMeet(int a, int b, bool meet) {
    CheckLayer(a);
    CheckLayer(b);
    // Spares the rebuild of every object when nothing changes.
    if (LayersMeet(a, b) == meet) return;
    if (meet) {
        // Both rows are written to keep the table symmetric: for layers 3 and 5, bit 5 of row 3
        // and bit 3 of row 5.
        _impl->layerRows[a] |= 1u << b;
        _impl->layerRows[b] |= 1u << a;
    } else {
        _impl->layerRows[a] &= ~(1u << b);
        _impl->layerRows[b] &= ~(1u << a);
    }
    // Bullet keeps the pairs it has already accepted, so the new table counts for them only after
    // objects are added again.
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
    // Bodies opt out of the world's gravity in RebuildBody, so each dynamic body that uses it must
    // be given the new value directly.
    for (uint32_t i = 1; i < _impl->bodies.SlotCount(); ++i) {
        BodyRecord* b = _impl->bodies.AtSlot(i);
        if (b && b->desc.type == BodyType::Dynamic && b->desc.useGravity) b->rigid->setGravity(ToBt(gravity));
    }
    return true;
}

}  // namespace engine
