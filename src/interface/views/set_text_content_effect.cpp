/*
 * Runs as an immediate step: the label is written and the step reported within the same call.
 */
#include "interface/views/set_text_content_effect.h"

#include "core/utilities/scene_singleton.h"
#include "interface/views/text_id.h"

DESCRIBE(SetTextContentEffect, SequenceEffectBase) { FIELDS(_textID, _textContent); }

void SetTextContentEffect::CustomExecute() {
    Must(TextIDMainController::Instance()).Setup(_textID, _textContent);
    ReportExecuted();
}
