/*
 * Drives the player through its run as a state machine stepped by Tick. Running leads to Lose
 * through Die, or past the finish line to MovingToEndMP, where the body is brought to x 0. At the
 * end position EndMP hands the load to the weigh-in, whose completion callback calls Win. Setup
 * must come first, since it finds the finish line and the weigh-in that these steps read.
 */
#include "minigames/zorbel/zorbel_player_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/run_progress_display.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "minigames/zorbel/zorbel_weight_area_main_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(ZorbelPlayerMainController, engine::Component) {
    FIELDS(_targetFollowTransform, _rigidbody, _movementController, _pickupController, _finalPositionZ,
           _currentGameState, _weightAreaMainController, _startX, OnReachTrackEnd, OnWin, OnDie,
           OnReachMultiplerEnd, OnDieSticky);
    OPERATIONS(Setup, Move, Die, Win);
}

void ZorbelPlayerMainController::SetCurrentGameState(GameStateType value) {
    _currentGameState = value;
    OnCurrentGameStateChanged.Invoke(value);
}

void ZorbelPlayerMainController::Setup() {
    auto* track = engine::FindFirst<GenericStraightRunnerLevelController>();
    // The finish line's z is read once, so the track must be in its final place by now.
    _finalPositionZ = track->FinishLineTransform->Position().z;
    _movementController->Setup();
    RunProgressDisplay::SetProgress(0.0f);
    _weightAreaMainController = engine::FindFirst<ZorbelWeightAreaMainController>();
}

void ZorbelPlayerMainController::Tick() {
    switch (_currentGameState) {
        case GameStateType::Running: {
            const float z = _movementController->PositionZ();
            RunProgressDisplay::SetProgressAlong(z, _finalPositionZ);
            // The field starts at 0, so the positive check keeps the run from ending before Setup
            // has filled it.
            if (_finalPositionZ > 0.0f && z >= _finalPositionZ) {
                SetCurrentGameState(GameStateType::MovingToEndMP);
                // Start of the glide: the x at the finish line is kept so that the blend runs from
                // a fixed point, not from the body's changing x.
                _startX = _rigidbody->Position().x;
                RunProgressDisplay::Show(false);
                OnReachTrackEnd.Invoke();
            }
            break;
        }
        case GameStateType::MovingToEndMP: {
            const float z = _movementController->PositionZ();
            const float end = _weightAreaMainController->EndPositionTransform()->Position().z;
            const engine::Vector3 body = _rigidbody->Position();
            if (z < end) {
                const float span = end - _finalPositionZ;
                // With the finish at 100, the end at 120 and a start x of 2, z 110 gives 0.5 and
                // so x 1. A zero span would divide by zero and counts as arrived.
                const float along = span != 0.0f ? engine::Clamp01((z - _finalPositionZ) / span) : 1.0f;
                _rigidbody->MovePosition({engine::Lerp(_startX, 0.0f, along), body.y, body.z});
                break;
            }
            _rigidbody->MovePosition({0.0f, body.y, body.z});
            _movementController->Stop();
            // Set before Execute, so that a completion call made at once can move on to Win
            // without being overwritten, and the next Tick does not start a second weigh-in.
            SetCurrentGameState(GameStateType::EndMP);
            const engine::Ref<ZorbelPlayerMainController> self(this);
            _weightAreaMainController->Execute(*_pickupController, [self] {
                if (ZorbelPlayerMainController* player = self.Get()) player->Win();
            });
            OnReachMultiplerEnd.Invoke();
            break;
        }
        case GameStateType::Lose:
        case GameStateType::EndMP:
        case GameStateType::Win:
            break;
    }
}

void ZorbelPlayerMainController::Move(float x) {
    if (_currentGameState == GameStateType::Running) _movementController->Move(x);
}

void ZorbelPlayerMainController::Die(bool isSticky) {
    // The first death leaves Running below, so further contacts stop here and the game over is
    // reported once.
    if (_currentGameState != GameStateType::Running) return;
    _movementController->Stop();
    SetCurrentGameState(GameStateType::Lose);
    OnDie.Invoke();
    if (isSticky) OnDieSticky.Invoke();
    GameplayManager::Instance()->GameOver();
}

void ZorbelPlayerMainController::Win() {
    SetCurrentGameState(GameStateType::Win);
    OnWin.Invoke();
    GameplayManager::Instance()->GameWon();
}
