/*
 * Adds one signed step to the piece's current local position, so a second call would shift it
 * again.
 */
#include "toolkit/track/generic_straight_runner_offset_effect.h"

DESCRIBE(GenericStraightRunnerOffsetEffect, engine::Component) { FIELDS(_transform, _offset); }

void GenericStraightRunnerOffsetEffect::Setup(float x, int /*laneIndex*/, int /*laneCount*/) {
    const engine::Vector3 step = _offset * _transform->Right();
    _transform->SetLocalPosition(_transform->LocalPosition() + (x < 0.0f ? -step : step));
}
