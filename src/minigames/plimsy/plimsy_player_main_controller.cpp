/*
 * Runs the player's state from the start of a level to its end. Setup binds the road and
 * subscribes to the movement controller, whose progress reports feed the progress display and
 * whose track end brings the win. Die and Lose stop the movement, and each ending sets the state,
 * raises its event and then tells the GameplayManager. Move and Flip pass input on to the movement
 * and pickup controllers.
 */
#include "minigames/plimsy/plimsy_player_main_controller.h"

#include <utility>

#include "core/flow/gameplay_manager.h"
#include "core/progress/progress_controller.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "geometry/track/generic_curve_level_controller.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE(PlimsyPlayerMainController, engine::Component) {
    FIELDS(_movementController, _positionRotationTransformRoot, _pickupController, _levelController,
           _currentState, _stageCentringDuration, OnDie, OnWin, OnLose);
    OPERATIONS(Die, Lose, Move, Flip);
}

void PlimsyPlayerMainController::SetCurrentState(StateType value) {
    // Stored before the event, so a listener that reads CurrentState sees the new value.
    _currentState = value;
    OnCurrentStateChanged.Invoke(value);
}

void PlimsyPlayerMainController::Setup(GenericCurveLevelController& levelController) {
    _levelController = &levelController;
    SetCurrentState(StateType::Running);
    _isCentring = false;
    _movementController->OnReachTrackEnd.AddListener(this, &PlimsyPlayerMainController::OnReachTrackEnd);
    if (ProgressController* progress = ProgressController::Instance()) progress->ProgressValue = 0.0f;
    _movementController->OnProgressChanged.AddListener(this, &PlimsyPlayerMainController::OnProgressChanged);
    // Comes last, so that an event raised during the movement controller's own setup would already
    // find its listeners.
    _movementController->Setup(levelController);
}

void PlimsyPlayerMainController::OnProgressChanged(float t) {
    if (ProgressController* progress = ProgressController::Instance()) progress->SetProgress(t);
    // The exchange is reached only once t is 1 or more, and it returns the old flag, so later
    // reports past the line start no second routine. Setup clears the flag for the next run.
    if (t >= 1.0f && !std::exchange(_isCentring, true)) StartRoutine("CentreOnStageCRT", CentreOnStageCRT());
}

engine::Routine PlimsyPlayerMainController::CentreOnStageCRT() {
    const float from = _movementController->XCurrent();
    // The camera's root rides inside the runner past the line; it is held on the road's middle meanwhile, so
    // the view stays on the stage while the runner comes to its centre.
    engine::Transform& root = *_positionRotationTransformRoot;
    const engine::Vector3 middle = root.Position();
    // Keeps only the runner's advance along the root's forward axis and drops its sideways part.
    // With middle (0, 0, 10), forward (0, 0, 1) and the runner at (1.5, 0, 12), the root goes to
    // (0, 0, 12).
    const auto holdRoot = [&] {
        const engine::Vector3 forward = root.Forward();
        root.SetPosition(middle + forward * engine::Dot(GetTransform().Position() - middle, forward));
    };
    for (float t = 0.0f; t < _stageCentringDuration; t += engine::Time::Delta()) {
        const float s = t / _stageCentringDuration;
        // Smoothstep easing: from 2.0, a quarter of the time gives a factor of 0.156 and x of
        // about 1.69, and half the time gives 1.0. The root is held after this call because moving
        // the runner carries the root with it.
        _movementController->SetXCurrent(engine::Lerp(from, 0.0f, s * s * (3.0f - 2.0f * s)));
        holdRoot();
        co_await engine::NextFrame();
    }
    // The loop ends before s reaches 1, so the exact centre is set here; a duration of zero skips
    // the loop and its division and lands here at once.
    _movementController->SetXCurrent(0.0f);
    holdRoot();
}

void PlimsyPlayerMainController::OnReachTrackEnd() {
    if (_currentState == StateType::Win) return;
    // The state changes before the event, so a second track-end report returns above. Movement is
    // not stopped here, unlike in Die and Lose.
    SetCurrentState(StateType::Win);
    OnWin.Invoke();
    GameplayManager::Instance()->GameWon();
}

void PlimsyPlayerMainController::Die() {
    if (_currentState == StateType::Dead) return;
    SetCurrentState(StateType::Dead);
    _movementController->Stop();
    OnDie.Invoke();
    GameplayManager::Instance()->GameOver();
}

void PlimsyPlayerMainController::Lose() {
    if (_currentState != StateType::Running) return;
    SetCurrentState(StateType::Lose);
    _movementController->Stop();
    OnLose.Invoke();
    GameplayManager::Instance()->GameOver();
}

void PlimsyPlayerMainController::Move(float x) { _movementController->MoveDeltaXLocal(x); }

void PlimsyPlayerMainController::Flip() { _pickupController->Flip(); }
