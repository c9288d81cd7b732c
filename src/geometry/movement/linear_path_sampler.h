// A polyline of scene transforms, measured segment by segment, answering points by distance.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class LinearPathSampler : public engine::Component {
public:
    static void Describe(engine::Type<LinearPathSampler>& type);

    // Records the transforms' positions and the segment lengths.
    void CalculateLength();
    // The point at a distance from the start, with its segment's direction; past the end, the last point.
    // A path of one point gives that point; none gives the zero vector.
    void GetPositionForwardFromLength(float pathLength, engine::Vector3& position,
                                      engine::Vector3& forward) const;
    void GetPositionForwardFromT(float t, engine::Vector3& position, engine::Vector3& forward) const;

    std::vector<engine::Ref<engine::Transform>> TransformList;
    bool CanDrawGizmos = true;
    bool CanDrawGizmosAlways = false;
    engine::Color GizmoColor{1.0f, 0.92f, 0.016f, 1.0f};
    float GizmoRadius = 0.5f;
    float GizmoT = 0.0f;  // fraction of the length
    float TotalLength = 0.0f;
    std::vector<float> LengthPerSegmentList;
    std::vector<engine::Vector3> PositionsPerPointList;

private:
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawPath(engine::Overlay& overlay);
};
