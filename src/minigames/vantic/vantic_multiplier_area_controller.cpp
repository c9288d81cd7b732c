/*
 * The area remembers the swarm standing in it: entering stores it in _swarmController, leaving
 * clears it, and the finale asks through HasPlayerInside which area was reached. The view copies
 * the area's label text once, at its start.
 */
#include "minigames/vantic/vantic_multiplier_area_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"

DESCRIBE(VanticMultiplierAreaController, engine::Component) {
    FIELDS(_multiplier, _multiplierDisplayText, _immediatelyShowCurrencyGain, _layerMask, _pickupController,
           _swarmController);
    OPERATIONS(Setup);
}

DESCRIBE(VanticMultiplierAreaView, engine::Component) { FIELDS(_controller, _text, _prefix); }

void VanticMultiplierAreaController::Setup() {
    if (VanticSwarmPickupController* gate = _pickupController.Get()) gate->ResetPickup();
}

void VanticMultiplierAreaController::TriggerEntered(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    // The collider may sit on a child of the swarm, so the controller is looked up through the
    // parents.
    if (auto* swarm = other.GetGameObject().GetComponentInParent<VanticPlayerSwarmMainController>())
        _swarmController = swarm;
}

void VanticMultiplierAreaController::TriggerExited(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    auto* swarm = other.GetGameObject().GetComponentInParent<VanticPlayerSwarmMainController>();
    // Only the remembered swarm clears the field; another one leaving changes nothing.
    if (swarm && _swarmController == swarm) _swarmController = nullptr;
}

void VanticMultiplierAreaView::Started() { _text->SetText(_prefix + _controller->MultiplierDisplayText()); }
