/*
 * Runs endless loops over a scale, an image's alpha and an object's active flag, each as a routine
 * its component starts and stops by name. The scale and alpha loops add up frame time, turn it
 * into a phase with RepeatingPhase, pass that through a curve and blend between two values, while
 * the activation loop alternates two waits. Starting stops the running routine first, so a restart
 * does not leave two loops writing the same target.
 */
#include "effects/tween/repeatable_tweens.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(RepeatableScaleTween, engine::Component) {
    FIELDS(TargetTransform, StartScale, EndScale, Curve, Duration, UseMirroredSampling, UseScaledTime,
           StartOnEnable, StopOnDisable);
    OPERATIONS(StartScaling, StopScaling);
}

DESCRIBE(RepeatableImageAlphaTween, engine::Component) {
    FIELDS(Image, StartEndAlphaValue, Curve, Duration, UseMirroredSampling, UseScaledTime, StartOnEnable,
           StopOnDisable);
    OPERATIONS(StartTween);
}

DESCRIBE(RepeatableGameObjectActivationTween, engine::Component) {
    FIELDS(ObjectToActivate, OnTime, OffTime, StartOnEnable);
    OPERATIONS(StartScaling, StopScaling);
}

float RepeatingPhase(float t, float duration, bool mirrored) {
    // The negated comparison also catches a NaN duration, which a plain "duration <= 0" would let
    // through.
    if (!(duration > 0.0f)) return 0.0f;
    // With a duration of 0.25, t = 0.3 gives 1 whole pass and p = 0.2, which mirroring turns into
    // 0.8; t = 0.6 gives 2 passes and p = 0.4, played forwards.
    const float passes = std::floor(t / duration);
    const float p = engine::Clamp01((t - duration * passes) / duration);
    const bool backwards = mirrored && std::fmod(passes, 2.0f) != 0.0f;
    return backwards ? 1.0f - p : p;
}

namespace {

float FrameTime(bool scaled) { return scaled ? engine::Time::Delta() : engine::Time::UnscaledDelta(); }

// The clamped curve value of the loop at time t; a loop without a positive duration holds its start.
float LoopFactor(const engine::AnimationCurve& curve, float t, float duration, bool mirrored) {
    // Returns before the curve is read, since a curve may be non-zero at phase 0 and would then
    // move the value off its start.
    if (!(duration > 0.0f)) return 0.0f;
    return engine::Clamp01(curve.Evaluate(RepeatingPhase(t, duration, mirrored)));
}

}  // namespace

void RepeatableScaleTween::Enabled() {
    if (StartOnEnable) StartScaling();
}

void RepeatableScaleTween::Disabled() {
    if (!StopOnDisable) return;
    // The loop is stopped before the scale is restored, so that it cannot write over StartScale
    // afterwards.
    StopScaling();
    TargetTransform->SetLocalScale(StartScale);
}

void RepeatableScaleTween::StartScaling() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void RepeatableScaleTween::StopScaling() { StopRoutine("CRT"); }

engine::Routine RepeatableScaleTween::CRT() {
    for (float t = 0.0f;;) {
        const float f = LoopFactor(Curve, t, Duration, UseMirroredSampling);
        TargetTransform->SetLocalScale(engine::Lerp(StartScale, EndScale, f));
        // t keeps growing and is not wrapped here, because RepeatingPhase needs the count of whole
        // passes to tell forward passes from mirrored ones.
        t += FrameTime(UseScaledTime);
        co_await engine::NextFrame();
    }
}

void RepeatableImageAlphaTween::AuthoringReset() {
    if (!Image) Image = GetGameObject().GetComponent<engine::Image>();
}

void RepeatableImageAlphaTween::Enabled() {
    if (StartOnEnable) StartTween();
}

void RepeatableImageAlphaTween::Disabled() {
    if (!StopOnDisable) return;
    StopRoutine("CRT");
    // The current colour is read back so that only its alpha is reset.
    engine::Color color = Image->GetColor();
    color.a = StartEndAlphaValue.x;
    Image->SetColor(color);
}

void RepeatableImageAlphaTween::StartTween() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

engine::Routine RepeatableImageAlphaTween::CRT() {
    engine::Color color = Image->GetColor();
    for (float t = 0.0f;;) {
        const float f = LoopFactor(Curve, t, Duration, UseMirroredSampling);
        color.a = engine::Lerp(StartEndAlphaValue.x, StartEndAlphaValue.y, f);
        Image->SetColor(color);
        t += FrameTime(UseScaledTime);
        co_await engine::NextFrame();
    }
}

void RepeatableGameObjectActivationTween::Enabled() {
    if (StartOnEnable) StartScaling();
}

void RepeatableGameObjectActivationTween::StartScaling() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void RepeatableGameObjectActivationTween::StopScaling() { StopRoutine("CRT"); }

engine::Routine RepeatableGameObjectActivationTween::CRT() {
    // Both times are copied once, so a change to OnTime or OffTime takes effect at the next start.
    const float onTime = OnTime;
    const float offTime = OffTime;
    while (true) {
        ObjectToActivate->SetActive(true);
        co_await engine::Seconds(onTime);
        ObjectToActivate->SetActive(false);
        co_await engine::Seconds(offTime);
    }
}
