/*
 * Runs a level's player from spawn to removal and turns drags into sideways moves. Created
 * subscribes to the drag input once, while Setup and Unsetup bracket each level. The stored player
 * instance links them: Setup fills it, the drag handler steers it, and Unsetup destroys it.
 */
#include "minigames/zorbel/zorbel_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progress/run_progress_display.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"

DESCRIBE(ZorbelMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefabList, _followController, _inputController, _playerMainControllerInstance);
    OPERATIONS(Setup, Unsetup);
}

void ZorbelMainController::Created() {
    _inputController->OnDragChangedDeltaFromLastMove.AddListener(
        this, &ZorbelMainController::OnDragChangedDeltaFromLastMove);
}

void ZorbelMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    ZorbelPlayerMainController* player = _playerMainControllerInstance.Get();
    // The subscription outlives the player, so drags also arrive before Setup, after Unsetup and
    // outside gameplay; they are dropped here.
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // Dividing by the screen width makes the move independent of resolution: 108 on a width of
    // 1080 gives 0.1. The check keeps a zero width out of the division.
    if (width > 0.0f) player->Move(delta.x / width);
}

void ZorbelMainController::Setup() {
    if (_playerPrefabList.empty()) {
        engine::Log::Error("ZorbelMainController has no player templates", this);
        return;
    }
    const int count = static_cast<int>(_playerPrefabList.size());
    // Levels cycle through the templates: with 3 of them, level index 4 takes template 1. The
    // empty check above also keeps the modulo from dividing by zero.
    const int index = LevelManager::Instance()->CurrentLevelIndex() % count;
    engine::GameObject& player = engine::Instantiate(*_playerPrefabList[static_cast<size_t>(index)]);
    _playerMainControllerInstance = player.GetComponent<ZorbelPlayerMainController>();
    // The follow target belongs to the new instance, so it has to be set again for each spawned
    // player.
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    _playerMainControllerInstance->Setup();
    RunProgressDisplay::Show(true);
}

// Both steps test their reference first, so this also works after a Setup that spawned no player.
void ZorbelMainController::Unsetup(bool /*isQuittingGameplay*/) {
    // The follower's camera transform is the rig that carries the main camera.
    if (engine::Transform* rig = _followController->CameraTransform.Get())
        rig->SetPosition(engine::Vector3{0.0f});
    if (ZorbelPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetGameObject());
}
