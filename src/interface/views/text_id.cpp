/*
 * Keeps a registry from IDs to text elements that follows their enabled state. An element
 * registers when enabled and unregisters when disabled, and a write by ID goes through the
 * registry to the element, which picks its label.
 */
#include "interface/views/text_id.h"

#include <stdexcept>

#include "core/utilities/scene_singleton.h"
#include "engine/object/game_object.h"

DESCRIBE(TextID, engine::Component) {
    FIELDS(_id, RichTextLabel, StandardUIText);
    OPERATIONS(Setup);
}

DESCRIBE(TextIDMainController, engine::Component) {}

void TextID::Setup(std::string content) {
    if (RichTextLabel) {
        RichTextLabel->SetText(std::move(content));
    } else if (StandardUIText) {
        StandardUIText->SetText(std::move(content));
    }
}

void TextID::Enabled() { Must(TextIDMainController::Instance()).Register(this); }

void TextID::Disabled() {
    // The controller may already be gone when an element is disabled, so its absence is accepted
    // here, unlike on enabling.
    if (TextIDMainController* controller = TextIDMainController::Instance()) controller->Unregister(this);
}

void TextID::AuthoringReset() {
    RichTextLabel = GetComponent<engine::RichText>();
    for (engine::Text* text : GetGameObject().GetComponents<engine::Text>()) {
        // A rich text can also turn up in this list of texts, so it is skipped to keep the
        // standard slot for a plain one.
        if (!dynamic_cast<engine::RichText*>(text)) {
            StandardUIText = text;
            break;
        }
    }
}

TextIDMainController* TextIDMainController::Instance() { return FindSceneSingleton<TextIDMainController>(); }

void TextIDMainController::Register(TextID* a) {
    auto [at, added] = _textIDToAnimatorID.try_emplace(a->ID(), a);
    if (added) return;
    // An entry whose element is gone, or that already holds this one, is taken over; only a
    // different live element is a conflict.
    if (at->second && at->second.Get() != a)
        throw std::invalid_argument("TextID \"" + a->ID() + "\" is already registered");
    at->second = a;
}

void TextIDMainController::Unregister(TextID* a) {
    // Looks up the ID as it is now, so it must not change while the element is registered.
    const auto at = _textIDToAnimatorID.find(a->ID());
    if (at != _textIDToAnimatorID.end() && (at->second.Get() == a || !at->second))
        _textIDToAnimatorID.erase(at);
}

void TextIDMainController::Setup(const std::string& textID, std::string content) {
    const auto at = _textIDToAnimatorID.find(textID);
    if (at == _textIDToAnimatorID.end() || !at->second)
        throw std::out_of_range("No TextID \"" + textID + "\" is registered");
    at->second->Setup(std::move(content));
}
