// The game-flow singleton: turns the game states into one level's lifecycle and announces each step.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "core/flow/state.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

// A veto against losing the level.
class GameOverPreventConditionBase : public engine::Component {
public:
    static void Describe(engine::Type<GameOverPreventConditionBase>& type);
    virtual bool IsGameOverPrevented() = 0;
};

// Prevents a loss up to and including the level manager's MaxLevelIndexToPreventGameOver.
class GameOverPreventConditionLevelIndex : public GameOverPreventConditionBase {
public:
    static void Describe(engine::Type<GameOverPreventConditionLevelIndex>& type);
    bool IsGameOverPrevented() override;
};

class GameplayManager : public engine::Component {
public:
    static void Describe(engine::Type<GameplayManager>& type);

    static GameplayManager* Instance();

    // End the level; both act only during Gameplay, and a loss may be vetoed.
    void GameWon();
    void GameOver();
    // Leaves PostOver, for Setup or CustomStateAfterOver; nothing in any other state.
    void ProgressToNextState();
    void GoToSetup();
    // Unsets every behaviour, then changes to the menu.
    void GoToMenu();
    void SetFromOverWonToMenuLevelFlag() { _didGoFromOverToMenuAndChangedLevel = true; }
    // After a rewarded video: replay the level, or skip it, keeping the score.
    void DoResetLevelKeepScore();
    void DoNextLevelKeepScore();
    bool CanLose();

    void SetupGameplay(bool isNextlevel, bool keepScore, bool didGoOverToMenuSetLevel);
    void SetupFromSetupState(State* lastState);
    void GameStart();
    void Pause();
    void Resume();
    void Stop();
    void Unsetup(bool isQuittingGameplay);

    void OnGameStateChangedListener(State* lastState, State* newState);
    void OnPostGameStateChangedListener(State* lastState, State* newState);

    bool DidCallSetupFromMenu() const { return _didCallSetupFromMenu; }
    bool DidSetupStateComeFromMenu() const { return _didSetupStateComeFromMenu; }
    bool IsInMenu() const;
    bool IsInGameplay() const;
    bool IsGameWon() const;
    bool IsGameLost() const;
    bool WasGameWon() const;
    bool IsGameStateFinished() const { return IsGameWon() || IsGameLost(); }

    SafeEvent<bool, bool> OnSetupGameplayDone;  // (is next level, keep score)
    SafeEvent<> OnSessionStart;
    SafeEvent<int> OnGameStart;
    SafeEvent<int> OnGameOver;
    SafeEvent<int> OnGameWon;
    SafeEvent<bool> OnUnsetup;  // is quitting gameplay
    SafeEvent<> OnGameStop;
    std::vector<engine::Ref<GameplayBehaviourBase>> GameplayBehaviourList;
    std::vector<engine::Ref<GameOverPreventConditionBase>> GameOverPreventConditionList;
    bool ShouldSetupGameplayInMenu = false;
    bool OverridePreventLose = false;
    bool ShouldAutoGoToNextState = true;
    engine::Ref<State> CustomStateAfterOver;
    SafeEvent<bool> OnMenuEntered;  // ShouldSetupGameplayInMenu
    SafeEvent<> OnMenuExited;
    SafeEvent<> OnGameStateChangedStateless;
    SafeEvent<State*, State*> OnGameStateChanged;

private:
    void Created() override;
    // Subscribes and replays the machine's first change; started after every other component.
    void Started() override;
    engine::Routine NextStateCRT();
    int CurrentLevelIndex() const;

    engine::Ref<State> _stateBeforeOver;
    bool _shouldResetLevelKeepScore = false;
    bool _shouldNextLevelKeepScore = false;
    bool _didCallSetupFromMenu = false;
    bool _didGoFromOverToMenuAndChangedLevel = false;
    bool _didSetupStateComeFromMenu = false;
};
