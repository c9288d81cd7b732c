/*
 * Holds no logic: it names the build settings of the data asset to the engine's type description,
 * with separate GameAnalytics key pairs for iOS and Android.
 */
#include "publisher/project_data_so.h"

DESCRIBE(ProjectDataSO, engine::DataAsset) {
    FIELDS(PublisherID, Icon, ProductName, SharedVersionAndroidIos, iOSIdentifier, AndroidIdentifier,
           iOSBuildNumber, AndroidBundleVersionCode, AndroidKeystorePass, AndroidKeyAliasName,
           AndroidKeyAliasPass, VorlundSettingsAssetPath, FacebookSettingsAssetResourcesPath,
           GameAnalyticsIosGameKey, GameAnalyticsIosSecretKey, GameAnalyticsAndroidGameKey,
           GameAnalyticsAndroidSecretKey, FacebookAppID, TenjinApiKey, AppsFlyerDevKey, AppsFlyerAppID,
           FlurryApiKey);
}
