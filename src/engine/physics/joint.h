// Holds this object's Rigidbody to another, or to the world when none is connected.
#pragma once

#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
public:
    static void Describe(Type<Joint>& type);

    Rigidbody* ConnectedBody() const { return _connectedBody.Get(); }
    // Takes effect when the joint is next enabled.
    void SetConnectedBody(Rigidbody* body) { _connectedBody = Ref<Rigidbody>(body); }
    bool IsHolding() const;

protected:
    virtual JointId Make(PhysicsWorld& physics, BodyId self, BodyId other) = 0;

private:
    void Enabled() override;
    void Disabled() override;

    Ref<Rigidbody> _connectedBody;
    JointId _joint;
};

// Turns freely about its anchor; with a cone under 180 degrees, its axis stays within the cone.
class BallJoint : public Joint {
public:
    static void Describe(Type<BallJoint>& type);

private:
    JointId Make(PhysicsWorld& physics, BodyId self, BodyId other) override;

    Vector3 _anchor{0.0f};             // in the object's space
    Vector3 _axis{0.0f, -1.0f, 0.0f};  // in the object's space
    float _coneAngle = 180.0f;         // degrees
};

// Keeps the two bodies' relative pose as it was when the joint was enabled.
class FixedJoint : public Joint {
public:
    static void Describe(Type<FixedJoint>& type);

private:
    JointId Make(PhysicsWorld& physics, BodyId self, BodyId other) override;
};

}  // namespace engine
