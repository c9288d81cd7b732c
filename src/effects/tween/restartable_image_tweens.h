// Restartable one-shot fades of an interface image: its alpha, or its whole colour.
#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

// Fades the image's alpha along the curve, keeping the red, green and blue it had at the start.
class RestartableImageAlphaTween : public engine::Component {
public:
    static void Describe(engine::Type<RestartableImageAlphaTween>& type);

    // Restarts from curve time 0; advances by scaled time.
    void StartTween();

    engine::Ref<engine::Image> Image;
    engine::Vector2 StartEndAlphaValue{0.0f, 1.0f};  // alpha at curve value 0 and 1
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.25f;  // seconds
    bool StartOnEnable = false;

private:
    void Enabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};

// Fades the image's colour from StartColor to EndColor along the curve (clamped), alpha included.
class RestartableImageColorTween : public engine::Component {
public:
    static void Describe(engine::Type<RestartableImageColorTween>& type);

    // Restarts from curve time 0; ends at EndColor exactly.
    void StartTween();
    // Leaves the colour where it is.
    void StopTween();

    engine::Ref<engine::Image> Image;
    engine::Color StartColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color EndColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float Duration = 0.25f;  // seconds
    bool UseScaledTime = true;
    bool StartOnEnable = false;
    bool StopOnDisable = true;

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Routine CRT();
};
