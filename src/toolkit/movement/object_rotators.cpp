/*
 * Turns objects a little on each tick, either by writing a transform or by asking a rigid body to
 * move there. A step is speed times elapsed time, so the turn rate doesn't depend on the tick
 * rate. The side on which a 3D step is multiplied picks the axes: on the right it turns about the
 * object's own, on the left about those of the space the rotation is given in.
 */
#include "toolkit/movement/object_rotators.h"

#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

using engine::Quaternion;
namespace Time = engine::Time;

DESCRIBE(ConstantRotationSpeed, engine::Component) { FIELDS(Axis, Speed); }

void ConstantRotationSpeed::Tick() {
    engine::Transform& transform = GetTransform();
    transform.SetLocalRotation(transform.LocalRotation() * engine::AngleAxis(Time::Delta() * Speed, Axis));
}

DESCRIBE(ObjectRotator3D, engine::Component) {
    FIELDS(IsLocal, RotationSpeed, UsePositionBasedTimeOffset, PositionBasedTimeOffset, TimeOffset,
           _transform);
}

void ObjectRotator3D::Enabled() {
    // A transform assigned beforehand is kept, so the spinner can turn another object. Tick relies
    // on this having run.
    if (!_transform) _transform = &GetTransform();
    if (!UsePositionBasedTimeOffset) return;
    // The product is taken per component, and its length serves as seconds already spun: with the
    // default offset, z = 3 or -3 gives 3, and 90 degrees per second then starts at 270.
    TimeOffset = engine::Magnitude(PositionBasedTimeOffset * _transform->Position());
    Turn(engine::Euler(RotationSpeed * TimeOffset));
}

void ObjectRotator3D::Tick() { Turn(engine::Euler(RotationSpeed * Time::Delta())); }

void ObjectRotator3D::Turn(const Quaternion& step) {
    if (IsLocal)
        _transform->SetLocalRotation(_transform->LocalRotation() * step);
    else
        _transform->SetRotation(_transform->Rotation() * step);
}

DESCRIBE(ObjectRotatorY, engine::Component) { FIELDS(YRotationSpeed, IsRotationLocal, _transform); }

void ObjectRotatorY::Created() { _transform = &GetTransform(); }

void ObjectRotatorY::EndOfFrame() {
    const Quaternion step = engine::Euler(0.0f, YRotationSpeed * Time::Delta(), 0.0f);
    if (IsRotationLocal)
        _transform->SetLocalRotation(_transform->LocalRotation() * step);
    else
        _transform->SetRotation(step * _transform->Rotation());
}

DESCRIBE(ObjectRotatorPhysics, engine::Component) { FIELDS(_myRB, RotationSpeed, IsLocal); }

void ObjectRotatorPhysics::Started() { _myRB = GetComponent<engine::Rigidbody>(); }

void ObjectRotatorPhysics::PhysicsTick() {
    const Quaternion step = engine::Euler(RotationSpeed * Time::FixedStep());
    const Quaternion rotation = _myRB->Rotation();
    _myRB->MoveRotation(IsLocal ? step * rotation : rotation * step);
}

DESCRIBE(ObjectRotatorPhysics2D, engine::Component) { FIELDS(_myRB, RotationSpeed); }

void ObjectRotatorPhysics2D::Started() { _myRB = GetComponent<engine::Rigidbody2D>(); }

void ObjectRotatorPhysics2D::PhysicsTick() {
    // A 2D rotation is a single angle, so the step is added: 30 degrees per second over 0.02 s
    // adds 0.6.
    _myRB->MoveRotation(_myRB->Rotation() + RotationSpeed * Time::FixedStep());
}

DESCRIBE(ObjectRotator2DPhysics, engine::Component) { FIELDS(RB, RotationSpeedZ); }

void ObjectRotator2DPhysics::PhysicsTick() {
    RB->MoveRotation(RB->Rotation() + RotationSpeedZ * Time::FixedStep());
}
