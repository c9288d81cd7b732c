/*
 * Looks skins up by ID in two separate lists, the shop's entries and the value assets, and moves a
 * skin's values to or from the scene through the scene's SkinRuntimeManager. Both lookups scan in
 * list order, so the first of two equal IDs wins.
 */
#include "core/progression/skin_data.h"

#include "core/progression/skin_runtime_manager.h"
#include "engine/log/log.h"
#include "engine/object/ref_serializer.h"

DESCRIBE_RECORD(SkinData) { FIELDS(ID, IsPrepurchased, IsPurchased, Price, PreviewSprite); }

DESCRIBE(SkinPurchaseDataManagerSO, engine::DataAsset) { FIELDS(SkinDataList); }

DESCRIBE(SkinDataBaseSO, engine::DataAsset) {
    FIELDS(ID);
    AUTHOR(SetValuesToScene, CacheValuesFromScene);
}

DESCRIBE(SkinDataManagerSO, engine::DataAsset) { FIELDS(SkinDataList); }

SkinData* SkinPurchaseDataManagerSO::GetSkinDataForID(const std::string& id) {
    for (SkinData& skin : SkinDataList) {
        // The pointer leads into the vector itself: a change through it alters the shared entry,
        // and adding or removing entries can leave it dangling.
        if (skin.ID == id) return &skin;
    }
    return nullptr;
}

void SkinDataBaseSO::SetValuesToScene() {
    if (SkinRuntimeManager* manager = SkinRuntimeManager::Instance()) {
        manager->SkinInfo->SetCurrentSkinDataToScene(this, false);
    }
}

void SkinDataBaseSO::CacheValuesFromScene() {
    if (SkinRuntimeManager* manager = SkinRuntimeManager::Instance())
        manager->SkinInfo->CacheSkinToSkinDataSO(this);
}

SkinDataBaseSO* SkinDataManagerSO::GetSkinDataForID(const std::string& id) const {
    for (const auto& skin : SkinDataList) {
        if (skin && skin->ID == id) return skin.Get();
    }
    engine::Log::Error("SkinDataManagerSO - no skin found for ID = \"" + id + "\"", this);
    return nullptr;
}
