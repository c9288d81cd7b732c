/*
 * Turns and moves the target each tick from the pointer and the held keys. Two values carry over
 * between ticks: the last pointer position, from which the turn is measured, and the Shift time,
 * from which the fast speed grows.
 */
#include "interface/developer/pc_movement_rotation_controller.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(PCMovementRotationController, engine::Component) {
    FIELDS(TargetTransform, RightClickMustBeDown, MainSpeed, ShiftAdd, MaxShift, CamSensitivity,
           _lastMousePosition, _totalShiftTime);
}

void PCMovementRotationController::Tick() {
    using engine::Key;
    using engine::Vector3;
    const engine::Input& input = engine::World::Current().GetInput();
    engine::Transform& target = *TargetTransform;
    const Vector3 mouse{input.MousePosition(), 0.0f};
    // The frame of the press is left out because _lastMousePosition still dates from the previous
    // drag, and the view would jump by the distance between the two.
    if (RightClickMustBeDown && input.MouseButton(1) && !input.MouseButtonDown(1)) {
        const Vector3 d = mouse - _lastMousePosition;
        const Vector3 angles = target.EulerAngles();
        // At a sensitivity of 0.25, 40 pixels in x add 10 degrees about y. Roll is reset to 0.
        target.SetEulerAngles({angles.x - d.y * CamSensitivity, angles.y + d.x * CamSensitivity, 0.0f});
    }
    if (input.MouseButton(1) || !RightClickMustBeDown) _lastMousePosition = mouse;

    Vector3 v{0.0f};
    if (input.KeyHeld(Key::W)) v += Vector3(0, 0, 1);
    if (input.KeyHeld(Key::S)) v += Vector3(0, 0, -1);
    if (input.KeyHeld(Key::A)) v += Vector3(-1, 0, 0);
    if (input.KeyHeld(Key::D)) v += Vector3(1, 0, 0);
    if (input.KeyHeld(Key::Q)) v += Vector3(0, -1, 0);
    if (input.KeyHeld(Key::E)) v += Vector3(0, 1, 0);

    const float delta = engine::Time::Delta();
    if (input.KeyHeld(Key::LeftShift)) {
        _totalShiftTime += delta;
        // Speed grows while Shift is held: a time of 1 gives 25 along a held axis and 4 gives 100,
        // where MaxShift caps each axis separately.
        v = glm::clamp(v * _totalShiftTime * ShiftAdd, Vector3(-MaxShift), Vector3(MaxShift));
    } else {
        // The build-up halves each frame down to 1 (4, 2, 1), so a quick second press keeps part
        // of it.
        _totalShiftTime = std::clamp(_totalShiftTime * 0.5f, 1.0f, 1000.0f);
        v *= MainSpeed;
    }
    const float height = target.Position().y;
    target.Translate(v * delta);
    // Puts back the height from before the move, which also cancels Q and E while Space is held.
    if (input.KeyHeld(Key::Space)) {
        Vector3 position = target.Position();
        position.y = height;
        target.SetPosition(position);
    }
}
