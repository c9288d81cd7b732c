// Content that unlocks with the player's experience level: the relay of level changes and its data assets.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/texture.h"

class ExperienceLevelController;

class LevelUnlockContentDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelUnlockContentDataSO>& type);
    std::string ID;
    int LevelRequirement = 0;  // the experience level that unlocks the content
};

class LevelUnlockContentDataSOPrefab : public LevelUnlockContentDataSO {
public:
    static void Describe(engine::Type<LevelUnlockContentDataSOPrefab>& type);
    engine::Ref<engine::Texture> Icon;
    engine::Ref<engine::GameObject> Prefab;
};

class LevelUnlockContentDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelUnlockContentDataManager>& type);
    // The first entry with exactly that ID, or null.
    LevelUnlockContentDataSO* GetDataByID(const std::string& id) const;
    std::vector<engine::Ref<LevelUnlockContentDataSO>> DataList;
};

// Relays the experience level as an integer event, once when it starts and at every change.
class LevelUnlockContentController : public engine::Component {
public:
    static void Describe(engine::Type<LevelUnlockContentController>& type);

    void OnCurrentLevelChanged(int levelIndex, float experienceFactor);

    engine::Ref<::ExperienceLevelController> ExperienceLevelController;
    engine::Ref<LevelUnlockContentDataManager> Data;
    SafeEvent<int> OnExperienceLevelChanged;

private:
    void Started() override;
};
