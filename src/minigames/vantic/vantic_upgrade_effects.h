// What the menu's upgrades do to a Vantic run: extra bees in the swarm at the start, and more coins for
// each bee that reaches the hive. It sits on the player template, which each level's start spawns.
#pragma once

#include <string>

#include "core/events/scene_events.h"
#include "engine/object/component.h"

class UpgradeController;
class VanticPlayerSwarmMainController;

class VanticUpgradeEffects : public engine::Component {
public:
    static void Describe(engine::Type<VanticUpgradeEffects>& type);

    // The bees the start upgrade adds (its factor, rounded); 0 when the scene sells no upgrades.
    int StartCountBonus() const;
    // The factor on each coin that a bee brings; 1 when the scene sells no upgrades, and never below 1.
    float CurrencyFactor() const;
    // Raises OnGainCurrencyInt with the amount times the coin factor; the fractions are carried over to
    // the next gain, so that small gains add up.
    void GainCurrency(int amount);

    SceneEventInt OnGainCurrencyInt;

private:
    // Adds the start upgrade's bees to the swarm's count before the player's setup.
    void Created() override;

    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
    engine::Ref<UpgradeController> _upgradeController;  // the scene's, found when created
    std::string _startCountUpgradeID = "StartBees";
    std::string _currencyUpgradeID = "BeeCoins";
    int _appliedStartCountBonus = 0;
    float _currencyCarry = 0.0f;
};
