#include "minigames/oskary/oskary_cuttable_object_controller.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "minigames/oskary/oskary_player_main_controller.h"

DESCRIBE(OskaryCuttableObjectController, engine::Component) {
    FIELDS(_amount, _delayToTrigger, _objectToDeactivate, _objectToActivate, OnTrigger, _didTrigger,
           _playerMainController);
}

void OskaryCuttableObjectController::TriggerEntered(engine::Collider& other) {
    // A player with two colliders enters twice.
    if (_didTrigger) return;
    auto* player = other.GetGameObject().GetComponentInParent<OskaryPlayerMainController>();
    if (!player) return;
    _playerMainController = player;
    player->EnterCuttable();
    _didTrigger = true;
    StartRoutine("CRT", CRT());
}

engine::Routine OskaryCuttableObjectController::CRT() {
    co_await engine::Seconds(_delayToTrigger);
    // A level torn down meanwhile takes the object with it at the frame's end.
    if (GetGameObject().IsDestroying()) co_return;
    // The charge arrives even when the player has died meanwhile.
    if (OskaryPlayerMainController* player = _playerMainController.Get()) player->UpdateCuttable(_amount);
    if (engine::GameObject* whole = _objectToDeactivate.Get()) whole->SetActive(false);
    if (engine::GameObject* pieces = _objectToActivate.Get()) pieces->SetActive(true);
    OnTrigger.Invoke();
}
