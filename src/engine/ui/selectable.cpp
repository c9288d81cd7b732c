/*
 * Keeps a graphic's tint in step with the pointer, the enabled state and the interactable state,
 * and turns clicks into a button's event. Pointer handlers only change `_pressed` and `_inside`;
 * ApplyTint then derives the colour from the whole state, so it can be called at any time.
 */
#include "engine/ui/selectable.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace engine {

DESCRIBE_RECORD(ColorBlock) { FIELDS(normalColor, pressedColor, disabledColor); }
DESCRIBE(Selectable, Component) {
    FIELDS(_interactable, _targetGraphic, _colors);
    OPERATIONS(SetInteractable);
}
DESCRIBE(Button, Selectable) {
    FIELDS(onClick);
    OPERATIONS(Press);
}

void Selectable::Created() {
    EnsureRectTransform(GetGameObject());
    if (!_targetGraphic) _targetGraphic = GetGameObject().GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::AuthoringReset() {
    if (!_targetGraphic) _targetGraphic = GetGameObject().GetComponent<Graphic>();
}

void Selectable::Enabled() { ApplyTint(); }

void Selectable::Disabled() {
    // Forgets the pointer, so the element does not come back looking pressed.
    _pressed = false;
    _inside = false;
    ApplyTint();
}

// Canvas groups above can change without calling this element, so the tint is derived again on
// each late tick.
void Selectable::LateTick() { ApplyTint(); }

void Selectable::SetInteractable(bool on) {
    _interactable = on;
    if (!on) _pressed = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return _interactable && GroupStateOf(GetGameObject()).interactable;
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    const bool usable = IsInteractable() && IsEnabled();
    graphic->SetTint(!usable       ? _colors.disabledColor
                     : IsPressed() ? _colors.pressedColor
                                   : _colors.normalColor);
}

void Selectable::PointerPressed(PointerEventData&) {
    if (!IsInteractable()) return;
    _pressed = true;
    // A press implies that the pointer is inside, even if no enter event came first.
    _inside = true;
    ApplyTint();
}

void Selectable::PointerReleased(PointerEventData&) {
    _pressed = false;
    ApplyTint();
}

void Selectable::PointerEntered(PointerEventData&) {
    _inside = true;
    ApplyTint();
}

void Selectable::PointerExited(PointerEventData&) {
    // `_pressed` stays set, so coming back before the release shows the pressed colour again.
    _inside = false;
    ApplyTint();
}

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::PointerClicked(PointerEventData&) { Press(); }

}  // namespace engine
