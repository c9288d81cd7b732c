// The knob of an on-screen joystick: follows a drag within its travel and reports its offset from rest.
#pragma once

#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

// Positions are world positions; on an overlay canvas they are screen pixels. The offset is positive in x
// when the knob is LEFT of its rest position, and positive in y when it is above.
class JoystickController : public engine::Component,
                           public engine::IPointerDownHandler,
                           public engine::IPointerUpHandler,
                           public engine::IDragHandler {
public:
    enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };
    FRIEND_ENUM_NAMES(AxisOption, Both, OnlyHorizontal, OnlyVertical)

    static void Describe(engine::Type<JoystickController>& type);

    // The knob's current world position becomes its rest position.
    void CachePosition();
    // Moves the knob toward `newPosition`, whole pixels per axis, at most MovementRange from rest.
    void CustomDrag(engine::Vector2 newPosition);
    // Puts the knob back at rest and zeroes the offset.
    void ResetDrag();
    void UpdateVirtualAxes(engine::Vector3 value);
    void CreateVirtualAxes();

    int MovementRange = 100;  // pixels of knob travel
    AxisOption AxesToUse = AxisOption::Both;
    bool UseOnlyCustomDrag = false;
    // Each component in -1..1.
    engine::Vector2 DeltaOffset{0.0f};

private:
    void Enabled() override;
    void Disabled() override;
    void PointerPressed(engine::PointerEventData& data) override;
    void PointerReleased(engine::PointerEventData& data) override;
    void Dragged(engine::PointerEventData& data) override;

    engine::Vector3 _startPos{0.0f};
    engine::Ref<engine::Transform> _transform;
    bool _useX = false;
    bool _useY = false;
};
