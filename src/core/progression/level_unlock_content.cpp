/*
 * Passes experience level changes on to listeners that need only the level number, and finds
 * unlock data by its ID. The relay does not compare LevelRequirement with the level; it forwards
 * the number alone.
 */
#include "core/progression/level_unlock_content.h"

#include "core/progression/experience_level_controller.h"

DESCRIBE(LevelUnlockContentDataSO, engine::DataAsset) { FIELDS(ID, LevelRequirement); }

DESCRIBE(LevelUnlockContentDataSOPrefab, LevelUnlockContentDataSO) { FIELDS(Icon, Prefab); }

DESCRIBE(LevelUnlockContentDataManager, engine::DataAsset) { FIELDS(DataList); }

DESCRIBE(LevelUnlockContentController, engine::Component) { FIELDS(ExperienceLevelController, Data); }

LevelUnlockContentDataSO* LevelUnlockContentDataManager::GetDataByID(const std::string& id) const {
    for (const auto& data : DataList) {
        // Unset entries are skipped, so a gap in the list does not end the search.
        if (data && data->ID == id) return data.Get();
    }
    return nullptr;
}

void LevelUnlockContentController::Started() {
    ::ExperienceLevelController& experience = *ExperienceLevelController;
    experience.OnCurrentLevelChanged.AddListener(this, &LevelUnlockContentController::OnCurrentLevelChanged);
    // Subscribing raises nothing by itself, so this call hands listeners the level that was loaded
    // at creation.
    OnCurrentLevelChanged(experience.CurrentLevelIndex(), experience.CurrentExperienceFactor());
}

void LevelUnlockContentController::OnCurrentLevelChanged(int levelIndex, float /*experienceFactor*/) {
    OnExperienceLevelChanged.Invoke(levelIndex);
}
