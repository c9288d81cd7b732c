// The levels of a game in play order, and how any index maps onto them once they run out.
#pragma once

#include <vector>

#include "core/levels/level_data.h"
#include "engine/reflect/serializer.h"

class LevelDataManager : public engine::DataAsset {
public:
    enum class LevelSamplingType { RepeatAll = 0, RepeatLastCount = 1, RepeatLastPercentage = 2 };
    FRIEND_ENUM_NAMES(LevelSamplingType, RepeatAll, RepeatLastCount, RepeatLastPercentage)

    static void Describe(engine::Type<LevelDataManager>& type);

    // The payload for `index` (any index of 0 or more) and the asset it came from; none, with an error, when
    // the list is empty. The asset is initialised first, so a text level is parsed again.
    LevelDataBaseSerializable* GetLevelDataForIndex(int index, LevelDataBaseSO*& levelDataSO);
    // The position in LevelData that `index` maps onto; -1 for an empty list.
    int PositionForIndex(int index) const;

    LevelSamplingType LevelSamplingMode = LevelSamplingType::RepeatAll;
    int RepeatLevelsLastCount = 1;
    float RepeatLevelsLastPercentage = 0.25f;
    std::vector<engine::Ref<LevelDataBaseSO>> LevelData;
};

// An authoring tool for level files; in the game its operations do nothing.
class LevelDataParsingManager : public engine::Component {
public:
    static void Describe(engine::Type<LevelDataParsingManager>& type);
    void ParseCreateFiles() {}
    void ReparseAllLevelData() {}

    std::string FileNameSuffix;
    std::string PathRelativeToAssets;
    std::string LevelText;
    int TextLinesPerData = 4;
    std::string ClassName;
};
