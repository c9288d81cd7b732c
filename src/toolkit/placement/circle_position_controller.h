// Gives positions on concentric rings around a centre, filled ring by ring, for formations of many objects.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

class CirclePositionController : public engine::Component {
public:
    static void Describe(engine::Type<CirclePositionController>& type);

    // Index 0 is the centre; ring k holds k x _countPerRadius slots. The jitter along _randomOffsetAxis is
    // drawn anew on every call.
    virtual engine::Vector3 GetPositionForIndex(int index);

private:
    bool _addTransformPosition = true;
    int _countPerRadius = 6;
    float _radiusIncrease = 0.2f;
    bool _useRadius2 = false;
    float _radiusIncrease2 = 0.125f;
    engine::Vector3 _axis1{1.0f, 0.0f, 0.0f};
    engine::Vector3 _axis2{0.0f, 1.0f, 0.0f};
    engine::Vector3 _randomOffsetAxis{0.0f, 0.0f, 1.0f};
    engine::Vector2 _randomOffsetAxisRange{-0.5f, 0.5f};
};
