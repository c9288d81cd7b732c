/*
 * Runs the offer with two named routines: one waits and then shows the button, the other rotates
 * it in bursts while it is visible. Setup has to come first, since it connects the click, the
 * state changes and the video result to the handlers here. A click requests a video under the
 * NoRings intent, and the completion handler recognises its own result by that intent, saves the
 * time and hides the button. AreObstaclesDisabledByLastWatch later compares that time with the
 * clock.
 */
#include "publisher/gameplay_rv_placement_manager.h"

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/world_time.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"
#include "publisher/quorvane_vorlund_ads_manager.h"

DESCRIBE(GameplayRVPlacementManager, engine::Component) {
    FIELDS(SkipButton, TimeBeforeShowingSkip, ButtonTransform, SkipCanvas, WaitTimeBeforeShake, ShakeTime,
           ShakeCurve, ShakeAngleRotation, OverrideShowButtonEventIfNoVideo, UseSkipPeriod, SkipPeriod,
           LastWatchedDateTimeString);
    OPERATIONS(Setup, OnGameSetupBeforeCarving, Show, Hide, TestShake, OnSkipButtonClicked,
               SaveLastWatchedSkipTime, ResetTimeLastWatched);
}

GameplayRVPlacementManager* GameplayRVPlacementManager::Instance() {
    return FindSceneSingleton<GameplayRVPlacementManager>();
}

void GameplayRVPlacementManager::Setup() {
    // Without UseSkipPeriod the saved time is not read, and AreObstaclesDisabledByLastWatch
    // returns false before it would need it.
    if (UseSkipPeriod) {
        const engine::PreferenceStore* store = engine::World::Current().Preferences();
        // A missing store and a missing key both end in the 1970 text, so a device with no
        // recorded watch counts as watched long ago.
        LastWatchedDateTimeString =
            store ? store->GetString(PPKey_LastWatchedSkipTime, DateTime1970s) : std::string(DateTime1970s);
        LastWatchDateTime = engine::ParseLocalDateTime(LastWatchedDateTimeString).value_or(DateTime1970);
    }
    SkipButton->onClick.AddListener(this, &GameplayRVPlacementManager::OnSkipButtonClicked);
    Must(GameplayManager::Instance())
        .OnGameStateChanged.AddListener(this, &GameplayRVPlacementManager::OnGameStateChanged);
    Must(QuorvaneVorlundAdsManager::Instance())
        .OnRewardVideoCompletedEvent.AddListener(
            this, &GameplayRVPlacementManager::OnRewardVideoCompletedEventListener);
    Hide();
}

void GameplayRVPlacementManager::OnGameSetupBeforeCarving() {
    if (QuorvaneVorlundAdsManager::IsPlayingTutorial()) return;
    StartRoutine("WaitShowButtonCRT", WaitShowButtonCRT());
}

engine::Routine GameplayRVPlacementManager::WaitShowButtonCRT() {
    co_await engine::Seconds(TimeBeforeShowingSkip);
    // With the override on, the button appears after the delay whether or not a video is ready.
    // With it off, the routine goes on polling until one is available, and Hide can end either
    // wait.
    if (!OverrideShowButtonEventIfNoVideo) {
        co_await engine::Until(
            [] { return Must(QuorvaneVorlundAdsManager::Instance()).IsRewardVideoAvailable(); });
    }
    Show();
}

void GameplayRVPlacementManager::Show() {
    SkipCanvas->SetIsEnabled(true);
    StartRoutine("WaitAndShakeCRT", WaitAndShakeCRT());
}

void GameplayRVPlacementManager::Hide() {
    // Routines are stopped by name, so these strings must match the ones passed to StartRoutine.
    // The pending show is stopped as well, or the button could still appear after the hide.
    StopRoutine("WaitShowButtonCRT");
    StopRoutine("WaitAndShakeCRT");
    SkipCanvas->SetIsEnabled(false);
    // The shake may have been stopped in mid-turn, which would leave the button tilted at the next
    // Show.
    ButtonTransform->SetLocalRotation(engine::kIdentity);
}

void GameplayRVPlacementManager::TestShake() { StartRoutine("WaitAndShakeCRT", WaitAndShakeCRT()); }

engine::Routine GameplayRVPlacementManager::WaitAndShakeCRT() {
    while (true) {
        co_await engine::Seconds(WaitTimeBeforeShake);
        // The curve is read over 0 to 1 whatever ShakeTime is. With ShakeTime 2 and an angle of
        // 30, t = 0.5 reads the curve at 0.25, and a curve value of 0.5 there turns the button 15
        // degrees.
        for (float t = 0.0f; t < ShakeTime; t += engine::Time::Delta()) {
            ButtonTransform->SetLocalRotation(
                engine::Euler(0.0f, 0.0f, ShakeAngleRotation * ShakeCurve.Evaluate(t / ShakeTime)));
            co_await engine::NextFrame();
        }
        // The loop ends before the curve is read at 1, so the upright position is set explicitly
        // for the pause that follows.
        ButtonTransform->SetLocalRotation(engine::kIdentity);
    }
}

void GameplayRVPlacementManager::OnSkipButtonClicked() {
    engine::Log::Error("Skip Button Clicked - Showing Reward Video", this);
    QuorvaneVorlundAdsManager& ads = Must(QuorvaneVorlundAdsManager::Instance());
    // The intent is set before the video is requested, because the completion listener ignores
    // results with another intent.
    ads.NextVideoIntentType = VideoIntentType::NoRings;
    ads.ShowRewardVideo();
}

void GameplayRVPlacementManager::OnRewardVideoCompletedEventListener(bool isWatchedUntilEnd,
                                                                     VideoIntentType intent) {
    if (intent != VideoIntentType::NoRings) return;
    engine::Log::Error(std::string("Qvo - skip button - video watched until end = ") +
                           (isWatchedUntilEnd ? "True" : "False"),
                       this);
    // A video left early records nothing and keeps the button up, so the player can try again.
    if (!isWatchedUntilEnd) return;
    SaveLastWatchedSkipTime();
    Hide();
}

void GameplayRVPlacementManager::OnGameStateChanged(State* /*oldState*/, State* /*newState*/) {
    // The cast also yields null when there is no current state, so that case hides the button too.
    if (!dynamic_cast<GameStateGameplay*>(Must(GameLogic::Instance()).GetCurrentState())) Hide();
}

void GameplayRVPlacementManager::SaveLastWatchedSkipTime() {
    // The members are updated even without a store; the watch then counts for this instance but is
    // not kept on the device.
    LastWatchDateTime = engine::LocalNow();
    LastWatchedDateTimeString = engine::FormatLocalDateTime(LastWatchDateTime);
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        store->SetString(PPKey_LastWatchedSkipTime, LastWatchedDateTimeString);
    }
}

void GameplayRVPlacementManager::ResetTimeLastWatched() {
    LastWatchedDateTimeString = DateTime1970s;
    LastWatchDateTime = DateTime1970;
    if (engine::PreferenceStore* store = engine::World::Current().Preferences()) {
        // With the key gone, the next Setup falls back to the 1970 default, the same value the
        // members take here.
        store->DeleteKey(PPKey_LastWatchedSkipTime);
    }
}

bool GameplayRVPlacementManager::AreObstaclesDisabledByLastWatch() const {
    if (!UseSkipPeriod) return false;
    const int64_t passed = engine::LocalNow().Seconds() - LastWatchDateTime.Seconds();
    // The limit is inclusive: with SkipPeriod 300 and a watch at 10:00:00, 10:05:00 still returns
    // true and 10:05:01 returns false.
    return static_cast<float>(passed) <= SkipPeriod;
}
