/*
 * Wires callbacks into event triggers and flips toggles. Both button helpers end in the
 * AddEventType overload without event data, because the callback they pass on takes no argument.
 */
#include "interface/widgets/ui_utility_qel.h"

#include "core/utilities/object_utility_qel.h"

void UIUtilityQel::AddEventType(engine::EventTrigger& trigger, engine::EventTrigger::EventType type,
                                std::function<void(engine::PointerEventData*)> callback) {
    trigger.AddEntry(type, std::move(callback));
}

void UIUtilityQel::AddEventType(engine::EventTrigger& trigger, engine::EventTrigger::EventType type,
                                std::function<void()> callback) {
    // The listener is added without an owner, and the callback is moved into it; anything the
    // callback refers to must stay alive as long as the entry can fire.
    trigger.AddEntry(type).AddListener(nullptr, [callback = std::move(callback)] { callback(); });
}

void UIUtilityQel::OnButtonDown(engine::Button& button, std::function<void()> action) {
    AddEventType(MonoUtilityQel::GetOrAddComponent<engine::EventTrigger>(button),
                 engine::EventTrigger::EventType::PointerDown, std::move(action));
}

void UIUtilityQel::AddTriggerEventPointerDown(engine::Button& button, std::function<void()> callback) {
    OnButtonDown(button, std::move(callback));
}

void UIUtilityQel::Switch(engine::Toggle& toggle) { toggle.SetIsOn(!toggle.IsOn()); }
