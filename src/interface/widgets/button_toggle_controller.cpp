/*
 * Funnels clicks, scene events and the initial state through SetIsActive, which keeps the flag,
 * looks and events in step.
 */
#include "interface/widgets/button_toggle_controller.h"

DESCRIBE(ButtonToggleController, engine::Component) {
    FIELDS(_button, _activeObject, _inactiveObject, _initialIsActive, _isActive, OnSetActive, OnSetInactive,
           OnSetActiveValue);
    OPERATIONS(ToggleActive, SetActiveValue, SetActive, SetInactive);
}

void ButtonToggleController::Created() {
    // Runs before the click listener is added; if the initial state differs from _isActive, the
    // events are raised already during creation.
    SetIsActive(_initialIsActive);
    if (_button) _button->onClick.AddListener(this, &ButtonToggleController::ToggleActive);
}

void ButtonToggleController::SetIsActive(bool value) {
    if (value == _isActive) return;
    // Stored before the events, so a listener reading IsActive sees the new state.
    _isActive = value;
    if (_activeObject) _activeObject->SetActive(value);
    if (_inactiveObject) _inactiveObject->SetActive(!value);
    if (value) {
        OnSetActive.Invoke();
    } else {
        OnSetInactive.Invoke();
    }
    OnSetActiveValue.Invoke(value);
}
