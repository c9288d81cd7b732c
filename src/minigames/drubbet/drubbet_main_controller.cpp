/*
 * Runs one Drubbet level from spawn to clean-up. Setup instantiates the player template, aims the
 * follow controller at the player found in it and starts that player. From then on horizontal drag
 * reaches the player as a fraction of the screen width, until Unsetup destroys what Setup made.
 * The reference stored by Setup is shared by the drag handler and Unsetup, and both check it for
 * null before touching the player.
 */
#include "minigames/drubbet/drubbet_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/run_progress_display.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/drubbet/drubbet_player_main_controller.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"

DESCRIBE(DrubbetMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _followController, _inputController, _playerMainControllerInstance);
    OPERATIONS(Setup, Unsetup);
}

void DrubbetMainController::Created() {
    if (_inputController)
        _inputController->OnDragChangedDeltaFromLastMove.AddListener(
            this, &DrubbetMainController::OnDragChangedDeltaFromLastMove);
}

void DrubbetMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    DrubbetPlayerMainController* player = _playerMainControllerInstance.Get();
    GameplayManager* manager = GameplayManager::Instance();
    // Input counts only during gameplay; the player then also refuses it unless its own state is
    // Running.
    if (!player || !manager || !manager->IsInGameplay()) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // Dividing by the width makes steering independent of resolution: 108 pixels on a 1080-pixel
    // screen gives 0.1. A width of zero is skipped because it cannot be divided by.
    if (width > 0.0f) player->Move(delta.x / width);
}

void DrubbetMainController::Setup() {
    if (!_playerPrefab) {
        engine::Log::Error("DrubbetMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*_playerPrefab);
    _playerMainControllerInstance = player.GetComponentInChildren<DrubbetPlayerMainController>();
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    // The last level's finish hid the bar's object.
    RunProgressDisplay::SetBarActive(true);
    _playerMainControllerInstance->Setup();
}

void DrubbetMainController::Unsetup(bool /*isQuittingGameplay*/) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->GetTransform().SetPosition(engine::Vector3{0.0f});
    if (DrubbetPlayerMainController* player = _playerMainControllerInstance.Get()) {
        // The object goes at the end of the frame, perhaps after the next level's start: its dip ends now.
        if (DrubbetPlayerSpeedController* speed = player->SpeedController()) speed->StopDip();
        // The player component may sit on a child of the spawned template, so the root is
        // destroyed to take the whole hierarchy along.
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
    }
}
