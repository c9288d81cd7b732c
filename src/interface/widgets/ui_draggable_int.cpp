/*
 * Turns a held pointer into a number. A press stores its position and the value at that moment;
 * while it is held, Tick reads the mouse and hands a new value to ChangeValue, which clamps, shows
 * and announces it. The axis modes measure from the stored press, the turning mode from the
 * previous frame.
 */
#include "interface/widgets/ui_draggable_int.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/math/numbers.h"
#include "engine/math/scalar.h"
#include "engine/world/world.h"

DESCRIBE(UIDraggableInt, engine::Component) {
    FIELDS(MinimumValue, MaximumValue, ValueDeltaInWidth, Text, CurrentValue, _isPressed, _pressedPosition,
           _pressedValue, UseDistanceCurve, DistanceCurve, MaxCurveDistanceWidthPercentage, AnglesPerValue,
           _lastAppliedPosition, DistanceMode, DecimalCount);
    OPERATIONS(ChangeValue);
}

using engine::Vector3;

namespace {

float AngleOf(const Vector3& v) { return std::atan2(v.y, v.x) * 57.29578f; }

}  // namespace

void UIDraggableInt::ChangeValue(float newValue) {
    // MinimumValue must not exceed MaximumValue, or std::clamp has undefined behaviour.
    CurrentValue = std::clamp(newValue, MinimumValue, MaximumValue);
    if (Text) Text->SetText(engine::FormatFixed(CurrentValue, DecimalCount));
    OnValueChanged.Invoke(CurrentValue);
}

void UIDraggableInt::OnPointerDown(engine::PointerEventData& eventData) {
    _isPressed = true;
    _pressedPosition = Vector3(eventData.position, 0.0f);
    _lastAppliedPosition = _pressedPosition;
    _pressedValue = CurrentValue;
}

void UIDraggableInt::Enabled() {
    ChangeValue(CurrentValue);
    // A press still held when the component was disabled must not go on dragging.
    _isPressed = false;
}

void UIDraggableInt::Tick() {
    if (!_isPressed) return;
    const engine::Input& input = engine::World::Current().GetInput();
    if (input.MouseButtonUp(0)) {
        _isPressed = false;
        return;
    }
    const Vector3 p(input.MousePosition(), 0.0f);
    const float width = static_cast<float>(input.ScreenWidth());
    if (DistanceMode == DistanceType::RadialCW) {
        float a1 = AngleOf(p - _pressedPosition);
        float a0 = AngleOf(_lastAppliedPosition - _pressedPosition);
        // Takes the short way across the 180 degree seam: going from 179 to -179, the lower angle
        // becomes 181, a turn of 2 instead of -358.
        if (std::abs(a1 - a0) >= 180.0f) (a1 < a0 ? a1 : a0) += 360.0f;
        ChangeValue(CurrentValue + (a1 - a0) * AnglesPerValue);
        _lastAppliedPosition = p;
        return;
    }
    const Vector3 d = p - _pressedPosition;
    float s = 0.0f;
    switch (DistanceMode) {
        case DistanceType::Vertical:
            s = d.y;
            break;
        case DistanceType::Horizontal:
            s = d.x;
            break;
        default:
            // Projects the drag on the up-right diagonal: (100, 100) gives about 141, (100, -100)
            // gives 0.
            s = std::sqrt(d.x * d.x + d.y * d.y) * std::cos((AngleOf(d) - 45.0f) * 0.017453292f);
            break;
    }
    if (UseDistanceCurve)
        s *= DistanceCurve.Evaluate(engine::Clamp01(std::abs(s) / (MaxCurveDistanceWidthPercentage * width)));
    // Counts from the pressed value, so frames don't add up. With a delta of 2 on a 1000 pixel
    // width, a drag of 600 gives floor(1.2) = 1 and one of -600 gives -2.
    ChangeValue(_pressedValue + std::floor(ValueDeltaInWidth * s / width));
}
