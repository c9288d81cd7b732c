// What a component hears when one of its object's 2D colliders touches another.
#pragma once

#include <span>

#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// Valid only during the callback that receives it.
struct Contact2D {
    Collider2D* collider = nullptr;  // this object's side
    Collider2D* other = nullptr;
    Rigidbody2D* otherRigidbody = nullptr;  // null when the other stands still without a body
    Vector2 normal{0.0f};                   // from the other towards this side, unit length; zero on exit
    Vector2 relativeVelocity{0.0f};         // this side's body minus the other's, before the step
    std::span<const Vector2> points;        // world points; empty on exit
};

// A component that also derives from this hears the 2D contacts and triggers of its object's colliders,
// and of the colliders below it that move with its object's body, after each 2D step: both sides of each
// pair, pair by pair in the order the colliders were made.
class ContactListener2D {
protected:
    ~ContactListener2D() = default;

private:
    friend class PhysicsWorld2D;
    virtual void TriggerEntered2D(Collider2D& /*other*/) {}
    virtual void TriggerStayed2D(Collider2D& /*other*/) {}  // each step while they overlap
    virtual void TriggerExited2D(Collider2D& /*other*/) {}
    virtual void ContactEntered2D(const Contact2D& /*contact*/) {}
    virtual void ContactStayed2D(const Contact2D& /*contact*/) {}  // each step while they touch
    virtual void ContactExited2D(const Contact2D& /*contact*/) {}
};

}  // namespace engine
