// Starts every Vantic level from no currency, unless told to carry it over.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"

class VanticCurrencyController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<VanticCurrencyController>& type);

    // Zeroes the saved balance too: the level's coins are what the finale multiplies.
    void Setup() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}

private:
    bool _resetCurrencyOnLevelStart = true;
};
