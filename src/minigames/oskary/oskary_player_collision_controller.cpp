/*
 * Filters solid contacts by the layer of the other object and passes a hit on an obstacle layer to
 * the main controller, whose own state check decides whether it counts.
 */
#include "minigames/oskary/oskary_player_collision_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "minigames/oskary/oskary_player_main_controller.h"

DESCRIBE(OskaryPlayerCollisionController, engine::Component) {
    FIELDS(_playerMainController, _obstacleLayerMask);
}

void OskaryPlayerCollisionController::ContactEntered(const engine::Contact& contact) {
    if (!_obstacleLayerMask.Contains(contact.other->GetGameObject().Layer())) return;
    _playerMainController->Die();
}
