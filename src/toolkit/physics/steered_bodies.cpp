/*
 * Applies an input direction to rigid bodies on each physics tick. The drift behaviour turns input
 * y into a force and input x into a yaw written straight to the transform. The tilting behaviour
 * leaves the body alone and only rotates two transforms, from smoothed values it carries from tick
 * to tick.
 */
#include "toolkit/physics/steered_bodies.h"

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

DESCRIBE(DriftMovementBehaviour, engine::Component) {
    FIELDS(ExternalInputDirection, MyRigidbody, MyTransform, Speed, Steering);
}

void DriftMovementBehaviour::AuthoringReset() { MyRigidbody = GetComponent<engine::Rigidbody>(); }

void DriftMovementBehaviour::PhysicsTick() {
    const float v = engine::Magnitude(MyRigidbody->Velocity());
    const float dt = engine::Time::Delta();
    const engine::Vector2 input = ExternalInputDirection;
    // Without forward or reverse input there is no turn either.
    if (!(input.y > 0.01f || input.y < -0.01f)) return;
    // Full input with the default Speed and a 0.02 s step gives a force of 100.
    MyRigidbody->AddForce(MyTransform->Forward() * input.y * Speed * dt, engine::ForceMode::Force);
    if (!(input.x > 0.01f || input.x < -0.01f)) return;
    // In degrees, and zero for a standing body. At speed 10, full input x, a 0.02 s step and
    // Steering 5 it is 1 degree per tick.
    const float turn = v * input.x * dt * Steering;
    // Reversing mirrors the yaw for the same input x.
    const float yaw = input.y > 0.0f ? -turn : turn;
    MyTransform->SetEulerAngles(MyTransform->EulerAngles() + Vector3(0.0f, yaw, 0.0f));
}

DESCRIBE(BodyTilting, engine::Component) {
    FIELDS(ExternalInputDirection, MyRigidbody, SideAxis, ForwardAxis, SideAngleSmooth, SideAngleStrength,
           ForwardAngleSmooth, ForwardAngleStrength, _sideAngle, _forwardAngle, _lastFrameVelocityMagnitude);
}

void BodyTilting::AuthoringReset() { MyRigidbody = GetComponent<engine::Rigidbody>(); }

void BodyTilting::PhysicsTick() {
    const float v = engine::Magnitude(MyRigidbody->Velocity());
    const float dt = engine::Time::Delta();
    // Closes a share of the gap per tick: 0.02 s times 3 is 6 percent. The lean therefore builds
    // up and fades instead of jumping with the input.
    _sideAngle = engine::Lerp(_sideAngle, ExternalInputDirection.x, dt * SideAngleSmooth);
    const Vector3 side = SideAxis->EulerAngles();
    SideAxis->SetEulerAngles({side.x, side.y, v * _sideAngle * SideAngleStrength});
    // Braking pitches forward, accelerating pitches back.
    _forwardAngle = engine::Lerp(_forwardAngle, _lastFrameVelocityMagnitude - v, dt * ForwardAngleSmooth);
    // Read after the side axis is written, so if both references name one transform its new roll
    // is carried along.
    const Vector3 forward = ForwardAxis->EulerAngles();
    ForwardAxis->SetEulerAngles({_forwardAngle * ForwardAngleStrength, forward.y, forward.z});
    // Must come after the smoothing above, which needs the previous tick's speed. Dropping from 10
    // to 9 gives a difference of 1; from rest, a 0.02 s step smooths it to 0.02, which the
    // strength of 100 makes 2 degrees.
    _lastFrameVelocityMagnitude = v;
}
