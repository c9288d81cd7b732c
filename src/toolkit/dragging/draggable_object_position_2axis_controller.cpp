/*
 * Turns the drag's camera ray into a position for the rigid body. The ray is crossed with an axis
 * plane, the crossing is clamped on the two axes the body may slide along, and the result goes to
 * the body through MovePosition. The plane's fixed coordinate comes from _initialPosition, which
 * is read again whenever Enabled runs, so a body that was moved off its plane in between gets a
 * new plane.
 */
#include "toolkit/dragging/draggable_object_position_2axis_controller.h"

#include "engine/math/scalar.h"

using engine::Ray;
using engine::Vector3;
using Axes = DraggableObjectPosition2AxisController::DraggableObject2AxisType;

DESCRIBE(DraggableObjectPosition2AxisController, DraggableObjectBase) {
    FIELDS(_rigidbody, _2axisType, _axis1PositionLimits, _axis2PositionLimits, _initialPosition);
    OPERATIONS(SetPosition, OffsetPosition);
}

namespace {

// The ray's line where coordinate `axis` equals target.
Vector3 RayAt(const Ray& ray, int axis, float target) {
    const float d = ray.direction[axis];
    // Steps along the ray to coordinate 0 first and from there to target. With origin 10,
    // direction -0.5 and target 2 that is 20 directions forward and 4 back, which ends at 10 - 8 =
    // 2. The net step may be negative, so a crossing behind the origin counts too.
    return ray.origin - ray.direction * (ray.origin[axis] / d) + ray.direction * (target / d);
}

}  // namespace

Vector3 DraggableObjectPosition2AxisController::RayToTargetXPos(const Ray& ray, float target) {
    return RayAt(ray, 0, target);
}
Vector3 DraggableObjectPosition2AxisController::RayToTargetYPos(const Ray& ray, float target) {
    return RayAt(ray, 1, target);
}
Vector3 DraggableObjectPosition2AxisController::RayToTargetZPos(const Ray& ray, float target) {
    return RayAt(ray, 2, target);
}

void DraggableObjectPosition2AxisController::Enabled() { _initialPosition = _rigidbody->Position(); }

std::optional<Vector3> DraggableObjectPosition2AxisController::RayToAxisPlanePos(const Ray& ray) const {
    const int axis = _2axisType == Axes::XY ? 2 : (_2axisType == Axes::XZ ? 1 : 0);
    if (ray.direction[axis] == 0.0f) return std::nullopt;
    return RayAt(ray, axis, _initialPosition[axis]);
}

// The plane's fixed axis passes through unchanged: in XZ mode with the default limits, (14, 3, 2)
// becomes (10, 3, 2).
Vector3 DraggableObjectPosition2AxisController::ClampPosition(Vector3 position) const {
    const int first = _2axisType == Axes::YZ ? 1 : 0;
    const int second = _2axisType == Axes::XY ? 1 : 2;
    position[first] = engine::Clamp(position[first], _axis1PositionLimits.x, _axis1PositionLimits.y);
    position[second] = engine::Clamp(position[second], _axis2PositionLimits.x, _axis2PositionLimits.y);
    return position;
}

void DraggableObjectPosition2AxisController::SetPosition(Vector3 position) {
    _rigidbody->MovePosition(ClampPosition(position));
}

void DraggableObjectPosition2AxisController::OffsetPosition(Vector3 offset) {
    SetPosition(_rigidbody->Position() + offset);
}

void DraggableObjectPosition2AxisController::MoveTo(const Ray& ray) {
    // A ray along the plane has no crossing: the body stays where it is.
    if (const auto point = RayToAxisPlanePos(ray)) SetPosition(*point);
}
