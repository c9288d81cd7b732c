// MultipleSpriteColorTween: fades a group of sprite renderers from the first one's colour to a new colour.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/routine.h"

class MultipleSpriteColorTween : public engine::Component {
public:
    static void Describe(engine::Type<MultipleSpriteColorTween>& type);

    // Stops the fade it started last and fades to `newColor` over `time` seconds of game time, ending on it
    // exactly. An empty list fades nothing.
    void ChangeColor(engine::Color newColor, float time);
    void SetSpritesColor(engine::Color newColor);
    // TestColor = the first renderer's colour.
    void TestCacheColorsFromSprites();
    void TestChangeColors();

    std::vector<engine::Ref<engine::SpriteRenderer>> SpriteRendererList;
    engine::AnimationCurve ColorChangeCurve;
    engine::Color TestColor{0.0f, 0.0f, 0.0f, 0.0f};
    float TestTime = 3.0f;  // seconds

private:
    engine::Routine ColorTweenCRT(engine::Color newColor, float time);

    engine::RoutineHandle _startCoroutine;
};
