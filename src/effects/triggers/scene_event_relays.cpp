/*
 * Reroutes scene calls to other scene events. An invoker finds the scene's hub and hands it an ID,
 * which the hub broadcasts to its listeners, while the two condition effects choose locally
 * whether and what to fire.
 */
#include "effects/triggers/scene_event_relays.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"

DESCRIBE(GenericEventController, engine::Component) {
    FIELDS(StringEvent);
    OPERATIONS(Invoke);
}

GenericEventController* GenericEventController::Instance() {
    return FindSceneSingleton<GenericEventController>();
}

void GenericEventController::Invoke(const std::string& id) { StringEvent.Invoke(id); }

DESCRIBE(GenericEventInvoker, engine::Component) {
    FIELDS(ID);
    OPERATIONS(Invoke);
}

// The hub is looked up on each call and must exist by then.
void GenericEventInvoker::Invoke() { Must(GenericEventController::Instance()).Invoke(ID); }

DESCRIBE(SceneEventBoolEffect, engine::Component) {
    FIELDS(OnTrue, OnFalse);
    OPERATIONS(Trigger);
}

void SceneEventBoolEffect::Trigger(bool value) { (value ? OnTrue : OnFalse).Invoke(); }

DESCRIBE(SceneEventStringConditionEffect, engine::Component) {
    FIELDS(AcceptableStringList, BypassEvent);
    OPERATIONS(Trigger);
}

void SceneEventStringConditionEffect::Trigger(const std::string& id) {
    // Duplicates in the list still fire once, and an empty list passes nothing.
    if (std::find(AcceptableStringList.begin(), AcceptableStringList.end(), id) != AcceptableStringList.end())
        BypassEvent.Invoke();
}
