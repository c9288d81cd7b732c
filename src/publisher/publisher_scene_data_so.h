// What a build for one publisher needs: scenes before gameplay, compile-time symbols and required services;
// and the list of them by publisher ID. For the build tooling; nothing in the running game reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/ref_serializer.h"

class PublisherSceneDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<PublisherSceneDataSO>& type);

    void CheckScene() {}

    std::string PublisherID;
    int RequiredSceneCount = 1;
    bool RequiresFB = true;
    bool RequiresGA = true;
    bool RequiresGABridge = false;
    bool RequiresAppsFlyer = false;
    bool RequiresFlurry = false;
    bool RequiresAdjust = false;
    std::vector<std::string> RequiredSceneNameBeforeGameplayList;
    std::vector<std::string> RequiredScriptingDefineSymbolList;
};

// One type per publisher, so that each publisher's asset is told apart by its type.
class PublisherSceneDataSO_Sirrel : public PublisherSceneDataSO {
public:
    static void Describe(engine::Type<PublisherSceneDataSO_Sirrel>& type);
};
class PublisherSceneDataSO_Quorvane : public PublisherSceneDataSO {
public:
    static void Describe(engine::Type<PublisherSceneDataSO_Quorvane>& type);
};
class PublisherSceneDataSO_Pelto : public PublisherSceneDataSO {
public:
    static void Describe(engine::Type<PublisherSceneDataSO_Pelto>& type);
};
class PublisherSceneDataSO_Yarrick : public PublisherSceneDataSO {
public:
    static void Describe(engine::Type<PublisherSceneDataSO_Yarrick>& type);
};

class PublisherSceneDataManagerSO : public engine::DataAsset {
public:
    // Where Instance finds the project's list in the content.
    static constexpr std::string_view ContentPath = "common/publisher/PublisherSceneDataManagerSO.yaml";

    static void Describe(engine::Type<PublisherSceneDataManagerSO>& type);

    // The cached asset, else the one at ContentPath.
    static PublisherSceneDataManagerSO* Instance();

    std::vector<std::string> GetPublisherIDList() const;
    // The first entry with exactly this ID; none, with an error, when no entry has it.
    PublisherSceneDataSO* GetPublisherSceneDataSOForID(const std::string& id) const;

    std::vector<engine::Ref<PublisherSceneDataSO>> PublisherSceneDataSOList;
};
