// Upgrade data: an upgrade's ID and table of levels, each with a price and a factor for game code.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/ref/ref.h"
#include "engine/ui/sprite.h"

class UpgradeDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<UpgradeDataSO>& type);

    virtual int GetPriceForLevelIndex(int levelIndex) const = 0;
    virtual int GetMaxLevelIndex() const = 0;

    std::string ID;
    std::string DisplayTitle;
    engine::Ref<engine::Sprite> SpriteIcon;
};

struct UpgradeDataFloat {
    static void Describe(engine::Type<UpgradeDataFloat>& type);

    int Price = 0;
    float Factor = 0.0f;
};

// Entry i describes level index i; level 0 is where every upgrade starts, so its price is never charged.
class UpgradeDataSOFloat : public UpgradeDataSO {
public:
    static void Describe(engine::Type<UpgradeDataSOFloat>& type);

    // 0 below level 0, -1 past the table (no such level).
    int GetPriceForLevelIndex(int levelIndex) const override;
    int GetMaxLevelIndex() const override { return static_cast<int>(DataList.size()) - 1; }

    std::vector<UpgradeDataFloat> DataList;
};

class UpgradeDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<UpgradeDataManager>& type);

    // The first upgrade with that ID, or null.
    UpgradeDataSO* GetUpgradeDataByID(const std::string& id) const;

    std::vector<engine::Ref<UpgradeDataSO>> UpgradeDataList;
};
