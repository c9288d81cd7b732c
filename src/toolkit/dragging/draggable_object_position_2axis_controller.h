// A draggable rigid body that slides on an axis plane through its starting position, within limits.
#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"
#include "toolkit/dragging/interactive_objects.h"

// Limits are world coordinates, minimum then maximum: XY moves x and y at the starting z, XZ x and z at the
// starting y, YZ y and z at the starting x.
class DraggableObjectPosition2AxisController : public DraggableObjectBase {
public:
    enum class DraggableObject2AxisType { XY, XZ, YZ };
    FRIEND_ENUM_NAMES(DraggableObject2AxisType, XY, XZ, YZ)

    static void Describe(engine::Type<DraggableObjectPosition2AxisController>& type);

    DraggableObject2AxisType AxisType() const { return _2axisType; }
    engine::Vector2 Axis1PositionLimits() const { return _axis1PositionLimits; }
    engine::Vector2 Axis2PositionLimits() const { return _axis2PositionLimits; }
    engine::Vector3 Position() const { return _rigidbody->Position(); }

    // Moves the body to the clamped position.
    void SetPosition(engine::Vector3 position);
    void OffsetPosition(engine::Vector3 offset);
    engine::Vector3 ClampPosition(engine::Vector3 position) const;
    // Where the ray's line crosses the drag plane; none when it runs parallel to it.
    std::optional<engine::Vector3> RayToAxisPlanePos(const engine::Ray& ray) const;
    // The ray's line at x, y or z = target; not finite for a ray parallel to that plane.
    static engine::Vector3 RayToTargetXPos(const engine::Ray& ray, float target);
    static engine::Vector3 RayToTargetYPos(const engine::Ray& ray, float target);
    static engine::Vector3 RayToTargetZPos(const engine::Ray& ray, float target);

    void DragUpdateCustom(const engine::Ray& ray) override { MoveTo(ray); }

protected:
    void DragStartCustom(const engine::Ray& ray) override { MoveTo(ray); }
    void DragStopCustom(const engine::Ray& ray) override { MoveTo(ray); }

private:
    void Enabled() override;
    void MoveTo(const engine::Ray& ray);

    engine::Ref<engine::Rigidbody> _rigidbody;
    DraggableObject2AxisType _2axisType = DraggableObject2AxisType::XY;
    engine::Vector2 _axis1PositionLimits{-10.0f, 10.0f};
    engine::Vector2 _axis2PositionLimits{-10.0f, 10.0f};
    engine::Vector3 _initialPosition{0.0f};
};
