/*
 * Runs a slider's move as a named routine. SetValue stops the routine of that name before it
 * writes the value or starts another, so two moves don't compete for the slider.
 */
#include "interface/widgets/ui_slider_timed.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(UISliderTimed, engine::Component) {
    FIELDS(Slider, LerpType, LerpCurve, LerpTime, LerpValuePerSecond, _targetValue);
    OPERATIONS(Reset);
}

void UISliderTimed::SetValue(float value, bool instant) {
    if (instant) {
        StopRoutine("CRT");
        Slider->SetValue(value);
        return;
    }
    _targetValue = value;
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void UISliderTimed::Reset() { Slider = GetComponent<engine::Slider>(); }

engine::Routine UISliderTimed::CRT() {
    float t = 0.0f;
    const float start = Slider->Value();
    const float end = _targetValue;
    float duration = LerpTime;
    if (LerpType == UISliderLerpType::Value) {
        if (LerpValuePerSecond <= 0.01f) LerpValuePerSecond = 0.01f;
        // From 0.2 to 0.8 at 1 per second takes 0.6 s. With no distance the duration is 0, which
        // skips the loop and its division.
        duration = std::abs(end - start) / LerpValuePerSecond;
    }
    while (t < duration) {
        Slider->SetValue(engine::Lerp(start, end, LerpCurve.Evaluate(t / duration)));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // Lands exactly on the target: the last step falls short of the full time, and the curve need
    // not end at 1.
    Slider->SetValue(end);
}
