/*
 * Draws the controller's limits as one segment from both minimums to both maximums, either as two
 * line points or as a mesh placed at the start, turned along the segment and stretched to its
 * length. Setup stores that length and Enabled turns it into texture tiling without calling Setup
 * itself, so the length must be current before the component is enabled. After that, the slowdown
 * handlers only switch the renderers on and off.
 */
#include "toolkit/dragging/draggable_object_position_2axis_view.h"

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::Vector3;
using Axes = DraggableObjectPosition2AxisController::DraggableObject2AxisType;

DESCRIBE(DraggableObjectPosition2AxisView, engine::Component) {
    FIELDS(_controller, _lineRenderer, _meshRenderer, _transform, _useLineRenderer, _width, _offset,
           _enabledOnlyInSlowdown, _tilingPerUnitFactor, _length);
    OPERATIONS(Setup, OnSlowdownStarted, OnSlowdownFinished);
    AUTHOR(Setup);
}

void DraggableObjectPosition2AxisView::AuthoringReset() {
    engine::GameObject& self = GetGameObject();
    _lineRenderer = self.GetComponentInChildren<engine::LineRenderer>(true);
    _controller = self.GetComponentInParent<DraggableObjectPosition2AxisController>(true);
    _transform = &GetTransform();
    _meshRenderer = self.GetComponentInChildren<engine::MeshRenderer>(true);
    Setup();
}

void DraggableObjectPosition2AxisView::Setup() {
    // Mesh mode also needs _transform, which is used below without a test.
    if (!_controller || (_useLineRenderer && !_lineRenderer)) return;
    const engine::Vector2 a1 = _controller->Axis1PositionLimits();
    const engine::Vector2 a2 = _controller->Axis2PositionLimits();
    Vector3 start;
    Vector3 end;
    switch (_controller->AxisType()) {
        case Axes::YZ:
            start = {_offset, a1.x, a2.x};
            end = {_offset, a1.y, a2.y};
            break;
        case Axes::XZ:
            start = {a1.x, _offset, a2.x};
            end = {a1.y, _offset, a2.y};
            break;
        case Axes::XY:
            start = {a1.x, a2.x, _offset};
            end = {a1.y, a2.y, _offset};
            break;
    }
    // The segment is the diagonal of the allowed rectangle: limits of -10 to 10 on both axes give
    // about 28.3, not 20.
    _length = glm::length(end - start);
    if (_useLineRenderer) {
        _lineRenderer->SetPositions({start, end});
        return;
    }
    _transform->SetPosition(start);
    _transform->SetRotation(engine::LookRotation(end - start));
    // LookRotation has turned local z along the segment, so the length goes into z. With no scaled
    // parent, a mesh that runs from 0 to 1 on its local z covers the segment exactly.
    _transform->SetLocalScale({_width, 1.0f, _length});
}

void DraggableObjectPosition2AxisView::Enabled() {
    // Without the flag nothing below applies, neither the hiding nor the tiled material copy.
    if (!_enabledOnlyInSlowdown) return;
    ShowRenderers(false);
    if (!_meshRenderer) return;
    if (const engine::Material* shared = _meshRenderer->Material().Get()) {
        // The tiling depends on this view's own length, so it goes on a copy; set on the shared
        // material, it would change every other user of it. A length of 28.3 at 4 tiles per unit
        // repeats the texture about 113 times.
        engine::Material& copy = engine::World::Current().CreateAsset<engine::Material>(shared->Copy());
        copy.SetTextureScale("_MainTex", {_length * _tilingPerUnitFactor, 1.0f});
        _materialInstance = &copy;
        _meshRenderer->SetMaterial(_materialInstance);
    }
}

void DraggableObjectPosition2AxisView::ShowRenderers(bool shown) {
    if (_lineRenderer) _lineRenderer->SetIsEnabled(shown);
    if (_meshRenderer) _meshRenderer->SetIsEnabled(shown);
}

void DraggableObjectPosition2AxisView::OnSlowdownStarted() { ShowRenderers(true); }

void DraggableObjectPosition2AxisView::OnSlowdownFinished() { ShowRenderers(false); }
