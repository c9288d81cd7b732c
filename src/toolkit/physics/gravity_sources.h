// Gravity beyond a body's own: a constant extra pull on one body, and the world's gravity set from a scene.
#pragma once

#include "engine/physics/rigidbody.h"

// Adds an acceleration every physics step to a non-kinematic body, on top of the gravity it already gets.
class ConstantGravityForce : public engine::Component {
public:
    static void Describe(engine::Type<ConstantGravityForce>& type);

    engine::Rigidbody* MyRigidbody() const { return _myRigidbody.Get(); }

    bool UsePhysicsGravity = true;  // replaces Gravity with the world's gravity times GravityScale
    float GravityScale = 1.0f;
    engine::Vector3 Gravity{0.0f, -9.81f, 0.0f};

private:
    void AuthoringReset() override;
    void Created() override;
    void PhysicsTick() override;

    engine::Ref<engine::Rigidbody> _myRigidbody;
};

// Sets the world's gravity to GravityVector * GravityScale when created and when a scene asks.
class GravityRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<GravityRuntimeManager>& type);

    void SetGravity();

    float GravityScale = -9.81f;
    engine::Vector3 GravityVector{0.0f, 1.0f, 0.0f};

private:
    void Created() override;
};
