/*
 * Applies a fixed offset to a swarm's count at regular intervals while that swarm is in the
 * trigger. Entering stores the swarm and sets the timer, PhysicsTick runs the timer, and leaving
 * clears the reference, which stops the ticking. One swarm is tracked at a time, the last to
 * enter.
 */
#include "minigames/vantic/vantic_swarm_pickup_timed_controller.h"

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

DESCRIBE(VanticSwarmPickupTimedController, engine::Component) {
    FIELDS(_tickDelay, _tickOffset, _tickOnEnter, _layerMask, _currentTickDelay, _swarmController);
}

void VanticSwarmPickupTimedController::TriggerEntered(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    auto* swarm = other.GetGameObject().GetComponentInParent<VanticPlayerSwarmMainController>();
    if (!swarm) return;
    _swarmController = swarm;
    // A full timer makes the next physics tick apply the offset at once; from zero, the swarm
    // first gets a whole _tickDelay of grace.
    _currentTickDelay = _tickOnEnter ? _tickDelay : 0.0f;
}

void VanticSwarmPickupTimedController::TriggerExited(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    auto* swarm = other.GetGameObject().GetComponentInParent<VanticPlayerSwarmMainController>();
    // The exit of a swarm other than the tracked one must not stop the ticking.
    if (swarm && _swarmController == swarm) _swarmController = nullptr;
}

void VanticSwarmPickupTimedController::PhysicsTick() {
    VanticPlayerSwarmMainController* swarm = _swarmController.Get();
    if (!swarm) return;
    _currentTickDelay += engine::Time::Delta();
    if (_currentTickDelay < _tickDelay) return;
    // Subtracting instead of zeroing keeps the overshoot: 0.51 against a delay of 0.5 leaves 0.01
    // for the next tick, so the average rate holds.
    _currentTickDelay -= _tickDelay;
    swarm->ApplyOffset(_tickOffset, false, false, nullptr);
}
