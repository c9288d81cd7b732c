// A value between a minimum and a maximum, shown by a fill and a handle and set by dragging.
#pragma once

#include "engine/reflect/serializer.h"
#include "engine/ui/selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    static void Describe(Type<Slider>& type);

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    FRIEND_ENUM_NAMES(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

    float Value() const { return _value; }
    // Clamped to the range (and rounded for whole numbers); the fill and handle move at once, and the
    // event fires only when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void PointerPressed(PointerEventData& data) override;
    void DragBegan(PointerEventData& data) override;
    void Dragged(PointerEventData& data) override;

    SceneEvent<float> onValueChanged;

private:
    void Created() override;
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& data);
    bool Vertical() const {
        return _direction == Direction::BottomToTop || _direction == Direction::TopToBottom;
    }
    bool Reversed() const {
        return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom;
    }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace engine
