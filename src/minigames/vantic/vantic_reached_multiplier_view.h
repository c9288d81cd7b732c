// The win card's multiplier: names the area of the finale that the swarm reached, as the pads are painted.
#pragma once

#include <string>

#include "engine/object/component.h"

namespace engine {
class RichText;
}
class VanticMultiplierAreaMainController;

class VanticReachedMultiplierView : public engine::Component {
public:
    static void Describe(engine::Type<VanticReachedMultiplierView>& type);

private:
    // The card is shown once the finale has settled on its area.
    void Enabled() override;

    engine::Ref<VanticMultiplierAreaMainController> _finale;
    engine::Ref<engine::RichText> _text;
    std::string _prefix = "x";
};
