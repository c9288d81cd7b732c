/*
 * Hands out world positions by index behind one interface, so a caller can swap a random ball for
 * ordered rings. The ball draws afresh on each call; the rings compute a fixed slot and then add
 * random jitter. Neither keeps state between calls, so indices may be asked for in any order and
 * repeated, though a repeated index can give a different point.
 */
#include "toolkit/placement/position_controllers.h"

#include <cmath>

#include "core/utilities/vector_utility_qel.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(PositionController, engine::Component) {}

DESCRIBE(SpherePositionController, PositionController) { FIELDS(_transform, _radius); }

DESCRIBE(CirclePositionController, PositionController) {
    FIELDS(_transform, _countPerRadius, _axis1, _axis2, _randomOffsetAxis, _randomOffsetAxisRange,
           _radiusIncrease, _radiusIncrease2, _useRadius2, _addTransformPosition, _canDrawGizmos, _debugCount,
           _gizmoBoxSize);
}

void SpherePositionController::AuthoringReset() { _transform = &GetTransform(); }

void SpherePositionController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!_transform) return;
    overlay.DrawWireSphere(_transform->Position(), _radius, overlay.CurrentColor());
}

Vector3 SpherePositionController::GetPositionForIndex(int /*index*/) {
    // With the default radius of 0 the result is the transform's position itself.
    return _transform->Position() + _radius * engine::World::Current().GetRandom().InsideUnitSphere();
}

void CirclePositionController::AuthoringReset() { _transform = &GetTransform(); }

void CirclePositionController::DrawOverlaySelected(engine::Overlay& overlay) {
    // The transform is needed only when its position is added; otherwise the rings are drawn
    // around the world origin.
    if (!_canDrawGizmos || (_addTransformPosition && !_transform)) return;
    for (int i = 0; i < _debugCount; ++i)
        overlay.DrawWireCube(GetPositionForIndex(i), _gizmoBoxSize, overlay.CurrentColor());
}

Vector3 CirclePositionController::GetPositionForIndex(int index) {
    const Vector3 centre = _addTransformPosition ? _transform->Position() : Vector3(0.0f);
    // Returns before the jitter is added, so the centre slot stays exact.
    if (index == 0 || _countPerRadius <= 0) return centre;
    int i = index - 1;
    int ring = 1;
    int count = _countPerRadius;
    // Keeps count equal to ring times _countPerRadius. With 6 per radius, index 20 starts at i =
    // 19; ring 1 takes 6 and ring 2 takes 12, leaving i = 1 on ring 3 of 18 slots, at 20 degrees.
    while (i >= count) {
        ++ring;
        i -= count;
        count += _countPerRadius;
    }
    const float angle = static_cast<float>(i) * 2.0f * engine::kPi / static_cast<float>(count);
    const float r = static_cast<float>(ring);
    // Affects only _axis2; with a different spacing there the rings become ellipses.
    const float spacing2 = _useRadius2 ? _radiusIncrease2 : _radiusIncrease;
    return centre + _axis1 * (std::cos(angle) * r * _radiusIncrease) +
           _axis2 * (std::sin(angle) * r * spacing2) +
           _randomOffsetAxis * VectorUtilityQel::Random(_randomOffsetAxisRange);
}
