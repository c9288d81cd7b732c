/*
 * Each frame samples the keyboard axis and turns pointer travel into a change of the value; each
 * physics step then applies the sampled axis. Both sources go through Steer, so they add up when
 * used together and share the same limits. Drags are measured from the last anchored position,
 * which is dropped whenever the pointer is gone or input is off.
 */
#include "toolkit/input/horizontal_position_input.h"

#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

using engine::TouchPhase;
using engine::Vector3;

DESCRIBE(HorizontalPositionInput, engine::Component) {
    FIELDS(MinMaxXLimits, UseKeyboardAxisRaw, CurrentValue, InitialValue, Speed, TouchInputSpeed,
           KeyboardInputSpeed, CanUseInput, _lastMousePosition, _axis);
    OPERATIONS(ResetPosition);
}

float HorizontalPositionInput::Wrap(float value) {
    if (value > 360.0f) value -= 360.0f;
    if (value <= -360.0f) value += 360.0f;
    return value;
}

void HorizontalPositionInput::Steer(float delta) {
    // The limits bound the sum before it is wrapped, not the stored result: with the default
    // limits, 350 + 20 passes the clamp as 370 and is stored as 10.
    CurrentValue = Wrap(engine::Clamp(CurrentValue + delta, MinMaxXLimits.x, MinMaxXLimits.y));
}

void HorizontalPositionInput::Tick() {
    if (!CanUseInput) {
        // Without this, turning input back on under a held finger would add all the travel made in
        // between as one jump.
        _isAnchored = false;
        return;
    }
    const engine::Input& input = engine::World::Current().GetInput();
    _axis = UseKeyboardAxisRaw ? input.AxisRaw("Horizontal") : input.Axis("Horizontal");
    TouchPhase phase;
    Vector3 position;
    // The finger first: it lands where it was pressed even when it moved on within the same frame.
    if (input.TouchCount() > 0) {
        const engine::Touch touch = input.GetTouch(0);
        phase = touch.phase;
        position = Vector3(touch.position, 0.0f);
    } else if (input.MouseButtonDown(0)) {
        phase = TouchPhase::Began;
        position = Vector3(input.MousePosition(), 0.0f);
    } else if (input.MouseButton(0)) {
        phase = TouchPhase::Moved;
        position = Vector3(input.MousePosition(), 0.0f);
    } else if (input.MouseButtonUp(0)) {
        phase = TouchPhase::Ended;
        position = Vector3(input.MousePosition(), 0.0f);
    } else {
        _isAnchored = false;
        return;
    }
    if (phase == TouchPhase::Began || (phase == TouchPhase::Moved && !_isAnchored)) {
        _lastMousePosition = position;
        _isAnchored = true;
        return;
    }
    // A lift, a cancel or a resting finger can arrive here without an anchor, and then there is no
    // earlier position to measure from.
    if (!_isAnchored) return;
    // A lift keeps the stretch moved since the last frame: a short flick often ends within one frame.
    if (phase == TouchPhase::Moved || phase == TouchPhase::Ended) {
        Steer(TouchInputSpeed * Speed * (position.x - _lastMousePosition.x));
        _lastMousePosition = position;
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) _isAnchored = false;
}

void HorizontalPositionInput::PhysicsTick() {
    if (!CanUseInput || _axis == 0.0f) return;
    // With the default speeds, a step of 0.02 seconds at full axis adds 1 * 100 * 0.02 = 2.
    Steer(Speed * KeyboardInputSpeed * engine::Time::FixedStep() * _axis);
}
