/*
 * Three steps that differ in when they report: after a timed routine, straight after raising an
 * event, or only if the animation call returns true.
 */
#include "effects/sequence/simple_steps.h"

#include "core/utilities/scene_singleton.h"
#include "effects/anim/animator_id.h"

DESCRIBE(DelayEffect, SequenceEffectBase) { FIELDS(_delay); }

DESCRIBE(EventEffect, SequenceEffectBase) { FIELDS(ExecuteEvent); }

DESCRIBE(PlayAnimationEffect, SequenceEffectBase) { FIELDS(_characterID, _animationID, _isTrigger); }

void DelayEffect::CustomExecute() { StartRoutine("CRT", CRT()); }

engine::Routine DelayEffect::CRT() {
    co_await engine::Seconds(_delay);
    ReportExecuted();
}

void EventEffect::CustomExecute() {
    ExecuteEvent.Invoke();
    // Comes after the event, so its listeners are called before the chain moves on.
    ReportExecuted();
}

void PlayAnimationEffect::CustomExecute() {
    if (Must(AnimatorIDMainController::Instance()).Play(_characterID, _animationID, _isTrigger))
        ReportExecuted();
}
