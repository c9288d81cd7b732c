#include "core/levels/level_data_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"

DESCRIBE(LevelDataManager, engine::DataAsset) {
    FIELDS(LevelSamplingMode, RepeatLevelsLastCount, RepeatLevelsLastPercentage, LevelData);
}

DESCRIBE(LevelDataParsingManager, engine::Component) {
    FIELDS(FileNameSuffix, PathRelativeToAssets, LevelText, TextLinesPerData, ClassName);
    OPERATIONS(ParseCreateFiles, ReparseAllLevelData);
}

int LevelDataManager::PositionForIndex(int index) const {
    const int n = static_cast<int>(LevelData.size());
    if (n == 0) return -1;
    // A damaged save can hold any number: before the first level is the first level.
    index = std::max(index, 0);
    if (LevelSamplingMode == LevelSamplingType::RepeatAll) return index % n;
    if (index < n) return index;
    int k = RepeatLevelsLastCount;
    if (LevelSamplingMode == LevelSamplingType::RepeatLastPercentage) {
        // Halves go to the even neighbour: 0.25 x 10 gives 2.
        k = std::max(1, static_cast<int>(std::nearbyint(RepeatLevelsLastPercentage * static_cast<float>(n))));
    }
    // Outside 1..n the position would divide by zero or fall before the list.
    k = std::clamp(k, 1, n);
    return n + ((index - n) % k) - k;
}

LevelDataBaseSerializable* LevelDataManager::GetLevelDataForIndex(int index, LevelDataBaseSO*& levelDataSO) {
    levelDataSO = nullptr;
    if (LevelData.empty()) {
        engine::Log::Error("LevelDataManager.LevelData list is empty, returning null!", this);
        return nullptr;
    }
    LevelDataBaseSO& asset = *LevelData[static_cast<size_t>(PositionForIndex(index))];
    asset.Initialize();
    levelDataSO = &asset;
    return asset.GetSerializableLevelData();
}
