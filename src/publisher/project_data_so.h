// The project's identity for the build tooling: names, version numbers, signing settings and service keys.
// Nothing in the running game reads it.
#pragma once

#include <string>

#include "engine/object/asset.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/texture.h"

class ProjectDataSO : public engine::DataAsset {
public:
    static constexpr char SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_CHAR = ';';
    static constexpr const char* SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_STRING = ";";

    static void Describe(engine::Type<ProjectDataSO>& type);

    std::string PublisherID = "Quorvane";
    engine::Ref<engine::Texture> Icon;
    std::string ProductName;
    std::string SharedVersionAndroidIos = "1.0";
    std::string iOSIdentifier;
    std::string AndroidIdentifier;
    std::string iOSBuildNumber = "0";
    int AndroidBundleVersionCode = 1;
    // Signing secrets: empty until the signing step supplies them; never written to content or the log.
    std::string AndroidKeystorePass;
    std::string AndroidKeyAliasName;
    std::string AndroidKeyAliasPass;
    std::string VorlundSettingsAssetPath = "Assets/Resources/Quillet/Settings.asset";
    std::string FacebookSettingsAssetResourcesPath = "FacebookSettings";
    std::string GameAnalyticsIosGameKey;
    std::string GameAnalyticsIosSecretKey;
    std::string GameAnalyticsAndroidGameKey;
    std::string GameAnalyticsAndroidSecretKey;
    std::string FacebookAppID;
    std::string TenjinApiKey;
    std::string AppsFlyerDevKey;
    std::string AppsFlyerAppID;
    std::string FlurryApiKey;
};
