#include "minigames/vantic/vantic_currency_controller.h"

#include "core/progression/currency_controller.h"

DESCRIBE(VanticCurrencyController, GameplayBehaviourBase) {
    FIELDS(_resetCurrencyOnLevelStart);
    OPERATIONS(Setup, Unsetup);
}

void VanticCurrencyController::Setup() {
    if (!_resetCurrencyOnLevelStart) return;
    if (CurrencyController* currency = CurrencyController::Instance()) currency->SetCurrentCurrency(0);
}
