#include "engine/physics2d/physics_world_2d.h"

#include <box2d/box2d.h>

#include "engine/object/world.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"

namespace engine {

REGISTER_WORLD_SERVICE(PhysicsWorld2D);

PhysicsWorld2D::PhysicsWorld2D(World& /*world*/) : _world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}
PhysicsWorld2D::~PhysicsWorld2D() = default;

PhysicsWorld2D* PhysicsWorld2D::Current() {
    World* world = World::CurrentOrNull();
    return world ? world->Service<PhysicsWorld2D>() : nullptr;
}

Vector2 PhysicsWorld2D::Gravity() const {
    const b2Vec2 g = _world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld2D::SetGravity(const Vector2& gravity) { _world->SetGravity(b2Vec2(gravity.x, gravity.y)); }

void PhysicsWorld2D::PhysicsStep(float step) {
    if (_bodies.empty() && _colliders.empty()) return;
    for (Collider2D* collider : std::vector(_colliders)) collider->BeforeStep();
    for (Rigidbody2D* body : std::vector(_bodies)) body->BeforeStep(step);
    _world->Step(step, 8, 3);
    for (Rigidbody2D* body : std::vector(_bodies)) body->AfterStep();
}

}  // namespace engine
