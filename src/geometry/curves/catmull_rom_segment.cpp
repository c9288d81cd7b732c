/*
 * Evaluates and draws a Catmull-Rom path whose t spans all its transforms. Choose turns that t
 * into one segment's four points, two rotations and local parameter, and the cubic methods
 * evaluate the segment from those. Lists of zero or one transform are answered before Choose,
 * which needs at least two. The two overlay callbacks share DrawPath and split the work by
 * DrawGizmosAlways.
 */
#include "geometry/curves/catmull_rom_segment.h"

#include <algorithm>
#include <cmath>

#include "engine/object/overlay.h"
#include "geometry/curves/curve_utility_qel.h"

using engine::Quaternion;
using engine::Vector3;

DESCRIBE(CatmullRomSegment, engine::Component) {
    FIELDS(SegmentPoints, DrawGizmos, DrawGizmosAlways, GizmoT, GizmoSampleCount, GizmoVectorLength,
           GizmoPathColor, GizmoNormalColor, GizmoForwardColor);
}

namespace {

// The curve runs from b to c as local goes from 0 to 1; a and d only shape how it leaves b and
// reaches c. The rotations belong to b and c.
struct Choice {
    Vector3 a, b, c, d;
    Quaternion bUp, cUp;
    float local = 0.0f;
};

// The four points, two rotations and local parameter of the segment under t (n >= 2).
Choice Choose(const std::vector<engine::Ref<engine::Transform>>& nodes, float t) {
    const int n = static_cast<int>(nodes.size());
    auto P = [&](int i) { return nodes[i]->Position(); };
    auto R = [&](int i) { return nodes[i]->Rotation(); };
    // The end nodes are doubled to stand in for the missing outer neighbours.
    if (n == 2) return {P(0), P(0), P(1), P(1), R(0), R(1), t};
    if (n == 3) {
        // Each half of t covers one of the two segments: 0.25 is the middle of the first, 0.75 the
        // middle of the second.
        if (t < 0.5f) return {P(0), P(0), P(1), P(2), R(0), R(1), 2.0f * t};
        return {P(0), P(1), P(2), P(2), R(1), R(2), 2.0f * t - 1.0f};
    }
    const float clamped = t > 0.0f ? t : 0.0f;  // below 0 (or not a number) reads as the start
    // At t = 1 this is the last segment with local 1, which lands on the last node.
    if (clamped >= 1.0f) return {P(n - 3), P(n - 2), P(n - 1), P(n - 1), R(n - 2), R(n - 1), clamped};
    // With 5 nodes, t = 0.6 gives u = 2.4, so s = 2 and local = 0.4, and the points are nodes 1 to
    // 4.
    const float u = static_cast<float>(n - 1) * clamped;
    // Rounding can lift u to n - 1 for a t just below 1; the minimum then keeps the last segment,
    // with local 1, instead of indexing past the nodes.
    const int s = std::min(static_cast<int>(std::floor(u)), n - 2);
    const float local = u - static_cast<float>(s);
    if (s == 0) return {P(0), P(0), P(1), P(2), R(0), R(1), local};
    if (s == n - 2) return {P(n - 3), P(n - 2), P(n - 1), P(n - 1), R(n - 2), R(n - 1), local};
    return {P(s - 1), P(s), P(s + 1), P(s + 2), R(s), R(s + 1), local};
}

}  // namespace

Vector3 CatmullRomSegment::GetPosition(float t) const {
    if (SegmentPoints.empty()) return Vector3{0.0f};
    if (SegmentPoints.size() == 1) return SegmentPoints[0]->Position();
    const Choice c = Choose(SegmentPoints, t);
    return GetPositionCatmullRomCubic(c.local, c.a, c.b, c.c, c.d);
}

Vector3 CatmullRomSegment::GetPositionForwardNormal(float t, Vector3& forward, Vector3& normal) const {
    if (SegmentPoints.empty()) {
        forward = normal = Vector3{0.0f};
        return Vector3{0.0f};
    }
    if (SegmentPoints.size() == 1) {
        forward = SegmentPoints[0]->Forward();
        normal = SegmentPoints[0]->Up();
        return SegmentPoints[0]->Position();
    }
    const Choice c = Choose(SegmentPoints, t);
    return GetPositionForwardNormalCatmullRomCubic(c.local, c.a, c.b, c.c, c.d, c.bUp, c.cUp, forward, normal,
                                                   0.001f);
}

Vector3 CatmullRomSegment::GetPositionCatmullRomCubic(float t, const Vector3& a, const Vector3& b,
                                                      const Vector3& c, const Vector3& d) const {
    return CurveUtilityQel::CatmullRomCubic(a, b, c, d, t);
}

// Forward is the normalized step between two nearby points on the curve. It looks back by offset,
// or ahead when t is too close to the start: with 0.001, t = 1 compares with 0.999 and t = 0 with
// 0.001.
Vector3 CatmullRomSegment::GetPositionForwardNormalCatmullRomCubic(float t, const Vector3& a,
                                                                   const Vector3& b, const Vector3& c,
                                                                   const Vector3& d, const Quaternion& bUp,
                                                                   const Quaternion& cUp, Vector3& forward,
                                                                   Vector3& normal, float offset) const {
    const Vector3 point = CurveUtilityQel::CatmullRomCubic(a, b, c, d, t);
    forward = t > offset
                  ? engine::Normalize(point - CurveUtilityQel::CatmullRomCubic(a, b, c, d, t - offset))
                  : engine::Normalize(CurveUtilityQel::CatmullRomCubic(a, b, c, d, t + offset) - point);
    // Comes from the nodes' rotations alone, so it need not be perpendicular to forward.
    normal = engine::Slerp(bUp, cUp, t) * engine::kUp;
    return point;
}

void CatmullRomSegment::DrawOverlay(engine::Overlay& overlay) {
    if (DrawGizmosAlways) DrawPath(overlay);
}

// Acts exactly when DrawOverlay does not, so an object that receives both callbacks draws its path
// once.
void CatmullRomSegment::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!DrawGizmosAlways) DrawPath(overlay);
}

void CatmullRomSegment::DrawPath(engine::Overlay& overlay) {
    if (!DrawGizmos || static_cast<int>(SegmentPoints.size()) < MinSegmentPointCount) return;
    if (!std::all_of(SegmentPoints.begin(), SegmentPoints.end(), [](const auto& p) { return bool(p); }))
        return;
    // Written back to the field; the minimum of 3 also keeps the divisor GizmoSampleCount - 1
    // above zero.
    GizmoSampleCount = std::max(GizmoSampleCount, MinSampleCount);
    const engine::Color kept = overlay.CurrentColor();
    Vector3 previous{0.0f};
    for (int i = 0; i < GizmoSampleCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(GizmoSampleCount - 1);
        Vector3 forward;
        Vector3 normal;
        const Vector3 point = GetPositionForwardNormal(t, forward, normal);
        overlay.SetColor(GizmoNormalColor);
        overlay.DrawLine(point, point + normal * GizmoVectorLength);
        overlay.SetColor(GizmoForwardColor);
        overlay.DrawLine(point, point + forward * GizmoVectorLength);
        // The first sample has nothing before it; previous is still the zero vector and would draw
        // a stray line from the origin.
        if (i > 0) {
            overlay.SetColor(GizmoPathColor);
            overlay.DrawLine(previous, point);
        }
        previous = point;
    }
    overlay.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    overlay.DrawWireSphere(GetPosition(GizmoT), 0.1f);
    overlay.SetColor(kept);
}
