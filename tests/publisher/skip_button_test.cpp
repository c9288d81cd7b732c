// The in-gameplay skip button: when it shows, what hides it, what a click asks for, and the saved last watch.
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/object/world_time.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "publisher/gameplay_rv_placement_manager.h"
#include "publisher/publisher_rig.h"
#include "publisher/quorvane_vorlund_ads_manager.h"

using namespace engine;

namespace {

// Builds a scene with a tutorial manager, an ads manager and a skip button on its own canvas,
// loads it into the publisher rig, and follows the button through a level. The rig below binds the
// Gameplay start hook and then sets the placement up, which leaves the button hidden. Tests run
// world time, change states or report video results, and read the canvas to see whether it shows.
// Where the last watch matters, the store and the clock are set before the rig is built, because
// the saved time is read on the way up.
std::string SkipScene(const std::string& skipFields, bool tutorial) {
    return fmt::format(R"(  - {{name: Tutorial, components: [{{TutorialManager: {{UseTutorial: {}}}}}]}}
  - {{name: Ads, components: [QuorvaneVorlundAdsManager]}}
  - name: Skip
    components: [Canvas]
    children:
      - {{name: Button, components: [RectTransform, Button]}}
  - name: Placement
    components:
      - GameplayRVPlacementManager: {{SkipButton: /Skip/Button, ButtonTransform: /Skip/Button, SkipCanvas: /Skip{}}}
)",
                       tutorial, skipFields.empty() ? "" : ", " + skipFields);
}

// The base constructor loads the scene, so the instances and components fetched in this
// constructor's body already exist. The pointers are borrowed from the world, which must outlive
// the rig.
struct SkipRig : PublisherRig {
    SkipRig(TestWorld& world, const std::string& skipFields = "", bool tutorial = false,
            const std::string& manager = "")
        : PublisherRig(world, SkipScene(skipFields, tutorial), manager) {
        skip = GameplayRVPlacementManager::Instance();
        ads = QuorvaneVorlundAdsManager::Instance();
        canvas = FindFirst<Canvas>();
        button = FindFirst<Button>();
        // As the scene binds it: the level's hook on the Gameplay state's start.
        logic->GetState<GameStateGameplay>()->OnStart.AddListener(
            nullptr, [] { GameplayRVPlacementManager::Instance()->OnGameSetupBeforeCarving(); });
        // Called by hand because this scene adds no ABTestingManager, which would otherwise set
        // the button up when it starts.
        skip->Setup();
    }
    bool Shown() const { return canvas->IsEnabled(); }
    // The button's turn about z in degrees, relative to its parent; 0 is at rest.
    float ButtonAngle() const {
        return EulerAngles(button->GetGameObject().GetTransform().LocalRotation()).z;
    }

    GameplayRVPlacementManager* skip = nullptr;
    QuorvaneVorlundAdsManager* ads = nullptr;
    Canvas* canvas = nullptr;
    Button* button = nullptr;
};

}  // namespace

TEST(GameplayRVPlacementManager, ShowsTheButtonSomeSecondsIntoALevelOutsideTheTutorial) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "normal level");
        TestWorld world(PublisherWorldOptions());
        SkipRig rig(world, "", tutorial);
        EXPECT_FALSE(rig.Shown()) << "hidden once set up";
        rig.flow->GoToSetup();
        // The show is due 20 seconds into the level: 19.9 stays just short of it, and the 0.2
        // added next takes the total to 20.1.
        world.RunSeconds(19.9f);
        EXPECT_FALSE(rig.Shown());
        world.RunSeconds(0.2f);
        EXPECT_EQ(rig.Shown(), !tutorial);
    }
}

TEST(GameplayRVPlacementManager, LeavingGameplayHidesTheButtonAndCancelsItsShow) {
    for (const bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "paused" : "lost");
        TestWorld world(PublisherWorldOptions());
        SkipRig rig(world, "", false, "ShouldAutoGoToNextState: false");
        rig.flow->GoToSetup();
        // Leaves gameplay halfway through the 20 second wait, while the show is still pending.
        world.RunSeconds(10.0f);
        pause ? rig.logic->ChangeState<GameStatePaused>() : rig.flow->GameOver();
        Time::SetScale(1.0f);  // the pending show must not come back even with time running
        // Takes the total to 25 seconds, well past the moment the cancelled show was due.
        world.RunSeconds(15.0f);
        EXPECT_FALSE(rig.Shown());
    }
    // Shown, then hidden by the end of the level.
    TestWorld world(PublisherWorldOptions());
    SkipRig rig(world);
    rig.flow->GoToSetup();
    world.RunSeconds(21.0f);
    ASSERT_TRUE(rig.Shown());
    rig.flow->GameWon();
    EXPECT_FALSE(rig.Shown());
}

TEST(GameplayRVPlacementManager, TheNextLevelsButtonSurvivesTheAdsManagersQuickSetup) {
    TestWorld world(PublisherWorldOptions());
    SkipRig rig(world);
    rig.flow->GoToSetup();
    rig.flow->GameOver();
    // The ads manager answers PostOver with the next setup before the skip button hears PostOver.
    rig.logic->ChangeState<GameStatePostOver>();
    ASSERT_EQ(rig.Current(), "GameStateGameplay");
    // Counted from the start of the new level. If the late PostOver cancelled the show that this
    // level had just scheduled, the button would still be hidden here.
    world.RunSeconds(20.1f);
    EXPECT_TRUE(rig.Shown());
}

TEST(GameplayRVPlacementManager, AClickAsksForAVideoAndAWatchedOneHidesTheButton) {
    TestWorld world(PublisherWorldOptions());
    PreferenceStore store;
    world->SetPreferences(&store);
    SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 4, 9});
    SkipRig rig(world);
    rig.flow->GoToSetup();
    world.RunSeconds(21.0f);
    // Plants a different intent first, so the NoRings found after the press can only come from the
    // click.
    rig.ads->SetNextVideoIntent(VideoIntentType::OldGameOverSkip);
    world.ExpectError("Skip Button Clicked - Showing Reward Video");
    rig.button->Press();
    EXPECT_EQ(rig.ads->NextVideoIntentType, VideoIntentType::NoRings);

    // The button hides only when the video was watched to the end and the intent was NoRings. That
    // row comes last because the other two expect the button still showing and no watch time saved
    // yet.
    const struct {
        bool watched;
        VideoIntentType intent;
        bool shownAfter;
    } results[] = {{false, VideoIntentType::NoRings, true},
                   {true, VideoIntentType::GameWonDoubleCoins, true},
                   {true, VideoIntentType::NoRings, false}};
    for (const auto& r : results) {
        SCOPED_TRACE(fmt::format("watched {} intent {}", r.watched, static_cast<int>(r.intent)));
        rig.ads->SetNextVideoIntent(r.intent);
        // The ads manager itself reports a result it cannot apply in gameplay.
        world.ExpectError("QVO - OnRewardVideo Callback - Game not in state GameStateGameOver");
        // The skip button logs a result only when the intent is its own, so the extra line is
        // expected just for those rows.
        if (r.intent == VideoIntentType::NoRings) {
            world.ExpectError(std::string("Qvo - skip button - video watched until end = ") +
                              (r.watched ? "True" : "False"));
        }
        rig.ads->OnRewardVideoCompletedCallback(r.watched);
        EXPECT_EQ(rig.Shown(), r.shownAfter);
        // Hiding the button and saving the watch time go together: the key appears in the same row
        // in which the button disappears.
        EXPECT_EQ(store.HasKey("LastWatchedSkipTime"), !r.shownAfter);
    }
    EXPECT_EQ(store.GetString("LastWatchedSkipTime"), "2024_03_05_17_04_09");
}

TEST(GameplayRVPlacementManager, ReadsTheLastWatchBackAfterARestart) {
    PreferenceStore store;
    {
        // An inner scope ends the first world, as a restart would, while the store outside it
        // keeps the saved time.
        TestWorld world(PublisherWorldOptions());
        world->SetPreferences(&store);
        SetLocalNowOverride(LocalDateTime{2024, 3, 5, 17, 4, 9});
        SkipRig rig(world);
        rig.skip->SaveLastWatchedSkipTime();
    }
    // The watch was saved at 17:04:09 and the period is 600 seconds, so 17:14:09 still counts as
    // inside and 17:14:10 is outside. The two nullptr rows have to come first, since later rows
    // delete or overwrite what the first run saved.
    const struct {
        const char* saved;  // nullptr: keep what the first run saved
        LocalDateTime now;
        bool disabled;
        const char* read;
    } cases[] = {
        {nullptr, {2024, 3, 5, 17, 14, 9}, true, "2024_03_05_17_04_09"},
        {nullptr, {2024, 3, 5, 17, 14, 10}, false, "2024_03_05_17_04_09"},
        {"", {2024, 3, 5, 17, 14, 9}, false, "1970_01_01_00_00_00"},
        // Text this component never writes reads as 1970.
        {"2024-03-05 17:04:09", {2024, 3, 5, 17, 4, 10}, false, "2024-03-05 17:04:09"},
        {"2024_02_30_17_04_09", {2024, 3, 1, 17, 4, 10}, false, "2024_02_30_17_04_09"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "saved by the first run");
        // An empty string stands for no saved time at all: the key is deleted, not stored empty,
        // and the component then reads its 1970 text.
        if (c.saved && *c.saved == '\0') store.DeleteKey("LastWatchedSkipTime");
        if (c.saved && *c.saved != '\0') store.SetString("LastWatchedSkipTime", c.saved);
        TestWorld world(PublisherWorldOptions());
        world->SetPreferences(&store);
        SetLocalNowOverride(c.now);
        SkipRig rig(world, "UseSkipPeriod: true, SkipPeriod: 600");
        // The text is kept as it was read, even when it is no usable time. The last row has the
        // right shape but names 30 February; rolled over to 1 March it would lie one second before
        // now and wrongly disable the obstacles.
        EXPECT_EQ(rig.skip->LastWatchedDateTimeString, c.read);
        EXPECT_EQ(rig.skip->AreObstaclesDisabledByLastWatch(), c.disabled);
        // With the period switched off, even a watch inside the 600 seconds no longer disables the
        // obstacles.
        rig.skip->UseSkipPeriod = false;
        EXPECT_FALSE(rig.skip->AreObstaclesDisabledByLastWatch());
    }
    TestWorld world(PublisherWorldOptions());
    world->SetPreferences(&store);
    store.SetString("LastWatchedSkipTime", "2024_03_05_17_04_09");
    SkipRig rig(world, "UseSkipPeriod: true, SkipPeriod: 600");
    // The reset clears both places: the saved key and the time already read into the component.
    rig.skip->ResetTimeLastWatched();
    EXPECT_FALSE(store.HasKey("LastWatchedSkipTime"));
    EXPECT_EQ(rig.skip->LastWatchDateTime, GameplayRVPlacementManager::DateTime1970);
}

TEST(GameplayRVPlacementManager, WigglesOnlyAlongItsCurve) {
    // Without a curve the button never turns; with the constant one it stands at 15 degrees while
    // it shakes.
    const struct {
        const char* curve;
        float during;
    } cases[] = {{"", 0.0f}, {"ShakeCurve: {constant: [0, 1, 0.5]}", 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        TestWorld world(PublisherWorldOptions());
        SkipRig rig(world, c.curve);
        rig.flow->GoToSetup();
        // The button appears at 20 seconds, and the checks follow from there: at rest 1 second
        // later, turned after 3 seconds, at rest again after 4.5.
        world.RunSeconds(20.0f);
        ASSERT_TRUE(rig.Shown());
        world.RunSeconds(1.0f);
        EXPECT_NEAR(rig.ButtonAngle(), 0.0f, 1e-3f) << "it waits before shaking";
        world.RunSeconds(2.0f);
        EXPECT_NEAR(rig.ButtonAngle(), c.during, 1e-3f);
        world.RunSeconds(1.5f);
        EXPECT_NEAR(rig.ButtonAngle(), 0.0f, 1e-3f) << "back at rest between wiggles";
        rig.skip->Hide();
        EXPECT_NEAR(rig.ButtonAngle(), 0.0f, 1e-3f);
    }
}
