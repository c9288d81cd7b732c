/*
 * Drives two press looks from pointer events: one swaps objects, the other shifts a transform.
 * Both set a complete state on each event, so a repeated press or release changes nothing further.
 */
#include "interface/widgets/button_press_effects.h"

#include "engine/ui/graphic.h"

DESCRIBE(ButtonPressActivateEffect, engine::Component) { FIELDS(_pressedObject, _releasedObject); }

DESCRIBE(ButtonPressOffsetEffect, engine::Component) {
    FIELDS(_button, _targetOffsetTransform, _offset, _initialLocalPosition);
}

void ButtonPressActivateEffect::Show(bool pressed) {
    if (_pressedObject) _pressedObject->SetActive(pressed);
    if (_releasedObject) _releasedObject->SetActive(!pressed);
}

void ButtonPressActivateEffect::Created() { Show(false); }

void ButtonPressActivateEffect::PointerPressed(engine::PointerEventData&) { Show(true); }

void ButtonPressActivateEffect::PointerReleased(engine::PointerEventData&) { Show(false); }

// The resting place is read once, so a later move of the transform is overwritten by the next
// press or release.
void ButtonPressOffsetEffect::Created() { _initialLocalPosition = _targetOffsetTransform->LocalPosition(); }

void ButtonPressOffsetEffect::PointerPressed(engine::PointerEventData&) {
    // Adds to the stored rest position, not the current one: rest y 4 with offset -10 gives -6,
    // however often it is pressed.
    _targetOffsetTransform->SetLocalPosition(_initialLocalPosition + _offset);
}

void ButtonPressOffsetEffect::PointerReleased(engine::PointerEventData&) {
    _targetOffsetTransform->SetLocalPosition(_initialLocalPosition);
}

void ButtonPressOffsetEffect::AuthoringReset() {
    _button = GetComponent<engine::Button>();
    if (_button && _button->TargetGraphic()) _targetOffsetTransform = _button->TargetGraphic()->Rect();
}
