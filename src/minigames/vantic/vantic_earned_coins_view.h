// The win card's coins: what the bees brought home in the level just won, announced as a reward.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class RichText;
}
class VanticCurrencyController;

class VanticEarnedCoinsView : public engine::Component {
public:
    static void Describe(engine::Type<VanticEarnedCoinsView>& type);

private:
    // The card is shown once the last bee is home.
    void Enabled() override;

    engine::Ref<VanticCurrencyController> _currency;
    engine::Ref<engine::RichText> _text;
    std::string _prefix = "+";
};
