// LineRendererRadialFade: an alpha band that runs from a line's start to its end, carried by the first
// three alpha keys of its gradient (back, middle, front).
#pragma once

#include "engine/object/component.h"
#include "engine/render/line_renderer.h"
#include "engine/time/routine.h"

class LineRendererRadialFade : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererRadialFade>& type);

    // Restarts the fade from the beginning.
    void StartFade();
    // Gathers the band at the line's start; the middle key fully opaque or clear.
    void ResetVisibility(bool isMidAlphaFull);

    engine::Ref<engine::LineRenderer> LR;
    bool UseScaledTime = true;
    float Duration = 0.25f;        // seconds
    float DelayAfterDone = 0.25f;  // seconds
    float DeltaFromFrontToMid = 0.01f;
    float DeltaFromMidToBack = 0.25f;

private:
    void AuthoringReset() override;
    engine::Routine FadeCRT();
    // Takes the line's alpha keys, in their order, when none are held; false, with an error, for fewer than
    // three.
    bool HoldKeys();
    void WriteKeys();

    // The band's keys by index: the line's gradient sorts its keys by time, and the band's keys cross.
    std::vector<engine::GradientAlphaKey> _keys;
};
