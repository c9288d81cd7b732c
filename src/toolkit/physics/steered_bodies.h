// Bodies steered by an input direction that scene wiring writes: a drifting car and a body that leans.
#pragma once

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"

// Pushes along its forward axis by input y and turns by input x, faster the faster it goes.
class DriftMovementBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<DriftMovementBehaviour>& type);

    engine::Vector2 ExternalInputDirection{0.0f};
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<engine::Transform> MyTransform;
    float Speed = 5000.0f;
    float Steering = 5.0f;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;
};

// Leans a side axis into turns and pitches a forward axis against speed changes.
class BodyTilting : public engine::Component {
public:
    static void Describe(engine::Type<BodyTilting>& type);

    engine::Vector2 ExternalInputDirection{0.0f};
    engine::Ref<engine::Rigidbody> MyRigidbody;
    engine::Ref<engine::Transform> SideAxis;
    engine::Ref<engine::Transform> ForwardAxis;
    float SideAngleSmooth = 3.0f;
    float SideAngleStrength = 4.0f;
    float ForwardAngleSmooth = 1.0f;
    float ForwardAngleStrength = 100.0f;

private:
    void AuthoringReset() override;
    void PhysicsTick() override;

    float _sideAngle = 0.0f;
    float _forwardAngle = 0.0f;
    float _lastFrameVelocityMagnitude = 0.0f;
};
