/*
 * Setup records the balance a level begins with and EarnedThisLevel reports the rise since then,
 * so Setup has to run first.
 */
#include "minigames/vantic/vantic_currency_controller.h"

#include <algorithm>

#include "core/progression/currency_controller.h"

DESCRIBE(VanticCurrencyController, GameplayBehaviourBase) {
    FIELDS(_resetCurrencyOnLevelStart);
    OPERATIONS(Setup, Unsetup);
}

void VanticCurrencyController::Setup() {
    CurrencyController* currency = CurrencyController::Instance();
    if (!currency) return;
    if (_resetCurrencyOnLevelStart) currency->SetCurrentCurrency(0);
    // Read after the optional reset. With carry-over, a start of 40 and a balance of 55 give 15
    // earned.
    _balanceAtLevelStart = currency->CurrentCurrency();
}

int VanticCurrencyController::EarnedThisLevel() const {
    const CurrencyController* currency = CurrencyController::Instance();
    return currency ? std::max(0, currency->CurrentCurrency() - _balanceAtLevelStart) : 0;
}
