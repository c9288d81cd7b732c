// One area of the Vantic multiplier stretch: its multiplier and label, and whether the swarm is inside it.
// It stands on the same object as the area's gate, before it, so it hears the swarm enter first.
#pragma once

#include <string>

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

namespace engine {
class RichText;
}
class VanticPlayerSwarmMainController;
class VanticSwarmPickupController;

class VanticMultiplierAreaController : public engine::Component {
public:
    static void Describe(engine::Type<VanticMultiplierAreaController>& type);

    // Revives the area's gate.
    void Setup();

    int Multiplier() const { return _multiplier; }
    const std::string& MultiplierDisplayText() const { return _multiplierDisplayText; }
    bool ImmediatelyShowCurrencyGain() const { return _immediatelyShowCurrencyGain; }
    // Stays true for a swarm that ran out inside: its collider stays in place.
    bool HasPlayerInside() const { return static_cast<bool>(_swarmController); }

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;

    int _multiplier = 2;
    std::string _multiplierDisplayText;
    bool _immediatelyShowCurrencyGain = true;
    engine::LayerMask _layerMask;
    engine::Ref<VanticSwarmPickupController> _pickupController;
    engine::Ref<VanticPlayerSwarmMainController> _swarmController;
};

// Writes an area's prefix and display text into its label when it starts.
class VanticMultiplierAreaView : public engine::Component {
public:
    static void Describe(engine::Type<VanticMultiplierAreaView>& type);

private:
    void Started() override;

    engine::Ref<VanticMultiplierAreaController> _controller;
    engine::Ref<engine::RichText> _text;
    std::string _prefix = "X";
};
