/*
 * Counts experience inside the current level and raises the level when the requirement from a
 * table asset is met. Without a DataManager the requirement is 0 and no level-up happens. Creation
 * loads both numbers from the preference store; AddExperience then changes, saves and announces
 * them. The experience kept is what remains after earlier levels were paid for, not a lifetime
 * total.
 */
#include "core/progression/experience_level_controller.h"

#include <algorithm>

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE(ExperienceLevelDataManagerSOBase, engine::DataAsset) {}

DESCRIBE(ExperienceLevelDataManagerSOList, ExperienceLevelDataManagerSOBase) {
    FIELDS(ExperienceLevelThresholdsList);
}

int ExperienceLevelDataManagerSOList::GetExperienceRequiredToReachLevel(int levelIndex) const {
    if (levelIndex < 0 || ExperienceLevelThresholdsList.empty()) return 0;
    const int count = static_cast<int>(ExperienceLevelThresholdsList.size());
    // With thresholds 100, 200 and 300, index 1 gives 200, while index 7 is cut to 2 and gives
    // 300, so levels continue past the table at the last price.
    return ExperienceLevelThresholdsList[std::min(levelIndex, count - 1)];
}

// Created before the other components, so that listeners starting later read the saved level.
DESCRIBE(ExperienceLevelController, engine::Component) {
    FIELDS(_currentLevelIndex, _currentExperience, DataManager);
    OPERATIONS(AddExperience, LoadData, SaveData, ResetSavedData);
    PRIORITY(-200);
}

ExperienceLevelController* ExperienceLevelController::Instance() {
    return FindSceneSingleton<ExperienceLevelController>();
}

void ExperienceLevelController::Created() { LoadData(); }

int ExperienceLevelController::Requirement(int level) const {
    return DataManager ? DataManager->GetExperienceRequiredToReachLevel(level) : 0;
}

int ExperienceLevelController::CurrentLevelExperienceStart() const {
    return Requirement(_currentLevelIndex - 1);
}

int ExperienceLevelController::CurrentLevelExperienceEnd() const { return Requirement(_currentLevelIndex); }

float ExperienceLevelController::CurrentExperienceFactor() const {
    const int required = Requirement(_currentLevelIndex);
    // Converted to float first, since integer division would turn 50 of 200 into 0 instead of
    // 0.25.
    return required > 0 ? static_cast<float>(_currentExperience) / static_cast<float>(required) : 0.0f;
}

void ExperienceLevelController::AddExperience(int experience) {
    _currentExperience += experience;
    // A requirement of 0 or less would never end the loop: it makes no level-up.
    for (int required = Requirement(_currentLevelIndex); required > 0 && _currentExperience >= required;
         required = Requirement(_currentLevelIndex)) {
        // One call can climb several levels: with requirements 100 and 120, 250 points leave 150
        // at level 1 and then 30 at level 2.
        _currentExperience -= required;
        _currentLevelIndex += 1;
        // Saved before the event, so listeners that read the store find the new level there.
        SaveData();
        OnCurrentLevelChanged.Invoke(_currentLevelIndex, CurrentExperienceFactor());
    }
    SaveData();
    OnCurrentExperienceChanged.Invoke(CurrentExperienceFactor());
}

// Raises no event, so code that shows the level must read the values again after a reload.
void ExperienceLevelController::LoadData() {
    auto* store = engine::World::Current().Preferences();
    // A damaged negative level would index the table below its start.
    _currentLevelIndex = std::max(0, store ? store->GetInt(PPKEY_LEVEL, 0) : 0);
    _currentExperience = store ? store->GetInt(PPKEY_EXPERIENCE, 0) : 0;
}

void ExperienceLevelController::SaveData() {
    auto* store = engine::World::Current().Preferences();
    if (!store) return;
    store->SetInt(PPKEY_EXPERIENCE, _currentExperience);
    store->SetInt(PPKEY_LEVEL, _currentLevelIndex);
    store->Flush();
}

void ExperienceLevelController::ResetSavedData() {
    _currentLevelIndex = 0;
    _currentExperience = 0;
    // Saving comes first, because LoadData would otherwise read the old numbers back.
    SaveData();
    LoadData();
}
