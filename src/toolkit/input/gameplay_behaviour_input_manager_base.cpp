/*
 * Once a frame the mouse, or failing that the first finger, is reduced to one phase and position,
 * which is then swallowed, ended early or passed to a touch hook. The life cycle methods open and
 * close the flag that gates this, and Setup and Resume can arm a wait that holds the touch hooks
 * back until a lift is seen. OnTrackInput closes each tracked frame, so overrides get it after the
 * touch hook.
 */
#include "toolkit/input/gameplay_behaviour_input_manager_base.h"

#include "core/flow/gameplay_manager.h"
#include "engine/ui/event_system.h"
#include "engine/world/world.h"

using engine::TouchPhase;
using engine::Vector3;

DESCRIBE(GameplayBehaviourInputManagerBase, GameplayBehaviourBaseUpdateable) {
    FIELDS(CheckPointerOverObjects, EndTouchOnPointerOverObjects, ShouldWaitForUpSetup, ShouldWaitForUpResume,
           _canTrackInput, _isWaitingForUp, _hasTouch);
    OPERATIONS(PreventWaitingForUp);
}

void GameplayBehaviourInputManagerBase::Setup() {
    GameplayBehaviourBaseUpdateable::Setup();
    _canTrackInput = true;
    if (GameplayManager* manager = GameplayManager::Instance();
        manager && manager->DidSetupStateComeFromMenu())
        StartRoutine("SetupCRT", SetupCRT());
}

engine::Routine GameplayBehaviourInputManagerBase::SetupCRT() {
    // ShouldWaitForUpSetup is read a frame after Setup, so it can still be changed until then, and
    // a PreventWaitingForUp call made earlier does not stop the wait from being armed.
    co_await engine::NextFrame();
    if (ShouldWaitForUpSetup) _isWaitingForUp = true;
}

void GameplayBehaviourInputManagerBase::Pause() {
    GameplayBehaviourBaseUpdateable::Pause();
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::Resume() {
    GameplayBehaviourBaseUpdateable::Resume();
    _canTrackInput = true;
    if (ShouldWaitForUpResume) _isWaitingForUp = true;
}

void GameplayBehaviourInputManagerBase::Stop() {
    GameplayBehaviourBaseUpdateable::Stop();
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourBaseUpdateable::Unsetup(isQuittingGameplay);
    _canTrackInput = false;
}

void GameplayBehaviourInputManagerBase::ReadMouse(const engine::Input& input) {
    const auto take = [&](TouchPhase phase) {
        _hasTouch = true;
        touch.phase = phase;
        touch.position = input.MousePosition();
    };
    if (!EndTouchOnPointerOverObjects) {
        if (input.MouseButtonDown(0)) {
            take(TouchPhase::Began);
        } else if (input.MouseButton(0)) {
            take(TouchPhase::Moved);
        } else if (input.MouseButtonUp(0)) {
            take(TouchPhase::Ended);
        }
        return;
    }
    // Looks at the phase left by the previous frame: once a press has been ended, holding the
    // button no longer counts as a touch until it goes down again.
    const auto live = [&] { return touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved; };
    if (input.MouseButtonDown(0)) {
        take(TouchPhase::Began);
    } else if (input.MouseButton(0) && live()) {
        take(TouchPhase::Moved);
    }
    // Stands outside the chain above so that a press and release within one frame come out as
    // Ended, in which case OnTouchEnded is called without an OnTouchBegan.
    if (input.MouseButtonUp(0) && live()) take(TouchPhase::Ended);
}

void GameplayBehaviourInputManagerBase::CustomUpdate() {
    // While tracking is off not even OnTrackInput(false) is called, and the last touch stays
    // stored.
    if (!_canTrackInput) return;
    const engine::Input& input = engine::World::Current().GetInput();
    _hasTouch = false;
    ReadMouse(input);
    if (!_hasTouch && input.TouchCount() > 0) {
        _hasTouch = true;
        touch = input.GetTouch(0);
    }
    if (!_hasTouch) {
        OnTrackInput(false);
        return;
    }
    const Vector3 position(touch.position, 0.0f);
    // The lift that ends the wait is swallowed too, so the touch hooks start with a later touch.
    if (_isWaitingForUp) {
        if (touch.phase == TouchPhase::Ended) _isWaitingForUp = false;
    } else if (CheckPointerOverObjects && engine::IsPointerOverInterface()) {
        if (EndTouchOnPointerOverObjects) {
            // Storing the phase, not just calling the hook, is what makes a held mouse press end
            // once here: ReadMouse then finds it no longer live.
            touch.phase = TouchPhase::Ended;
            OnTouchEnded(position);
        }
    } else {
        switch (touch.phase) {
            case TouchPhase::Began:
                OnTouchBegan(position);
                break;
            case TouchPhase::Moved:
                OnTouchMoved(position);
                break;
            case TouchPhase::Ended:
                OnTouchEnded(position);
                break;
            // These phases call no touch hook, yet the frame still counts as having input.
            case TouchPhase::Stationary:
            case TouchPhase::Canceled:
                break;
        }
    }
    OnTrackInput(true);
}
