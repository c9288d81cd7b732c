/*
 * Registers the per-publisher build requirements and looks them up by publisher ID. Instance
 * supplies the list asset, loading it on first use, and the two queries walk that list in its
 * stored order. Each list entry has to refer to an asset, since its ID is read directly.
 */
#include "publisher/publisher_scene_data_so.h"

#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/world/world.h"

DESCRIBE(PublisherSceneDataSO, engine::DataAsset) {
    FIELDS(PublisherID, RequiredSceneCount, RequiresFB, RequiresGA, RequiresGABridge, RequiresAppsFlyer,
           RequiresFlurry, RequiresAdjust, RequiredSceneNameBeforeGameplayList,
           RequiredScriptingDefineSymbolList);
    OPERATIONS(CheckScene);
}
// The publisher types add no fields or operations of their own.
DESCRIBE(PublisherSceneDataSO_Sirrel, PublisherSceneDataSO) {}
DESCRIBE(PublisherSceneDataSO_Quorvane, PublisherSceneDataSO) {}
DESCRIBE(PublisherSceneDataSO_Pelto, PublisherSceneDataSO) {}
DESCRIBE(PublisherSceneDataSO_Yarrick, PublisherSceneDataSO) {}

DESCRIBE(PublisherSceneDataManagerSO, engine::DataAsset) { FIELDS(PublisherSceneDataSOList); }

namespace {
struct PublisherSceneDataStatics {
    engine::Ref<PublisherSceneDataManagerSO> instance;
};
}  // namespace

PublisherSceneDataManagerSO* PublisherSceneDataManagerSO::Instance() {
    // The reference lives in the world's statics, so each world has its own cached list. While it
    // is empty, a call tries the load again.
    auto& statics = engine::World::Current().Statics<PublisherSceneDataStatics>();
    if (!statics.instance) {
        statics.instance =
            engine::World::Current().GetContent().Load<PublisherSceneDataManagerSO>(ContentPath);
    }
    return statics.instance.Get();
}

std::vector<std::string> PublisherSceneDataManagerSO::GetPublisherIDList() const {
    std::vector<std::string> ids;
    // List order and repeated IDs are kept.
    for (const auto& data : PublisherSceneDataSOList) ids.push_back(data->PublisherID);
    return ids;
}

PublisherSceneDataSO* PublisherSceneDataManagerSO::GetPublisherSceneDataSOForID(const std::string& id) const {
    for (const auto& data : PublisherSceneDataSOList) {
        // The match is exact, including case; if two entries share an ID, the later one is never
        // returned.
        if (data->PublisherID == id) return data.Get();
    }
    engine::Log::Error("PublisherSceneDataSO with id \"" + id + "\" not found", this);
    return nullptr;
}
