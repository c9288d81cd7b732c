/*
 * Filters the player's contacts down to obstacles and passes those to the player's Hit. Solid and
 * trigger callbacks share one handler, so both kinds follow the same rules.
 */
#include "minigames/drubbet/drubbet_player_collision_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "minigames/drubbet/drubbet_obstacle_controller.h"
#include "minigames/drubbet/drubbet_player_main_controller.h"

DESCRIBE(DrubbetPlayerCollisionController, engine::Component) {
    FIELDS(_playerMainController, _obstacleLayerMask);
}

void DrubbetPlayerCollisionController::ContactEntered(const engine::Contact& contact) {
    if (contact.other) HandleContact(*contact.other);
}

void DrubbetPlayerCollisionController::TriggerEntered(engine::Collider& other) { HandleContact(other); }

void DrubbetPlayerCollisionController::HandleContact(engine::Collider& other) {
    const engine::GameObject& object = other.GetGameObject();
    // The layer tested is that of the collider's own object, not of the parent that may carry the
    // obstacle component, so a child collider needs an obstacle layer itself.
    if (!_obstacleLayerMask.Contains(object.Layer())) return;
    auto* obstacle = object.GetComponentInParent<DrubbetObstacleController>();
    if (obstacle && _playerMainController) _playerMainController->Hit(obstacle);
}
