/*
 * Fills a text with the prefix and the last entered area's multiplier each time the component is
 * enabled.
 */
#include "minigames/vantic/vantic_reached_multiplier_view.h"

#include "engine/ui/text.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"

DESCRIBE(VanticReachedMultiplierView, engine::Component) { FIELDS(_finale, _text, _prefix); }

void VanticReachedMultiplierView::Enabled() {
    const VanticMultiplierAreaMainController* finale = _finale.Get();
    const VanticMultiplierAreaController* area = finale ? finale->LastEnteredArea() : nullptr;
    // Without an area the text is emptied, so no earlier multiplier remains; an area text of 3
    // gives x3 with the default prefix.
    if (engine::RichText* text = _text.Get())
        text->SetText(area ? _prefix + area->MultiplierDisplayText() : std::string());
}
