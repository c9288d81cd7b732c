/*
 * Fills the win card's two labels each time the card is enabled, reading the finale and the
 * currency controller at that moment. Nothing refreshes the labels afterwards, so both figures
 * must be final before the card is shown.
 */
#include "minigames/vantic/vantic_win_card_view.h"

#include "engine/ui/text.h"
#include "minigames/vantic/vantic_currency_controller.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"

DESCRIBE(VanticWinCardView, engine::Component) {
    FIELDS(_finale, _currency, _multiplierText, _coinsText, _multiplierPrefix, _coinsPrefix);
}

void VanticWinCardView::Enabled() {
    const VanticMultiplierAreaMainController* finale = _finale.Get();
    // No finale or no entered area gives null, and the label is then emptied, prefix included, so
    // that no placeholder or earlier figure stays on the card.
    const VanticMultiplierAreaController* area = finale ? finale->LastEnteredArea() : nullptr;
    if (engine::RichText* text = _multiplierText.Get())
        text->SetText(area ? _multiplierPrefix + area->MultiplierDisplayText() : std::string());
    const VanticCurrencyController* currency = _currency.Get();
    if (engine::RichText* text = _coinsText.Get())
        text->SetText(currency ? _coinsPrefix + std::to_string(currency->EarnedThisLevel()) : std::string());
}
