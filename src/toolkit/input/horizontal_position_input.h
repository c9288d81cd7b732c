// A horizontal value steered by drag or by the keyboard's horizontal axis, clamped and wrapped like an angle.
#pragma once

#include "engine/object/component.h"

// Readers poll CurrentValue. Drags move it every frame, the keyboard every physics step.
class HorizontalPositionInput : public engine::Component {
public:
    static void Describe(engine::Type<HorizontalPositionInput>& type);

    void ResetPosition() { CurrentValue = InitialValue; }
    // Above 360 loses 360 once; then at most -360 gains 360 once: 360 stays, -360 becomes 0.
    static float Wrap(float value);

    engine::Vector2 MinMaxXLimits{-1000.0f, 1000.0f};
    bool UseKeyboardAxisRaw = false;
    float CurrentValue = 0.0f;
    float InitialValue = 0.0f;
    float Speed = 1.0f;
    float TouchInputSpeed = 1.0f;       // per pixel
    float KeyboardInputSpeed = 100.0f;  // per second at full axis
    bool CanUseInput = true;

private:
    void Tick() override;
    void PhysicsTick() override;
    void Steer(float delta);

    engine::Vector3 _lastMousePosition{0.0f};
    float _axis = 0.0f;
    // A press was seen for the pointer now down; a move without one (input turned on under a held finger)
    // only takes its position.
    bool _isAnchored = false;
};
