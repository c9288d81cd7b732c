// The bases of every component that follows a level's lifecycle: set up, paused, resumed, stopped, unset.
#pragma once

#include "engine/object/component.h"

class GameplayBehaviourBase : public engine::Component {
public:
    static void Describe(engine::Type<GameplayBehaviourBase>& type);

    virtual void Setup() = 0;
    virtual void Pause() {}
    virtual void Resume() {}
    virtual void Stop() {}
    // True when the player leaves for the menu, false when the cleared level makes way for the next.
    virtual void Unsetup(bool isQuittingGameplay) = 0;
};

// A gameplay behaviour with a per-frame update that runs between Setup and Stop, as its pause policy allows.
class GameplayBehaviourBaseUpdateable : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseUpdateable>& type);

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    virtual void CustomUpdate() = 0;

    bool IsUpdatingInGameplay() const { return _isUpdatingInGameplay; }

    bool ChangeInPause = true;
    // Disabled whenever not running: before Setup, while paused, after Stop and Unsetup.
    bool DisableInPause = false;
    bool IsSelfUpdating = true;
    bool WaitFrameBeforeUpdating = false;

protected:
    // Stop and Unsetup for this component alone.
    void StopUpdating();
    bool _isUpdatingInGameplay = false;
    // Between Setup (or Resume) and Pause, Stop or Unsetup.
    bool _isRunning = false;

private:
    void Started() override;
    void Tick() override;
    engine::Routine UpdateCRT();
};
