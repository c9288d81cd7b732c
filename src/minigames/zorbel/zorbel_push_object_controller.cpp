/*
 * Remembers the player between trigger entry and exit, and moves the object away from it in each
 * late tick. The push has no y part, so the object keeps its height.
 */
#include "minigames/zorbel/zorbel_push_object_controller.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

DESCRIBE(ZorbelPushObjectController, engine::Component) {
    FIELDS(_myTransform, _moveAwaySpeed, _moveAwayXRange, _pickupController);
}

void ZorbelPushObjectController::AuthoringReset() { _myTransform = &GetTransform(); }

void ZorbelPushObjectController::TriggerEntered(engine::Collider& other) {
    if (auto* player = other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>())
        _pickupController = player;
}

void ZorbelPushObjectController::TriggerExited(engine::Collider& other) {
    if (other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>())
        _pickupController = nullptr;
}

void ZorbelPushObjectController::LateTick() {
    // Empty before a player enters and after it leaves, so the object then rests.
    ZorbelPlayerPickupController* player = _pickupController.Get();
    if (!player) return;
    const engine::Vector3 position = _myTransform->Position();
    const engine::Vector3 playerPosition = player->GetTransform().Position();
    const engine::Vector3 away{position.x - playerPosition.x, 0.0f, position.z - playerPosition.z};
    // The direction is not normalized: 2 units apart at speed 2 and a frame of 0.02 seconds, the
    // object moves 0.08.
    engine::Vector3 moved = position + away * _moveAwaySpeed * engine::Time::Delta();
    // Only x is limited, in world space; at the edge the object can still slide along z.
    moved.x = engine::Clamp(moved.x, _moveAwayXRange.x, _moveAwayXRange.y);
    _myTransform->SetPosition(moved);
}
