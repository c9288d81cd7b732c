// Constant spinners on transforms and on rigid bodies, 3D and 2D. Speeds are degrees per second.
#pragma once

#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/rigidbody_2d.h"

// Turns its own transform about an axis of its own local space every frame.
class ConstantRotationSpeed : public engine::Component {
public:
    static void Describe(engine::Type<ConstantRotationSpeed>& type);

    engine::Vector3 Axis{0.0f, 1.0f, 0.0f};
    float Speed = 360.0f;

private:
    void Tick() override;
};

// Turns by euler angles per second about its own axes (rotation then step), local or world.
class ObjectRotator3D : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRotator3D>& type);

    bool IsLocal = true;
    engine::Vector3 RotationSpeed{0.0f};
    // Seeds a starting turn from the world position, so spinners along that axis start at different angles.
    bool UsePositionBasedTimeOffset = false;
    engine::Vector3 PositionBasedTimeOffset{0.0f, 0.0f, 1.0f};
    float TimeOffset = 0.0f;

private:
    void Enabled() override;
    void Tick() override;
    void Turn(const engine::Quaternion& step);

    engine::Ref<engine::Transform> _transform;
};

// Turns about y at the end of every frame: about its own axis when local, about the world's otherwise.
class ObjectRotatorY : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRotatorY>& type);

    float YRotationSpeed = 0.0f;
    bool IsRotationLocal = true;

private:
    void Created() override;
    void EndOfFrame() override;

    engine::Ref<engine::Transform> _transform;
};

// Spins its rigid body by kinematic moves every physics step.
class ObjectRotatorPhysics : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRotatorPhysics>& type);

    engine::Vector3 RotationSpeed{0.0f, 1.0f, 0.0f};
    // Set, the body turns about the world axes (step then rotation); scenes are authored for that.
    bool IsLocal = false;

private:
    void Started() override;
    void PhysicsTick() override;

    engine::Ref<engine::Rigidbody> _myRB;
};

// Spins its own 2D body by kinematic moves every physics step.
class ObjectRotatorPhysics2D : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRotatorPhysics2D>& type);

    float RotationSpeed = 1.0f;

private:
    void Started() override;
    void PhysicsTick() override;

    engine::Ref<engine::Rigidbody2D> _myRB;
};

// Spins a chosen 2D body by kinematic moves every physics step.
class ObjectRotator2DPhysics : public engine::Component {
public:
    static void Describe(engine::Type<ObjectRotator2DPhysics>& type);

    engine::Ref<engine::Rigidbody2D> RB;
    float RotationSpeedZ = 30.0f;

private:
    void PhysicsTick() override;
};
