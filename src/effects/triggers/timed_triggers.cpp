/*
 * Fires scene events after delays. One component schedules a named call that can be cancelled, the
 * other runs a routine that draws a fresh random wait before each repeat.
 */
#include "effects/triggers/timed_triggers.h"

#include "core/utilities/vector_utility_qel.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(InvokeTimedTrigger, engine::Component) {
    FIELDS(Delay, InvokeOnEnable, Event);
    OPERATIONS(TriggerDelayedInvoke, TriggerDelayedInvokeCustomDelay, CancelDelayedInvoke,
               TriggerEventInvoke);
}

void InvokeTimedTrigger::Enabled() {
    if (InvokeOnEnable) TriggerDelayedInvoke();
}

void InvokeTimedTrigger::Disabled() {
    // With InvokeOnEnable off, a call requested from the scene is not cancelled here.
    if (InvokeOnEnable) CancelDelayedInvoke();
}

void InvokeTimedTrigger::TriggerDelayedInvoke() { TriggerDelayedInvokeCustomDelay(Delay); }

void InvokeTimedTrigger::TriggerDelayedInvokeCustomDelay(float delay) {
    // The name is the key CancelDelayedInvoke cancels by, so both strings must match.
    CallLater("TriggerEventInvoke", delay, [this] { TriggerEventInvoke(); });
}

void InvokeTimedTrigger::CancelDelayedInvoke() { CancelCalls("TriggerEventInvoke"); }

void InvokeTimedTrigger::TriggerEventInvoke() { Event.Invoke(); }

DESCRIBE(RepeatedRandomTimedEffect, engine::Component) {
    FIELDS(_initialDelayRange, _loopDelayRange, _startOnEnable, Event);
    OPERATIONS(Execute, Stop);
}

void RepeatedRandomTimedEffect::Enabled() {
    if (_startOnEnable) Execute();
}

void RepeatedRandomTimedEffect::Execute() { StartRoutine("CRT", CRT()); }

void RepeatedRandomTimedEffect::Stop() { StopRoutine("CRT"); }

engine::Routine RepeatedRandomTimedEffect::CRT() {
    const float initialDelay = VectorUtilityQel::Random(_initialDelayRange);
    // The default range of 0 to 0 skips this wait, so the first event comes at once.
    if (initialDelay > 0.0f) co_await engine::Seconds(initialDelay);
    // The loop has no exit of its own and runs until the routine is stopped.
    for (;;) {
        Event.Invoke();
        co_await engine::Seconds(VectorUtilityQel::Random(_loopDelayRange));
    }
}
