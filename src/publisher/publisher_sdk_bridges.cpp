/*
 * Registers the bridge components and connects the one that listens to the game. That bridge
 * subscribes to four gameplay events and two reward-video events, whose handlers have empty
 * bodies, so the events end there. The other types carry at most a setting.
 */
#include "publisher/publisher_sdk_bridges.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "publisher/quorvane_vorlund_ads_manager.h"

DESCRIBE(ClavetToBrevickEventTrackingBridge, engine::Component) {}
DESCRIBE(QuorvaneSirrelGameEventController, engine::Component) { FIELDS(LogProgress); }
DESCRIBE(QuorvaneFlurryBridge, engine::Component) { FIELDS(FLURRY_API_KEY); }
DESCRIBE(TenjinBridge, engine::Component) { FIELDS(API_KEY); }
DESCRIBE(GrelphBridge, engine::Component) {}

// Both managers are looked up here, so they must be present when this component starts. Each
// handler's parameters have to fit its event: a level index for the level events, an intent for
// the video ones.
void ClavetToBrevickEventTrackingBridge::Started() {
    GameplayManager* manager = &Must(GameplayManager::Instance());
    manager->OnSessionStart.AddListener(this, &ClavetToBrevickEventTrackingBridge::OnSessionStart);
    manager->OnGameOver.AddListener(this, &ClavetToBrevickEventTrackingBridge::OnGameOverListener);
    manager->OnGameStart.AddListener(this, &ClavetToBrevickEventTrackingBridge::OnGameStartListener);
    manager->OnGameWon.AddListener(this, &ClavetToBrevickEventTrackingBridge::OnGameWonListener);
    QuorvaneVorlundAdsManager* ads = &Must(QuorvaneVorlundAdsManager::Instance());
    ads->OnShowingRewardVideo.AddListener(this, &ClavetToBrevickEventTrackingBridge::OnShowingRewardVideo);
    ads->OnRewardVideoCompletedEvent.AddListener(
        this, &ClavetToBrevickEventTrackingBridge::OnRewardVideoCompletedEvent);
}
