/*
 * Animates a transform's local scale in two ways. The tween runs one routine, CRT, which waits,
 * records the scale it finds, eases to StartScale and then swings until it is stopped.
 * StartScaling and StopScaling share that record and its flag with the routine, so a restore uses
 * a scale only from the latest run. TargetScaleAnimation keeps no progress of its own: its Tick
 * steps on from whatever the live scale is.
 */
#include "effects/tween/scale_tweens.h"

#include <cmath>

#include "engine/object/world_time.h"

DESCRIBE(TwoPhaseScaleTween, engine::Component) {
    FIELDS(TargetTransform, InitialDelay, InitialDuration, InitialCurve, Delay, Duration, Curve, StartScale,
           EndScale, StartOnEnable, StopOnDisable, ResetToInitialScaleOnStop, _initialScale);
    OPERATIONS(StartScaling, StopScaling);
}

void TwoPhaseScaleTween::Enabled() {
    if (StartOnEnable) StartScaling();
}

void TwoPhaseScaleTween::Disabled() {
    if (StopOnDisable) StopScaling();
}

void TwoPhaseScaleTween::StartScaling() {
    // Starting a routine does not end one of the same name, so without this stop two runs would
    // write the scale in turn.
    StopRoutine("CRT");
    _didCaptureInitialScale = false;
    StartRoutine("CRT", CRT());
}

void TwoPhaseScaleTween::StopScaling() {
    StopRoutine("CRT");
    // A stop during the first delay would otherwise shrink the target to nothing.
    if (ResetToInitialScaleOnStop && _didCaptureInitialScale) TargetTransform->SetLocalScale(_initialScale);
}

engine::Routine TwoPhaseScaleTween::CRT() {
    if (InitialDelay > 0.0f) co_await engine::Seconds(InitialDelay);
    _initialScale = TargetTransform->LocalScale();
    _didCaptureInitialScale = true;
    for (float t = 0.0f; t < InitialDuration; t += engine::Time::Delta()) {
        TargetTransform->SetLocalScale(_initialScale + (StartScale - _initialScale) *
                                                           InitialCurve.Evaluate(t / InitialDuration));
        co_await engine::NextFrame();
    }
    TargetTransform->SetLocalScale(StartScale);
    if (Delay > 0.0f) co_await engine::Seconds(Delay);
    for (float t = 0.0f;; t += engine::Time::Delta()) {
        float f = 0.0f;
        // The swing goes up in even half-cycles and down in odd ones. With Duration 0.25 and t
        // 0.3, u is 0.2 and n is 1, so the curve is read at 0.8. The test also keeps a Duration of
        // 0 out of the divisions.
        if (Duration > 0.0f) {
            const float u = std::fmod(t, Duration) / Duration;
            const auto n = static_cast<long long>(std::floor(t / Duration));
            f = n % 2 == 1 ? 1.0f - u : u;
        }
        TargetTransform->SetLocalScale(StartScale + (EndScale - StartScale) * Curve.Evaluate(f));
        co_await engine::NextFrame();
    }
}

DESCRIBE(TargetScaleAnimation, engine::Component) { FIELDS(AnimateSpeed, TargetScale, TargetTransform); }

void TargetScaleAnimation::Created() { TargetTransform = &GetTransform(); }

void TargetScaleAnimation::Tick() {
    TargetTransform->SetLocalScale(engine::MoveTowards(TargetTransform->LocalScale(), TargetScale,
                                                       AnimateSpeed * engine::Time::Delta()));
}
