/*
 * Ties the playing of a tween to the shared overlay of UIBlockManager. Both components set their
 * completion callback before PlayForward; the block controller lowers the overlay from that
 * callback, while the button's routine waits for a flag that the callback sets. The overlay is a
 * single on/off state, not a count, so the first to lower it lowers it for everyone.
 */
#include "interface/widgets/qvo_tween_input_blockers.h"

#include <memory>

#include "core/utilities/scene_singleton.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "interface/widgets/ui_block_manager.h"

DESCRIBE(QvoTweenBlockController, engine::Component) {
    FIELDS(QvoTweenController, OnComplete);
    OPERATIONS(Execute, OnCompleteCallback);
}

DESCRIBE(QvoTweenButtonDown, engine::Component) {
    FIELDS(OnPointerDownEventStarted, OnPointerDownEventCompleted, QvoTweenController, UseUIBlock,
           IsStoppableOnClickWhileProcessing, _isInProcessing);
}

namespace {

// A scene without the overlay (and without its template) fails the call like an empty reference.
void SetOverlay(bool raised) { Must(UIBlockManager::Instance()).SetIsActive(raised); }

}  // namespace

void QvoTweenBlockController::AuthoringReset() {
    if (!QvoTweenController) QvoTweenController = GetGameObject().GetComponent<QvoTweenControllerBase>();
}

void QvoTweenBlockController::Execute() {
    SetOverlay(true);
    // The callback holds a Ref instead of a bare pointer, so it does nothing if the component is
    // gone by the time the tween completes.
    QvoTweenController->SetOnComplete([self = engine::Ref<QvoTweenBlockController>(this)] {
        if (self) self->OnCompleteCallback();
    });
    QvoTweenController->PlayForward();
}

void QvoTweenBlockController::OnCompleteCallback() {
    SetOverlay(false);
    OnComplete.Invoke();
}

void QvoTweenButtonDown::PointerPressed(engine::PointerEventData&) {
    if (_isInProcessing) {
        if (!IsStoppableOnClickWhileProcessing) return;
        // Ending the routine here means that a rewound play does not raise
        // OnPointerDownEventCompleted.
        StopRoutine("CRT");
        QvoTweenController->SetToStart();
        if (UseUIBlock) SetOverlay(false);
        _isInProcessing = false;
        return;
    }
    _isInProcessing = true;
    if (RaisesOverlay()) SetOverlay(true);
    OnPointerDownEventStarted.Invoke();
    StartRoutine("CRT", CRT());
}

void QvoTweenButtonDown::Disabled() {
    // An idle button must not touch the overlay, which something else may have raised.
    if (!_isInProcessing) return;
    StopRoutine("CRT");
    _isInProcessing = false;
    if (RaisesOverlay()) SetOverlay(false);
}

engine::Routine QvoTweenButtonDown::CRT() {
    // Shared with the callback, which may still be called after the routine and its locals are
    // gone.
    auto ready = std::make_shared<bool>(false);
    QvoTweenController->SetOnComplete([ready] { *ready = true; });
    QvoTweenController->PlayForward();
    while (!*ready) co_await engine::NextFrame();
    // Cleared before the event, so a listener finds the button idle and can start it again.
    _isInProcessing = false;
    if (RaisesOverlay()) SetOverlay(false);
    OnPointerDownEventCompleted.Invoke();
}
