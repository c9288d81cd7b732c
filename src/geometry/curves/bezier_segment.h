// One piece of a curve track: the cubic Bezier of four control transforms, queried for points and frames.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class BezierSegment : public engine::Component {
public:
    static void Describe(engine::Type<BezierSegment>& type);

    // The point at t of the four transforms' curve, with its forward and its normal (not made perpendicular).
    engine::Vector3 GetPosition(float t, engine::Vector3& normal, engine::Vector3& forward) const;
    engine::Vector3 GetPosition(float t) const;
    // SampleCount points from t = 0 to t = 1; empty, with an error, when SampleCount is below 2.
    std::vector<engine::Vector3> GetPoints3D() const;
    std::vector<engine::Vector2> GetPoints2D() const;

    std::vector<engine::Ref<engine::Transform>> SegmentPoints;  // P0..P3
    int SampleCount = 100;
    bool DrawGizmos = true;
    float GizmoSampleRate = 0.02f;  // at least 0.001
    float GizmoCurveT = 0.0f;
    engine::Color GizmoCurveColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color GizmoCurveColorForward{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color GizmoCurveColorUp{0.0f, 1.0f, 0.0f, 1.0f};
    float GizmoDirectionLength = 1.0f;

private:
    void DrawOverlay(engine::Overlay& overlay) override;
};
