/*
 * Picks the face sprite from gameplay events. Started subscribes to the pickup and main
 * controllers; a pickup goes through React, which shows its face and restarts the timed routine
 * that returns to neutral and then blinks. A win only sets a flag that the routine's loop reads,
 * while death or loss stops the routine.
 */
#include "minigames/plimsy/plimsy_player_face_controller.h"

#include "minigames/plimsy/plimsy_player_main_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE(PlimsyPlayerFaceController, engine::Component) {
    FIELDS(_mainController, _pickupController, _spriteRenderer, _neutral, _good, _bad, _blink, _goodBlink,
           _delayToNeutral, _delayToBlink, _delayAfterBlink, _blinkDuration, _currentState,
           _useGoodFaceBetweenBlinks);
    OPERATIONS(SetCurrentState);
}

void PlimsyPlayerFaceController::Started() {
    Show(_currentState);
    if (_pickupController) {
        _pickupController->OnGoodPickup.AddListener(this, &PlimsyPlayerFaceController::OnGoodPickup);
        _pickupController->OnBadPickup.AddListener(this, &PlimsyPlayerFaceController::OnBadPickup);
    }
    if (_mainController) {
        _mainController->OnWin.AddListener(this, &PlimsyPlayerFaceController::OnWin);
        _mainController->OnDie.AddListener(this, &PlimsyPlayerFaceController::OnPopped);
        _mainController->OnLose.AddListener(this, &PlimsyPlayerFaceController::OnPopped);
    }
}

void PlimsyPlayerFaceController::SetCurrentState(StateType state) {
    _currentState = state;
    Show(state);
}

// Changes the sprite alone, so the routine can blink while _currentState keeps the last state
// given to SetCurrentState. Without a sprite renderer it does nothing.
void PlimsyPlayerFaceController::Show(StateType state) {
    if (!_spriteRenderer) return;
    switch (state) {
        case StateType::Neutral:
            _spriteRenderer->SetTexture(_neutral);
            break;
        case StateType::Good:
            _spriteRenderer->SetTexture(_good);
            break;
        case StateType::Bad:
            _spriteRenderer->SetTexture(_bad);
            break;
        case StateType::Blink:
            _spriteRenderer->SetTexture(_blink);
            break;
        case StateType::GoodBlink:
            _spriteRenderer->SetTexture(_goodBlink);
            break;
    }
}

void PlimsyPlayerFaceController::React(StateType state) {
    SetCurrentState(state);
    // The old routine has to go first: left running, its timers would replace the new face too
    // early.
    StopRoutine("RestoreNeutralCRT");
    StartRoutine("RestoreNeutralCRT", RestoreNeutralCRT());
}

void PlimsyPlayerFaceController::OnGoodPickup() { React(StateType::Good); }

void PlimsyPlayerFaceController::OnBadPickup() { React(StateType::Bad); }

void PlimsyPlayerFaceController::OnWin() { _useGoodFaceBetweenBlinks = true; }

// Serves both OnDie and OnLose. When a wrong pickup loses the level, OnBadPickup has already
// started the routine through React, and the stop here cancels it.
void PlimsyPlayerFaceController::OnPopped() {
    // The loss screen shows the runner; it keeps the bad face and stops blinking.
    StopRoutine("RestoreNeutralCRT");
    SetCurrentState(StateType::Bad);
}

// With the default delays a pickup's face lasts 0.5 s, neutral 1 s and the first blink 0.5 s; the
// loop then alternates 1 s open and 0.5 s blinking until it is stopped.
engine::Routine PlimsyPlayerFaceController::RestoreNeutralCRT() {
    co_await engine::Seconds(_delayToNeutral);
    Show(StateType::Neutral);
    co_await engine::Seconds(_delayToBlink);
    Show(StateType::Blink);
    for (;;) {
        co_await engine::Seconds(_blinkDuration);
        Show(_useGoodFaceBetweenBlinks ? StateType::Good : StateType::Neutral);
        co_await engine::Seconds(_delayAfterBlink);
        Show(_useGoodFaceBetweenBlinks ? StateType::GoodBlink : StateType::Blink);
    }
}
