#include "interface/developer/debug_test_collider_bounds.h"

#include "engine/object/transform.h"

engine::Bounds DebugTestColliderBounds::TransformBounds(const engine::Transform& transform,
                                                        const engine::Bounds& localBounds) {
    const engine::Vector3 e = localBounds.extents;
    const engine::Vector3 x = transform.TransformVector({e.x, 0.0f, 0.0f});
    const engine::Vector3 y = transform.TransformVector({0.0f, e.y, 0.0f});
    const engine::Vector3 z = transform.TransformVector({0.0f, 0.0f, e.z});
    engine::Bounds bounds;
    bounds.center = localBounds.center;
    bounds.extents = glm::abs(x) + glm::abs(y) + glm::abs(z);
    return bounds;
}
