// Turns a skin ID into changes of the scene through a game-specific applier.
#pragma once

#include <string>

#include "core/progression/skin_data.h"
#include "engine/object/component.h"

// The game-specific applier of skins to the scene.
class SkinInfoBaseMono : public engine::Component {
public:
    static void Describe(engine::Type<SkinInfoBaseMono>& type);

    // isFromDestroy: the default skin put back while the skin manager is destroyed.
    virtual void SetCurrentSkinDataToScene(SkinDataBaseSO* skinData, bool isFromDestroy) = 0;
    // Copies the scene's current values into the skin (an authoring aid).
    virtual void CacheSkinToSkinDataSO(SkinDataBaseSO* skinData) = 0;
};

class SkinRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<SkinRuntimeManager>& type);
    static SkinRuntimeManager* Instance();

    // An unknown ID is logged by the skin list and changes nothing.
    void SetSkinID(const std::string& id);
    void SetSkinDataInstant(SkinDataBaseSO* skin);
    void CacheSkinToSkinDataSO(SkinDataBaseSO* skin);

    engine::Ref<SkinInfoBaseMono> SkinInfo;
    engine::Ref<SkinDataManagerSO> SkinDataManager;
    engine::Ref<SkinDataBaseSO> DefaultSkinData;  // put back when this manager is destroyed

private:
    void Destroyed() override;
};
