// Moves a slider to a new value over time: in a fixed time, or at a fixed speed.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/time/routine.h"
#include "engine/ui/slider.h"

class UISliderTimed : public engine::Component {
public:
    enum class UISliderLerpType { Time, Value };
    FRIEND_ENUM_NAMES(UISliderLerpType, Time, Value)

    static void Describe(engine::Type<UISliderTimed>& type);
    // Instant: at once. Otherwise a move under way is abandoned where it stands and the new one starts there.
    void SetValue(float value, bool instant);
    // Slider := the slider on the same object.
    void Reset();

    engine::Ref<engine::Slider> Slider;
    UISliderLerpType LerpType = UISliderLerpType::Value;
    engine::AnimationCurve LerpCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float LerpTime = 0.5f;            // seconds, in Time mode
    float LerpValuePerSecond = 1.0f;  // in Value mode; raised to 0.01 when a move starts below it

private:
    void AuthoringReset() override { Reset(); }
    engine::Routine CRT();

    float _targetValue = 0.0f;
};
