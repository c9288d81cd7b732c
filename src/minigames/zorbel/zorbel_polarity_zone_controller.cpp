/*
 * Writes the zone's polarity into a player on entry and leaves it in place on exit.
 */
#include "minigames/zorbel/zorbel_polarity_zone_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

DESCRIBE(ZorbelPolarityZoneController, engine::Component) { FIELDS(_setToPositiveValue); }

void ZorbelPolarityZoneController::TriggerEntered(engine::Collider& other) {
    // Searching up the parents lets a collider on a child object stand for the player.
    if (auto* player = other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>())
        player->SetIsPositive(_setToPositiveValue);
}
