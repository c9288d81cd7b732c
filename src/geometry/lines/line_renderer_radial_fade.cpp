/*
 * Animates the band by rewriting the times of three held alpha keys and pushing them into the
 * line's gradient. _keys is the shared state: HoldKeys fills it, ResetVisibility and FadeCRT edit
 * it by index, and WriteKeys publishes it.
 */
#include "geometry/lines/line_renderer_radial_fade.h"

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(LineRendererRadialFade, engine::Component) {
    FIELDS(LR, UseScaledTime, Duration, DelayAfterDone, DeltaFromFrontToMid, DeltaFromMidToBack);
    OPERATIONS(StartFade, ResetVisibility);
}

void LineRendererRadialFade::AuthoringReset() { LR = GetComponent<engine::LineRenderer>(); }

bool LineRendererRadialFade::HoldKeys() {
    if (_keys.empty()) _keys = LR->ColorGradient().AlphaKeys();
    if (_keys.size() >= 3) return true;
    // Dropping the short set makes the next call read the gradient again instead of reusing it.
    _keys.clear();
    engine::Log::Error("The line's gradient needs three alpha keys for a radial fade", this);
    return false;
}

void LineRendererRadialFade::WriteKeys() {
    // Edits a copy and hands it back; the colour keys pass through unchanged.
    engine::Gradient gradient = LR->ColorGradient();
    gradient.SetKeys(gradient.ColorKeys(), _keys);
    LR->SetColorGradient(gradient);
}

void LineRendererRadialFade::ResetVisibility(bool isMidAlphaFull) {
    if (!HoldKeys()) return;
    _keys[0].time = 0.0f;
    _keys[1].alpha = isMidAlphaFull ? 1.0f : 0.0f;
    _keys[1].time = DeltaFromFrontToMid;
    // Twice the delta keeps the middle key centred: 0.01 gives times 0, 0.01 and 0.02.
    _keys[2].time = 2.0f * DeltaFromFrontToMid;
    WriteKeys();
}

void LineRendererRadialFade::StartFade() {
    // Two running fades would both write _keys, so the old one is stopped first.
    StopRoutine("FadeCRT");
    StartRoutine("FadeCRT", FadeCRT());
}

engine::Routine LineRendererRadialFade::FadeCRT() {
    _keys.clear();
    if (!HoldKeys()) co_return;
    // The keys are taken before the reset, which makes the middle opaque in them too.
    ResetVisibility(true);
    const auto place = [this](float back, float middle, float front) {
        _keys[0].time = back;
        _keys[1].time = middle;
        _keys[2].time = front;
        WriteKeys();
    };
    for (float t = 0.0f; t < Duration;
         t += UseScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta()) {
        const float f = t / Duration;
        // With the default deltas, f = 0.5 puts the keys at 0.25, 0.49 and 0.5. The back key waits
        // at 0 until f passes 0.25.
        place(engine::Clamp01(f - DeltaFromMidToBack), f - DeltaFromFrontToMid, f);
        co_await engine::NextFrame();
    }
    // The loop exits without drawing f = 1, so the end position is placed explicitly. A Duration
    // of 0 comes straight here.
    place(engine::Clamp01(1.0f - DeltaFromMidToBack), 0.99f, 1.0f);
    if (DelayAfterDone > 0.0f) {
        if (UseScaledTime)
            co_await engine::Seconds(DelayAfterDone);
        else
            co_await engine::RealSeconds(DelayAfterDone);
    }
    ResetVisibility(true);
}
