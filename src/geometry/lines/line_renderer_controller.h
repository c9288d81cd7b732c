// LineRendererController: strokes drawn from screen points, one line per stroke.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

class LineRendererController : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererController>& type);

    // The screen point (pixels) placed PointCameraDistance along the camera's ray, added to the current line.
    void AddPoint(const engine::Vector3& p);
    // The next points go to the next line.
    void SetNewStroke();
    // Every line emptied; the next stroke is the first line again.
    void Clear();

    engine::Ref<engine::Camera> Camera;
    std::vector<engine::Ref<engine::LineRenderer>> LineRendererList;
    float PointCameraDistance = 1.0f;
    int CurrentIndex = 0;
};
