/*
 * Three components that derive rotation from position. The two rotators store the position on
 * enabling, and in each tick turn by the difference to the current one and store that for the next
 * tick; the third applies a single turn when enabled.
 */
#include "toolkit/movement/distance_rotators.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/reflect/math_serializers.h"

using engine::Vector3;

DESCRIBE(RotateByDistance, engine::Component) {
    FIELDS(MyTransform, RotationByDistance, DistanceFactor, UseLocalRotation, LastPosition);
}

void RotateByDistance::AuthoringReset() { MyTransform = &GetTransform(); }

// Starting from the present position keeps distance covered while disabled from showing up as one
// big turn.
void RotateByDistance::Enabled() {
    if (MyTransform) LastPosition = MyTransform->Position();
}

void RotateByDistance::Tick() {
    const Vector3 position = MyTransform->Position();
    const Vector3 delta = (position - LastPosition) * DistanceFactor;
    // The weighted axes are summed with their signs, so moving back unwinds the turn and opposite
    // axes cancel. With the defaults, 0.5 units along +z give 45 degrees about x. The step is
    // multiplied on the right, so it turns about the object's own axes.
    const engine::Quaternion step = engine::Euler(RotationByDistance * (delta.x + delta.y + delta.z));
    if (UseLocalRotation)
        MyTransform->SetLocalRotation(MyTransform->LocalRotation() * step);
    else
        MyTransform->SetRotation(MyTransform->Rotation() * step);
    LastPosition = position;
}

DESCRIBE(RotateByDistanceInDirection, engine::Component) { FIELDS(MyTransform, Radius, _lastPosition); }

void RotateByDistanceInDirection::AuthoringReset() { MyTransform = &GetTransform(); }

void RotateByDistanceInDirection::Enabled() {
    if (MyTransform) _lastPosition = MyTransform->Position();
}

void RotateByDistanceInDirection::Tick() {
    const Vector3 position = MyTransform->Position();
    const Vector3 delta = position - _lastPosition;
    // Stored before the radius check, so a radius set later does not turn the ball for distance
    // already passed.
    _lastPosition = position;
    // A ball of no size has no turn for a distance.
    if (Radius == 0.0f) return;
    // The axis lies in the ground plane, square to the travel: moving along +z gives +x.
    const Vector3 axis = engine::Normalize(engine::Cross(engine::kUp, delta));
    // Distance over circumference, in degrees: with radius 0.5, one unit gives about 114.6. The
    // axis is a world axis, hence the multiplication on the left below.
    const float degrees = engine::Magnitude(delta) * 360.0f / (Radius * 2.0f * engine::kPi);
    MyTransform->SetRotation(engine::AngleAxis(degrees, axis) * MyTransform->Rotation());
}

DESCRIBE(ObjectInitialRotationByPosition, engine::Component) {
    FIELDS(SourcePositionScale, TargetRotationOffsetScale, QuantizeSourceMagnitude);
}

void ObjectInitialRotationByPosition::Enabled() {
    engine::Transform& transform = GetTransform();
    // A magnitude has no sign, so z = 2.7 and z = -2.7 turn alike: 243 degrees about y with the
    // defaults, or 180 when quantized to 2.
    float m = engine::Magnitude(SourcePositionScale * transform.Position());
    if (QuantizeSourceMagnitude) m = std::floor(m);
    transform.SetRotation(transform.Rotation() * engine::Euler(TargetRotationOffsetScale * m));
}
