/*
 * Decides which level is played and holds its index and data. A change of index goes through
 * SetCurrentLevelIndex, which saves it, fetches the matching data and then tells listeners. The
 * data come from a list, from a generator, or from the list until it runs out. GameplayManager
 * asks for the next index during setup, and a reset to 0 in a running game also drives the state
 * machine towards a new setup.
 */
#include "core/flow/level_manager.h"

#include <algorithm>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/storage/saved_values.h"

DESCRIBE(LevelManager, engine::Component) {
    FIELDS(LevelSourceType, LevelDataManager, LevelGenerator, RestartLevelOnLose,
           MaxLevelIndexToPreventGameOver, LevelDataSOSource, _currentLevelIndex, OverrideNextLevelIndex,
           UseBonusLevels, BonusLevelMod);
    OPERATIONS(ResetCurrentLevelIndexTo0, SaveLevelIndex, SetNewCurrentLevelIndex);
}

LevelManager* LevelManager::Instance() { return FindSceneSingleton<LevelManager>(); }

void LevelManager::Initialize() {
    // A negative index would be saved back and index the level list.
    SetCurrentLevelIndex(std::clamp(engine::SavedValues::GetInt(PPKey_CurrentLevel, 0), 0, kLastLevelIndex));
}

void LevelManager::SetCurrentLevelIndex(int value) {
    _currentLevelIndex = value;
    SaveLevelIndex(value);
    // Fetched before the event, so a listener already finds the data of the new level; the pointer
    // is null when the list is needed but missing.
    CurrentLevelData = FetchLevelData(value);
    OnCurrentLevelIndexChanged.Invoke(value);
}

LevelDataBaseSerializable* LevelManager::FetchLevelData(int index) {
    // With DataThenGenerator and ten list entries, index 9 still comes from the list and 10 from
    // the generator; LoopData stays with the list for every index.
    const bool fromData = LevelSourceType == ::LevelSourceType::LoopData ||
                          (LevelSourceType == ::LevelSourceType::DataThenGenerator && LevelDataManager &&
                           index < static_cast<int>(LevelDataManager->LevelData.size()));
    if (fromData) {
        if (!LevelDataManager) {
            engine::Log::Error("LevelManager has no LevelDataManager", this);
            LevelDataSOSource = nullptr;
            return nullptr;
        }
        LevelDataBaseSO* source = nullptr;
        LevelDataBaseSerializable* data = LevelDataManager->GetLevelDataForIndex(index, source);
        LevelDataSOSource = source;
        return data;
    }
    LevelDataSOSource = nullptr;
    return LevelGenerator->GenerateLevel(index);
}

void LevelManager::SaveLevelIndex(int levelIndex) {
    engine::SavedValues::SetInt(PPKey_CurrentLevel, levelIndex);
}

// With BonusLevelMod 5 the bonus levels are indexes 4, 9, 14 and so on.
bool LevelManager::IsIndexBonusLevel(int levelIndex) const {
    // With a modulus below 1 no level is a bonus level.
    return UseBonusLevels && BonusLevelMod >= 1 && (levelIndex + 1) % BonusLevelMod == 0;
}

void LevelManager::SetNewCurrentLevelIndex(bool isNextLevel) {
    if (TutorialManager* tutorial = TutorialManager::Instance()) {
        // Read before the flag is cleared below, as it tells a tutorial just finished from normal
        // play at index 0.
        const bool wasPlayingTutorialAtZero = tutorial->IsPlayingTutorial && _currentLevelIndex == 0;
        if (tutorial->ShouldPlayTutorial()) {
            tutorial->IsPlayingTutorial = true;
            SetCurrentLevelIndex(0);
            return;
        }
        tutorial->IsPlayingTutorial = false;
        // The tutorial is played on the data of index 0, which is then played again.
        if (wasPlayingTutorialAtZero) {
            SetCurrentLevelIndex(0);
            return;
        }
    }
    if (OverrideNextLevelIndex >= 0) {
        // The override serves once: taking it puts back -1, which means none, while 0 is a valid
        // target.
        const int index = std::exchange(OverrideNextLevelIndex, -1);
        SetCurrentLevelIndex(index);
        return;
    }
    if (isNextLevel) {
        SetCurrentLevelIndex(std::min(_currentLevelIndex + 1, kLastLevelIndex));
    } else if (RestartLevelOnLose) {
        SetCurrentLevelIndex(_currentLevelIndex);
    } else {
        SetCurrentLevelIndex(0);
    }
}

void LevelManager::ResetCurrentLevelIndexTo0() {
    SetCurrentLevelIndex(0);
    if (!engine::World::Current().IsPlaying()) return;
    GameLogic* logic = GameLogic::Instance();
    if (!logic) return;
    State* current = logic->GetCurrentState();
    if (dynamic_cast<GameStateMenu*>(current)) {
        logic->ChangeState<GameStateSetup>();
    } else if (dynamic_cast<GameStatePaused*>(current) || dynamic_cast<GameStateGameplay*>(current) ||
               dynamic_cast<GameStateGameOver*>(current)) {
        logic->ChangeState<GameStatePostOver>();
    } else if (dynamic_cast<GameStateLevelWon*>(current)) {
        // Through GoToMenu, so the won level is unset before the next setup.
        Must(GameplayManager::Instance()).GoToMenu();
        // Going through PostOver from LevelWon would count as a win, and the index would then move
        // from 0 to 1.
        logic->ChangeState<GameStateSetup>();
    }
}
