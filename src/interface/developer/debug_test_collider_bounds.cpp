/*
 * Takes a collider's world box, runs it through this object's own transform and keeps both boxes
 * for the overlay to draw side by side, the raw one green and the transformed one orange.
 * Recalculate fills the pair and DrawOverlay only reads it, so the drawing shows the last
 * recalculation and does not follow the collider.
 */
#include "interface/developer/debug_test_collider_bounds.h"

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/transform.h"

DESCRIBE(DebugTestColliderBounds, engine::Component) {
    FIELDS(_collider, _rawBounds, _transformedBounds);
    OPERATIONS(Recalculate);
}

engine::Bounds DebugTestColliderBounds::TransformBounds(const engine::Transform& transform,
                                                        const engine::Bounds& localBounds) {
    const engine::Vector3 e = localBounds.extents;
    const engine::Vector3 x = transform.TransformVector({e.x, 0.0f, 0.0f});
    const engine::Vector3 y = transform.TransformVector({0.0f, e.y, 0.0f});
    const engine::Vector3 z = transform.TransformVector({0.0f, 0.0f, e.z});
    engine::Bounds bounds;
    bounds.center = localBounds.center;
    // Absolute values keep turned axes from cancelling out: extents (1, 2, 3) under an unscaled
    // quarter turn about y become (3, 2, 1).
    bounds.extents = glm::abs(x) + glm::abs(y) + glm::abs(z);
    return bounds;
}

void DebugTestColliderBounds::AuthoringReset() {
    _collider = GetGameObject().GetComponentInChildren<engine::Collider>(true);
}

void DebugTestColliderBounds::Recalculate() {
    // Without a collider both boxes keep their former values.
    if (!_collider) return;
    _rawBounds = _collider->WorldBounds();
    _transformedBounds = TransformBounds(GetTransform(), _rawBounds);
}

void DebugTestColliderBounds::DrawOverlay(engine::Overlay& overlay) {
    overlay.DrawWireCube(_rawBounds.center, _rawBounds.extents * 2.0f, {0.0f, 1.0f, 0.0f, 1.0f});
    overlay.DrawWireCube(_transformedBounds.center, _transformedBounds.extents * 2.0f,
                         {1.0f, 0.5f, 0.0f, 1.0f});
}
