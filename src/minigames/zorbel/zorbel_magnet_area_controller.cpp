/*
 * Calls RemovePickup on the player inside the trigger, first after an initial delay and then at a
 * steady interval. Entering stores the player and restarts both timers, PhysicsTick advances one
 * timer at a time, and leaving drops the reference, which ends the stealing. The area passes
 * itself along with each call, and its GetAttachTransform supplies the landing place.
 */
#include "minigames/zorbel/zorbel_magnet_area_controller.h"

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

DESCRIBE(ZorbelMagnetAreaController, engine::Component) {
    FIELDS(_attachTransformList, _selectionType, _delayBeforePickup, _delayBetweenPickup,
           _currentTimeBeforePickup, _currentTimeBetweenPickup, _layerMask, _pickupController);
}

engine::Transform* ZorbelMagnetAreaController::GetAttachTransform(engine::Vector3 position) {
    return ChooseMagnetAttachTransform(
        _attachTransformList, _selectionType == TransformSelectionType::MinDistance, position, *this);
}

void ZorbelMagnetAreaController::TriggerEntered(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    auto* player = other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>();
    if (!player) return;
    _pickupController = player;
    _currentTimeBeforePickup = 0.0f;
    _currentTimeBetweenPickup = 0.0f;
    // Without an initial delay the first theft happens on contact. PhysicsTick then finds its
    // first phase already over and goes straight to the interval.
    if (_delayBeforePickup <= 0.0f) player->RemovePickup(*this);
}

void ZorbelMagnetAreaController::TriggerExited(engine::Collider& other) {
    if (!_layerMask.Contains(other.GetGameObject().Layer())) return;
    auto* player = other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>();
    // Just the tracked player's exit ends the stealing.
    if (player && _pickupController == player) _pickupController = nullptr;
}

void ZorbelMagnetAreaController::PhysicsTick() {
    ZorbelPlayerPickupController* player = _pickupController.Get();
    if (!player) return;
    const float delta = engine::Time::Delta();
    if (_currentTimeBeforePickup < _delayBeforePickup) {
        _currentTimeBeforePickup += delta;
        if (_currentTimeBeforePickup > _delayBeforePickup) {
            // The overshoot counts towards the first interval: with a delay of 1.0 and steps of
            // 0.3, the theft comes at 1.2 and the interval starts at 0.2.
            _currentTimeBetweenPickup = _currentTimeBeforePickup - _delayBeforePickup;
            player->RemovePickup(*this);
        }
        return;
    }
    _currentTimeBetweenPickup += delta;
    if (_currentTimeBetweenPickup > _delayBetweenPickup) {
        // Keeps the remainder so that the thefts don't drift later with each interval. A single
        // physics step steals at most once, however long it was.
        _currentTimeBetweenPickup -= _delayBetweenPickup;
        player->RemovePickup(*this);
    }
}
