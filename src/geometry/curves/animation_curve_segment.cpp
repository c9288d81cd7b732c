/*
 * Samples a curve-shaped profile as points and draws it on the overlay. GetPoints and DrawOverlay
 * both go through TtoPosition, so the drawn line and the returned points follow the same shape;
 * the drawing uses its own step, GizmoSampleRate, instead of SampleCount.
 */
#include "geometry/curves/animation_curve_segment.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/overlay.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

namespace {
// Above this a sampling is refused rather than allocated: an authored count gone wrong.
constexpr int kMaxSampleCount = 1'000'000;
}  // namespace

DESCRIBE(AnimationCurveSegment, engine::Component) {
    FIELDS(MyTransform, Curve, SampleCount, LeftOffsetX, RightOffsetX, UpOffsetY, DownOffsetY, DrawGizmos,
           GizmoSampleRate, GizmoCurveT);
}

void AnimationCurveSegment::AuthoringReset() { MyTransform = &GetTransform(); }

// MyTransform must be set; its rotation is not read. With the default offsets, t = 0.25 and a
// curve value of 0.5 add (2.5, 5, 0).
Vector3 AnimationCurveSegment::TtoPosition(float t) const {
    return MyTransform->Position() + Vector3{engine::Lerp(LeftOffsetX, RightOffsetX, t),
                                             engine::Lerp(DownOffsetY, UpOffsetY, Curve.Evaluate(t)), 0.0f};
}

std::vector<engine::Vector2> AnimationCurveSegment::GetPoints() const {
    if (SampleCount < 2) {
        engine::Log::Error("SampleCount must be at least 2", this);
        return {};
    }
    if (SampleCount > kMaxSampleCount) {
        engine::Log::Error(
            fmt::format("SampleCount must be at most {}, not {}", kMaxSampleCount, SampleCount), this);
        return {};
    }
    std::vector<engine::Vector2> points(SampleCount);
    for (int i = 0; i < SampleCount; ++i) {
        // Dividing by SampleCount - 1 puts the last point on t = 1, and the minimum of 2 keeps the
        // divisor above zero.
        const Vector3 p = TtoPosition(static_cast<float>(i) / static_cast<float>(SampleCount - 1));
        points[i] = {p.x, p.y};
    }
    return points;
}

void AnimationCurveSegment::DrawOverlay(engine::Overlay& overlay) {
    if (!DrawGizmos || !MyTransform) return;
    // Written back to the field. A rate of 0 would hold t at 0 and the loop below would not end.
    GizmoSampleRate = std::max(GizmoSampleRate, 0.001f);
    const engine::Color kept = overlay.CurrentColor();
    overlay.SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Vector3 previous = TtoPosition(0.0f);
    for (int k = 1;; ++k) {
        const float t = static_cast<float>(k) * GizmoSampleRate;
        if (t > 1.0f) break;
        const Vector3 point = TtoPosition(t);
        overlay.DrawLine(previous, point);
        previous = point;
    }
    // Closes the gap a rate leaves when it does not divide 1: at 0.3 the loop stops at 0.9.
    overlay.DrawLine(previous, TtoPosition(1.0f));
    overlay.SetColor(kept);
    const Vector3 p = TtoPosition(GizmoCurveT);
    overlay.SetColor(engine::kWhite);
    overlay.DrawWireSphere(p + Vector3{0.0f, 10.0f, 0.0f}, 1.0f);
    overlay.DrawLine(p, p + Vector3{0.0f, 10.0f, 0.0f});
    overlay.SetColor(kept);
}
