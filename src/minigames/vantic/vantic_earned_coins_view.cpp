/*
 * Each time the component is enabled it writes the prefix and the coins earned into its label, or
 * blanks the label without a currency controller.
 */
#include "minigames/vantic/vantic_earned_coins_view.h"

#include "engine/ui/text.h"
#include "minigames/vantic/vantic_currency_controller.h"

DESCRIBE(VanticEarnedCoinsView, engine::Component) { FIELDS(_currency, _text, _prefix); }

void VanticEarnedCoinsView::Enabled() {
    const VanticCurrencyController* currency = _currency.Get();
    if (engine::RichText* text = _text.Get())
        text->SetText(currency ? _prefix + std::to_string(currency->EarnedThisLevel()) : std::string());
}
