// The saved balance of the game's own currency; every change is written and flushed at once.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class CurrencyController : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyController>& type);
    static CurrencyController* Instance();

    static constexpr const char* PPKey_Currency = "PPKey_Currency";

    int CurrentCurrency() const { return _currentCurrency; }
    // A different value is stored, written, flushed and raised; an equal one does nothing. Any value is
    // accepted: purchases check the price first.
    void SetCurrentCurrency(int value);
    void ResetCurrency();

    SafeEvent<int> OnCurrencyChanged;

private:
    void Created() override;

    int _currentCurrency = 0;
};
