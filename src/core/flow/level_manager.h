// The current level index: saved, its level data fetched, and every assignment announced.
#pragma once

#include <string_view>

#include "core/events/safe_event.h"
#include "core/levels/level_data.h"
#include "core/levels/level_data_manager.h"
#include "engine/object/component.h"

enum class LevelSourceType { LoopData = 0, DataThenGenerator = 1, Generator = 2 };
ENUM_NAMES(LevelSourceType, LoopData, DataThenGenerator, Generator)

class LevelManager : public engine::Component {
public:
    static constexpr std::string_view PPKey_CurrentLevel = "PPKey_CurrentLevel";
    // No index goes past it, whatever a save holds, so that level numbers (index + 1) never overflow.
    static constexpr int kLastLevelIndex = 999'999;

    static void Describe(engine::Type<LevelManager>& type);

    static LevelManager* Instance();

    // Loads the saved index (0 when absent or negative) and assigns it.
    void Initialize();
    // Tutorial first, then a pending override, then the next level or the same one (or 0 on a loss
    // without RestartLevelOnLose).
    void SetNewCurrentLevelIndex(bool isNextLevel);
    // Assigns 0, then moves the running game on to a fresh setup.
    void ResetCurrentLevelIndexTo0();
    void SaveLevelIndex(int levelIndex);

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    // Assign, save, fetch the level data, announce; also when the index is unchanged.
    void SetCurrentLevelIndex(int value);
    bool CanLoseByLevelIndex() const { return _currentLevelIndex > MaxLevelIndexToPreventGameOver; }
    bool IsBonusLevel() const { return IsIndexBonusLevel(_currentLevelIndex); }
    bool IsIndexBonusLevel(int levelIndex) const;

    ::LevelSourceType LevelSourceType = ::LevelSourceType::LoopData;
    engine::Ref<::LevelDataManager> LevelDataManager;
    engine::Ref<LevelGeneratorBaseSO> LevelGenerator;
    bool RestartLevelOnLose = true;
    int MaxLevelIndexToPreventGameOver = -1;
    SafeEvent<int> OnCurrentLevelIndexChanged;
    // Owned by its asset (or the generator).
    LevelDataBaseSerializable* CurrentLevelData = nullptr;
    engine::Ref<LevelDataBaseSO> LevelDataSOSource;
    int OverrideNextLevelIndex = -1;
    bool UseBonusLevels = false;
    int BonusLevelMod = 5;

private:
    LevelDataBaseSerializable* FetchLevelData(int index);

    int _currentLevelIndex = -1;
};
