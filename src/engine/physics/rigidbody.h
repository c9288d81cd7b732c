// Puts a scene object under the physics: static colliders below it then move with it as one body.
#pragma once

#include "engine/object/component.h"
#include "engine/physics/physics_types.h"
#include "engine/reflect/serializer.h"

namespace engine {

ENUM_NAMES(CollisionDetection, Discrete, Continuous)
ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange)
ENUM_NAMES(QueryTriggers, Ignore, Hit)

class Rigidbody : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    float Mass() const { return _mass; }
    void SetMass(float mass);
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool Interpolates() const { return _interpolate; }
    void SetInterpolates(bool interpolate);
    CollisionDetection Detection() const { return _collisionDetection; }
    void SetDetection(CollisionDetection detection);
    uint8_t Freeze() const;
    void SetFreeze(uint8_t flags);

    // The body's pose, which the transform may show interpolated.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Teleports at once: Position reads it back before the next step; without a body, moves the transform.
    void SetPosition(Vector3 position);
    // Turns at once, as SetPosition moves.
    void SetRotation(Quaternion rotation);
    // Kinematic: reaches the target in the next step, carrying what it meets.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 velocity);
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // The physics body, made on first use.
    BodyId Body();

private:
    friend class PhysicsService;
    void Created() override;
    void Destroyed() override;
    BodyDesc Desc() const;

    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _interpolate = false;
    CollisionDetection _collisionDetection = CollisionDetection::Discrete;
    bool _freezePositionX = false;
    bool _freezePositionY = false;
    bool _freezePositionZ = false;
    bool _freezeRotationX = false;
    bool _freezeRotationY = false;
    bool _freezeRotationZ = false;

    BodyId _body;
    uint32_t _seenChanges = 0;  // the transform's change count when the body last matched it
};

}  // namespace engine
