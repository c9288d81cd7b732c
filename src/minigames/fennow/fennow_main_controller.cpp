/*
 * Ties a level's flow to one spawned shark. Created connects the drag input once; Setup spawns the
 * shark, gives the camera its target, picks the look from the level's tags and starts listening to
 * the shark's state; Unsetup destroys it. Input goes to the shark only during gameplay. When the
 * shark's state becomes Win or Lose, one closing line is chosen from its growth or its killer.
 */
#include "minigames/fennow/fennow_main_controller.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_eating_controller.h"
#include "minigames/fennow/fennow_edible_object_controller.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"
#include "toolkit/movement/follow_target_transform_controller.h"
#include "toolkit/track/generic_straight_runner_level_data.h"

DESCRIBE(FennowMainController, GameplayBehaviourBase) {
    FIELDS(_playerPrefab, _followController, _inputController, _playerMainControllerInstance,
           OnWaterLevelStart, OnNonWaterLevelStart, _lostOnRockText, _lostOnReefText, _lostOnCrabText,
           _wonUngrownText, _wonGrownText, _wonFullText);
    OPERATIONS(Setup, Unsetup);
}

void FennowMainController::Created() {
    if (!_inputController) return;
    _inputController->OnDragChangedDeltaFromLastMove.AddListener(
        this, &FennowMainController::OnDragChangedDeltaFromLastMove);
    _inputController->OnDragReleased.AddListener(this, &FennowMainController::OnDragReleased);
}

void FennowMainController::OnDragChangedDeltaFromLastMove(engine::Vector3 delta) {
    FennowPlayerMainController* player = _playerMainControllerInstance.Get();
    // The input is connected before a shark exists, so drags that come before Setup or outside
    // gameplay are dropped.
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    const float width = static_cast<float>(engine::World::Current().GetInput().ScreenWidth());
    // The drag is passed as a share of the screen width, so that a swipe counts the same on every
    // screen: 108 pixels of 1080 give 0.1. A width of 0 is skipped, as it cannot divide.
    if (width > 0.0f) player->Move(delta.x / width);
}

void FennowMainController::OnDragReleased() {
    FennowPlayerMainController* player = _playerMainControllerInstance.Get();
    if (!player || !GameplayManager::Instance()->IsInGameplay()) return;
    // The release goes out as the shark's own event; no bite is started directly here.
    player->OnRelease.Invoke();
}

void FennowMainController::Setup() {
    if (!_playerPrefab) {
        engine::Log::Error("FennowMainController has no player template", this);
        return;
    }
    engine::GameObject& player = engine::Instantiate(*_playerPrefab);
    // The controller may sit on a child of the spawned object, which is why Unsetup goes up to the
    // root to destroy it.
    _playerMainControllerInstance = player.GetComponentInChildren<FennowPlayerMainController>();
    _followController->SetTarget(_playerMainControllerInstance->TargetFollowTransform());
    bool isWater = false;
    // Level data of another type, or without the exact tag "Water", gives the look without water.
    if (auto* level = dynamic_cast<LevelDataSerializable_GenericRunnerLanes*>(
            LevelManager::Instance()->CurrentLevelData)) {
        const auto& tags = level->CustomDataStringList;
        isWater = std::find(tags.begin(), tags.end(), "Water") != tags.end();
    }
    if (isWater)
        OnWaterLevelStart.Invoke();
    else
        OnNonWaterLevelStart.Invoke();
    // All lines are hidden first, because the end of the level only switches one on. An empty
    // reference is skipped.
    for (engine::GameObject* line : {_lostOnRockText.Get(), _lostOnReefText.Get(), _lostOnCrabText.Get(),
                                     _wonUngrownText.Get(), _wonGrownText.Get(), _wonFullText.Get()})
        if (line) line->SetActive(false);
    // Each Setup spawns a new shark, so this adds one listener to each.
    _playerMainControllerInstance->OnCurrentGameStateChanged.AddListener(
        this, &FennowMainController::OnPlayerStateChanged);
    _playerMainControllerInstance->Setup(isWater);
}

void FennowMainController::OnPlayerStateChanged(FennowPlayerMainController::GameStateType state) {
    FennowPlayerMainController* player = _playerMainControllerInstance.Get();
    if (!player) return;
    if (state == FennowPlayerMainController::GameStateType::Win) {
        auto* growth = player->GetGameObject().GetComponentInChildren<FennowPlayerEvolutionController>();
        // A shark without a growth controller counts as ungrown.
        const int stage = growth ? growth->CurrentStageIndex() : 0;
        engine::GameObject* shown = _wonUngrownText.Get();
        // With three stages, index 0 is ungrown, 1 is grown and 2 is full, since 2 + 1 reaches the
        // count. The test for a stage above 0 keeps a shark with a single stage from being called
        // full.
        if (growth && stage > 0 && stage + 1 >= growth->StageCount())
            shown = _wonFullText.Get();
        else if (stage > 0)
            shown = _wonGrownText.Get();
        if (shown) shown->SetActive(true);
        return;
    }
    if (state != FennowPlayerMainController::GameStateType::Lose) return;
    auto* eating = player->GetGameObject().GetComponentInChildren<FennowEatingController>();
    // The eating controller records the killer before it calls Die, so it can be read while the
    // state change is being reported.
    const FennowEdibleObjectController* killer = eating ? eating->Killer() : nullptr;
    // A death with no thing to name, as from a scene's own call, is told as the rocks' one.
    engine::GameObject* shown = _lostOnRockText.Get();
    // Attackers are tested first, so one that also stays when eaten still gets the crab's line.
    // Any other killer keeps the rock's line.
    if (killer && killer->CanDamage())
        shown = _lostOnCrabText.Get();
    else if (killer && killer->StaysWhenEaten())
        shown = _lostOnReefText.Get();
    if (shown) shown->SetActive(true);
}

void FennowMainController::Unsetup(bool /*isQuittingGameplay*/) {
    if (CameraManager* camera = CameraManager::Instance())
        camera->GetTransform().SetPosition(engine::Vector3{0.0f});
    // Destroying from the root takes the whole spawned template away, not just the part that holds
    // the controller. If Setup stopped early there is no shark and nothing to destroy.
    if (FennowPlayerMainController* player = _playerMainControllerInstance.Get())
        engine::Destroy(&player->GetTransform().Root().GetGameObject());
}
