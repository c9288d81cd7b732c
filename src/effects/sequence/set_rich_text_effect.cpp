/*
 * Writes its text and reports within the same call, so the chain does not wait.
 */
#include "effects/sequence/set_rich_text_effect.h"

#include "engine/object/game_object.h"
#include "engine/ui/text.h"

DESCRIBE(SetRichTextEffect, SequenceEffectBase) { FIELDS(_textComponent, _textContent); }

void SetRichTextEffect::AuthoringReset() {
    // Fills only an empty reference, so a label already assigned is kept.
    if (!_textComponent) _textComponent = GetGameObject().GetComponentInChildren<engine::RichText>(true);
}

void SetRichTextEffect::CustomExecute() {
    _textComponent->SetText(_textContent);
    ReportExecuted();
}
