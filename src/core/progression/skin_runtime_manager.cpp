/*
 * Hands a skin, found by ID or given directly, to SkinInfo, which makes the actual change in the
 * scene. SkinInfo must be set before any of these calls.
 */
#include "core/progression/skin_runtime_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(SkinInfoBaseMono, engine::Component) {}

DESCRIBE(SkinRuntimeManager, engine::Component) {
    FIELDS(SkinInfo, SkinDataManager, DefaultSkinData);
    OPERATIONS(SetSkinID);
}

SkinRuntimeManager* SkinRuntimeManager::Instance() { return FindSceneSingleton<SkinRuntimeManager>(); }

void SkinRuntimeManager::SetSkinID(const std::string& id) {
    // A failed lookup gives null and stops here, so the scene keeps its current look.
    if (SkinDataBaseSO* skin = SkinDataManager->GetSkinDataForID(id))
        SkinInfo->SetCurrentSkinDataToScene(skin, false);
}

void SkinRuntimeManager::SetSkinDataInstant(SkinDataBaseSO* skin) {
    SkinInfo->SetCurrentSkinDataToScene(skin, false);
}

void SkinRuntimeManager::CacheSkinToSkinDataSO(SkinDataBaseSO* skin) {
    SkinInfo->CacheSkinToSkinDataSO(skin);
}

void SkinRuntimeManager::Destroyed() {
    // Without a default skin nothing is put back, and SkinInfo is not touched during destruction.
    if (DefaultSkinData) SkinInfo->SetCurrentSkinDataToScene(DefaultSkinData.Get(), true);
}
