/*
 * Runs the swordsman as a state machine that Tick advances by his z position. Running becomes
 * RunningToEnd at the finish line and EndSlash at the level end, whose completion callback leads
 * to Win. Die is the other way out of Running and leads to Lose. Setup supplies the two z
 * positions that these changes are measured against, and the katana is charged through here
 * without touching the state.
 */
#include "minigames/oskary/oskary_player_main_controller.h"

#include "core/flow/gameplay_manager.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/oskary/oskary_level_end_controller.h"
#include "minigames/oskary/oskary_player_katana_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

DESCRIBE(OskaryPlayerMainController, engine::Component) {
    FIELDS(_targetFollowTransform, _rigidbody, _movementController, _katanaController, _finalPositionZ,
           _currentGameState, OnReachTrackEnd, OnReachEndSlash, OnLastSlashStart, OnWin, OnDie,
           OnEnterCuttable, _levelEndController, _levelEndControllerZPosition, _startX);
    OPERATIONS(Setup, Move, Die, Win, EnterCuttable, UpdateCuttable, StartLastSlash);
}

OskaryPlayerKatanaController* OskaryPlayerMainController::KatanaController() const {
    return _katanaController.Get();
}

void OskaryPlayerMainController::SetCurrentGameState(GameStateType value) {
    // Written before the event, so that listeners asking for CurrentGameState see the new value.
    _currentGameState = value;
    OnCurrentGameStateChanged.Invoke(value);
}

// Both end positions are read once and kept, so the track and the level end must be in place
// before this call.
void OskaryPlayerMainController::Setup() {
    auto* track = engine::FindFirst<GenericStraightRunnerLevelController>();
    _finalPositionZ = track->FinishLineTransform->Position().z;
    _movementController->Setup();
    _levelEndController = engine::FindFirst<OskaryLevelEndController>();
    if (_levelEndController) _levelEndControllerZPosition = _levelEndController->LevelEndZPosition();
}

void OskaryPlayerMainController::Tick() {
    const float z = _movementController->PositionZ();
    switch (_currentGameState) {
        case GameStateType::Running:
            // The finish position is 0 until Setup, which any z from 0 up would pass, so only a
            // positive one is tested.
            if (_finalPositionZ > 0.0f && z >= _finalPositionZ) {
                // The slide to the centre starts from the x at which he crossed the line, so he
                // does not jump sideways.
                _startX = _rigidbody->Position().x;
                OnReachTrackEnd.Invoke();
                SetCurrentGameState(GameStateType::RunningToEnd);
            }
            break;
        case GameStateType::RunningToEnd: {
            const float end = _levelEndControllerZPosition;
            if (z < end) {
                const engine::Vector3 body = _rigidbody->Position();
                // A level end on the finish line has no span to slide along.
                const float span = end - _finalPositionZ;
                const float along = span != 0.0f ? engine::Clamp01((z - _finalPositionZ) / span) : 1.0f;
                // With the finish at 100, the level end at 110 and _startX at 2, a z of 105 gives
                // an along of 0.5 and an x of 1. Only x is steered here; y and z keep the body's
                // own values.
                _rigidbody->MovePosition({engine::Lerp(_startX, 0.0f, along), body.y, body.z});
                break;
            }
            _movementController->Stop();
            OnReachEndSlash.Invoke();
            // Set before Execute, so that a completion arriving at once ends in Win and is not
            // overwritten by EndSlash. It also keeps the next Tick from starting the slash again.
            SetCurrentGameState(GameStateType::EndSlash);
            // The callback may come much later, so it looks the player up again through the
            // reference and does nothing if he is gone.
            const engine::Ref<OskaryPlayerMainController> self(this);
            _levelEndController->Execute(this, [self] {
                if (OskaryPlayerMainController* player = self.Get()) player->Win();
            });
            break;
        }
        case GameStateType::Lose:
        case GameStateType::Win:
        case GameStateType::EndSlash:
            break;
    }
}

void OskaryPlayerMainController::Move(float x) {
    // Steering after the finish line would work against the slide to x = 0.
    if (_currentGameState == GameStateType::Running) _movementController->Move(x);
}

void OskaryPlayerMainController::Die() {
    // The first death leaves Running, so a further obstacle contact stops here and the game over
    // is not reported twice.
    if (_currentGameState != GameStateType::Running) return;
    _movementController->Stop();
    SetCurrentGameState(GameStateType::Lose);
    OnDie.Invoke();
    GameplayManager::Instance()->GameOver();
}

// Unlike Die this does not look at the current state; the caller decides when the level is won.
void OskaryPlayerMainController::Win() {
    SetCurrentGameState(GameStateType::Win);
    OnWin.Invoke();
    GameplayManager::Instance()->GameWon();
}

void OskaryPlayerMainController::EnterCuttable() { OnEnterCuttable.Invoke(); }

void OskaryPlayerMainController::UpdateCuttable(float amount) {
    // The katana is optional; without one a cut charges nothing.
    if (_katanaController) _katanaController->Charge(amount);
}

void OskaryPlayerMainController::StartLastSlash() { OnLastSlashStart.Invoke(); }
