/*
 * Steals from a player on first contact and then stays spent, since nothing here lowers
 * _didGetPickedUp again. The magnet passes itself to RemovePickup, and its GetAttachTransform
 * supplies the landing place.
 */
#include "minigames/zorbel/zorbel_magnet_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"

DESCRIBE(ZorbelMagnetController, engine::Component) {
    FIELDS(_attachTransformList, _didGetPickedUp, OnPickupStart, _selectionType);
}

engine::Transform* ZorbelMagnetController::GetAttachTransform(engine::Vector3 position) {
    return ChooseMagnetAttachTransform(
        _attachTransformList, _selectionType == TransformSelectionType::MinDistance, position, *this);
}

void ZorbelMagnetController::TriggerEntered(engine::Collider& other) {
    if (_didGetPickedUp) return;
    auto* player = other.GetGameObject().GetComponentInParent<ZorbelPlayerPickupController>();
    if (!player) return;
    // Raised before the calls below, so that a trigger event arising from them can't steal a
    // second time.
    _didGetPickedUp = true;
    player->RemovePickup(*this);
    OnPickupStart.Invoke();
}
