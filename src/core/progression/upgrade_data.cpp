/*
 * Describes the upgrade assets and answers two questions about them: what a level costs and which
 * upgrade has a given ID. The lookup passes over empty slots.
 */
#include "core/progression/upgrade_data.h"

#include "engine/object/ref_serializer.h"

DESCRIBE(UpgradeDataSO, engine::DataAsset) { FIELDS(ID, DisplayTitle, SpriteIcon); }

DESCRIBE_RECORD(UpgradeDataFloat) { FIELDS(Price, Factor); }

DESCRIBE(UpgradeDataSOFloat, UpgradeDataSO) { FIELDS(DataList); }

DESCRIBE(UpgradeDataManager, engine::DataAsset) { FIELDS(UpgradeDataList); }

int UpgradeDataSOFloat::GetPriceForLevelIndex(int levelIndex) const {
    // In a table of three levels, index -1 costs 0, index 2 gives the last entry's price and index
    // 3 gives -1.
    if (levelIndex < 0) return 0;
    if (levelIndex >= static_cast<int>(DataList.size())) return -1;
    return DataList[size_t(levelIndex)].Price;
}

UpgradeDataSO* UpgradeDataManager::GetUpgradeDataByID(const std::string& id) const {
    for (const auto& data : UpgradeDataList) {
        if (data && data->ID == id) return data.Get();
    }
    return nullptr;
}
