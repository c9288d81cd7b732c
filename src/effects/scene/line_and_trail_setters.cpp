/*
 * Computes the points of a curved line between two transforms and sets the colours of line and
 * trail renderers. Generate reads the transforms once per call, so the line doesn't follow them
 * until it is called again.
 */
#include "effects/scene/line_and_trail_setters.h"

#include <vector>

#include "engine/object/game_object.h"

DESCRIBE(SetLineRendererByCurve, engine::Component) {
    FIELDS(Curve, LineRenderer, Start, End, PointCount, OffsetToCenter, CurveOffset, CurveVector);
    OPERATIONS(Generate);
}

void SetLineRendererByCurve::Generate() {
    if (!Start || !End) return;
    const engine::Vector3 a = Start->Position();
    const engine::Vector3 b = End->Position();
    const engine::Vector3 d = engine::Normalize(b - a);
    // Both ends move inward along the line: with ends 10 apart and an offset of 0.1, it runs from
    // 0.1 to 9.9.
    const engine::Vector3 p0 = a + d * OffsetToCenter;
    const engine::Vector3 p1 = b - d * OffsetToCenter;
    std::vector<engine::Vector3> points;
    for (int i = 0; i < PointCount; ++i) {
        // One point has no span to divide: it sits at the start.
        const float t = PointCount > 1 ? static_cast<float>(i) / static_cast<float>(PointCount - 1) : 0.0f;
        // The lift is added after the straight interpolation. With the default vectors, Start at
        // (0,0,0), End at (10,0,0) and Curve going from 0 to 1, the first point is (0.1, 0.5, 0)
        // and the last (9.9, 0.75, 0).
        points.push_back(p0 + (p1 - p0) * t + CurveOffset + CurveVector * Curve.Evaluate(t));
    }
    LineRenderer->SetPositions(std::move(points));
}

void SetLineRendererByCurve::AuthoringReset() {
    if (!LineRenderer) LineRenderer = GetGameObject().GetComponent<engine::LineRenderer>();
}

DESCRIBE(SetLineRendererColor, engine::Component) {
    FIELDS(Color, LineRenderer);
    OVERLOAD(SetColor, void());
    OVERLOAD(SetColor, void(const engine::Color&));
}

void SetLineRendererColor::SetColor(const engine::Color& c) { LineRenderer->SetColors(c, c); }

void SetLineRendererColor::AuthoringReset() {
    if (!LineRenderer) LineRenderer = GetGameObject().GetComponent<engine::LineRenderer>();
}

DESCRIBE(SetTrailColor, engine::Component) {
    FIELDS(Trail);
    OPERATIONS(SetColorFade);
}

void SetTrailColor::SetColor(const engine::Color& startColor, const engine::Color& endColor) {
    Trail->SetColors(startColor, endColor);
}

// Keeping r, g and b lets the trail fade in its own hue: (1, 0.5, 0, 1) ends as (1, 0.5, 0, 0).
void SetTrailColor::SetColorFade(const engine::Color& c) { SetColor(c, engine::Color{c.r, c.g, c.b, 0.0f}); }
