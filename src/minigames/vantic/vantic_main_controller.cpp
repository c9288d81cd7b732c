/*
 * Setup builds a player from the template, aims the camera follower at it, sets it up and shows
 * the run progress; Unsetup returns the camera rig to the origin and destroys the player. In
 * between, drags from the input controller are scaled to the screen and handed to the player's
 * Move.
 */
#include "minigames/vantic/vantic_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/run_progress_display.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"

DESCRIBE(VanticMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _followController, _inputController, _playerMainControllerInstance);
    OPERATIONS(Setup, Unsetup);
}

void VanticMainController::Created() {
    // Hooked up once here rather than per level, so the handler itself must cope with a missing
    // player or a game not in play.
    _inputController->OnDragChangedDeltaFromLastMove.AddListener(
        this, &VanticMainController::OnDragChangedDeltaFromLastMove);
}

void VanticMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    VanticPlayerMainController* player = _playerMainControllerInstance.Get();
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    // Dividing by the width makes steering independent of resolution: 108 pixels on a 1080-pixel
    // screen give 0.1. A zero width is skipped, as it cannot divide.
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    if (width > 0.0f) player->Move(delta.x / width);
}

void VanticMainController::Setup() {
    if (!_playerPrefab) {
        engine::Log::Error("VanticMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*_playerPrefab);
    // The controller rides on the moving body under the still root.
    _playerMainControllerInstance = player.GetComponentInChildren<VanticPlayerMainController>();
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    _playerMainControllerInstance->Setup();
    RunProgressDisplay::Show(true);
}

void VanticMainController::Unsetup(bool /*isQuittingGameplay*/) {
    // The follower's camera transform is the rig that carries the main camera.
    if (engine::Transform* rig = _followController->CameraTransform.Get())
        rig->SetPositionAndRotation(engine::Vector3{0.0f}, engine::kIdentity);
    // Destroying only the controller's own object would leave the spawned root behind.
    if (VanticPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
}
