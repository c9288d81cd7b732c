// Flip-book animations of canvases switched on one after another: CanvasEnablingAnimationView plays one,
// CanvasEnablingAnimationController shows the views of one ID and hides the rest.
#pragma once

#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"

class CanvasEnablingAnimationView : public engine::Component {
public:
    enum class TimeSampling { Both, Unscaled, Scaled };
    FRIEND_ENUM_NAMES(TimeSampling, Both, Unscaled, Scaled)

    // One frame of the flip-book.
    struct CanvasEnablingAnimationData {
        static void Describe(engine::Type<CanvasEnablingAnimationData>& type);
        engine::Ref<engine::Canvas> Canvas;
        float Time = 1.0f;  // seconds shown
    };

    static void Describe(engine::Type<CanvasEnablingAnimationView>& type);
    // From the first frame. A view already playing is hidden first, so it never runs twice; without frames,
    // nothing.
    void Show();
    void Hide();
    // Both: game time while time runs, real time while it stands.
    float GetTimeSample() const;

    std::string ID;
    TimeSampling CurrentTimeSampling = TimeSampling::Both;
    std::vector<CanvasEnablingAnimationData> DataList;
    float CurrentTime = 0.0f;
    int CurrentIndex = 0;

private:
    void Created() override;
    engine::Routine CRT();
};

class CanvasEnablingAnimationController : public engine::Component {
public:
    static void Describe(engine::Type<CanvasEnablingAnimationController>& type);
    // Exact, case-sensitive; an ID that no view has hides them all.
    void ShowAnimationWithID(const std::string& id);
    void HideAll();

    std::vector<engine::Ref<CanvasEnablingAnimationView>> ViewList;

private:
    void AuthoringReset() override;
};
