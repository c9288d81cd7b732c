/*
 * Tick moves the run through its states by the player's z: Running up to the finish line,
 * RunningMultipliers up to the multiplier end, then Tweening while the swarm flies off or the win
 * delay runs. Die can end either running state early when the swarm is empty. The area controller
 * answers OnWinMultiplierEnd by choosing the area, and OnReachEndDestinationFinished by paying;
 * the game manager is told of the result last.
 */
#include "minigames/vantic/vantic_player_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/run_progress_display.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "engine/world/world.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(VanticPlayerMainController, engine::Component) {
    FIELDS(_targetFollowTransform, _movementController, _swarmController, _delayFromDestinationFinishedToWin,
           _runningMultipliersMovementSpeed, _multipliersTransform, _startMultipliersLocalPosition,
           _endMultipliersLocalPosition, _finalPositionZ, _multiplierEndPositionZ, _currentGameState,
           OnReachTrackEnd, OnWin, OnDie, OnWinMultiplierEnd, OnReachEndDestinationFinished,
           _multiplierAreaMainController);
    OPERATIONS(Setup, Move, Die, OnReachEndDestinationFinishedListener);
}

void VanticPlayerMainController::SetCurrentGameState(GameStateType value) {
    _currentGameState = value;
    OnCurrentGameStateChanged.Invoke(value);
}

void VanticPlayerMainController::Setup() {
    // The area controller and the track must already be in the scene, as their positions are read
    // right below.
    _multiplierAreaMainController = engine::FindFirst<VanticMultiplierAreaMainController>();
    auto* track = engine::FindFirst<GenericStraightRunnerLevelController>();
    _finalPositionZ = track->FinishLineTransform->Position().z;
    _multiplierEndPositionZ = _multiplierAreaMainController->MultiplierEndZPosition();
    _movementController->Setup();
    _swarmController->Setup();
    // Added after the swarm's own Setup, so a starting count of 0 announced there does not reach
    // Die.
    _swarmController->OnLoseAllSwarmElementsAlways.AddListener(this, &VanticPlayerMainController::Die);
    _swarmController->OnReachEndDestinationFinished.AddListener(
        this, &VanticPlayerMainController::OnReachEndDestinationFinishedListener);
    RunProgressDisplay::SetProgress(0.0f);
}

void VanticPlayerMainController::Tick() {
    switch (_currentGameState) {
        case GameStateType::Running: {
            const float z = _movementController->PositionZ();
            RunProgressDisplay::SetProgressAlong(z, _finalPositionZ);
            // A finish line at z 0 or below is never crossed, so the state stays Running.
            if (_finalPositionZ > 0.0f && z >= _finalPositionZ) {
                SetCurrentGameState(GameStateType::RunningMultipliers);
                _movementController->SetSpeed(_runningMultipliersMovementSpeed);
                RunProgressDisplay::Show(false);
                OnReachTrackEnd.Invoke();
            }
            break;
        }
        case GameStateType::RunningMultipliers: {
            const float z = _movementController->PositionZ();
            const float end = _multiplierAreaMainController->MultiplierEndZPosition();
            const float span = end - _finalPositionZ;
            // Share of the stretch covered: with the finish at 100, the end at 140 and z at 110 it
            // is 0.25, which lowers a start height of 1.5 to 1.125. A stretch of no length counts
            // as fully covered.
            const float along = span != 0.0f ? engine::Clamp01((z - _finalPositionZ) / span) : 1.0f;
            _multipliersTransform->SetLocalPosition(
                engine::Lerp(_startMultipliersLocalPosition, _endMultipliersLocalPosition, along));
            if (z < _multiplierEndPositionZ) break;
            _movementController->Stop();
            // Must come before the DidPlayerReachEnd check below, because the listener sets that
            // flag.
            OnWinMultiplierEnd.Invoke(true);
            // Tweening also makes Die do nothing. The end flight takes the count down to zero, and
            // that must not end the level a second time.
            SetCurrentGameState(GameStateType::Tweening);
            if (_multiplierAreaMainController->DidPlayerReachEnd()) {
                _swarmController->MoveToTargetPosition(
                    _multiplierAreaMainController->LastAreaController(),
                    _multiplierAreaMainController->EndDestinationTransform()->Position());
            } else {
                // Outside the last area no end flight comes: pay the area reached and win now.
                OnReachEndDestinationFinishedListener();
            }
            break;
        }
        case GameStateType::Lose:
        case GameStateType::Tweening:
        case GameStateType::Win:
            break;
    }
}

void VanticPlayerMainController::Move(float x) {
    if (_currentGameState == GameStateType::Running || _currentGameState == GameStateType::RunningMultipliers)
        _movementController->Move(x);
}

// In Lose, Tweening and Win neither branch applies, so an empty swarm reported then has no effect.
void VanticPlayerMainController::Die() {
    if (_currentGameState == GameStateType::RunningMultipliers) {
        _movementController->Stop();
        SetCurrentGameState(GameStateType::Win);
        OnWin.Invoke();
        // False makes the area controller choose the area and pay at once, before the game manager
        // hears of the win.
        OnWinMultiplierEnd.Invoke(false);
        GameplayManager::Instance()->GameWon();
    } else if (_currentGameState == GameStateType::Running) {
        _movementController->Stop();
        SetCurrentGameState(GameStateType::Lose);
        OnDie.Invoke();
        GameplayManager::Instance()->GameOver();
    }
}

// Reached from the swarm when its flight is done, or straight from Tick when there is no flight.
// Payment happens in the event, before the delay starts.
void VanticPlayerMainController::OnReachEndDestinationFinishedListener() {
    OnReachEndDestinationFinished.Invoke();
    StartRoutine("CRT", CRT());
}

engine::Routine VanticPlayerMainController::CRT() {
    // A delay of zero or less skips the wait.
    if (_delayFromDestinationFinishedToWin > 0.0f)
        co_await engine::Seconds(_delayFromDestinationFinishedToWin);
    SetCurrentGameState(GameStateType::Win);
    OnWin.Invoke();
    GameplayManager::Instance()->GameWon();
}
