// The win card's figures: the multiplier of the finale's area that the swarm reached, as the pads are
// painted, and the coins its bees brought home in the level, announced as a reward.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class RichText;
}
class VanticCurrencyController;
class VanticMultiplierAreaMainController;

class VanticWinCardView : public engine::Component {
public:
    static void Describe(engine::Type<VanticWinCardView>& type);

private:
    // The card is shown once the finale has settled on its area and the last bee is home.
    void Enabled() override;

    engine::Ref<VanticMultiplierAreaMainController> _finale;
    engine::Ref<VanticCurrencyController> _currency;
    engine::Ref<engine::RichText> _multiplierText;
    engine::Ref<engine::RichText> _coinsText;
    std::string _multiplierPrefix = "x";
    std::string _coinsPrefix = "+";
};
