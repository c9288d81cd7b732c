/*
 * Maps an index to a slot on concentric rings by using up whole rings until the remainder fits in
 * one. Since ring k has k times as many slots and k times the radius, neighbours on circular rings
 * stay equally far apart along the arc.
 */
#include "toolkit/placement/circle_position_controller.h"

#include <cmath>
#include <numbers>

#include "engine/math/random.h"
#include "engine/object/transform.h"
#include "engine/object/world.h"

DESCRIBE(CirclePositionController, engine::Component) {
    FIELDS(_addTransformPosition, _countPerRadius, _radiusIncrease, _useRadius2, _radiusIncrease2, _axis1,
           _axis2, _randomOffsetAxis, _randomOffsetAxisRange);
    OPERATIONS(GetPositionForIndex);
}

engine::Vector3 CirclePositionController::GetPositionForIndex(int index) {
    const engine::Vector3 centre = _addTransformPosition ? GetTransform().Position() : engine::Vector3{0.0f};
    // A count of zero would keep the loop below from ever ending. The centre returned here gets no
    // jitter.
    if (index <= 0 || _countPerRadius <= 0) return centre;
    int ring = 1;
    int slot = index - 1;
    // With 6 per radius, index 9 starts at slot 8; ring 1 takes 6, leaving slot 2 of the 12 on
    // ring 2, at 60 degrees.
    while (slot >= ring * _countPerRadius) {
        slot -= ring * _countPerRadius;
        ++ring;
    }
    const float angle = static_cast<float>(slot) * 2.0f * std::numbers::pi_v<float> /
                        static_cast<float>(ring * _countPerRadius);
    const float k = static_cast<float>(ring);
    // A separate spacing for the second axis turns the rings into ellipses.
    const float radius2 = _useRadius2 ? _radiusIncrease2 : _radiusIncrease;
    const float jitter =
        engine::World::Current().GetRandom().Range(_randomOffsetAxisRange.x, _randomOffsetAxisRange.y);
    return centre + _axis1 * std::cos(angle) * k * _radiusIncrease + _axis2 * std::sin(angle) * k * radius2 +
           _randomOffsetAxis * jitter;
}
