/*
 * Samples and draws a cubic Bezier whose controls are the first four of SegmentPoints, leaving the
 * mathematics to CurveUtilityQel. GetPoints2D flattens what GetPoints3D returns, so both share its
 * limits on SampleCount. With fewer than four controls the queries throw std::invalid_argument
 * from the utility, while the overlay drawing just returns.
 */
#include "geometry/curves/bezier_segment.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/overlay.h"
#include "geometry/curves/curve_utility_qel.h"

using engine::Vector3;

namespace {
// Above this a sampling is refused rather than allocated: an authored count gone wrong.
constexpr int kMaxSampleCount = 1'000'000;
}  // namespace

DESCRIBE(BezierSegment, engine::Component) {
    FIELDS(SegmentPoints, SampleCount, DrawGizmos, GizmoSampleRate, GizmoCurveT, GizmoCurveColor,
           GizmoCurveColorForward, GizmoCurveColorUp, GizmoDirectionLength);
}

// The utility takes forward before normal, the reverse of this signature; both are plain Vector3
// references, so a swap would compile unnoticed.
Vector3 BezierSegment::GetPosition(float t, Vector3& normal, Vector3& forward) const {
    return CurveUtilityQel::BezierCubicFrom4Array(forward, normal, SegmentPoints, t);
}

Vector3 BezierSegment::GetPosition(float t) const {
    return CurveUtilityQel::BezierCubicFrom4Array(SegmentPoints, t);
}

std::vector<Vector3> BezierSegment::GetPoints3D() const {
    if (SampleCount < 2) {
        engine::Log::Error("SampleCount must be at least 2", this);
        return {};
    }
    if (SampleCount > kMaxSampleCount) {
        engine::Log::Error(
            fmt::format("SampleCount must be at most {}, not {}", kMaxSampleCount, SampleCount), this);
        return {};
    }
    // The positions are read once here rather than again for each sample. The minimum keeps the
    // range inside a list shorter than four, which BezierCubicFrom4Array then refuses.
    const CurveUtilityQel::Points controls = CurveUtilityQel::TransformsToPositions(
        {SegmentPoints.begin(),
         SegmentPoints.begin() + std::min<std::ptrdiff_t>(4, std::ssize(SegmentPoints))});
    std::vector<Vector3> points(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        points[i] =
            CurveUtilityQel::BezierCubicFrom4Array(controls, static_cast<float>(i) / (SampleCount - 1));
    }
    return points;
}

// Drops z. A refused SampleCount gives an empty list here too.
std::vector<engine::Vector2> BezierSegment::GetPoints2D() const {
    std::vector<engine::Vector2> points;
    for (const Vector3& p : GetPoints3D()) points.emplace_back(p.x, p.y);
    return points;
}

void BezierSegment::DrawOverlay(engine::Overlay& overlay) {
    if (!DrawGizmos || SegmentPoints.size() < 4) return;
    // One unset reference stops the drawing, even one past the fourth that the curve would not
    // use.
    if (!std::all_of(SegmentPoints.begin(), SegmentPoints.end(), [](const auto& p) { return bool(p); }))
        return;
    // Keeps the rate positive, since the utility throws on 0 or less.
    GizmoSampleRate = std::max(GizmoSampleRate, 0.001f);
    CurveUtilityQel::GizmosDrawBezierForwardUp(overlay, SegmentPoints, GizmoCurveColor,
                                               GizmoCurveColorForward, GizmoCurveColorUp, GizmoSampleRate,
                                               GizmoDirectionLength);
    const Vector3 p = GetPosition(GizmoCurveT);
    // The curve drawing above has already put its own colour back, so this is still the caller's.
    const engine::Color kept = overlay.CurrentColor();
    overlay.SetColor(engine::kWhite);
    overlay.DrawWireSphere(p + Vector3{0.0f, 10.0f, 0.0f}, 1.0f);
    overlay.DrawLine(p, p + Vector3{0.0f, 10.0f, 0.0f});
    overlay.SetColor(kept);
}
