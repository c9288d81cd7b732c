/*
 * Passes strings on to a rich or a standard text component, and lets each sink find its own
 * component among the children on an authoring reset.
 */
#include "interface/floating_text/text_display_provider.h"

#include "engine/object/game_object.h"

DESCRIBE(TextDisplayProvider, engine::Component) { OPERATIONS(SetText); }

DESCRIBE(TextDisplayProviderRichText, TextDisplayProvider) { FIELDS(TextComponent); }

DESCRIBE(TextDisplayProviderStandardUI, TextDisplayProvider) { FIELDS(TextComponent); }

void TextDisplayProviderRichText::SetText(std::string text) { TextComponent->SetText(std::move(text)); }

void TextDisplayProviderRichText::AuthoringReset() {
    TextComponent = GetComponentInChildren<engine::RichText>(true);
}

void TextDisplayProviderStandardUI::SetText(std::string text) { TextComponent->SetText(std::move(text)); }

// A rich text is a standard text too; the standard sink takes only the plain kind.
void TextDisplayProviderStandardUI::AuthoringReset() {
    // Takes the first match and stops. If the children hold only rich texts, nothing is assigned
    // and TextComponent keeps its earlier value.
    for (engine::Text* text : GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
        if (!dynamic_cast<engine::RichText*>(text)) {
            TextComponent = text;
            return;
        }
    }
}
