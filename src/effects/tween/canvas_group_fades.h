// Canvas-group alpha: a one-shot fade that can silence others, a scripted blink, a curve over a 0..1 factor.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas_group.h"

// Plays AlphaCurve once over Duration.
class CanvasGroupAlphaFade : public engine::Component {
public:
    static void Describe(engine::Type<CanvasGroupAlphaFade>& type);

    // Stops every fade of AllFadesToStop, then starts a run beside any of its own still going.
    void StartTween();
    // The alpha stays where it is.
    void StopTween();
    void StopAllFades();

    float Duration = 3.0f;  // seconds
    engine::AnimationCurve AlphaCurve;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    bool UseUnscaledTime = false;
    std::vector<engine::Ref<CanvasGroupAlphaFade>> AllFadesToStop;  // may hold this fade itself

private:
    void AuthoringReset() override;
    engine::Routine TweenCRT();
};

// One block of a blink: BlinkCount on-off cycles over TotalDurationFactor times the blink's Duration.
struct BlinkData {
    static void Describe(engine::Type<BlinkData>& type);

    float TotalDurationFactor = 1.0f;
    int BlinkCount = 1;
    float OnTimeFactor = 0.5f;  // share of each cycle spent visible
};

// Flashes a panel block by block, leaving it hidden after the last one.
class CanvasGroupBlink : public engine::Component {
public:
    static void Describe(engine::Type<CanvasGroupBlink>& type);

    // Starts a run beside any still going.
    void StartBlink();
    // The alpha stays where it is.
    void StopBlink();
    // Read as each block begins.
    void SetDuration(float duration) { Duration = duration; }
    void SetGroupVisible(bool visible);

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float DelayBeforeBlink = 0.0f;  // seconds of game time
    float Duration = 1.0f;          // seconds of a block of factor 1
    std::vector<BlinkData> BlinkDataList;

private:
    engine::Routine BlinkCRT();
};

// Sets the alpha to ValueRange mapped through Curve at a 0..1 factor, neither clamped.
class CanvasGroupNormalizedController : public engine::Component {
public:
    static void Describe(engine::Type<CanvasGroupNormalizedController>& type);

    void UpdateValueByNormalizedFactor(float t);

    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Vector2 ValueRange{0.0f, 1.0f};
    bool SetValueOnEnable = true;
    float ValueOnEnable = 0.0f;

private:
    void Enabled() override;
    void AuthoringReset() override;
};
