// Interface helpers: pointer-down callbacks on buttons through their event trigger, and flipping toggles.
#pragma once

#include <functional>

#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"

class UIUtilityQel {
public:
    // Each call appends one entry to the trigger got or added on the button's object; existing ones stay.
    static void OnButtonDown(engine::Button& button, std::function<void()> action);
    static void AddTriggerEventPointerDown(engine::Button& button, std::function<void()> callback);
    static void AddEventType(engine::EventTrigger& trigger, engine::EventTrigger::EventType type,
                             std::function<void(engine::PointerEventData*)> callback);
    // The same, ignoring the event's data.
    static void AddEventType(engine::EventTrigger& trigger, engine::EventTrigger::EventType type,
                             std::function<void()> callback);
    // Listeners of the toggle hear the change.
    static void Switch(engine::Toggle& toggle);
};
