// A blast's push on one body: away from the centre, fading linearly to nothing at the radius.
#pragma once

#include "engine/math/vector.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Rigidbody;

// The push runs from a centre lowered by `upwardsModifier` (so bodies lift) to the body's position, with
// size force x (1 - distance / radius) measured from the true centre. A body outside the radius, or a
// radius of 0 or less, gets nothing; a body at the centre is pushed straight up.
void AddExplosionForce(Rigidbody& body, float force, Vector3 center, float radius,
                       float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

}  // namespace engine
