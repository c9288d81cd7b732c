/*
 * Creates, moves, reshapes and destroys colliders, keeping Bullet in line with each
 * ColliderRecord. A collider on a body is brought in line through that body, usually by
 * RebuildBody; one without a body has its own Bullet object, kept by SyncOwnObject. The slot in
 * c.body decides which path is taken, and also how desc's pose is read: as an offset from the
 * body, or as a world pose.
 */
#include <fmt/format.h>

#include "engine/physics/physics_world.h"
#include "engine/physics/physics_world_impl.h"

namespace engine {

namespace {

// Returns empty text for a usable shape, otherwise the words for the refusal.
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
            // Indices come in threes: 6 make two triangles, while 7 leave a remainder of 1 and are
            // refused.
            if (!s.mesh || s.mesh->indices.empty() || s.mesh->indices.size() % 3 != 0) {
                return "a mesh without whole triangles";
            }
            for (Vector3 v : s.mesh->vertices) {
                if (!Finite(v)) return "a mesh with a non-finite vertex";
            }
            for (uint32_t i : s.mesh->indices) {
                // With 4 vertices the highest index allowed is 3; a larger one would read past the
                // array.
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
    // AtSlot finds nothing for slot 0, the mark of a collider without a body.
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
    // The pairs table knows colliders by serial, and DestroyCollider relies on that to find their
    // entries.
    c.serial = _impl->nextSerial++;
    c.body = body.index;
    const ColliderId id = _impl->colliders.Add(std::move(record));
    // The slot is known only after Add, and must be set before the body's list takes it.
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
    // A broadphase handle exists only while the object is in the world, so this skips objects that
    // were never added or were already taken out.
    if (c.object && c.object->getBroadphaseHandle()) _impl->world.removeCollisionObject(c.object.get());
    const uint32_t serial = c.serial;
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        // Leaves the list before the rebuild, so the body's new shape is made without it.
        std::erase(b->colliders, c.slot);
        c.desc.enabled = false;
        _impl->RebuildBody(*b);
    }
    // Drops the pairs with this collider on either side, so no entry names one that is gone.
    std::erase_if(_impl->pairs, [serial](const auto& pair) {
        return pair.first.low == serial || pair.first.high == serial;
    });
    _impl->colliders.Release(id);
}

bool PhysicsWorld::IsAlive(ColliderId collider) const { return _impl->colliders.IsAlive(collider); }
uint64_t PhysicsWorld::UserId(ColliderId collider) const { return _impl->Collider(collider).desc.userId; }
BodyId PhysicsWorld::Body(ColliderId collider) const {
    return _impl->BodyIdAt(_impl->Collider(collider).body);
}

// Leaving a body turns the pose into a world pose. Joining one does not convert it back: the
// stored numbers then count as an offset from the new body, so a caller who wants another
// placement follows up with SetColliderPose.
void PhysicsWorld::SetBody(ColliderId id, BodyId body) {
    ColliderRecord& c = _impl->Collider(id);
    BodyRecord* to = body ? &_impl->Body(body) : nullptr;
    if (c.body == body.index) return;
    if (BodyRecord* from = _impl->bodies.AtSlot(c.body)) {
        // Taken while the collider is still attached, since its world pose depends on the body.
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

bool PhysicsWorld::SetColliderPose(ColliderId id, Vector3 position, Quaternion rotation) {
    ColliderRecord& c = _impl->Collider(id);
    if (!Finite(position)) return Refuse(_impl->NameFor(c), "a non-finite collider position", Show(position));
    if (!Usable(rotation)) return Refuse(_impl->NameFor(c), "an unusable collider rotation", Show(rotation));
    c.desc.position = position;
    c.desc.rotation = rotation;
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        // Moving a trigger leaves the body's solid shape alone, so following the body is enough; a
        // solid collider is part of that shape and needs the rebuild.
        if (c.desc.trigger) {
            _impl->FollowBody(*b);
        } else {
            _impl->RebuildBody(*b);
        }
    } else if (!c.moved) {
        // The first move of a free collider marks it as movable and syncs it in full. Later moves
        // take the cheaper branch below.
        c.moved = true;
        _impl->SyncOwnObject(c);
    } else if (c.object && c.object->getBroadphaseHandle()) {
        c.object->setWorldTransform(_impl->ColliderTransform(c));
        // Setting the transform leaves the broadphase box where it was; until refreshed, Bullet
        // would look for the collider at its old place.
        _impl->world.updateSingleAabb(c.object.get());
    }
    return true;
}

bool PhysicsWorld::SetShape(ColliderId id, const ColliderShape& shape) {
    ColliderRecord& c = _impl->Collider(id);
    // Checked before anything is taken apart, so a refused shape leaves the old one working.
    if (const std::string problem = ShapeProblem(shape); !problem.empty()) {
        return Refuse(_impl->NameFor(c), problem, "collider");
    }
    // Nothing may hold the old shape when it goes.
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body)) {
        // The body leaves the world while its shape is emptied; the Resync at the end builds it
        // anew.
        if (b->rigid->getBroadphaseHandle()) _impl->world.removeRigidBody(b->rigid.get());
        while (b->compound->getNumChildShapes() > 0) b->compound->removeChildShapeByIndex(0);
        // Points the body back at its own compound, in case it was using another shape directly.
        b->rigid->setCollisionShape(b->compound.get());
    }
    if (c.object && c.object->getBroadphaseHandle()) _impl->world.removeCollisionObject(c.object.get());
    if (c.object) c.object->setCollisionShape(nullptr);
    c.desc.shape = shape;
    // The shape goes before the triangles, because a Bullet mesh shape points into its triangle
    // data.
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
    // An unchanged value stops here, as the resync could rebuild a whole body for nothing.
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
    // A Bullet body has one friction and one restitution for all its children, so it takes those
    // of the first. Values set on a later child stay in that collider's record and object.
    if (BodyRecord* b = _impl->bodies.AtSlot(c.body); b && !b->children.empty() && b->children[0] == c.slot) {
        b->rigid->setFriction(friction);
        b->rigid->setRestitution(bounce);
    }
}

}  // namespace engine
