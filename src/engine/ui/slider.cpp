/*
 * Holds a value within a range and shows it by moving the anchors of a fill and a handle. Changes
 * of value pass through Set, which clamps, redraws and notifies, in that order, so listeners see
 * the finished state. Pointer presses and drags are turned into a normalised position and take the
 * same path.
 */
#include "engine/ui/slider.h"

#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {

DESCRIBE(Slider, Selectable) {
    FIELDS(_minValue, _maxValue, _wholeNumbers, _value, _direction, _fillRect, _handleRect, onValueChanged);
    OPERATIONS(SetValue, SetNormalizedValue);
}

void Slider::Created() {
    Selectable::Created();
    // Fits the initial value to the range without raising the event.
    _value = Clamped(_value);
    UpdateVisuals();
}

float Slider::Clamped(float value) const {
    // Clamping would let NaN through and turn infinity into an end of the range; both fall back to
    // the minimum value.
    if (!std::isfinite(value)) value = _minValue;
    // The range may run backwards, but std::clamp needs its bounds in order.
    const float low = std::min(_minValue, _maxValue);
    const float high = std::max(_minValue, _maxValue);
    value = std::clamp(value, low, high);
    if (_wholeNumbers) value = std::nearbyint(value);  // halves to even
    // Rounding can leave the range: with a maximum of 2.6, the value 2.6 rounds to 3 and is
    // brought back to 2.6.
    return std::clamp(value, low, high);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    if (clamped == _value) {
        // The same value can still need a redraw, because a new range changes where it lies.
        UpdateVisuals();
        return;
    }
    _value = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0.0f;
    // Also holds for a backward range: from 10 to 0, the value 2.5 gives 0.75.
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * value); }

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Fits the old value to the new range and notifies if that changes it: 8 in a range of 0 to 5
    // becomes 5.
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Vertical() ? 1 : 0;
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        if (Reversed()) {
            // At n = 0.3 the fill spans 0.7 to 1 when reversed, otherwise 0 to 0.3. The other axis
            // spans the whole parent.
            low[axis] = 1.0f - n;
        } else {
            high[axis] = n;
        }
        fill->SetAnchorMin(low);
        fill->SetAnchorMax(high);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 low{0.0f, 0.0f};
        Vector2 high{1.0f, 1.0f};
        // Equal anchors make the handle a point on the sliding axis, so its length there comes
        // from its size delta alone.
        low[axis] = high[axis] = Reversed() ? 1.0f - n : n;
        handle->SetAnchorMin(low);
        handle->SetAnchorMax(high);
    }
}

void Slider::FollowPointer(const PointerEventData& data) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // The handle slides in its parent's rectangle; without one the fill's area or the slider counts.
    const RectTransform* area = dynamic_cast<RectTransform*>(&GetTransform());
    if (RectTransform* handle = _handleRect.Get()) {
        if (auto* parent = dynamic_cast<RectTransform*>(handle->Parent())) area = parent;
    } else if (RectTransform* fill = _fillRect.Get()) {
        if (auto* parent = dynamic_cast<RectTransform*>(fill->Parent())) area = parent;
    }
    if (!area) return;
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>(true);
    const std::optional<UiCamera> view = canvas ? canvas->RootCanvas().View() : std::nullopt;
    Vector2 local{0.0f};
    if (!area->ScreenToLocal(data.position, view ? &*view : nullptr, local)) return;
    const UiRect rect = area->Rect();
    const int axis = Vertical() ? 1 : 0;
    const float start = axis == 0 ? rect.x : rect.y;
    const float length = axis == 0 ? rect.width : rect.height;
    if (length == 0.0f) return;
    // In an area starting at -100 and 200 long, a local point of 50 gives 0.75, or 0.25 when
    // reversed. Points beyond the ends count as the ends.
    float n = std::clamp((local[axis] - start) / length, 0.0f, 1.0f);
    if (Reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::PointerPressed(PointerEventData& data) {
    Selectable::PointerPressed(data);
    // The value jumps to the pointer on the press itself, without waiting for a drag.
    FollowPointer(data);
}

void Slider::DragBegan(PointerEventData& data) { FollowPointer(data); }
void Slider::Dragged(PointerEventData& data) { FollowPointer(data); }

}  // namespace engine
