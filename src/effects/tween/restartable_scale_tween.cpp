/*
 * Plays a one-shot scale animation that multiplies BaseScale by a curve, and returns to BaseScale
 * when the time runs out or StopScale is called.
 */
#include "effects/tween/restartable_scale_tween.h"

#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(RestartableScaleTween, engine::Component) {
    FIELDS(TargetTransform, BaseScale, Curve, Duration, UseScaledTime, StartOnEnable);
    OPERATIONS(StartScale, StopScale);
}

void RestartableScaleTween::AuthoringReset() {
    if (!TargetTransform) TargetTransform = &GetTransform();
}

void RestartableScaleTween::Enabled() {
    if (StartOnEnable) StartScale();
}

void RestartableScaleTween::StartScale() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void RestartableScaleTween::StopScale() {
    StopRoutine("CRT");
    if (TargetTransform) TargetTransform->SetLocalScale(BaseScale);
}

engine::Routine RestartableScaleTween::CRT() {
    for (float t = 0.0f; t < Duration;) {
        // The curve value is an unclamped factor: 1.2 on a BaseScale of 2 gives 2.4.
        TargetTransform->SetLocalScale(BaseScale * Curve.Evaluate(t / Duration));
        t += UseScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
        co_await engine::NextFrame();
    }
    // Reached at once when Duration is 0 or less.
    TargetTransform->SetLocalScale(BaseScale);
}
