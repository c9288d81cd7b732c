/*
 * Runs at most one tween routine per line end, each writing its colour every frame until the time
 * is up. ChangeColor is the entry point: it stops the routine held for that end, then either sets
 * the colour directly or stores the new routine's handle. The Test methods feed stored colours
 * through the same path.
 */
#include "geometry/lines/line_renderer_color_tween.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(LineRendererColorTween, engine::Component) {
    FIELDS(MyLineRenderer, ColorChangeCurve, TestStartColor, TestEndColor, TestTime);
    OPERATIONS(TestCacheColorsFromLR, TestChangeColors);
    AUTHOR(TestCacheColorsFromLR);
}

void LineRendererColorTween::AuthoringReset() { MyLineRenderer = GetComponent<engine::LineRenderer>(); }

// SetColors takes both ends at once, so the other end is read back and passed through unchanged.
// That lets the two tweens overlap without undoing each other.
void LineRendererColorTween::SetLineRendererColor(const engine::Color& c, bool isStart) {
    if (isStart)
        MyLineRenderer->SetColors(c, MyLineRenderer->EndColor());
    else
        MyLineRenderer->SetColors(MyLineRenderer->StartColor(), c);
}

void LineRendererColorTween::ChangeColor(const engine::Color& newColor, bool isStartColor, float time) {
    // A reference, so the handle stored below lands in the field for this end.
    engine::RoutineHandle& running = isStartColor ? _startCoroutine : _endCoroutine;
    if (running) StopRoutine(running);
    running = {};
    if (time <= 0.0f) {
        SetLineRendererColor(newColor, isStartColor);
        return;
    }
    running = StartRoutine("ColorTweenCRT", ColorTweenCRT(newColor, isStartColor, time));
}

void LineRendererColorTween::ChangeBothColors(const engine::Color& newStartColor,
                                              const engine::Color& newEndColor, float time) {
    ChangeColor(newStartColor, true, time);
    ChangeColor(newEndColor, false, time);
}

// The colour is a by-value parameter because the routine outlives the call that started it.
engine::Routine LineRendererColorTween::ColorTweenCRT(engine::Color newColor, bool isStartColor, float time) {
    // Read once, so a tween that replaces another continues from the colour reached so far.
    const engine::Color old = isStartColor ? MyLineRenderer->StartColor() : MyLineRenderer->EndColor();
    for (float t = 0.0f; t < time; t += engine::Time::Delta()) {
        SetLineRendererColor(
            engine::Lerp(old, newColor, engine::Clamp01(ColorChangeCurve.Evaluate(t / time))), isStartColor);
        co_await engine::NextFrame();
    }
    // The loop stops before t / time reaches 1 and the curve may end elsewhere, so the exact
    // target is written last.
    SetLineRendererColor(newColor, isStartColor);
}

void LineRendererColorTween::TestCacheColorsFromLR() {
    TestStartColor = MyLineRenderer->StartColor();
    TestEndColor = MyLineRenderer->EndColor();
}

void LineRendererColorTween::TestChangeColors() { ChangeBothColors(TestStartColor, TestEndColor, TestTime); }
