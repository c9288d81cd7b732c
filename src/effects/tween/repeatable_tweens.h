// Endless idle loops run by a routine "CRT": a breathing scale, a pulsing image alpha, an on-off blink.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

// The phase in [0, 1] of a loop of `duration` seconds at time `t`; with `mirrored` every second pass runs
// backwards. A duration of 0 or less stays at phase 0.
float RepeatingPhase(float t, float duration, bool mirrored);

// Breathes a transform's local scale between StartScale and EndScale.
class RepeatableScaleTween : public engine::Component {
public:
    static void Describe(engine::Type<RepeatableScaleTween>& type);

    // Restarts the loop at its start.
    void StartScaling();
    // Stops the loop and leaves the scale where it is.
    void StopScaling();

    engine::Ref<engine::Transform> TargetTransform;
    engine::Vector3 StartScale{1.0f};  // restored when stopped on disable
    engine::Vector3 EndScale{1.0f};
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.25f;  // seconds of one pass; 0 or less holds StartScale
    bool UseMirroredSampling = true;
    bool UseScaledTime = true;
    bool StartOnEnable = false;
    bool StopOnDisable = false;

private:
    void Enabled() override;
    void Disabled() override;
    engine::Routine CRT();
};

// Pulses an image's alpha between StartEndAlphaValue.x and .y, keeping the colour it had at the start.
class RepeatableImageAlphaTween : public engine::Component {
public:
    static void Describe(engine::Type<RepeatableImageAlphaTween>& type);

    // Restarts the loop at its start.
    void StartTween();

    engine::Ref<engine::Image> Image;
    engine::Vector2 StartEndAlphaValue{0.0f, 1.0f};
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.25f;  // seconds of one pass; 0 or less holds the start alpha
    bool UseMirroredSampling = true;
    bool UseScaledTime = true;
    bool StartOnEnable = false;
    bool StopOnDisable = false;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};

// Shows an object for OnTime seconds and hides it for OffTime, starting visible.
class RepeatableGameObjectActivationTween : public engine::Component {
public:
    static void Describe(engine::Type<RepeatableGameObjectActivationTween>& type);

    // Restarts the loop with the object shown.
    void StartScaling();
    // Stops the loop and leaves the object as it is.
    void StopScaling();

    engine::Ref<engine::GameObject> ObjectToActivate;
    float OnTime = 0.5f;   // seconds of game time
    float OffTime = 0.5f;  // seconds of game time
    bool StartOnEnable = false;

private:
    void Enabled() override;
    engine::Routine CRT();
};
