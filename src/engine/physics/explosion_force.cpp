/*
 * Scales a force by distance and hands it to the body's AddForce, in the caller's mode.
 */
#include "engine/physics/explosion_force.h"

#include "engine/physics/rigidbody.h"

namespace engine {

void AddExplosionForce(Rigidbody& body, float force, Vector3 center, float radius, float upwardsModifier,
                       ForceMode mode) {
    if (radius <= 0.0f) return;
    const Vector3 position = body.Position();
    const float distance = glm::length(position - center);
    if (distance > radius) return;
    // With a modifier of 2, a body 3 to the side gets direction (3, 2, 0) before normalising.
    Vector3 direction = position - (center - Vector3(0.0f, upwardsModifier, 0.0f));
    const float length = glm::length(direction);
    direction = length > 1e-6f ? direction / length : Vector3(0.0f, 1.0f, 0.0f);
    body.AddForce(direction * (force * (1.0f - distance / radius)), mode);
}

}  // namespace engine
