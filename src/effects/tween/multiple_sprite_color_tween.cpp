/*
 * Fades a list of sprites together through one routine, whose handle is kept so that a new fade
 * replaces the old one. The Test methods feed the same path from stored values.
 */
#include "effects/tween/multiple_sprite_color_tween.h"

#include "engine/math/scalar.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(MultipleSpriteColorTween, engine::Component) {
    FIELDS(SpriteRendererList, ColorChangeCurve, TestColor, TestTime);
    OPERATIONS(SetSpritesColor, TestCacheColorsFromSprites, TestChangeColors);
}

void MultipleSpriteColorTween::ChangeColor(engine::Color newColor, float time) {
    if (_startCoroutine) StopRoutine(_startCoroutine);
    // Cleared so that no handle of a stopped fade remains when the list is empty.
    _startCoroutine = {};
    // The routine reads the first sprite, so it must not start on an empty list.
    if (SpriteRendererList.empty()) return;
    _startCoroutine = StartRoutine("ColorTweenCRT", ColorTweenCRT(newColor, time));
}

void MultipleSpriteColorTween::SetSpritesColor(engine::Color newColor) {
    for (const auto& sprite : SpriteRendererList) sprite->SetColor(newColor);
}

void MultipleSpriteColorTween::TestCacheColorsFromSprites() {
    if (!SpriteRendererList.empty()) TestColor = SpriteRendererList.front()->GetColor();
}

void MultipleSpriteColorTween::TestChangeColors() { ChangeColor(TestColor, TestTime); }

engine::Routine MultipleSpriteColorTween::ColorTweenCRT(engine::Color newColor, float time) {
    // The other sprites take on this colour at the first write, whatever they showed before.
    const engine::Color old = SpriteRendererList.front()->GetColor();
    for (float t = 0.0f; t < time;) {
        SetSpritesColor(engine::Lerp(old, newColor, engine::Clamp01(ColorChangeCurve.Evaluate(t / time))));
        t += engine::Time::Delta();
        co_await engine::NextFrame();
    }
    SetSpritesColor(newColor);
}
