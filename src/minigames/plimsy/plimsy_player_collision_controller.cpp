/*
 * Turns physics hits into the player's death: solid contacts and trigger entries both reach DieOn,
 * which tests the other object's layer and calls Die on the main controller.
 */
#include "minigames/plimsy/plimsy_player_collision_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"

DESCRIBE(PlimsyPlayerCollisionController, engine::Component) { FIELDS(_mainController, _deathLayerMask); }

void PlimsyPlayerCollisionController::ContactEntered(const engine::Contact& contact) {
    DieOn(contact.other->GetGameObject());
}

void PlimsyPlayerCollisionController::TriggerEntered(engine::Collider& other) {
    DieOn(other.GetGameObject());
}

void PlimsyPlayerCollisionController::DieOn(const engine::GameObject& other) {
    // Die ignores a player that is already dead, so several hits in a row end the level once.
    if (_deathLayerMask.Contains(other.Layer()) && _mainController) _mainController->Die();
}
