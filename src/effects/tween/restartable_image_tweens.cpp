/*
 * Fades an image's alpha or its whole colour once, with a routine that adds up frame time and
 * samples a curve at the elapsed fraction. Starting again replaces the running routine. A last
 * write after the loop sets the final value, since frame steps seldom land exactly on Duration.
 */
#include "effects/tween/restartable_image_tweens.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(RestartableImageAlphaTween, engine::Component) {
    FIELDS(Image, StartEndAlphaValue, Curve, Duration, StartOnEnable);
    OPERATIONS(StartTween);
}

DESCRIBE(RestartableImageColorTween, engine::Component) {
    FIELDS(Image, StartColor, EndColor, Curve, Duration, UseScaledTime, StartOnEnable, StopOnDisable);
    OPERATIONS(StartTween, StopTween);
}

void RestartableImageAlphaTween::AuthoringReset() {
    if (!Image) Image = GetGameObject().GetComponent<engine::Image>();
}

void RestartableImageAlphaTween::Enabled() {
    if (StartOnEnable) StartTween();
}

void RestartableImageAlphaTween::StartTween() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

engine::Routine RestartableImageAlphaTween::CRT() {
    engine::Color color = Image->GetColor();
    const auto alphaAt = [this](float u) {
        return engine::Lerp(StartEndAlphaValue.x, StartEndAlphaValue.y, engine::Clamp01(Curve.Evaluate(u)));
    };
    // A Duration of 0 or less skips the loop, so nothing is divided by zero and only the final
    // alpha is written.
    for (float t = 0.0f; t < Duration;) {
        color.a = alphaAt(t / Duration);
        Image->SetColor(color);
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The final alpha comes from the curve: with alphas 0 and 1, a curve ending at 0.5 leaves the
    // image at 0.5.
    color.a = alphaAt(1.0f);
    Image->SetColor(color);
}

void RestartableImageColorTween::AuthoringReset() {
    if (!Image) Image = GetGameObject().GetComponent<engine::Image>();
}

void RestartableImageColorTween::Enabled() {
    if (StartOnEnable) StartTween();
}

void RestartableImageColorTween::Disabled() {
    if (StopOnDisable) StopTween();
}

void RestartableImageColorTween::StartTween() {
    StopRoutine("CRT");
    StartRoutine("CRT", CRT());
}

void RestartableImageColorTween::StopTween() { StopRoutine("CRT"); }

engine::Routine RestartableImageColorTween::CRT() {
    for (float t = 0.0f; t < Duration;) {
        // The clamp keeps a curve value of 1.2 at EndColor instead of beyond it.
        Image->SetColor(engine::Lerp(StartColor, EndColor, engine::Clamp01(Curve.Evaluate(t / Duration))));
        t += UseScaledTime ? engine::Time::Delta() : engine::Time::UnscaledDelta();
        co_await engine::NextFrame();
    }
    // The curve is not consulted here, so one ending below 1 jumps to EndColor.
    Image->SetColor(EndColor);
}
