// Rotations that follow the distance an object travels, or that are seeded once from its position.
#pragma once

#include "engine/object/transform.h"

// Turns by euler angles per unit travelled, the travel weighted per axis and summed.
class RotateByDistance : public engine::Component {
public:
    static void Describe(engine::Type<RotateByDistance>& type);

    engine::Ref<engine::Transform> MyTransform;
    engine::Vector3 RotationByDistance{90.0f, 0.0f, 0.0f};  // degrees per unit
    engine::Vector3 DistanceFactor{0.0f, 0.0f, 1.0f};
    bool UseLocalRotation = false;
    engine::Vector3 LastPosition{0.0f};

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Tick() override;
};

// Rolls like a ball of a radius on the ground: the turn matches the distance moved in any direction.
class RotateByDistanceInDirection : public engine::Component {
public:
    static void Describe(engine::Type<RotateByDistanceInDirection>& type);

    engine::Ref<engine::Transform> MyTransform;
    float Radius = 0.5f;

private:
    void AuthoringReset() override;
    void Enabled() override;
    void Tick() override;

    engine::Vector3 _lastPosition{0.0f};
};

// Turns once on every enable by an angle read from the world position; the turns add up.
class ObjectInitialRotationByPosition : public engine::Component {
public:
    static void Describe(engine::Type<ObjectInitialRotationByPosition>& type);

    engine::Vector3 SourcePositionScale{0.0f, 0.0f, 1.0f};
    engine::Vector3 TargetRotationOffsetScale{0.0f, 90.0f, 0.0f};
    bool QuantizeSourceMagnitude = false;

private:
    void Enabled() override;
};
