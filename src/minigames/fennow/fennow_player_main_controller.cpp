/*
 * Holds the shark's state and moves it from Running over RunningToEnd to Win, or from Running to
 * Lose. Setup must come first, since it reads the finish line that Tick compares with the shark's
 * z. After the finish Tick draws the shark to the middle of the track until the end offset is
 * reached. Die and Win change the state, tell their listeners and then report the result to
 * GameplayManager.
 */
#include "minigames/fennow/fennow_player_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(FennowPlayerMainController, engine::Component) {
    FIELDS(_targetFollowTransform, _rigidbody, _grassTransform, _movementController, _endZPositionOffset,
           _waterObject, _nonWaterObject, _finalPositionZ, _currentGameState, OnReachTrackEnd, OnWin, OnDie,
           OnRelease, _levelEndControllerZPosition, _startX);
    OPERATIONS(Setup, Move, Release, Die, Win);
}

void FennowPlayerMainController::SetCurrentGameState(GameStateType value) {
    // Stored before the event, so listeners that ask for the state get the new one.
    _currentGameState = value;
    OnCurrentGameStateChanged.Invoke(value);
}

void FennowPlayerMainController::Setup(bool isWater) {
    auto* track = engine::FindFirst<GenericStraightRunnerLevelController>();
    _finalPositionZ = track->FinishLineTransform->Position().z;
    _levelEndControllerZPosition = _finalPositionZ + _endZPositionOffset;
    _movementController->Setup();
    if (engine::GameObject* water = _waterObject.Get()) water->SetActive(isWater);
    if (engine::GameObject* grass = _nonWaterObject.Get()) grass->SetActive(!isWater);
}

void FennowPlayerMainController::Tick() {
    const float z = _movementController->PositionZ();
    switch (_currentGameState) {
        case GameStateType::Running:
            // A finish at a z of 0 or less is not taken as reached.
            if (_finalPositionZ > 0.0f && z >= _finalPositionZ) {
                // The glide starts from the x held at the crossing, so the shark does not jump
                // sideways.
                _startX = _rigidbody->Position().x;
                OnReachTrackEnd.Invoke();
                // Set directly, so OnCurrentGameStateChanged reports only Win and Lose. From here
                // on Move and Die do nothing.
                _currentGameState = GameStateType::RunningToEnd;
            }
            break;
        case GameStateType::RunningToEnd: {
            if (z < _levelEndControllerZPosition) {
                const float span = _levelEndControllerZPosition - _finalPositionZ;
                // A zero offset has no glide: the shark is already at its end.
                const float t = span != 0.0f ? engine::Clamp01((z - _finalPositionZ) / span) : 1.0f;
                engine::Vector3 position = _rigidbody->Position();
                position.x = engine::Lerp(_startX, 0.0f, t);
                _rigidbody->MovePosition(position);
            }
            if (z >= _levelEndControllerZPosition) {
                _movementController->Stop();
                // The state leaves RunningToEnd here, so later ticks do not win again.
                Win();
            }
            break;
        }
        case GameStateType::Lose:
        case GameStateType::Win:
            break;
    }
}

void FennowPlayerMainController::Move(float x) {
    // Drags after the finish are ignored, which leaves x to the glide.
    if (_currentGameState == GameStateType::Running) _movementController->Move(x);
}

void FennowPlayerMainController::Release() { OnRelease.Invoke(); }

void FennowPlayerMainController::Die() {
    // Lets a shark die once, and not at all after it has crossed the finish.
    if (_currentGameState != GameStateType::Running) return;
    _movementController->Stop();
    // The state listeners run before OnDie and GameOver, so the loss line is already chosen when
    // the game is declared over.
    SetCurrentGameState(GameStateType::Lose);
    OnDie.Invoke();
    GameplayManager::Instance()->GameOver();
}

void FennowPlayerMainController::Win() {
    SetCurrentGameState(GameStateType::Win);
    OnWin.Invoke();
    GameplayManager::Instance()->GameWon();
}
