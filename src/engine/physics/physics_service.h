// The world's physics: steps at the fixed rate and keeps bodies and transforms in step, both ways.
#pragma once

#include <vector>

#include "engine/object/world_service.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class Rigidbody;
class WorldBase;
class GameObject;

// The user id that the scene's bodies and colliders carry: their component's object id.
uint64_t PhysicsUserId(const Object& object);
// What a subtree became in another physics world: its bodies and colliders, to release together.
struct PhysicsReplica {
    BodyId root;  // the body on the subtree's root object, if any
    std::vector<BodyId> bodies;
    std::vector<ColliderId> colliders;
};

// The live collider that a query hit or an event names by its user id, or null.
Collider* ColliderOfUserId(uint64_t userId);

class PhysicsService final : public WorldService {
public:
    explicit PhysicsService(WorldBase& world);
    ~PhysicsService() override;

    // The current world's.
    static PhysicsService& Current();
    PhysicsWorld& Physics() { return _physics; }
    // The live collider that a query's hit or an event names by its user id; null once it is gone.
    Collider* ColliderOf(uint64_t userId) const;

    // While off, the fixed steps still call PhysicsTick but leave the world to Simulate.
    bool AutoStep() const { return _autoStep; }
    void SetAutoStep(bool on) { _autoStep = on; }
    // One step by hand: transforms written by code reach their bodies, the world steps, bodies write their
    // transforms back and the step's events are delivered. Also from inside a PhysicsTick.
    void Simulate(float step);

    // Builds the colliders and bodies of root's subtree, active or not, into another world at their current
    // world poses: each collider on its nearest rigidbody within the subtree, else static. Nothing there is
    // tied to the scene: the replica moves only when the other world steps.
    static PhysicsReplica Replicate(const GameObject& root, PhysicsWorld& into);
    static void Release(PhysicsReplica& replica, PhysicsWorld& from);

    // Transforms written by code since the last step move their bodies and colliders (a teleport); the
    // step runs; dynamic bodies write their transforms; events go to the components of both sides.
    void PhysicsStep(float step) override;
    // Interpolating bodies' transforms are placed between the last two steps.
    void LateFrame() override;
    void Released(Object& object) override;

private:
    friend class Collider;
    friend class Rigidbody;

    void Track(Collider& collider);
    void Track(Rigidbody& body);
    void Untrack(const Object& object);
    // Every collider whose nearest rigidbody is now another one moves onto it.
    void Rehome();
    void Deliver(const CollisionEvent& event);

    WorldBase& _world;
    PhysicsWorld _physics;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    bool _autoStep = true;
};

}  // namespace engine
