// Indexed position sources: random points in a ball, or slots on concentric rings.
#pragma once

#include "engine/object/component.h"

// The common shape of a source that hands out a world position per index.
class PositionController : public engine::Component {
public:
    static void Describe(engine::Type<PositionController>& type);

    virtual engine::Vector3 GetPositionForIndex(int index) = 0;
};

// A uniformly random point of the ball around its transform; the index is not used.
class SpherePositionController : public PositionController {
public:
    static void Describe(engine::Type<SpherePositionController>& type);

    engine::Vector3 GetPositionForIndex(int index) override;

private:
    void AuthoringReset() override;
    // A wire sphere of the radius.
    void DrawOverlaySelected(engine::Overlay& overlay) override;

    engine::Ref<engine::Transform> _transform;
    float _radius = 0.0f;
};

// Index 0 is the centre; ring r holds r x _countPerRadius slots, numbered ring by ring from angle 0, each
// jittered along _randomOffsetAxis.
class CirclePositionController : public PositionController {
public:
    static void Describe(engine::Type<CirclePositionController>& type);

    // The centre when _countPerRadius is not positive, rather than searching for a ring forever.
    engine::Vector3 GetPositionForIndex(int index) override;

private:
    void AuthoringReset() override;
    // With _canDrawGizmos, a wire box at each of the first _debugCount slots, each freshly jittered.
    void DrawOverlaySelected(engine::Overlay& overlay) override;

    engine::Ref<engine::Transform> _transform;
    int _countPerRadius = 6;
    engine::Vector3 _axis1{1.0f, 0.0f, 0.0f};
    engine::Vector3 _axis2{0.0f, 1.0f, 0.0f};
    engine::Vector3 _randomOffsetAxis{0.0f, 0.0f, 1.0f};
    engine::Vector2 _randomOffsetAxisRange{-0.5f, 0.5f};
    float _radiusIncrease = 0.2f;     // ring spacing along _axis1, and _axis2 unless _useRadius2
    float _radiusIncrease2 = 0.125f;  // ring spacing along _axis2 with _useRadius2
    bool _useRadius2 = false;
    bool _addTransformPosition = true;
    bool _canDrawGizmos = false;
    int _debugCount = 0;
    engine::Vector3 _gizmoBoxSize{0.1f, 0.5f, 0.1f};
};
