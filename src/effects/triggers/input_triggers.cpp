/*
 * Turns a pointer press or a key press into a scene event, the key being polled on each tick.
 */
#include "effects/triggers/input_triggers.h"

#include <algorithm>

#include "engine/input/key_serializer.h"
#include "engine/world/world.h"

DESCRIBE(PointerDownHandler, engine::Component) { FIELDS(OnPointerDown); }

void PointerDownHandler::PointerPressed(engine::PointerEventData& /*data*/) { OnPointerDown.Invoke(); }

DESCRIBE(KeyboardSceneEventTrigger, engine::Component) {
    FIELDS(_keyCodePressed, _keyCodeDownList, OnTriggered);
}

void KeyboardSceneEventTrigger::Tick() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (!input.KeyPressed(_keyCodePressed)) return;
    // all_of is true for an empty list, so with no keys listed the press alone fires.
    if (std::all_of(_keyCodeDownList.begin(), _keyCodeDownList.end(),
                    [&](engine::Key key) { return input.KeyHeld(key); }))
        OnTriggered.Invoke();
}
