// Authoring aids that lay a line out as a rounded rectangle (LineRendererRoundedRectangleController) or a
// circle (LineRendererToCircle), in the line's own XY plane.
#pragma once

#include "engine/object/component.h"
#include "engine/render/line_renderer.h"

class LineRendererRoundedRectangleController : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererRoundedRectangleController>& type);

    // 4 EdgePoints + 3 points from the top middle round the four corners and back; refused below 2 edge
    // points.
    void Apply();
    // edgePoints points on the arc from startAngle to endAngle degrees, written from startIndex on.
    static void AddCorner(engine::LineRenderer& lr, int startIndex, const engine::Vector3& position,
                          float radius, int edgePoints, float startAngle, float endAngle);

    engine::Ref<engine::LineRenderer> LR;
    engine::Vector2 Size{3.0f, 2.0f};
    float EdgeRadius = 0.25f;
    int EdgePoints = 15;

private:
    void AuthoringReset() override;
};

class LineRendererToCircle : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererToCircle>& type);

    void Apply();

    engine::Ref<engine::LineRenderer> LR;
    float AngleRange = 360.0f;
    float AngleOffset = 0.0f;
    int Count = 90;
    float Radius = 1.0f;

private:
    void AuthoringReset() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
};
