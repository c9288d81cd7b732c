// A strip of terrain along one axis: a noisy top, side walls and a flat bottom, with its top line optionally
// mirrored into a line renderer and its mesh into a collider.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

class PerlinOneDirectionalTerrain : public engine::Component {
public:
    static void Describe(engine::Type<PerlinOneDirectionalTerrain>& type);

    // Replaces the filter's mesh; refuses, with an error, a PointCount below 2.
    void GenerateTerrain();
    void CachePointsFromLineRenderer();

    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::LineRenderer> LineRenderer;
    engine::Ref<engine::MeshCollider> MeshCollider;
    float Width = 5.0f;
    float Length = 100.0f;
    int PointCount = 100;
    float Amplitude = 1.0f;
    float Offset = 0.0f;
    float OffsetAfterScaleCurve = 0.0f;
    float Frequency = 0.25f;
    float FrequencyOffset = 0.0f;
    engine::AnimationCurve OffsetScaleCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::AnimationCurve ValueScalingCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector3 LengthAxis{0.0f, 0.0f, 1.0f};
    bool CachePoints = true;
    std::vector<engine::Vector3> Points;
};
