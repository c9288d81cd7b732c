/*
 * Describes a weight area's data and fills its label from it.
 */
#include "minigames/zorbel/zorbel_weight_area_controller.h"

#include "engine/ui/text.h"

DESCRIBE(ZorbelWeightAreaController, engine::Component) {
    FIELDS(_amount, _displayText, _displaySuffix, OnReach);
    OPERATIONS(Reach);
}

DESCRIBE(ZorbelWeightAreaView, engine::Component) { FIELDS(_controller, _text); }

// The text and suffix are joined once at start, so the controller must hold them by then.
void ZorbelWeightAreaView::Started() {
    _text->SetText(_controller->DisplayText() + _controller->DisplaySuffix());
}
