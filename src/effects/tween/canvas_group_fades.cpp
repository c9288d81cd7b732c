/*
 * Drives the alpha of a canvas group in three ways. The fade and the blink are routines that write
 * it over time and are started and stopped by name, while the normalized controller writes it once
 * per call. None of them remembers the alpha it found, so whichever writes last decides what is
 * seen.
 */
#include "effects/tween/canvas_group_fades.h"

#include "effects/motion/normalized_controllers.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(CanvasGroupAlphaFade, engine::Component) {
    FIELDS(Duration, AlphaCurve, CanvasGroup, UseUnscaledTime, AllFadesToStop);
    OPERATIONS(StartTween, StopTween, StopAllFades);
}

DESCRIBE_RECORD(BlinkData) { FIELDS(TotalDurationFactor, BlinkCount, OnTimeFactor); }

DESCRIBE(CanvasGroupBlink, engine::Component) {
    FIELDS(CanvasGroup, DelayBeforeBlink, Duration, BlinkDataList);
    OPERATIONS(StartBlink, StopBlink, SetDuration, SetGroupVisible);
}

DESCRIBE(CanvasGroupNormalizedController, engine::Component) {
    FIELDS(CanvasGroup, Curve, ValueRange, SetValueOnEnable, ValueOnEnable);
    OPERATIONS(UpdateValueByNormalizedFactor);
}

void CanvasGroupAlphaFade::AuthoringReset() {
    // Fills only an empty reference, so one already assigned is kept.
    if (!CanvasGroup) CanvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
}

void CanvasGroupAlphaFade::StartTween() {
    // Must come before the start: the list may hold this fade, and stopping afterwards would end
    // the run just begun.
    StopAllFades();
    StartRoutine("TweenCRT", TweenCRT());
}

void CanvasGroupAlphaFade::StopTween() { StopRoutine("TweenCRT"); }

void CanvasGroupAlphaFade::StopAllFades() {
    for (const auto& fade : AllFadesToStop) {
        if (fade) fade->StopTween();
    }
}

engine::Routine CanvasGroupAlphaFade::TweenCRT() {
    // A Duration of zero or less skips the loop, so the division by Duration never sees zero and
    // the fade jumps to its end.
    for (float t = 0.0f; t < Duration;) {
        CanvasGroup->SetAlpha(AlphaCurve.Evaluate(engine::Clamp01(t / Duration)));
        t += UseUnscaledTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The last write in the loop falls short of Duration, so the end of the curve is written
    // separately.
    CanvasGroup->SetAlpha(AlphaCurve.Evaluate(1.0f));
}

void CanvasGroupBlink::StartBlink() { StartRoutine("BlinkCRT", BlinkCRT()); }

void CanvasGroupBlink::StopBlink() { StopRoutine("BlinkCRT"); }

void CanvasGroupBlink::SetGroupVisible(bool visible) { CanvasGroup->SetAlpha(visible ? 1.0f : 0.0f); }

engine::Routine CanvasGroupBlink::BlinkCRT() {
    co_await engine::Seconds(DelayBeforeBlink);
    // The run works on a copy, so edits to the list during its waits cannot disturb the iteration.
    const std::vector<BlinkData> blocks = BlinkDataList;
    for (const BlinkData& block : blocks) {
        // An empty block takes no time, and skipping it keeps the division below away from zero.
        if (block.BlinkCount <= 0) continue;
        // With Duration 2, factor 0.5 and 4 blinks, a cycle lasts 0.25 seconds; an OnTimeFactor of
        // 0.2 splits it into 0.05 visible and 0.2 hidden.
        const float cycle = block.TotalDurationFactor * Duration / static_cast<float>(block.BlinkCount);
        const float onTime = block.OnTimeFactor * cycle;
        const float offTime = cycle * (1.0f - block.OnTimeFactor);
        for (int i = 0; i < block.BlinkCount; ++i) {
            SetGroupVisible(true);
            co_await engine::Seconds(onTime);
            SetGroupVisible(false);
            co_await engine::Seconds(offTime);
        }
    }
}

void CanvasGroupNormalizedController::AuthoringReset() {
    if (!CanvasGroup) CanvasGroup = GetGameObject().GetComponent<engine::CanvasGroup>();
}

void CanvasGroupNormalizedController::Enabled() {
    if (SetValueOnEnable) UpdateValueByNormalizedFactor(ValueOnEnable);
}

void CanvasGroupNormalizedController::UpdateValueByNormalizedFactor(float t) {
    CanvasGroup->SetAlpha(NormalizedValue(ValueRange, Curve, t));
}
