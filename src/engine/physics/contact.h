// What a component hears when one of its object's colliders touches another.
#pragma once

#include <span>

#include "engine/math/vector.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class Rigidbody;

// Valid only during the callback that receives it.
struct Contact {
    Collider* collider = nullptr;  // this object's side
    Collider* other = nullptr;
    Rigidbody* otherRigidbody = nullptr;   // null when the other is static
    Vector3 normal{0.0f};                  // from the other towards this side; zero on exit
    Vector3 relativeVelocity{0.0f};        // this side's body minus the other's, before the step
    std::span<const ContactPoint> points;  // empty on exit
};

}  // namespace engine
