/*
 * Turns each change of game state into a step of the level's life and tells the subscribers.
 * Entering Setup chooses the level and whether the score is kept, then the game moves on to
 * Gameplay, where the behaviours are set up. A win or loss stops them, PostOver unsets them, and
 * by default the game leaves PostOver a frame later. Requests such as keeping the score are flags
 * that the next setup consumes, so they must be set before the state change.
 */
#include "core/flow/gameplay_manager.h"

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(GameOverPreventConditionBase, engine::Component) {}

DESCRIBE(GameOverPreventConditionLevelIndex, GameOverPreventConditionBase) {}

// Started last, so that every component that subscribes when it starts hears the first menu and setup.
DESCRIBE(GameplayManager, engine::Component) {
    FIELDS(GameplayBehaviourList, GameOverPreventConditionList, ShouldSetupGameplayInMenu,
           OverridePreventLose, ShouldAutoGoToNextState, CustomStateAfterOver, _stateBeforeOver,
           _shouldResetLevelKeepScore, _shouldNextLevelKeepScore, _didCallSetupFromMenu,
           _didGoFromOverToMenuAndChangedLevel, _didSetupStateComeFromMenu);
    OPERATIONS(GameWon, GameOver, ProgressToNextState, GoToSetup, GoToMenu, SetFromOverWonToMenuLevelFlag,
               DoResetLevelKeepScore, DoNextLevelKeepScore);
    PRIORITY(1000);
}

namespace {
// A null state gives false, which the change handler relies on when there is no last state; a
// state derived from T counts as T.
template <class T>
bool Is(const State* state) {
    return dynamic_cast<const T*>(state) != nullptr;
}
}  // namespace

bool GameOverPreventConditionLevelIndex::IsGameOverPrevented() {
    return !Must(LevelManager::Instance()).CanLoseByLevelIndex();
}

GameplayManager* GameplayManager::Instance() { return FindSceneSingleton<GameplayManager>(); }

void GameplayManager::Created() { StoreSceneSingleton(this); }

// The null last state makes a machine already in the menu count as a fresh entry, so OnMenuEntered
// is still raised.
void GameplayManager::Started() {
    GameLogic* logic = &Must(GameLogic::Instance());
    logic->OnStateChanged.AddListener(this, &GameplayManager::OnGameStateChangedListener);
    // Only the change handler replays: a machine that starts in Setup stays in Setup.
    OnGameStateChangedListener(nullptr, logic->GetCurrentState());
    logic->OnPostStateChanged.AddListener(this, &GameplayManager::OnPostGameStateChangedListener);
}

int GameplayManager::CurrentLevelIndex() const {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? levels->CurrentLevelIndex() : -1;
}

bool GameplayManager::IsInMenu() const {
    return Is<GameStateMenu>(Must(GameLogic::Instance()).GetCurrentState());
}
bool GameplayManager::IsInGameplay() const {
    return Is<GameStateGameplay>(Must(GameLogic::Instance()).GetCurrentState());
}
bool GameplayManager::IsGameWon() const {
    return Is<GameStateLevelWon>(Must(GameLogic::Instance()).GetCurrentState());
}
bool GameplayManager::IsGameLost() const {
    return Is<GameStateGameOver>(Must(GameLogic::Instance()).GetCurrentState());
}
bool GameplayManager::WasGameWon() const {
    return Is<GameStateLevelWon>(Must(GameLogic::Instance()).GetLastState());
}

void GameplayManager::OnGameStateChangedListener(State* lastState, State* newState) {
    engine::World& world = engine::World::Current();
    if (world.Options().trace && newState) {
        const LevelManager* levels = LevelManager::Instance();
        fmt::print("frame={} state={} level={}\n", world.GetClock().FrameCount(), newState->ID(),
                   levels ? levels->CurrentLevelIndex() : -1);
        std::fflush(stdout);
    }
    if (newState) {
        // Written only on entering Setup, and before the setup runs, so its listeners and the
        // Gameplay that follows can still read it.
        if (Is<GameStateSetup>(newState)) _didSetupStateComeFromMenu = Is<GameStateMenu>(lastState);
        if (Is<GameStateMenu>(newState) &&
            (!lastState || Is<GameStatePostOver>(lastState) || Is<GameStateGameOver>(lastState) ||
             Is<GameStatePaused>(lastState))) {
            if (ShouldSetupGameplayInMenu) {
                _didCallSetupFromMenu = true;
                SetupFromSetupState(nullptr);
            }
            OnMenuEntered.Invoke(ShouldSetupGameplayInMenu);
        }
        // A setup already made in the menu is not repeated, since that would choose the level a
        // second time.
        if (Is<GameStateSetup>(newState) && !(Is<GameStateMenu>(lastState) && ShouldSetupGameplayInMenu)) {
            SetupFromSetupState(lastState);
        }
        if (Is<GameStateGameplay>(newState) && !Is<GameStatePaused>(lastState)) GameStart();
    }
    if (newState && Is<GameStatePaused>(newState)) {
        engine::Time::SetScale(0.0f);
        Pause();
    } else if (Is<GameStatePaused>(lastState)) {
        // Leaving the pause for whatever state restores time, or the menu would stay frozen; the
        // behaviours resume only when play goes on.
        engine::Time::SetScale(1.0f);
        if (Is<GameStateGameplay>(newState)) Resume();
    }
    if (newState && Is<GameStatePostOver>(newState)) {
        // By the time Setup is entered the last state is PostOver, so the win or loss before it
        // has to be remembered here.
        _stateBeforeOver = lastState;
        Unsetup(false);
    }
    if (Is<GameStateMenu>(lastState) && !Is<GameStateMenu>(newState)) OnMenuExited.Invoke();
    OnGameStateChangedStateless.Invoke();
    OnGameStateChanged.Invoke(lastState, newState);
}

void GameplayManager::OnPostGameStateChangedListener(State* /*lastState*/, State* newState) {
    if (Is<GameStateSetup>(newState)) {
        Must(GameLogic::Instance()).ChangeState<GameStateGameplay>();
    } else if (Is<GameStatePostOver>(newState)) {
        StartRoutine("NextStateCRT", NextStateCRT());
    }
}

engine::Routine GameplayManager::NextStateCRT() {
    co_await engine::NextFrame();
    // Read after the wait, so the flag may still be cleared during that frame; ProgressToNextState
    // must then be called from elsewhere.
    if (ShouldAutoGoToNextState) ProgressToNextState();
}

void GameplayManager::SetupFromSetupState(State* lastState) {
    // Each request is cleared as it is read, so it serves one setup; these two take precedence
    // over the outcome of the last level.
    if (std::exchange(_shouldResetLevelKeepScore, false)) {
        SetupGameplay(false, true, false);
        return;
    }
    if (std::exchange(_shouldNextLevelKeepScore, false)) {
        SetupGameplay(true, true, false);
        return;
    }
    const bool changedLevel = std::exchange(_didGoFromOverToMenuAndChangedLevel, false);
    if (Is<GameStatePostOver>(lastState) && Is<GameStateLevelWon>(_stateBeforeOver.Get())) {
        SetupGameplay(true, true, changedLevel);
        return;
    }
    // A lost bonus level is not replayed: the player moves on and keeps the score.
    const bool bonus = Must(LevelManager::Instance()).IsBonusLevel();
    // With UseBonusLevels and BonusLevelMod 5, index 4 gives (4 + 1) % 5 == 0, so its loss leads
    // to index 5 with the score kept; a lost index 3 passes false for both.
    SetupGameplay(bonus, bonus, changedLevel);
}

void GameplayManager::SetupGameplay(bool isNextlevel, bool keepScore, bool didGoOverToMenuSetLevel) {
    // When the level was already changed on the way to the menu, the index must not move again;
    // the event still reports a next level with the score kept. OnSessionStart is left for starts
    // and replays, whether or not the score is kept.
    if (!didGoOverToMenuSetLevel) Must(LevelManager::Instance()).SetNewCurrentLevelIndex(isNextlevel);
    OnSetupGameplayDone.Invoke(isNextlevel || didGoOverToMenuSetLevel, keepScore || didGoOverToMenuSetLevel);
    if (!isNextlevel && !didGoOverToMenuSetLevel) OnSessionStart.Invoke();
}

// Listeners hear of the start before the behaviours are set up, and the menu flag is cleared last
// so that both can still read it.
void GameplayManager::GameStart() {
    OnGameStart.Invoke(CurrentLevelIndex());
    for (const auto& behaviour : GameplayBehaviourList) behaviour->Setup();
    _didCallSetupFromMenu = false;
}

void GameplayManager::Pause() {
    for (const auto& behaviour : GameplayBehaviourList) behaviour->Pause();
}

void GameplayManager::Resume() {
    for (const auto& behaviour : GameplayBehaviourList) behaviour->Resume();
}

void GameplayManager::Stop() {
    OnGameStop.Invoke();
    for (const auto& behaviour : GameplayBehaviourList) behaviour->Stop();
}

void GameplayManager::Unsetup(bool isQuittingGameplay) {
    for (const auto& behaviour : GameplayBehaviourList) behaviour->Unsetup(isQuittingGameplay);
    OnUnsetup.Invoke(isQuittingGameplay);
}

// Once the state has left Gameplay, a second win or a late loss does nothing. The event goes out
// before the change, while the state is still Gameplay.
void GameplayManager::GameWon() {
    if (!IsInGameplay()) return;
    OnGameWon.Invoke(CurrentLevelIndex());
    Must(GameLogic::Instance()).ChangeState<GameStateLevelWon>();
    Stop();
}

void GameplayManager::GameOver() {
    if (!IsInGameplay()) return;
    if (OverridePreventLose || !CanLose()) {
        engine::Log::Error("GameOver() - OverridePreventLose is true", &GetGameObject());
        return;
    }
    OnGameOver.Invoke(CurrentLevelIndex());
    Must(GameLogic::Instance()).ChangeState<GameStateGameOver>();
    Stop();
}

bool GameplayManager::CanLose() {
    for (const auto& condition : GameOverPreventConditionList) {
        if (condition->IsGameOverPrevented()) return false;
    }
    return true;
}

void GameplayManager::ProgressToNextState() {
    GameLogic* logic = &Must(GameLogic::Instance());
    // Two callers may answer one PostOver (the routine, the reward screen, the ads): only the first leaves
    // it.
    if (!Is<GameStatePostOver>(logic->GetCurrentState())) return;
    if (!CustomStateAfterOver) {
        logic->ChangeState<GameStateSetup>();
        return;
    }
    // After a win at index 4 the index normally becomes 5 here, before the custom state is
    // entered, and the flag stops the later setup from moving it to 6.
    if (Is<GameStateLevelWon>(logic->GetLastState())) {
        Must(LevelManager::Instance()).SetNewCurrentLevelIndex(true);
        _didGoFromOverToMenuAndChangedLevel = true;
    }
    logic->ChangeState(CustomStateAfterOver.Get());
}

void GameplayManager::GoToSetup() { Must(GameLogic::Instance()).ChangeState<GameStateSetup>(); }

void GameplayManager::GoToMenu() {
    // Must come before the change: entering the menu may set up a new level at once, and the
    // change handler unsets behaviours only for PostOver.
    Unsetup(true);
    Must(GameLogic::Instance()).ChangeState<GameStateMenu>();
}

void GameplayManager::DoResetLevelKeepScore() {
    _shouldResetLevelKeepScore = true;
    Must(GameLogic::Instance()).ChangeState<GameStatePostOver>();
}

void GameplayManager::DoNextLevelKeepScore() {
    _shouldNextLevelKeepScore = true;
    Must(GameLogic::Instance()).ChangeState<GameStatePostOver>();
}
