/*
 * Animates a text from the moment it is enabled: Enabled starts the CRT routine, which drives
 * colour, scale, position and an optional shake from curves over Duration. Start, end and shake
 * settings are fixed at the beginning of a run, while the gradient and curves are read again each
 * frame. After the last frame the end state is applied exactly and the completion events follow.
 */
#include "interface/floating_text/floating_text.h"

#include "core/utilities/list_utility_qel.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(FloatingText, engine::Component) {
    FIELDS(Duration, UseUnscaledTime, RectTransform, PositionOffset, PositionCurve, ScaleAmplitude,
           ScaleCurve, Gradient, ColorCurve, GraphicsToColor, BaseMeshEffectToColorAlpha, UseNormalJitter,
           NormalJitterCurvesList, JitterAmplitudeRange, UseJitterAmplitudeAsScreenPercentage, Text,
           RichTextLabel, MyCanvas, ShouldTweenPosition, CanUseOverrideEndPosition, ShouldOverrideEndPosition,
           OverrideEndPosition, OnStart, OnCompleted, Amount);
    OPERATIONS(SetText, SetColor, SetStartingColors);
}

using engine::Vector2;
using engine::Vector3;

// Text takes precedence; RichTextLabel is written only when Text is not set.
void FloatingText::SetText(std::string text) {
    if (Text) {
        Text->SetText(std::move(text));
    } else if (RichTextLabel) {
        RichTextLabel->SetText(std::move(text));
    }
}

void FloatingText::SetColor(engine::Color c) {
    for (const auto& graphic : GraphicsToColor) {
        if (graphic) graphic->SetColor(c);
    }
    for (const auto& effect : BaseMeshEffectToColorAlpha) {
        if (!effect) continue;
        engine::Color own = effect->EffectColor();
        // Effects keep their own colour and follow only the alpha, so an outline fades with the
        // text without taking its tint.
        own.a = c.a;
        effect->SetEffectColor(own);
    }
}

void FloatingText::SetStartingColors(engine::Color c) {
    std::vector<engine::GradientColorKey> keys = Gradient.ColorKeys();
    // Recolouring the gradient's keys makes the colour last, since CRT paints from the gradient
    // each frame. The alpha keys are kept, so the fade is unchanged.
    for (auto& key : keys) key.color = c;
    Gradient.SetKeys(std::move(keys), Gradient.AlphaKeys());
    SetColor(c);
}

Vector2 FloatingText::Position() const {
    const Vector3 local = RectTransform->LocalPosition();
    return {local.x, local.y};
}

void FloatingText::SetPosition(Vector2 position) {
    RectTransform->SetLocalPosition({position.x, position.y, 0.0f});
}

void FloatingText::Enabled() {
    if (!RectTransform) RectTransform = dynamic_cast<engine::RectTransform*>(&GetTransform());
    SetColor(Gradient.Evaluate(0.0f));
    if (MyCanvas) MyCanvas->SetIsEnabled(true);
    StartRoutine("CRT", CRT());
}

// Must use the same space in which CRT read its start: Position with an override end, local
// position without. Changing ShouldOverrideEndPosition during a run would therefore misplace the
// text.
void FloatingText::Place(const Vector3& p) {
    if (ShouldOverrideEndPosition) {
        RectTransform->SetPosition(p);
    } else {
        SetPosition({p.x, p.y});
    }
}

engine::Routine FloatingText::CRT() {
    // Raised before the positions are read, so a listener can still move the text or change its
    // offset for this run.
    OnStart.Invoke();
    Vector3 start;
    Vector3 end;
    if (ShouldOverrideEndPosition) {
        start = RectTransform->Position();
        end = OverrideEndPosition;
    } else {
        start = Vector3(Position(), 0.0f);
        end = start + PositionOffset;
    }
    // With no shake profiles there is no shake.
    const bool jitters = UseNormalJitter && !NormalJitterCurvesList.empty();
    engine::AnimationCurve jitterCurve;
    float amplitude = 0.0f;
    Vector3 direction{0.0f};
    if (jitters) {
        // One curve and one amplitude are drawn per run, so the shake stays continuous from frame
        // to frame.
        jitterCurve = ListUtilityQel::GetAtRandomIndex(NormalJitterCurvesList);
        amplitude =
            engine::World::Current().GetRandom().Range(JitterAmplitudeRange.x, JitterAmplitudeRange.y);
        // The range then counts as a fraction of the screen width: 0.01 on a width of 1920 becomes
        // 19.2.
        if (UseJitterAmplitudeAsScreenPercentage)
            amplitude *= static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
        const Vector3 travel = end - start;
        direction = engine::Normalize(Vector3(travel.y, travel.x, 0.0f));
    }
    float t = 0.0f;
    // A Duration of zero skips the loop, so the division below never sees it and the text goes
    // straight to its end state.
    while (t < Duration) {
        const float u = t / Duration;
        SetColor(Gradient.Evaluate(ColorCurve.Evaluate(u)));
        const float scale = ScaleAmplitude * ScaleCurve.Evaluate(u);
        RectTransform->SetLocalScale(Vector3(scale));
        const Vector3 jitter = jitters ? amplitude * jitterCurve.Evaluate(u) * direction : Vector3(0.0f);
        if (ShouldTweenPosition) Place(engine::Lerp(start, end, PositionCurve.Evaluate(u)) + jitter);
        t += UseUnscaledTime ? engine::Time::UnscaledDelta() : engine::Time::Delta();
        co_await engine::NextFrame();
    }
    // The loop stops before u reaches 1, so the end values are set here.
    SetColor(Gradient.Evaluate(1.0f));
    RectTransform->SetLocalScale(Vector3(ScaleAmplitude * ScaleCurve.Evaluate(1.0f)));
    // Placed even with ShouldTweenPosition off: the text lands where the curve ends.
    Place(engine::Lerp(start, end, PositionCurve.Evaluate(1.0f)));
    OnCompletedSafe.Invoke(this);
    OnCompleted.Invoke();
}
