/*
 * Gates a per-frame CustomUpdate with two flags: _isRunning follows the lifecycle calls, and
 * _isUpdatingInGameplay decides whether Tick does any work. Setup raises both, the second a frame
 * later if asked; Stop and Unsetup lower both.
 */
#include "core/flow/gameplay_behaviour_base.h"

DESCRIBE(GameplayBehaviourBase, engine::Component) { OPERATIONS(Setup, Pause, Resume, Stop, Unsetup); }

DESCRIBE(GameplayBehaviourBaseUpdateable, GameplayBehaviourBase) {
    FIELDS(ChangeInPause, DisableInPause, IsSelfUpdating, WaitFrameBeforeUpdating, _isUpdatingInGameplay);
}

void GameplayBehaviourBaseUpdateable::Started() {
    // A behaviour set up before its first frame keeps running.
    if (DisableInPause && !_isRunning) SetIsEnabled(false);
}

void GameplayBehaviourBaseUpdateable::Tick() {
    // With IsSelfUpdating off, CustomUpdate is left to another caller, such as a composite that
    // holds this behaviour.
    if (_isUpdatingInGameplay && IsSelfUpdating) CustomUpdate();
}

void GameplayBehaviourBaseUpdateable::Setup() {
    _isRunning = true;
    if (DisableInPause) SetIsEnabled(true);
    if (WaitFrameBeforeUpdating) {
        // Not cancelled by a later Pause, Stop or Unsetup.
        StartRoutine("UpdateCRT", UpdateCRT());
    } else {
        _isUpdatingInGameplay = true;
    }
}

engine::Routine GameplayBehaviourBaseUpdateable::UpdateCRT() {
    co_await engine::NextFrame();
    _isUpdatingInGameplay = true;
}

void GameplayBehaviourBaseUpdateable::Pause() {
    _isRunning = false;
    // With ChangeInPause off, the update flag keeps its value through a pause, and Resume leaves
    // it alone too.
    if (ChangeInPause) _isUpdatingInGameplay = false;
    if (DisableInPause) SetIsEnabled(false);
}

void GameplayBehaviourBaseUpdateable::Resume() {
    _isRunning = true;
    if (ChangeInPause) _isUpdatingInGameplay = true;
    if (DisableInPause) SetIsEnabled(true);
}

void GameplayBehaviourBaseUpdateable::StopUpdating() {
    _isRunning = false;
    _isUpdatingInGameplay = false;
    if (DisableInPause) SetIsEnabled(false);
}

void GameplayBehaviourBaseUpdateable::Stop() { StopUpdating(); }

void GameplayBehaviourBaseUpdateable::Unsetup(bool /*isQuittingGameplay*/) { StopUpdating(); }
