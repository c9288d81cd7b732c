/*
 * Keeps scene components and the physics world in agreement. Simulate pushes transforms changed by
 * code into bodies, syncs colliders, steps the world, writes moved bodies back to their transforms
 * and then delivers the step's events to components. Each body remembers its transform's change
 * count, which tells the service's own writes from those of other code. Events find their
 * colliders again through user ids made from object ids, and Replicate copies a subtree into a
 * separate physics world.
 */
#include "engine/physics/physics_service.h"

#include <unordered_map>

#include "engine/content/content.h"

#include <stdexcept>

#include "engine/object/world_base.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigidbody.h"

namespace engine {

REGISTER_WORLD_SERVICE(PhysicsService);

namespace {

// Index in the high half, generation in the low half: index 3 and generation 2 give 12884901890.
// ColliderOf and ColliderOfUserId split it the same way.
uint64_t Pack(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }

}  // namespace

PhysicsService::PhysicsService(WorldBase& world) : _world(world) {
    // The project decides which layers meet.
    const ProjectSettings& project = world.GetContent().Project();
    // Each pair is visited once with b no lower than a, so the setting is read from bit b of row
    // a; bits below the diagonal have no effect.
    for (int a = 0; a < 32; ++a) {
        for (int b = a; b < 32; ++b) _physics.SetLayersMeet(a, b, (project.collisionMatrix[a] >> b) & 1u);
    }
}
PhysicsService::~PhysicsService() = default;

PhysicsService& PhysicsService::Current() {
    PhysicsService* service = WorldBase::Current().Service<PhysicsService>();
    if (!service) throw std::logic_error("the world has no physics");
    return *service;
}

void PhysicsService::Track(Collider& collider) {
    if (std::find(_colliders.begin(), _colliders.end(), &collider) == _colliders.end()) {
        _colliders.push_back(&collider);
    }
}

void PhysicsService::Track(Rigidbody& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end()) _bodies.push_back(&body);
}

// Called with a collider or a body. Colliders that point to the object lose that pointer too, or
// they would be left holding a destroyed body.
void PhysicsService::Untrack(const Object& object) {
    std::erase(_colliders, &object);
    std::erase(_bodies, &object);
    for (Collider* collider : _colliders) {
        if (collider->_body == &object) collider->_body = nullptr;
    }
}

void PhysicsService::Released(Object& object) { Untrack(object); }

void PhysicsService::Rehome() {
    // Loops over a copy, so a change to the tracked list during Sync cannot upset the iteration.
    for (Collider* collider : std::vector<Collider*>(_colliders)) {
        if (!collider->IsDestroying() && collider->_collider) collider->Sync(true);
    }
}

void PhysicsService::PhysicsStep(float step) {
    if (_autoStep) Simulate(step);
}

void PhysicsService::Simulate(float step) {
    for (Rigidbody* body : _bodies) {
        Transform& transform = body->GetTransform();
        // An unchanged count means that nobody has written the transform since the service last
        // did, so the body keeps its simulated pose and is not teleported.
        if (!body->_body || transform.ChangeCount() == body->_seenChanges) continue;
        _physics.SetPosition(body->_body, transform.Position());
        _physics.SetRotation(body->_body, transform.Rotation());
        body->_seenChanges = transform.ChangeCount();
    }
    for (Collider* collider : _colliders) {
        // Runs after the bodies have taken their new poses and before the step, so the step sees
        // colliders where the scene has them.
        if (collider->_collider && !collider->IsDestroying()) collider->Sync(false);
    }
    _physics.Step(step);
    for (Rigidbody* body : _bodies) {
        if (!body->_body) continue;
        const BodyType type = _physics.Type(body->_body);
        if (type == BodyType::Static) continue;
        Transform& transform = body->GetTransform();
        const Vector3 position = _physics.Position(body->_body);
        const Quaternion rotation = _physics.Rotation(body->_body);
        // A kinematic body moves only when code moves it: its transform is written only then, so one under a
        // moving parent does not drift.
        if (type == BodyType::Kinematic && transform.Position() == position &&
            transform.Rotation() == rotation)
            continue;
        transform.SetPositionAndRotation(position, rotation);
        // Noting the count after the service's own write keeps the next Simulate from taking it
        // for a move made by code.
        body->_seenChanges = transform.ChangeCount();
    }
    // Delivered after the loop above, so handlers find the bodies' transforms already written.
    for (const CollisionEvent& event : _physics.Events()) Deliver(event);
}

// Changes what is shown, not what is simulated: the blended pose goes to the transform, and noting
// the count keeps it from being pushed back into the body.
void PhysicsService::LateFrame() {
    const float alpha = _world.GetClock().PhysicsAlpha();
    for (Rigidbody* body : _bodies) {
        if (!body->_body || !body->_interpolate || _physics.Type(body->_body) != BodyType::Dynamic) continue;
        const Pose pose = _physics.InterpolatedPose(body->_body, alpha);
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(pose.position, pose.rotation);
        body->_seenChanges = transform.ChangeCount();
    }
}

Collider* PhysicsService::ColliderOf(uint64_t userId) const {
    Object* object =
        _world.Objects().Find({static_cast<uint32_t>(userId >> 32), static_cast<uint32_t>(userId)});
    auto* collider = dynamic_cast<Collider*>(object);
    return collider && !collider->IsDestroying() ? collider : nullptr;
}

// Handles one side of a contact: self's components hear about other. The physics world emits a
// second event with the sides swapped. If either collider is gone, nothing is delivered.
void PhysicsService::Deliver(const CollisionEvent& event) {
    auto find = [this](uint64_t userId) { return ColliderOf(userId); };
    Collider* self = find(event.selfUserId);
    Collider* other = find(event.otherUserId);
    if (!self || !other) return;
    Contact contact{self,        other, other->AttachedRigidbody(), event.normal, event.relativeVelocity,
                    event.points};
    auto hear = [&](GameObject& object) {
        // A handler may add or remove components, so the loop runs over a copy and checks each
        // component's state just before its call.
        for (Component* component :
             std::vector<Component*>(object.Components().begin(), object.Components().end())) {
            if (component->IsDestroying() || !component->IsActiveAndEnabled()) continue;
            _world.Guard(component, [&] {
                switch (event.phase) {
                    case CollisionPhase::Enter:
                        event.trigger ? component->TriggerEntered(*other)
                                      : component->ContactEntered(contact);
                        break;
                    case CollisionPhase::Stay:
                        event.trigger ? component->TriggerStayed(*other) : component->ContactStayed(contact);
                        break;
                    case CollisionPhase::Exit:
                        event.trigger ? component->TriggerExited(*other) : component->ContactExited(contact);
                        break;
                }
            });
        }
    };
    hear(self->GetGameObject());
    // The body's object hears what its child colliders meet.
    if (Rigidbody* body = self->AttachedRigidbody();
        body && &body->GetGameObject() != &self->GetGameObject()) {
        hear(body->GetGameObject());
    }
}

uint64_t PhysicsUserId(const Object& object) { return Pack(object.Id()); }

// Bodies come first because each collider looks up its new owner in made.
PhysicsReplica PhysicsService::Replicate(const GameObject& root, PhysicsWorld& into) {
    PhysicsReplica replica;
    std::unordered_map<const Rigidbody*, BodyId> made;
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>(true)) {
        BodyDesc desc = body->Desc();
        // A user id of 0 keeps the copy from leading back to the scene's component.
        desc.userId = 0;
        const BodyId id = into.CreateBody(desc);
        // A refused body stays out of the map, so its colliders become static.
        if (!id) continue;
        made[body] = id;
        replica.bodies.push_back(id);
        if (&body->GetGameObject() == &root) replica.root = id;
    }
    for (Collider* collider : root.GetComponentsInChildren<Collider>(true)) {
        const Transform& transform = collider->GetTransform();
        const Rigidbody* body = collider->GetGameObject().GetComponentInParent<Rigidbody>(true);
        // The parent search can climb above root. A body found there is not in made, so the
        // collider is placed in world space without an owner.
        const auto owner = body ? made.find(body) : made.end();
        const Vector3 scale = transform.LossyScale();
        const Quaternion rotation = transform.Rotation();
        // The centre is scaled, turned and then moved: at position (10,0,0), scale 2 and no
        // rotation, a centre of (1,0,0) lands at (12,0,0).
        const Vector3 world = transform.Position() + rotation * (collider->_center * scale);
        ColliderDesc desc;
        desc.name = collider->GetGameObject().Path();
        // Mirrored scales are negative, and a shape needs positive sizes; the centre above keeps
        // the sign.
        desc.shape = collider->Shape(glm::abs(scale));
        if (desc.shape.kind == ShapeKind::Mesh && !desc.shape.mesh) continue;
        desc.layer = collider->GetGameObject().Layer();
        desc.trigger = collider->_isTrigger;
        desc.friction = collider->_friction;
        desc.bounce = collider->_bounce;
        BodyId on;
        if (owner != made.end()) {
            const Quaternion inverse = glm::inverse(glm::normalize(owner->first->GetTransform().Rotation()));
            // Brings the world pose into the body's space using rotation and position alone, as
            // scale is already in the shape and centre.
            desc.position = inverse * (world - owner->first->GetTransform().Position());
            desc.rotation = inverse * rotation;
            on = owner->second;
        } else {
            desc.position = world;
            desc.rotation = rotation;
        }
        if (const ColliderId id = into.CreateCollider(desc, on)) replica.colliders.push_back(id);
    }
    return replica;
}

// Colliders go before the bodies that carry them. The replica is then emptied, so releasing it
// again does nothing.
void PhysicsService::Release(PhysicsReplica& replica, PhysicsWorld& from) {
    for (ColliderId collider : replica.colliders) from.DestroyCollider(collider);
    for (BodyId body : replica.bodies) from.DestroyBody(body);
    replica = {};
}

// Does what ColliderOf does but looks the object up through FindObject, so it needs no service.
Collider* ColliderOfUserId(uint64_t userId) {
    auto* collider = dynamic_cast<Collider*>(
        FindObject({static_cast<uint32_t>(userId >> 32), static_cast<uint32_t>(userId)}));
    return collider && !collider->IsDestroying() ? collider : nullptr;
}

}  // namespace engine
