/*
 * Turns upgrade factors into a larger starting swarm, once at creation, and into scaled currency
 * gains while the level runs. Both read their factor from the same upgrade controller and fall
 * back to a neutral value without one.
 */
#include "minigames/vantic/vantic_upgrade_effects.h"

#include <cmath>
#include <limits>

#include "core/progression/upgrade_controller.h"
#include "engine/object/ref_serializer.h"
#include "engine/world/world.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

DESCRIBE(VanticUpgradeEffects, engine::Component) {
    FIELDS(OnGainCurrencyInt, _swarmController, _upgradeController, _startCountUpgradeID, _currencyUpgradeID,
           _appliedStartCountBonus, _currencyCarry);
    OPERATIONS(GainCurrency);
}

int VanticUpgradeEffects::StartCountBonus() const {
    if (!_upgradeController) return 0;
    // A factor of 2.6 gives 3 bees; a negative one gives 0, so the upgrade never shrinks the
    // swarm.
    return std::max(
        0, static_cast<int>(std::lround(_upgradeController->GetCurrentFactorForID(_startCountUpgradeID))));
}

float VanticUpgradeEffects::CurrencyFactor() const {
    if (!_upgradeController) return 1.0f;
    return std::max(1.0f, _upgradeController->GetCurrentFactorForID(_currencyUpgradeID));
}

void VanticUpgradeEffects::Created() {
    // An authored reference wins over the search. This has to precede StartCountBonus, which
    // returns 0 without a controller.
    if (!_upgradeController) _upgradeController = engine::FindFirst<UpgradeController>();
    if (!_swarmController) return;
    _appliedStartCountBonus = StartCountBonus();
    _swarmController->SetInitialCount(_swarmController->InitialCount() + _appliedStartCountBonus);
}

void VanticUpgradeEffects::GainCurrency(int amount) {
    // Zero and negative amounts pass through unscaled and leave the carry alone.
    if (amount <= 0) {
        OnGainCurrencyInt.Invoke(amount);
        return;
    }
    // With a factor of 1.25, four gains of 1 pay 1, 1, 1 and 2: the carry grows to 0.75, and the
    // fourth sum is exactly 2.
    const double scaled = static_cast<double>(amount) * CurrencyFactor() + _currencyCarry;
    const double whole = std::floor(scaled);
    _currencyCarry = static_cast<float>(scaled - whole);
    // Capped while still a double, since converting a value beyond int's range is undefined.
    OnGainCurrencyInt.Invoke(static_cast<int>(std::min<double>(whole, std::numeric_limits<int>::max())));
}
