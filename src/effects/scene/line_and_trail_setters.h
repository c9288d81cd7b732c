// Setters of line and trail renderers: a curved line between two transforms, and their colours.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/line_renderer.h"

// Lays a line from Start to End, pulled in at both ends and lifted by CurveOffset plus CurveVector x Curve.
class SetLineRendererByCurve : public engine::Component {
public:
    static void Describe(engine::Type<SetLineRendererByCurve>& type);
    // Nothing unless both ends are set; a PointCount below 2 lays one point at the Start end.
    void Generate();

    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::LineRenderer> LineRenderer;
    engine::Ref<engine::Transform> Start;
    engine::Ref<engine::Transform> End;
    int PointCount = 50;
    float OffsetToCenter = 0.1f;
    engine::Vector3 CurveOffset{0.0f, 0.5f, 0.0f};
    engine::Vector3 CurveVector{0.0f, 0.25f, 0.0f};

private:
    void AuthoringReset() override;
};

class SetLineRendererColor : public engine::Component {
public:
    static void Describe(engine::Type<SetLineRendererColor>& type);
    void SetColor() { SetColor(Color); }
    // Both ends of the line.
    void SetColor(const engine::Color& c);

    engine::Color Color = engine::kWhite;
    engine::Ref<engine::LineRenderer> LineRenderer;

private:
    void AuthoringReset() override;
};

class SetTrailColor : public engine::Component {
public:
    static void Describe(engine::Type<SetTrailColor>& type);
    void SetColor(const engine::Color& startColor, const engine::Color& endColor);
    // From `c` to `c` fully transparent.
    void SetColorFade(const engine::Color& c);

    engine::Ref<engine::TrailRenderer> Trail;
};
