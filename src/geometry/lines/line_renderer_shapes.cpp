/*
 * Computes outline points and stores them in the line when Apply is called. The rectangle's Apply
 * sizes the array first, then has AddCorner fill one slice per corner; the circle takes its whole
 * point set from MeshUtilityQel. A refused count is logged and leaves the line as it was.
 */
#include "geometry/lines/line_renderer_shapes.h"

#include <cmath>

#include <fmt/format.h>

#include "core/utilities/gizmo_utility_qel.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/object/transform.h"
#include "geometry/mesh/mesh_utility_qel.h"

using engine::Vector3;

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
// Above this many points a layout is refused rather than allocated.
constexpr int kMaxPoints = 1'000'000;
}  // namespace

DESCRIBE(LineRendererRoundedRectangleController, engine::Component) {
    FIELDS(LR, Size, EdgeRadius, EdgePoints);
    OPERATIONS(Apply);
    AUTHOR(Apply);
}

DESCRIBE(LineRendererToCircle, engine::Component) {
    FIELDS(LR, AngleRange, AngleOffset, Count, Radius);
    OPERATIONS(Apply);
    AUTHOR(Apply);
}

void LineRendererRoundedRectangleController::AuthoringReset() { LR = GetComponent<engine::LineRenderer>(); }
void LineRendererToCircle::AuthoringReset() { LR = GetComponent<engine::LineRenderer>(); }

// Writes into existing points only, so the caller must size the line beforehand. The straight
// sides need no points of their own, as the line joins one corner's last point to the next
// corner's first.
void LineRendererRoundedRectangleController::AddCorner(engine::LineRenderer& lr, int startIndex,
                                                       const Vector3& position, float radius, int edgePoints,
                                                       float startAngle, float endAngle) {
    // A single point would make the divisor edgePoints - 1 below zero-valued.
    if (edgePoints < 2) {
        engine::Log::Error(fmt::format("A corner needs at least 2 edge points, not {}", edgePoints), nullptr);
        return;
    }
    auto& points = lr.Positions();
    for (int k = 0; k < edgePoints; ++k) {
        // Both end angles are included: 3 points from 90 to 0 degrees fall at 90, 45 and 0. An end
        // angle below the start runs clockwise.
        const float a = (startAngle + (endAngle - startAngle) * static_cast<float>(k) /
                                          static_cast<float>(edgePoints - 1)) *
                        kDegreesToRadians;
        const size_t index = static_cast<size_t>(startIndex) + k;
        // Points that would fall past the end are dropped, not appended.
        if (index < points.size())
            points[index] = position + radius * Vector3(std::cos(a), std::sin(a), 0.0f);
    }
}

void LineRendererRoundedRectangleController::Apply() {
    const int e = EdgePoints;
    // The upper bound also keeps the int start indices below, up to 3 * e + 2, far from overflow.
    if (e < 2 || e > kMaxPoints) {
        engine::Log::Error(fmt::format("EdgePoints must be between 2 and {}, not {}", kMaxPoints, e), this);
        return;
    }
    const float w = Size.x / 2.0f;
    const float h = Size.y / 2.0f;
    const float r = EdgeRadius;
    auto& points = LR->Positions();
    // With 15 edge points this is 63: indices 0 and 1, corners from 2, 17, 32 and 47, and the
    // closing point at 62.
    points.assign(4 * static_cast<size_t>(e) + 3, Vector3(0.0f));
    points[0] = {0.0f, h, 0.0f};
    points[1] = {w - r, h, 0.0f};
    // The corners run clockwise from the top right, each starting at the angle where the previous
    // one ended. Their centres sit EdgeRadius inside the edges, so the arcs touch the sides.
    AddCorner(*LR, 2, {w - r, h - r, 0.0f}, r, e, 90.0f, 0.0f);
    AddCorner(*LR, e + 2, {w - r, -(h - r), 0.0f}, r, e, 0.0f, -90.0f);
    AddCorner(*LR, 2 * e + 2, {-(w - r), -(h - r), 0.0f}, r, e, -90.0f, -180.0f);
    AddCorner(*LR, 3 * e + 2, {-(w - r), h - r, 0.0f}, r, e, -180.0f, -270.0f);
    // Repeats point 0, closing the outline in the middle of the top side instead of at a corner.
    points[4 * static_cast<size_t>(e) + 2] = {0.0f, h, 0.0f};
}

void LineRendererToCircle::Apply() {
    if (Count > kMaxPoints) {
        engine::Log::Error(fmt::format("Count must be at most {}, not {}", kMaxPoints, Count), this);
        return;
    }
    LR->SetPositions(MeshUtilityQel::GetPointsInCircleXY(Radius, Count, AngleRange, AngleOffset));
}

// The preview is drawn round the object's position from Radius and Count, without reading or
// changing the line.
void LineRendererToCircle::DrawOverlaySelected(engine::Overlay& overlay) {
    GizmoUtilityQel::DrawCircleXY(overlay, GetTransform().Position(), Radius, Count);
}
