// The world's physics: steps at the fixed rate and keeps bodies and transforms in step, both ways.
#pragma once

#include <vector>

#include "engine/object/world_service.h"
#include "engine/physics/physics_world.h"

namespace engine {

class Collider;
class Rigidbody;
class World;

// The user id that the scene's bodies and colliders carry: their component's object id.
uint64_t PhysicsUserId(const Object& object);
// The live collider that a query hit or an event names by its user id, or null.
Collider* ColliderOfUserId(uint64_t userId);

class PhysicsService final : public WorldService {
public:
    explicit PhysicsService(World& world);
    ~PhysicsService() override;

    // The current world's.
    static PhysicsService& Current();
    PhysicsWorld& Physics() { return _physics; }
    // The live collider that a query's hit or an event names by its user id; null once it is gone.
    Collider* ColliderOf(uint64_t userId) const;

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

    World& _world;
    PhysicsWorld _physics;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
};

}  // namespace engine
