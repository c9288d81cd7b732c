/*
 * Settles a pickup within a single trigger entry: it finds the player, lets it judge, raises the
 * result and optionally removes the object.
 */
#include "minigames/plimsy/plimsy_pickup_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE(PlimsyPickupController, engine::Component) {
    FIELDS(_index, _isObstacle, _doesPlayerScale, _isPickedUp, _destroyOnPickup, OnGoodPickup, OnBadPickup,
           OnPickup);
}

void PlimsyPickupController::TriggerEntered(engine::Collider& other) {
    if (_isPickedUp) return;
    // The collider may belong to a child of the player, so its parents are searched too.
    PlimsyPlayerPickupController* player =
        other.GetGameObject().GetComponentInParent<PlimsyPlayerPickupController>();
    if (!player) return;
    // Spent before anything is raised, so a second collider entering from a listener finds it inert.
    _isPickedUp = true;
    player->Pickup(*this);
    // With _index 1 a player on side 0 gets the bad event, while an _index of -1 is good for
    // either side.
    if (_index < 0 || _index == player->CurrentSideIndex())
        OnGoodPickup.Invoke();
    else
        OnBadPickup.Invoke();
    OnPickup.Invoke();
    OnPostPickup.Invoke(player);
    // Comes last, so that the listeners above still work with a live pickup.
    if (_destroyOnPickup) engine::Destroy(&GetGameObject());
}
