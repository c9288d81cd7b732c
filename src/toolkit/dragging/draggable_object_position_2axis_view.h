// Shows the range of a two-axis draggable as a line or a stretched mesh, optionally only in slow motion.
#pragma once

#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/dragging/draggable_object_position_2axis_controller.h"

class DraggableObjectPosition2AxisView : public engine::Component {
public:
    static void Describe(engine::Type<DraggableObjectPosition2AxisView>& type);

    // Spans the limits on the plane, _offset off it; needs the controller, and in line mode the line.
    void Setup();
    void OnSlowdownStarted();
    void OnSlowdownFinished();
    float Length() const { return _length; }

private:
    void AuthoringReset() override;
    void Enabled() override;
    void ShowRenderers(bool shown);

    engine::Ref<DraggableObjectPosition2AxisController> _controller;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::Transform> _transform;
    bool _useLineRenderer = true;
    float _width = 0.2f;
    float _offset = 0.01f;
    bool _enabledOnlyInSlowdown = true;
    float _tilingPerUnitFactor = 4.0f;
    float _length = 0.0f;
    engine::Ref<engine::Material> _materialInstance;
};
