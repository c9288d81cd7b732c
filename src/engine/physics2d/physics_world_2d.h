// The world's 2D bodies, stepped with the fixed step.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"
#include "engine/object/world_service.h"

class b2World;

namespace engine {

class Rigidbody2D;
class Collider2D;

class PhysicsWorld2D : public WorldService {
public:
    explicit PhysicsWorld2D(World& world);
    ~PhysicsWorld2D() override;

    // The current world's; null only while no world exists.
    static PhysicsWorld2D* Current();

    Vector2 Gravity() const;
    void SetGravity(const Vector2& gravity);
    // Advances the bodies by `step` seconds: the world calls it at each fixed step; tests may too.
    void PhysicsStep(float step) override;

    b2World& Box2D() { return *_world; }
    void Add(Rigidbody2D& body) { _bodies.push_back(&body); }
    void Remove(Rigidbody2D& body) { std::erase(_bodies, &body); }
    void Add(Collider2D& collider) { _colliders.push_back(&collider); }
    void Remove(Collider2D& collider) { std::erase(_colliders, &collider); }
    const std::vector<Collider2D*>& Colliders() const { return _colliders; }

private:
    std::unique_ptr<b2World> _world;
    std::vector<Rigidbody2D*> _bodies;
    std::vector<Collider2D*> _colliders;
};

}  // namespace engine
