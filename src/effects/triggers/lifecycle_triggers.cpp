/*
 * Turns enable, disable and destroy callbacks into scene events, with flags recording what
 * happened earlier in the object's life.
 */
#include "effects/triggers/lifecycle_triggers.h"

#include "core/flow/gameplay_manager.h"

DESCRIBE(EnableTrigger, engine::Component) { FIELDS(TriggerOnFirstEnable, _wasDisabled, OnEnableEvent); }

void EnableTrigger::Enabled() {
    // Disabled sets _wasDisabled, so with the flag off the first enable is silent and later ones
    // fire.
    if (TriggerOnFirstEnable || _wasDisabled) OnEnableEvent.Invoke();
}

void EnableTrigger::Disabled() { _wasDisabled = true; }

DESCRIBE(DisableTrigger, engine::Component) {
    FIELDS(TriggerOnFirstDisable, _wasDisabled, _isQuitting, OnDisableEvent);
}

void DisableTrigger::Disabled() {
    // Relies on ApplicationQuitting having run before the disables of shutdown.
    if (_isQuitting) return;
    // With the flag only the first disable fires.
    if (!(TriggerOnFirstDisable && _wasDisabled)) OnDisableEvent.Invoke();
    _wasDisabled = true;
}

void DisableTrigger::ApplicationQuitting() { _isQuitting = true; }

DESCRIBE(DestroyTrigger, engine::Component) { FIELDS(_allowOnlyInGameplay, OnDestroyEvent, _isQuitting); }

void DestroyTrigger::Destroyed() {
    if (_isQuitting) return;
    if (_allowOnlyInGameplay) {
        const GameplayManager* manager = GameplayManager::Instance();
        // With no manager the object counts as outside gameplay.
        if (!manager || !manager->IsInGameplay()) return;
    }
    OnDestroyEvent.Invoke();
}

void DestroyTrigger::ApplicationQuitting() { _isQuitting = true; }
