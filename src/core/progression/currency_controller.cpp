#include "core/progression/currency_controller.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

// Created before the other components, so that an early add cannot be overwritten by the load.
DESCRIBE(CurrencyController, engine::Component) {
    FIELDS(_currentCurrency);
    OPERATIONS(SetCurrentCurrency, ResetCurrency);
    PRIORITY(-200);
}

CurrencyController* CurrencyController::Instance() { return FindSceneSingleton<CurrencyController>(); }

void CurrencyController::Created() {
    auto* store = engine::World::Current().Preferences();
    const int saved = store ? store->GetInt(PPKey_Currency, 0) : 0;
    // No game pays out a debt; a negative balance in a save is damage, and the counter cannot show it.
    const int balance = std::max(saved, 0);
    if (balance != saved) {
        store->SetInt(PPKey_Currency, balance);
        store->Flush();
    }
    SetCurrentCurrency(balance);
}

void CurrencyController::SetCurrentCurrency(int value) {
    if (value == _currentCurrency) return;
    _currentCurrency = value;
    if (auto* store = engine::World::Current().Preferences()) {
        store->SetInt(PPKey_Currency, value);
        store->Flush();
    }
    OnCurrencyChanged.Invoke(value);
}

void CurrencyController::ResetCurrency() {
    SetCurrentCurrency(0);
    if (auto* store = engine::World::Current().Preferences()) {
        store->SetInt(PPKey_Currency, 0);
        store->Flush();
    }
}
