// Scale animations: a two-phase pulse (settle, then swing for ever) and a steady follower of a target scale.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

// Eases the scale to StartScale, then swings it between StartScale and EndScale, one half-cycle a Duration.
class TwoPhaseScaleTween : public engine::Component {
public:
    static void Describe(engine::Type<TwoPhaseScaleTween>& type);
    // Restarts from the initial delay and captures the scale anew.
    void StartScaling();
    // With ResetToInitialScaleOnStop, restores the scale captured by this run; before any capture nothing.
    void StopScaling();

    engine::Ref<engine::Transform> TargetTransform;
    float InitialDelay = 0.0f;
    float InitialDuration = 0.25f;
    engine::AnimationCurve InitialCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float Delay = 0.0f;
    float Duration = 0.25f;  // 0 or less holds StartScale
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector3 StartScale{1.0f};
    engine::Vector3 EndScale{1.0f};
    bool StartOnEnable = false;
    bool StopOnDisable = false;
    bool ResetToInitialScaleOnStop = true;

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();

    engine::Vector3 _initialScale{0.0f};
    bool _didCaptureInitialScale = false;
};

// Moves its own scale towards TargetScale by at most AnimateSpeed units a second.
class TargetScaleAnimation : public engine::Component {
public:
    static void Describe(engine::Type<TargetScaleAnimation>& type);

    float AnimateSpeed = 1.0f;
    engine::Vector3 TargetScale{1.0f};
    engine::Ref<engine::Transform> TargetTransform;  // always its own, from creation

private:
    void Created() override;
    void Tick() override;
};
