/*
 * Drags, from the pointer events or from a caller of CustomDrag, are limited to the knob's travel,
 * applied to the transform and turned into DeltaOffset. All of it is measured from the cached rest
 * position, so that has to be cached again whenever the joystick is moved.
 */
#include "toolkit/input/joystick_controller.h"

#include <cmath>

#include "engine/object/transform.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(JoystickController, engine::Component) {
    FIELDS(MovementRange, AxesToUse, _startPos, _transform, UseOnlyCustomDrag, _useX, _useY, DeltaOffset);
    OPERATIONS(CachePosition, ResetDrag, CreateVirtualAxes);
}

void JoystickController::Enabled() {
    _transform = &GetTransform();
    // Centred on its parent before caching, so an earlier drag cannot become the rest position.
    _transform->SetLocalPosition(Vector3(0.0f));
    CreateVirtualAxes();
    CachePosition();
}

void JoystickController::Disabled() { GetTransform().SetLocalPosition(Vector3(0.0f)); }

void JoystickController::CreateVirtualAxes() {
    // Worked out only here: after changing AxesToUse on an enabled knob, call this again.
    _useX = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyHorizontal;
    _useY = AxesToUse == AxisOption::Both || AxesToUse == AxisOption::OnlyVertical;
}

void JoystickController::CachePosition() { _startPos = GetTransform().Position(); }

void JoystickController::CustomDrag(Vector2 newPosition) {
    Vector3 offset(0.0f);
    // Cuts toward zero, so 3.7 becomes 3 and -3.7 becomes -3; an unused axis stays at rest.
    if (_useX) offset.x = std::trunc(newPosition.x - _startPos.x);
    if (_useY) offset.y = std::trunc(newPosition.y - _startPos.y);
    const float range = static_cast<float>(MovementRange);
    const float length = glm::length(offset);
    // Scales both axes alike to keep the direction: with a range of 100, (300, 400) has length 500
    // and becomes (60, 80).
    if (length > range) offset *= range > 0.0f ? range / length : 0.0f;
    GetTransform().SetPosition(_startPos + offset);
    UpdateVirtualAxes(GetTransform().Position());
}

void JoystickController::UpdateVirtualAxes(Vector3 value) {
    // No travel means no offset, rather than a division by zero.
    if (MovementRange == 0) {
        DeltaOffset = Vector2(0.0f);
        return;
    }
    const Vector3 d = _startPos - value;
    // With a range of 100, a knob 50 left of and 50 above rest gives (0.5, 0.5).
    DeltaOffset = Vector2(d.x, -d.y) / static_cast<float>(MovementRange);
}

void JoystickController::ResetDrag() { CustomDrag(Vector2(_startPos)); }

void JoystickController::PointerPressed(engine::PointerEventData& /*data*/) {}

void JoystickController::PointerReleased(engine::PointerEventData& /*data*/) {
    GetTransform().SetPosition(_startPos);
    UpdateVirtualAxes(_startPos);
}

void JoystickController::Dragged(engine::PointerEventData& data) {
    if (!UseOnlyCustomDrag) CustomDrag(data.position);
}
