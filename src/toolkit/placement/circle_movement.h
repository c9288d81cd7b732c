// Moves an object around a circle (or ellipse) at a steady angular speed.
#pragma once

#include "engine/object/component.h"

// The axes' lengths are the radii; the angle is kept across enablings, the centre is taken at each.
class CircleMovement : public engine::Component {
public:
    static void Describe(engine::Type<CircleMovement>& type);

    // Targets its own transform.
    void ExternalComponentReset() { TargetTransform = &GetTransform(); }

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 CenterPosition{0.0f};
    engine::Vector3 PrimaryAxisVector{1.0f, 0.0f, 0.0f};
    engine::Vector3 SecondaryAxisVector{0.0f, 1.0f, 0.0f};
    float AngleSpeed = 90.0f;  // degrees per second

private:
    void AuthoringReset() override { ExternalComponentReset(); }
    void Enabled() override;
    void Tick() override;

    float _currentAngle = 0.0f;  // degrees, 0..360
};
