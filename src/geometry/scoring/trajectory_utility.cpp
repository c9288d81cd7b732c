/*
 * Steps a sphere through the physics world without moving any object, recording one position per
 * time step. Each step adds gravity, tests for an overlap at the new position and, on a collider
 * with the given tag, replaces the step with a reflected and scaled one.
 */
#include "geometry/scoring/trajectory_utility.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"

using engine::Vector3;

namespace {
// The bounce is found by a short fixed sweep from the previous position.
constexpr float kBounceCastRadius = 0.5f;
constexpr float kBounceCastLength = 1.0f;
}  // namespace

DESCRIBE(TrajectoryUtility, engine::Component) {}

std::vector<Vector3> TrajectoryUtility::GetTrajectoryPath(const Vector3& startPosition,
                                                          const Vector3& direction, float sphereRadius,
                                                          float speed, float bounceFactor, float deltaTime,
                                                          int numberOfTimeSteps,
                                                          const std::string& objectToBounceOfTag,
                                                          int layerMask) {
    std::vector<Vector3> path;
    // Returning here also keeps a negative count from turning into a huge size in reserve.
    if (numberOfTimeSteps <= 0) return path;
    const engine::PhysicsWorld& physics = engine::PhysicsService::Current().Physics();
    engine::QueryFilter filter;
    filter.layers.bits = static_cast<uint32_t>(layerMask);
    // A displacement per time step, not a velocity. The direction is not normalized, so its length
    // scales the speed.
    Vector3 step = direction * speed * deltaTime;
    const Vector3 fall = physics.Gravity() * deltaTime * deltaTime;
    Vector3 p = startPosition;
    path.reserve(static_cast<size_t>(numberOfTimeSteps));
    for (int i = 0; i < numberOfTimeSteps; ++i) {
        // Gravity is added before moving: with a fall of 0.1 per step, three steps drop 0.1 + 0.2
        // + 0.3 = 0.6.
        step += fall;
        Vector3 q = p + step;
        const auto overlap = physics.OverlapSphereFirst(q, sphereRadius, filter);
        const engine::Collider* collider =
            overlap ? engine::ColliderOfUserId(physics.UserId(*overlap)) : nullptr;
        if (collider && collider->GetGameObject().CompareTag(objectToBounceOfTag)) {
            const Vector3 m = q - p;
            // A sweep that misses the collider the overlap found gives no surface to bounce off: fly on.
            if (const auto hit = physics.SphereCast(p, kBounceCastRadius, engine::Normalize(m),
                                                    kBounceCastLength, filter)) {
                // A step of (1, -1, 0) on an upward normal with factor 0.5 becomes (0.5, 0.5, 0)
                // plus one fall.
                step =
                    engine::Normalize(engine::Reflect(m, hit->normal)) * engine::Magnitude(m) * bounceFactor +
                    fall;
                // The path goes on from the contact point, dropping the overlapping position.
                q = hit->point + step;
            }
        }
        path.push_back(q);
        p = q;
    }
    return path;
}
