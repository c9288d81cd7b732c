/*
 * Drives the player through its run states and ties together movement, speed and the level's
 * result. Setup must come first, since it reads the finish position and starts both helper
 * controllers. While Running, Tick reports progress and watches for the finish, and Move and Hit
 * pass input and contacts on to the helpers. Crossing the line wins the level and starts a glide
 * to x = 0; Die ends the run instead, and either way the gameplay manager is told.
 */
#include "minigames/drubbet/drubbet_player_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/run_progress_display.h"
#include "engine/math/color.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(DrubbetPlayerMainController, engine::Component) {
    FIELDS(_targetFollowTransform, _rigidbody, _movementController, _speedController, _startX,
           _endZLengthToCenter, _finalPositionZ, _currentGameState, OnReachTrackEnd, OnWin, OnDie);
    OPERATIONS(Setup, Move, Win, Die);
}

void DrubbetPlayerMainController::SetCurrentGameState(GameStateType value) {
    // Stored before the event is raised, so a listener that reads CurrentGameState sees the new
    // value.
    _currentGameState = value;
    OnCurrentGameStateChanged.Invoke(value);
}

DrubbetPlayerSpeedController* DrubbetPlayerMainController::SpeedController() const {
    return _speedController.Get();
}

void DrubbetPlayerMainController::Setup() {
    // Without a track or finish line _finalPositionZ keeps its value; at the default of 0 the
    // finish check in Tick does not pass, and the run cannot end by distance.
    if (auto* track = engine::FindFirst<GenericStraightRunnerLevelController>();
        track && track->FinishLineTransform)
        _finalPositionZ = track->FinishLineTransform->Position().z;
    _speedController->Setup();
    _movementController->Setup();
}

void DrubbetPlayerMainController::Tick() {
    const float z = _movementController->PositionZ();
    switch (_currentGameState) {
        case GameStateType::Running:
            RunProgressDisplay::SetProgressAlong(z, _finalPositionZ);
            if (_finalPositionZ > 0.0f && z >= _finalPositionZ) {
                OnReachTrackEnd.Invoke();
                RunProgressDisplay::SetBarActive(false);
                // Win sets the state to Win and reports the victory; RunningAfterWin follows in
                // the same frame, so listeners hear both changes in that order. _startX has to be
                // stored before the glide reads it on a later Tick.
                Win();
                _startX = _rigidbody->Position().x;
                SetCurrentGameState(GameStateType::RunningAfterWin);
            }
            break;
        case GameStateType::RunningAfterWin: {
            if (_didReachCenter) break;
            const float along = z - _finalPositionZ;
            engine::Vector3 position = _rigidbody->Position();
            if (along <= _endZLengthToCenter) {
                // No glide length means straight to the centre.
                const float t = _endZLengthToCenter != 0.0f ? along / _endZLengthToCenter : 1.0f;
                // With _startX at 3 and a glide length of 2, being 0.5 past the line gives t =
                // 0.25 and x = 2.25.
                position.x = engine::Lerp(_startX, 0.0f, t);
            } else {
                // A frame that steps past the glide's end still lands on the centre.
                position.x = 0.0f;
                _didReachCenter = true;
            }
            _rigidbody->MovePosition(position);
            break;
        }
        case GameStateType::Lose:
        case GameStateType::Win:
            break;
    }
}

void DrubbetPlayerMainController::Move(float deltaX) {
    if (deltaX == 0.0f || _currentGameState != GameStateType::Running) return;
    _speedController->Move(deltaX);
    _movementController->Move(deltaX);
}

void DrubbetPlayerMainController::Hit(DrubbetObstacleController* o) { _speedController->Hit(o); }

void DrubbetPlayerMainController::Win() {
    SetCurrentGameState(GameStateType::Win);
    OnWin.Invoke();
    if (GameplayManager* manager = GameplayManager::Instance()) manager->GameWon();
}

void DrubbetPlayerMainController::Die() {
    if (_currentGameState != GameStateType::Running) return;
    _movementController->Stop();
    // Lose is set before the event and GameOver. The speed controller's Hit also reads it right
    // after Die returns, to leave the fatal obstacle unbroken.
    SetCurrentGameState(GameStateType::Lose);
    OnDie.Invoke();
    if (GameplayManager* manager = GameplayManager::Instance()) manager->GameOver();
}
