// The base of the gameplay input managers: turns the one pointer into touch began, moved and ended calls.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/input/input.h"

// Listens only between a level's Setup and its Stop or Unsetup, goes quiet while paused, ignores the pointer
// over an interface element, and can swallow the touch that started the level from the menu.
class GameplayBehaviourInputManagerBase : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<GameplayBehaviourInputManagerBase>& type);

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    // Reads the pointer once a frame and calls the touch hooks.
    void CustomUpdate() override;

    // Ends a pending wait for the current touch to be lifted.
    void PreventWaitingForUp() { _isWaitingForUp = false; }

    // Positions are screen pixels, x right, y up, z 0.
    virtual void OnTouchBegan(engine::Vector3 /*screenSpacePosition*/) {}
    virtual void OnTouchMoved(engine::Vector3 /*screenSpacePosition*/) {}
    virtual void OnTouchEnded(engine::Vector3 /*screenSpacePosition*/) {}
    // Every tracked frame: whether a touch was found.
    virtual void OnTrackInput(bool /*hasInput*/) {}

    bool CheckPointerOverObjects = true;
    // Over an interface element, end the touch instead of ignoring it; also reads the mouse differently.
    bool EndTouchOnPointerOverObjects = false;
    bool ShouldWaitForUpSetup = true;
    bool ShouldWaitForUpResume = false;

protected:
    bool _canTrackInput = false;
    bool _isWaitingForUp = false;
    bool _hasTouch = false;
    // Persists between frames: the mouse cases only partly overwrite it, and their phase tests rely on that.
    engine::Touch touch;

private:
    engine::Routine SetupCRT();
    void ReadMouse(const engine::Input& input);
};
