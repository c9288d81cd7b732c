// A number the player changes by dragging from a press on it: by whole steps along an axis, or by turning
// around the press point.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/text.h"

class UIDraggableInt : public engine::Component, public engine::IPointerDownHandler {
public:
    enum class DistanceType { Vertical, Horizontal, Both, RadialCW };
    FRIEND_ENUM_NAMES(DistanceType, Vertical, Horizontal, Both, RadialCW)

    static void Describe(engine::Type<UIDraggableInt>& type);
    // Clamps, shows the value with DecimalCount decimals, then raises OnValueChanged.
    void ChangeValue(float newValue);
    virtual void OnPointerDown(engine::PointerEventData& eventData);

    float MinimumValue = 0.0f;
    float MaximumValue = 0.0f;
    float ValueDeltaInWidth = 2.0f;  // for a drag as long as the screen is wide
    engine::Ref<engine::Text> Text;
    float CurrentValue = 0.0f;
    SafeEvent<float> OnValueChanged;
    bool UseDistanceCurve = false;
    engine::AnimationCurve DistanceCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float MaxCurveDistanceWidthPercentage = 0.5f;
    // RadialCW rises while the pointer turns counter-clockwise on screen, and its first move counts from
    // the angle 0.
    float AnglesPerValue = 1.0f;
    DistanceType DistanceMode = DistanceType::Horizontal;
    int DecimalCount = 2;

private:
    void PointerPressed(engine::PointerEventData& data) override { OnPointerDown(data); }
    void Enabled() override;
    void Tick() override;

    bool _isPressed = false;
    engine::Vector3 _pressedPosition{0.0f};  // screen pixels
    float _pressedValue = 0.0f;
    engine::Vector3 _lastAppliedPosition{0.0f};
};
