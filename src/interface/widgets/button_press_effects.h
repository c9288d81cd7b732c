// Looks of a pressed button: ButtonPressActivateEffect swaps a pressed and a released object,
// ButtonPressOffsetEffect sinks the button's image while pressed.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

// Shows one object while the pointer is down and another while it is up, starting from the
// released look whatever the scene had active.
class ButtonPressActivateEffect : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<ButtonPressActivateEffect>& type);

private:
    void Created() override;
    void PointerPressed(engine::PointerEventData& data) override;
    void PointerReleased(engine::PointerEventData& data) override;
    void Show(bool pressed);

    // Either object may be left empty; the other is still switched.
    engine::Ref<engine::GameObject> _pressedObject;
    engine::Ref<engine::GameObject> _releasedObject;
};

// Shifts a transform by a fixed offset while the pointer is down and puts it back on release.
class ButtonPressOffsetEffect : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler {
public:
    static void Describe(engine::Type<ButtonPressOffsetEffect>& type);

private:
    void Created() override;
    void PointerPressed(engine::PointerEventData& data) override;
    void PointerReleased(engine::PointerEventData& data) override;
    void AuthoringReset() override;

    // Used only on an authoring reset, to find the image to move; presses arrive through the
    // pointer handlers.
    engine::Ref<engine::Button> _button;
    // Must be set before creation, which reads its position without a check.
    engine::Ref<engine::RectTransform> _targetOffsetTransform;
    engine::Vector3 _offset{0.0f, -10.0f, 0.0f};
    // Overwritten on creation, so a value stored in the scene has no effect.
    engine::Vector3 _initialLocalPosition{0.0f};
};
