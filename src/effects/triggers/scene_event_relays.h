// Scene calls turned into other scene events: by string ID through one hub, by a bool, by an accepted string.
#pragma once

#include <string>
#include <vector>

#include "core/events/scene_events.h"
#include "engine/object/component.h"

// The scene's hub of string-ID events.
class GenericEventController : public engine::Component {
public:
    static void Describe(engine::Type<GenericEventController>& type);

    // The stored instance, else the first one in the scene; never created.
    static GenericEventController* Instance();
    void Invoke(const std::string& id);

    SceneEventString StringEvent;
};

// Sends its ID through the scene's hub.
class GenericEventInvoker : public engine::Component {
public:
    static void Describe(engine::Type<GenericEventInvoker>& type);

    void Invoke();

    std::string ID;
};

class SceneEventBoolEffect : public engine::Component {
public:
    static void Describe(engine::Type<SceneEventBoolEffect>& type);

    void Trigger(bool value);

    engine::SceneEvent<> OnTrue;
    engine::SceneEvent<> OnFalse;
};

// Passes a call on only for the listed strings (exact, case-sensitive).
class SceneEventStringConditionEffect : public engine::Component {
public:
    static void Describe(engine::Type<SceneEventStringConditionEffect>& type);

    void Trigger(const std::string& id);

    std::vector<std::string> AcceptableStringList;
    engine::SceneEvent<> BypassEvent;
};
