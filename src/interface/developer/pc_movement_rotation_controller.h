// A free-fly camera for play-testing on a desktop: W A S D Q E move, Shift speeds up, the right mouse button
// looks around, Space keeps the height.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"

class PCMovementRotationController : public engine::Component {
public:
    static void Describe(engine::Type<PCMovementRotationController>& type);

    engine::Ref<engine::Transform> TargetTransform;
    // Cleared, there is no mouse look at all.
    bool RightClickMustBeDown = true;
    float MainSpeed = 10.0f;  // units a second
    float ShiftAdd = 25.0f;
    float MaxShift = 100.0f;
    float CamSensitivity = 0.25f;  // degrees a pixel

private:
    void AuthoringReset() override { TargetTransform = &GetTransform(); }
    void Tick() override;

    engine::Vector3 _lastMousePosition{255.0f, 255.0f, 255.0f};
    float _totalShiftTime = 1.0f;
};
