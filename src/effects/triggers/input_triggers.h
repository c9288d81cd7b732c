// Scene events for a player's press: on an interface object, or a key with held modifiers.
#pragma once

#include <vector>

#include "engine/input/input.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"

// Invokes its event when the interface reports a press on its object.
class PointerDownHandler : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::Type<PointerDownHandler>& type);

    engine::SceneEvent<> OnPointerDown;

private:
    void PointerPressed(engine::PointerEventData& data) override;
};

// Invokes its event once when its key goes down while every listed key is held.
class KeyboardSceneEventTrigger : public engine::Component {
public:
    static void Describe(engine::Type<KeyboardSceneEventTrigger>& type);

    engine::SceneEvent<> OnTriggered;

private:
    void Tick() override;

    engine::Key _keyCodePressed = engine::Key::Space;
    std::vector<engine::Key> _keyCodeDownList;
};
