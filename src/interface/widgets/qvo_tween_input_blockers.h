// Tween controllers played under the input-blocking overlay: by a call, or by a press on the object.
#pragma once

#include "effects/tween/qvo_tween_controllers.h"
#include "engine/object/scene_event.h"
#include "engine/time/routine.h"
#include "engine/ui/pointer_events.h"

// Raises the overlay, plays its controller forward, and lowers it when the controller completes.
class QvoTweenBlockController : public engine::Component {
public:
    static void Describe(engine::Type<QvoTweenBlockController>& type);

    void Execute();
    // Lowers the overlay and raises OnComplete.
    void OnCompleteCallback();

    engine::Ref<QvoTweenControllerBase> QvoTweenController;
    engine::SceneEvent<> OnComplete;

private:
    void AuthoringReset() override;
};

// Plays its controller forward on a press; a second press while it plays rewinds it when stoppable, and is
// ignored otherwise, with input blocked until the tween completes.
class QvoTweenButtonDown : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::Type<QvoTweenButtonDown>& type);

    bool IsInProcessing() const { return _isInProcessing; }

    engine::SceneEvent<> OnPointerDownEventStarted;
    engine::SceneEvent<> OnPointerDownEventCompleted;
    engine::Ref<QvoTweenControllerBase> QvoTweenController;
    bool UseUIBlock = true;
    bool IsStoppableOnClickWhileProcessing = true;

private:
    void PointerPressed(engine::PointerEventData& data) override;
    // Deactivated mid-tween, the routine ends: the press is given up and a raised overlay lowered, or all
    // input would stay dead.
    void Disabled() override;
    engine::Routine CRT();
    bool RaisesOverlay() const { return UseUIBlock && !IsStoppableOnClickWhileProcessing; }

    bool _isInProcessing = false;
};
