// LineRendererColorTween: tweens the two end colours of a line independently.
#pragma once

#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/render/line_renderer.h"
#include "engine/time/routine.h"

class LineRendererColorTween : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererColorTween>& type);

    // Replaces that end's running tween; a time of 0 or less sets the colour at once.
    void ChangeColor(const engine::Color& newColor, bool isStartColor, float time);
    void ChangeBothColors(const engine::Color& newStartColor, const engine::Color& newEndColor, float time);
    void SetLineRendererColor(const engine::Color& c, bool isStart);
    void TestCacheColorsFromLR();
    void TestChangeColors();

    engine::Ref<engine::LineRenderer> MyLineRenderer;
    engine::AnimationCurve ColorChangeCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Color TestStartColor = engine::kWhite;
    engine::Color TestEndColor = engine::kWhite;
    float TestTime = 3.0f;

private:
    void AuthoringReset() override;
    engine::Routine ColorTweenCRT(engine::Color newColor, bool isStartColor, float time);

    engine::RoutineHandle _startCoroutine;
    engine::RoutineHandle _endCoroutine;
};
