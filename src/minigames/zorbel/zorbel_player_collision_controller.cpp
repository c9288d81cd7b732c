/*
 * Turns a contact with an obstacle into a call to Die, which ignores it unless the player is still
 * running.
 */
#include "minigames/zorbel/zorbel_player_collision_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"

DESCRIBE(ZorbelPlayerCollisionController, engine::Component) {
    FIELDS(_playerMainController, _obstacleLayerMask);
}

void ZorbelPlayerCollisionController::ContactEntered(const engine::Contact& contact) {
    const engine::GameObject& other = contact.other->GetGameObject();
    // The layer alone decides whether the contact kills; the tag only chooses the sticky flag.
    if (!_obstacleLayerMask.Contains(other.Layer())) return;
    _playerMainController->Die(other.CompareTag("Obstacle"));
}
