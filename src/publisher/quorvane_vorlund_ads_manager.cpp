/*
 * Paces interstitials and turns the outcome of a rewarded video into a state change or a level
 * restart. Control arrives through two subscriptions made in Started: the gameplay manager's state
 * changes, and this class's own video event, which the service callback raises with the stored
 * intent. The intent must therefore be set before the video completes. ShouldShowInterstitial
 * links the two paths: it decides whether the post-over state entered from game over is kept or
 * left at once for setup.
 */
#include "publisher/quorvane_vorlund_ads_manager.h"

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/object/world_time.h"

DESCRIBE(QuorvaneVorlundAdsManager, engine::Component) {
    FIELDS(InterstitialUseGameOver, InterstitialUseGameWon, EveryXGames, CurrentGames, EveryXSeconds,
           LastTimeShown, _wasGameOverFirstTime, IsRewardVideoAvailableFlag, RewardVideoButtonsList,
           NextVideoIntentType, OverrideVideoWatchedUntilEnd, OverrideVideoWatchedUntilEndValue,
           ShouldShowInterstitial);
    OPERATIONS(ShowBanner, HideBanner, ShowInterstitial, TestShowInterstitial, ShowRewardVideo,
               TestShowRateBox, SetupOnGameWon, SetNextVideoIntent, ShowRewardVideoWithOldGameOverIntent,
               ShowRewardVideoWithGameOverForceNextIntent, ShowRewardVideoGameWonDoubleCoinsIntent,
               SetShowInterstitialAndGoToPostOver, CheckInterstitial, OnBannerDisplayedCallback,
               OnInterstitialCompleteCallback, OnRewardVideoCompletedCallback);
}

namespace {
// A null state matches no type, because dynamic_cast of a null pointer yields null; OnStateChanged
// relies on this for both arguments.
template <class T>
bool Is(const State* state) {
    return dynamic_cast<const T*>(state) != nullptr;
}
}  // namespace

QuorvaneVorlundAdsManager* QuorvaneVorlundAdsManager::Instance() {
    return FindSceneSingleton<QuorvaneVorlundAdsManager>();
}

bool QuorvaneVorlundAdsManager::IsPlayingTutorial() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsPlayingTutorial;
}

// Zeroes the pacing counters, so values entered for them in the scene don't survive the start.
void QuorvaneVorlundAdsManager::Started() {
    CurrentGames = 0;
    LastTimeShown = 0.0f;
    Must(GameplayManager::Instance())
        .OnGameStateChanged.AddListener(this, &QuorvaneVorlundAdsManager::OnStateChanged);
    OnRewardVideoCompletedEvent.AddListener(this, &QuorvaneVorlundAdsManager::OnRewardVideoCompleted);
}

void QuorvaneVorlundAdsManager::Tick() {
    IsRewardVideoAvailableFlag = true;
    // Empty entries and buttons hidden in the hierarchy are passed over, so a button hidden for
    // the tutorial is left untouched until it is shown again.
    for (const auto& button : RewardVideoButtonsList) {
        if (button && button->GetGameObject().ActiveInHierarchy())
            button->SetInteractable(IsRewardVideoAvailableFlag);
    }
}

void QuorvaneVorlundAdsManager::SetShowInterstitialAndGoToPostOver() {
    // Set before the state change, because OnStateChanged reads the flag to decide whether
    // PostOver is kept.
    ShouldShowInterstitial = true;
    Must(GameLogic::Instance()).ChangeState<GameStatePostOver>();
}

void QuorvaneVorlundAdsManager::CheckInterstitial() {
    const float now = engine::Time::RealNow();
    // The first call starts the clock. Measured from the zero set in Started instead, a first game
    // ending 40 seconds after start-up would already count as due.
    if (!std::exchange(_wasGameOverFirstTime, true)) LastTimeShown = now;
    ++CurrentGames;
    // With 3 games and 30 seconds, calls at 100, 110 and 120 are due on the third by count; calls
    // at 100 and 130 are due on the second by time. Either way both counters restart together.
    if (now - LastTimeShown >= EveryXSeconds || CurrentGames >= EveryXGames) {
        // Due: showing it is the advertising service's call.
        LastTimeShown = now;
        CurrentGames = 0;
    }
}

void QuorvaneVorlundAdsManager::OnBannerDisplayedCallback(float /*value*/) {
    engine::Log::Warning("QVO - OnBannerDisplayed", this);
}

void QuorvaneVorlundAdsManager::OnInterstitialCompleteCallback() {
    engine::Log::Warning("QVO - On Interstitial Complete", this);
    // Listeners run before the change to Setup is requested, so they still see the state the
    // interstitial was shown in.
    OnInterstitialCompleteEvent.Invoke();
    Must(GameLogic::Instance()).ChangeState<GameStateSetup>();
}

void QuorvaneVorlundAdsManager::OnRewardVideoCompletedCallback(bool isWatchedUntilEnd) {
    engine::Log::Warning(
        std::string("QVO - OnRewardVideoCompletedCallback ") + (isWatchedUntilEnd ? "True" : "False"), this);
    // The intent stays stored afterwards, so a further callback without a new SetNextVideoIntent
    // reports the same one.
    OnRewardVideoCompletedEvent.Invoke(isWatchedUntilEnd, NextVideoIntentType);
}

void QuorvaneVorlundAdsManager::OnStateChanged(State* oldState, State* newState) {
    if (Is<GameStateGameOver>(newState)) {
        const bool show = !IsPlayingTutorial();
        for (const auto& button : RewardVideoButtonsList) {
            if (button) button->GetGameObject().SetActive(show);
        }
    }
    if (Is<GameStateLevelWon>(oldState) && Is<GameStatePostOver>(newState) && IsPlayingTutorial()) {
        SkipPostOver(newState);
    }
    // Outside the tutorial, PostOver is kept only when SetShowInterstitialAndGoToPostOver has
    // raised the flag; a tutorial leaves it regardless.
    if (Is<GameStateGameOver>(oldState) && Is<GameStatePostOver>(newState) &&
        (IsPlayingTutorial() || !ShouldShowInterstitial)) {
        SkipPostOver(newState);
    }
}

void QuorvaneVorlundAdsManager::SkipPostOver(State* postOver) {
    // The reward screen may answer the same change first; leaving twice would set the level up twice.
    GameLogic& logic = Must(GameLogic::Instance());
    // Compares the state object itself, so a change made by an earlier listener turns this call
    // into a no-op.
    if (logic.GetCurrentState() != postOver) return;
    logic.ChangeState<GameStateSetup>();
}

void QuorvaneVorlundAdsManager::OnRewardVideoCompleted(bool isWatchedUntilEnd, VideoIntentType intent) {
    const bool inGameOver = Is<GameStateGameOver>(Must(GameLogic::Instance()).GetCurrentState());
    switch (intent) {
        // Returns whatever the outcome: an unwatched video, or one that ends outside game over,
        // changes nothing and logs nothing.
        case VideoIntentType::GameOverForceNext:
            if (inGameOver && isWatchedUntilEnd) Must(GameplayManager::Instance()).DoNextLevelKeepScore();
            return;
        case VideoIntentType::OldGameOverSkip:
            if (inGameOver) {
                if (isWatchedUntilEnd) {
                    Must(GameplayManager::Instance()).DoResetLevelKeepScore();
                } else {
                    // Cleared first so that OnStateChanged, on seeing GameOver give way to
                    // PostOver, goes straight on to Setup.
                    ShouldShowInterstitial = false;
                    Must(GameLogic::Instance()).ChangeState<GameStatePostOver>();
                }
                return;
            }
            // Reached when the replay video ends outside game over; the result is dropped and only
            // the error is logged.
            break;
        case VideoIntentType::NoRings:
        case VideoIntentType::GameWonDoubleCoins:
            break;
    }
    engine::Log::Error("QVO - OnRewardVideo Callback - Game not in state GameStateGameOver", this);
}
