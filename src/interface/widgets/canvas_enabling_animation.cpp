/*
 * Plays a flip-book by keeping one canvas enabled at a time. Show resets the clock and index and
 * starts the routine CRT, which adds a time sample each frame and moves on once the current
 * entry's time is used up, wrapping round until Hide stops it.
 */
#include "interface/widgets/canvas_enabling_animation.h"

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE_RECORD(CanvasEnablingAnimationView::CanvasEnablingAnimationData) { FIELDS(Canvas, Time); }

DESCRIBE(CanvasEnablingAnimationView, engine::Component) {
    FIELDS(ID, CurrentTimeSampling, DataList, CurrentTime, CurrentIndex);
    OPERATIONS(Show, Hide);
}

DESCRIBE(CanvasEnablingAnimationController, engine::Component) {
    FIELDS(ViewList);
    OPERATIONS(ShowAnimationWithID, HideAll);
}

void CanvasEnablingAnimationView::Created() {
    for (const auto& data : DataList) {
        if (data.Canvas) data.Canvas->SetIsEnabled(false);
    }
}

void CanvasEnablingAnimationView::Show() {
    if (DataList.empty()) return;
    // Hide also switches off the canvas that the stopped run had left on; otherwise it would stay
    // lit beside the first one.
    if (IsRoutineRunning("CRT")) Hide();
    CurrentTime = 0.0f;
    CurrentIndex = 0;
    StartRoutine("CRT", CRT());
}

void CanvasEnablingAnimationView::Hide() {
    StopRoutine("CRT");
    for (const auto& data : DataList) {
        if (data.Canvas) data.Canvas->SetIsEnabled(false);
    }
}

float CanvasEnablingAnimationView::GetTimeSample() const {
    switch (CurrentTimeSampling) {
        case TimeSampling::Unscaled:
            return engine::Time::UnscaledDelta();
        case TimeSampling::Scaled:
            return engine::Time::Delta();
        default:
            return engine::Time::Scale() > 0.0f ? engine::Time::Delta() : engine::Time::UnscaledDelta();
    }
}

engine::Routine CanvasEnablingAnimationView::CRT() {
    // Points into DataList, so the list must not be resized while the routine runs. Show has set
    // the index to 0 and turned away an empty list.
    const CanvasEnablingAnimationData* d = &DataList[static_cast<size_t>(CurrentIndex)];
    d->Canvas->SetIsEnabled(true);
    while (true) {
        co_await engine::NextFrame();
        CurrentTime += GetTimeSample();
        if (CurrentTime > d->Time) {
            // The excess carries over to keep the pace: with a Time of 1.0, a clock of 1.03 enters
            // the next entry at 0.03. One frame passes at most one entry.
            CurrentTime -= d->Time;
            d->Canvas->SetIsEnabled(false);
            // With three entries, index 2 goes to 3 % 3 = 0. A single entry follows itself, so
            // switching off has to come before switching on.
            CurrentIndex = (CurrentIndex + 1) % static_cast<int>(DataList.size());
            d = &DataList[static_cast<size_t>(CurrentIndex)];
            d->Canvas->SetIsEnabled(true);
        }
    }
}

void CanvasEnablingAnimationController::ShowAnimationWithID(const std::string& id) {
    for (const auto& view : ViewList) {
        if (view->ID == id) {
            // A matching view that is already playing starts over.
            view->Show();
        } else {
            view->Hide();
        }
    }
}

void CanvasEnablingAnimationController::HideAll() {
    for (const auto& view : ViewList) view->Hide();
}

void CanvasEnablingAnimationController::AuthoringReset() {
    ViewList.clear();
    for (auto* view : GetGameObject().GetComponentsInChildren<CanvasEnablingAnimationView>(true))
        ViewList.emplace_back(view);
}
