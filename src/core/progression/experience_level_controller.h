// A saved experience level and the experience gathered inside it, levelled up by a requirement table.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"

// The experience needed to complete each level.
class ExperienceLevelDataManagerSOBase : public engine::DataAsset {
public:
    static void Describe(engine::Type<ExperienceLevelDataManagerSOBase>& type);
    virtual int GetExperienceRequiredToReachLevel(int level) const = 0;
};

class ExperienceLevelDataManagerSOList : public ExperienceLevelDataManagerSOBase {
public:
    static void Describe(engine::Type<ExperienceLevelDataManagerSOList>& type);
    // 0 below level 0 and for an empty table; the last entry repeats past the end.
    int GetExperienceRequiredToReachLevel(int levelIndex) const override;

    std::vector<int> ExperienceLevelThresholdsList;
};

class ExperienceLevelController : public engine::Component {
public:
    static void Describe(engine::Type<ExperienceLevelController>& type);
    static ExperienceLevelController* Instance();

    static constexpr const char* PPKEY_EXPERIENCE = "ExperienceLevel_Experience";
    static constexpr const char* PPKEY_LEVEL = "ExperienceLevel_Level";

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    void SetCurrentLevelIndex(int value) { _currentLevelIndex = value; }
    int CurrentExperience() const { return _currentExperience; }
    int CurrentLevelExperienceStart() const;
    int CurrentLevelExperienceEnd() const;
    // 0 when the current level has no positive requirement.
    float CurrentExperienceFactor() const;

    // Levels up while the experience covers a positive requirement, saving each level-up; the addition
    // itself is saved too, so no experience is lost at a restart.
    void AddExperience(int experience);
    void LoadData();
    void SaveData();
    void ResetSavedData();

    SafeEvent<int, float> OnCurrentLevelChanged;
    SafeEvent<float> OnCurrentExperienceChanged;
    engine::Ref<ExperienceLevelDataManagerSOBase> DataManager;

private:
    void Created() override;
    int Requirement(int level) const;

    int _currentLevelIndex = 0;
    int _currentExperience = 0;
};
