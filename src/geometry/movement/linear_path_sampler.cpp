/*
 * Measures a polyline of transforms and finds points on it by distance. CalculateLength takes a
 * snapshot of the positions and lengths, and the queries read only that snapshot, so it must be
 * called again after a transform moves. The overlay drawing measures afresh before it draws.
 */
#include "geometry/movement/linear_path_sampler.h"

#include <algorithm>

#include "engine/object/overlay.h"

using engine::Vector3;

DESCRIBE(LinearPathSampler, engine::Component) {
    FIELDS(TransformList, CanDrawGizmos, CanDrawGizmosAlways, GizmoColor, GizmoRadius, GizmoT, TotalLength,
           LengthPerSegmentList, PositionsPerPointList);
    OPERATIONS(CalculateLength);
}

// Clearing first makes repeated calls safe to compare: n transforms always leave n positions and n
// - 1 lengths, and an empty list leaves a total of 0.
void LinearPathSampler::CalculateLength() {
    LengthPerSegmentList.clear();
    PositionsPerPointList.clear();
    TotalLength = 0.0f;
    if (TransformList.empty()) return;
    PositionsPerPointList.push_back(TransformList[0]->Position());
    for (size_t i = 1; i < TransformList.size(); ++i) {
        const Vector3 point = TransformList[i]->Position();
        const float length = engine::Distance(PositionsPerPointList.back(), point);
        LengthPerSegmentList.push_back(length);
        TotalLength += length;
        PositionsPerPointList.push_back(point);
    }
}

void LinearPathSampler::GetPositionForwardFromLength(float pathLength, Vector3& position,
                                                     Vector3& forward) const {
    const auto& p = PositionsPerPointList;
    if (p.size() < 2) {
        position = p.empty() ? Vector3{0.0f} : p[0];
        forward = Vector3{0.0f};
        return;
    }
    if (pathLength < TotalLength) {
        float d = std::max(pathLength, 0.0f);
        for (size_t i = 0; i < LengthPerSegmentList.size(); ++i) {
            const float length = LengthPerSegmentList[i];
            // With lengths 3 and 4, distance 5 leaves 2 in the second segment, halfway along it.
            // Distance 3 is not greater than the first length, so a joint takes the direction of
            // the segment that ends there.
            if (d > length) {
                d -= length;
                continue;
            }
            // A segment of no length gives its start rather than 0 / 0.
            position = engine::Lerp(p[i], p[i + 1], length > 0.0f ? d / length : 0.0f);
            forward = engine::Normalize(p[i + 1] - p[i]);
            return;
        }
    }
    // Reached for distances at or past the total, and also when rounding in the subtractions
    // leaves a remainder beyond the last segment.
    position = p.back();
    forward = engine::Normalize(p.back() - p[p.size() - 2]);
}

void LinearPathSampler::GetPositionForwardFromT(float t, Vector3& position, Vector3& forward) const {
    GetPositionForwardFromLength(TotalLength * t, position, forward);
}

// This and DrawOverlaySelected test the same flag in opposite ways, so the path is not drawn twice
// for a selected object.
void LinearPathSampler::DrawOverlay(engine::Overlay& overlay) {
    if (CanDrawGizmosAlways) DrawPath(overlay);
}

void LinearPathSampler::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!CanDrawGizmosAlways) DrawPath(overlay);
}

void LinearPathSampler::DrawPath(engine::Overlay& overlay) {
    if (!CanDrawGizmos || TransformList.size() < 2) return;
    // CalculateLength dereferences every transform, so a list with an unset entry is not drawn.
    if (!std::all_of(TransformList.begin(), TransformList.end(), [](const auto& t) { return bool(t); }))
        return;
    // Refreshes the same snapshot that the queries use, so the drawing follows transforms as they
    // are moved.
    CalculateLength();
    const engine::Color kept = overlay.CurrentColor();
    overlay.SetColor(GizmoColor);
    for (size_t i = 1; i < PositionsPerPointList.size(); ++i) {
        overlay.DrawLine(PositionsPerPointList[i - 1], PositionsPerPointList[i]);
    }
    Vector3 position;
    Vector3 forward;
    GetPositionForwardFromT(GizmoT, position, forward);
    overlay.DrawWireSphere(position, GizmoRadius);
    overlay.SetColor(kept);
}
