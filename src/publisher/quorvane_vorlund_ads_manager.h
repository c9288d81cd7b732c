// The game's one contact with the advertising service: interstitial pacing, the game-over screen's
// rewarded-video buttons, the intent of the next video, and what a watched or skipped video does to the game.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/state.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/selectable.h"
#include "publisher/video_intent_type.h"

class QuorvaneVorlundAdsManager : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneVorlundAdsManager>& type);

    static QuorvaneVorlundAdsManager* Instance();
    // Whether the scene's tutorial level is being played; a scene without a tutorial manager plays none.
    static bool IsPlayingTutorial();

    // The advertising service's calls; it is not part of the game, so they do nothing.
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial(bool /*ignoreConditions*/) {}
    void TestShowInterstitial() {}
    void ShowRewardVideo() {}
    void TestShowRateBox() {}
    void SetupOnGameWon() {}

    bool IsRewardVideoAvailable() const { return true; }
    void SetNextVideoIntent(VideoIntentType intent) { NextVideoIntentType = intent; }
    // Bound to the end screens' buttons.
    void ShowRewardVideoWithOldGameOverIntent() { SetNextVideoIntent(VideoIntentType::OldGameOverSkip); }
    void ShowRewardVideoWithGameOverForceNextIntent() {
        SetNextVideoIntent(VideoIntentType::GameOverForceNext);
    }
    void ShowRewardVideoGameWonDoubleCoinsIntent() {
        SetNextVideoIntent(VideoIntentType::GameWonDoubleCoins);
    }
    void SetShowInterstitialAndGoToPostOver();
    // Counts a game and stamps the time when an interstitial is due (every EveryXGames games, or once
    // EveryXSeconds real seconds have passed since the last stamp).
    void CheckInterstitial();

    // The advertising service's callbacks.
    void OnBannerDisplayedCallback(float value);
    void OnInterstitialCompleteCallback();
    // The only raiser of OnRewardVideoCompletedEvent, with the intent set at this moment.
    void OnRewardVideoCompletedCallback(bool isWatchedUntilEnd);

    void OnStateChanged(State* oldState, State* newState);

    bool InterstitialUseGameOver = true;
    bool InterstitialUseGameWon = true;
    int EveryXGames = 3;
    int CurrentGames = 0;
    float EveryXSeconds = 30.0f;
    float LastTimeShown = 0.0f;  // real seconds since start-up
    SafeEvent<> OnInterstitialCompleteEvent;
    SafeEvent<bool, VideoIntentType> OnRewardVideoCompletedEvent;  // (watched until the end, intent)
    // Raised by the advertising service when a video starts; nothing in the game raises it.
    SafeEvent<VideoIntentType> OnShowingRewardVideo;
    bool IsRewardVideoAvailableFlag = false;
    std::vector<engine::Ref<engine::Button>> RewardVideoButtonsList;
    VideoIntentType NextVideoIntentType = VideoIntentType::NoRings;
    bool OverrideVideoWatchedUntilEnd = false;
    bool OverrideVideoWatchedUntilEndValue = false;
    // Set only by SetShowInterstitialAndGoToPostOver, cleared only by a declined replay video.
    bool ShouldShowInterstitial = false;

private:
    void Started() override;
    void Tick() override;
    void OnRewardVideoCompleted(bool isWatchedUntilEnd, VideoIntentType intent);
    // Leaves `postOver` for Setup, unless another listener of the same change has already left it.
    void SkipPostOver(State* postOver);

    bool _wasGameOverFirstTime = false;
};
