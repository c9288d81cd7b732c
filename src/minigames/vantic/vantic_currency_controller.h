// Starts every Vantic level from no currency, unless told to carry it over.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"

class VanticCurrencyController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<VanticCurrencyController>& type);

    // Zeroes the saved balance too: the level's coins are what the finale multiplies.
    void Setup() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}

    // The coins the level under way, or the one just ended, has brought in so far; only the bees earn
    // during a level.
    int EarnedThisLevel() const;

private:
    bool _resetCurrencyOnLevelStart = true;
    int _balanceAtLevelStart = 0;
};
