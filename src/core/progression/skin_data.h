// Skin data: the shop's entries with their ownership, and the per-skin values that a game applies.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/ref/ref.h"
#include "engine/ui/sprite.h"

// One shop entry; its position in the shop list is its index everywhere, saves included.
struct SkinData {
    static void Describe(engine::Type<SkinData>& type);

    bool IsOwned() const { return IsPrepurchased || IsPurchased; }

    std::string ID;
    bool IsPrepurchased = false;  // owned from the start
    bool IsPurchased = false;     // bought or granted during play; saved
    int Price = 1;
    engine::Ref<engine::Sprite> PreviewSprite;
};

// The shop list. The IsPurchased flags of these shared entries are the run's ownership.
class SkinPurchaseDataManagerSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<SkinPurchaseDataManagerSO>& type);

    // The first entry with that ID, or null.
    SkinData* GetSkinDataForID(const std::string& id);

    std::vector<SkinData> SkinDataList;
};

// The values of one skin; each game declares them in a subclass.
class SkinDataBaseSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<SkinDataBaseSO>& type);

    // Authoring aids through the scene's SkinRuntimeManager, when there is one.
    void SetValuesToScene();
    void CacheValuesFromScene();

    std::string ID;
};

class SkinDataManagerSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<SkinDataManagerSO>& type);

    // The first skin with that ID; otherwise logs an error and gives null.
    SkinDataBaseSO* GetSkinDataForID(const std::string& id) const;

    std::vector<engine::Ref<SkinDataBaseSO>> SkinDataList;
};
