#include "minigames/oskary/oskary_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/oskary/oskary_player_main_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"

DESCRIBE(OskaryMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _followController, _inputController, _playerMainControllerInstance);
    OPERATIONS(Setup, Unsetup);
}

void OskaryMainController::Created() {
    if (_inputController)
        _inputController->OnDragChangedDeltaFromLastMove.AddListener(
            this, &OskaryMainController::OnDragChangedDeltaFromLastMove);
}

void OskaryMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    OskaryPlayerMainController* player = _playerMainControllerInstance.Get();
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    if (width > 0.0f) player->Move(delta.x / width);
}

void OskaryMainController::Setup() {
    if (!_playerPrefab) {
        engine::Log::Error("OskaryMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*_playerPrefab);
    _playerMainControllerInstance = player.GetComponentInChildren<OskaryPlayerMainController>();
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    _playerMainControllerInstance->Setup();
}

void OskaryMainController::Unsetup(bool /*isQuittingGameplay*/) {
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->GetTransform().SetPosition(engine::Vector3{0.0f});
    if (OskaryPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
    _playerMainControllerInstance = {};
}
