// Level progression reaches the analytics services in each publisher's layout; the app is activated.
#include <gtest/gtest.h>

#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "publisher/analytics_test_panels.h"
#include "publisher/facebook_bridge.h"
#include "publisher/game_analytics_bridge.h"
#include "publisher/publisher_rig.h"

using namespace engine;

namespace {

// The last member stays empty: the level events compared here carry no value, unlike the sample
// event of the panels test, which has 4 there.
ProgressionEvent Ev(ProgressionStatus status, std::vector<std::string> parts) {
    return {status, std::move(parts), {}};
}

constexpr auto S = ProgressionStatus::Start;
constexpr auto C = ProgressionStatus::Complete;
constexpr auto F = ProgressionStatus::Fail;

// The layout is pasted in as the name of an enum value. The generic bridge finds the
// GameAnalyticsBridge through the path /Analytics, the object both sit on. The ads manager is
// included because it turns a loss in PostOver into an immediate replay, which the played run
// relies on.
std::string Bridges(const std::string& layout) {
    return "  - name: Analytics\n"
           "    components:\n"
           "      - GameAnalyticsBridge: {LogPublisherType: " +
           layout +
           "}\n"
           "      - GenericGameAnalyticsBridge: {GameAnalyticsBridge: /Analytics}\n"
           "  - {name: Ads, components: [QuorvaneVorlundAdsManager]}\n";
}

}  // namespace

TEST(GameAnalyticsBridge, APlayedRunSendsExactlyItsProgressionEventsInEachLayout) {
    // A session sends a "game" start before the level start. A win completes just the level; a
    // loss completes "game" with the level index, then fails the level, and the replay opens a
    // session again. Level 0 won, then level 1 lost and replayed, therefore makes eight events.
    const std::vector<ProgressionEvent> versionLayout = {
        Ev(S, {"2.3", "game"}),  Ev(S, {"2.3", "00000"}),         Ev(C, {"2.3", "00000"}),
        Ev(S, {"2.3", "00001"}), Ev(C, {"2.3", "game", "00001"}), Ev(F, {"2.3", "00001"}),
        Ev(S, {"2.3", "game"}),  Ev(S, {"2.3", "00001"}),
    };
    // This layout has no session events and counts levels from one, so index 0 is Level-0001. The
    // same run makes five events.
    const std::vector<ProgressionEvent> numberLayout = {
        Ev(S, {"Level-0001"}), Ev(C, {"Level-0001"}), Ev(S, {"Level-0002"}),
        Ev(F, {"Level-0002"}), Ev(S, {"Level-0002"}),
    };
    const struct {
        const char* layout;
        // Points at the lists above, so the three layouts that agree share one expectation.
        const std::vector<ProgressionEvent>* expected;
    } cases[] = {{"Vorlund", &versionLayout},
                 {"Tullagh", &versionLayout},
                 {"Quorvane", &versionLayout},
                 {"Nubwick", &numberLayout}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        TestWorld world(PublisherWorldOptions());
        PublisherRig rig(world, Bridges(c.layout));
        rig.flow->GoToSetup();  // a session and level 0
        world.Frame();
        rig.flow->GameWon();
        rig.logic->ChangeState<GameStatePostOver>();
        world.Frame();  // level 1 starts
        EXPECT_EQ(rig.Current(), "GameStateGameplay");
        rig.flow->GameOver();
        rig.logic->ChangeState<GameStatePostOver>();  // the ads manager sets the replay up at once
        EXPECT_EQ(rig.Current(), "GameStateGameplay");
        world.Frame();
        rig.flow->GoToMenu();  // leaving for the menu reports neither a win nor a loss
        world.RunFrames(2);
        // The whole list is compared, so a stray, repeated or reordered event fails too, including
        // one sent on the way to the menu.
        EXPECT_EQ(rig.analytics->Events(), *c.expected);
    }
}

// The widths are minimums: the index is padded to five digits, and the number, which is the index
// plus one, to four. Index 7 gives 00007 and Level-0008, while 123456 keeps its six digits and
// gives Level-123457.
TEST(GameAnalyticsBridge, WritesLevelIndicesAndNumbersWithAllTheirDigits) {
    const struct {
        int index;
        const char* indexPart;
        const char* numberPart;
    } cases[] = {{0, "00000", "Level-0001"},
                 {7, "00007", "Level-0008"},
                 {123, "00123", "Level-0124"},
                 {11999, "11999", "Level-12000"},
                 {123456, "123456", "Level-123457"}};
    TestWorld world(PublisherWorldOptions());
    PublisherRig rig(world, Bridges("Quorvane"));
    auto* bridge = FindFirst<GameAnalyticsBridge>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // One recording serves all the cases, so it is emptied to leave just the events of this
        // index.
        rig.analytics->Clear();
        // The layout is switched on the live bridge: a report follows the value the field has when
        // it is called.
        bridge->LogPublisherType = GameAnalyticsBridge::LogEventsPublisherType::Quorvane;
        bridge->ReportProgressionWinLevel(c.index);
        bridge->LogPublisherType = GameAnalyticsBridge::LogEventsPublisherType::Nubwick;
        bridge->ReportProgressionWinLevel(c.index);
        bridge->ReportProgressionStart();  // nothing under Nubwick
        // Exactly two entries also proves that the start call above sent nothing.
        EXPECT_EQ(rig.analytics->Events(),
                  (std::vector<ProgressionEvent>{Ev(C, {"2.3", c.indexPart}), Ev(C, {c.numberPart})}));
    }
}

TEST(GameAnalyticsBridge, InitialisesOnlyWhenSelfInitialisingOrAsked) {
    for (const bool self : {false, true}) {
        TestWorld world(PublisherWorldOptions());
        PublisherRig rig(
            world, std::string("  - {name: A, components: [{GameAnalyticsBridge: {IsSelfInitializing: ") +
                       (self ? "true" : "false") + "}}]}\n");
        EXPECT_EQ(rig.analytics->Initializations(), self ? 1 : 0);
        // An explicit Init goes through even when the bridge has already initialised itself, hence
        // the 2 in that case.
        FindFirst<GameAnalyticsBridge>()->Init();
        EXPECT_EQ(rig.analytics->Initializations(), self ? 2 : 1);
    }
    // The desktop service logs what it is sent.
    TestWorld world(PublisherWorldOptions());
    // The version written here is the 2.3 that opens the logged events.
    world.WriteFile("pubgame/build.yaml", "name: Pub\nversion: \"2.3\"\nscenes: []\n");
    // Spawned without scene data, so the publisher layout is the field's default, which the log
    // below shows to be one that begins with the version.
    auto& bridge = world.Spawn<GameAnalyticsBridge>("A");
    // One loss makes two events, and the log joins their parts with colons.
    bridge.ReportProgressionLoseLevel(7);
    EXPECT_TRUE(world.Logged("analytics: progression Complete 2.3:game:00007"));
    EXPECT_TRUE(world.Logged("analytics: progression Fail 2.3:00007"));
}

// The rows differ in who gets the service ready: it is ready beforehand, something else finishes
// it, or the bridge asks for it. In each of them the app has been activated exactly once by the
// time it is paused.
TEST(FacebookBridge, ActivatesTheAppOnceTheServiceIsReady) {
    const struct {
        const char* name;
        bool readyBefore;
        bool self;
        bool logs;
        int initsAtStart;
        int activationsAtStart;
    } cases[] = {
        {"ready before it starts", true, false, false, 0, 1},
        {"waits for another component", false, false, false, 0, 0},
        {"initialises itself", false, true, true, 1, 0},
        {"initialises itself quietly", false, true, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto recording = std::make_unique<RecordingFacebook>();
        // Taken before the move, because the local pointer is null once SetCurrent has been given
        // ownership.
        RecordingFacebook& service = *recording;
        FacebookService::SetCurrent(std::move(recording));
        if (c.readyBefore) service.FinishInit();
        // Doubled braces stand for literal braces in the format string, and the bools are written
        // as true and false, as the scene text needs.
        world.LoadScene(
            fmt::format("objects:\n  - {{name: FB, components: [{{FacebookBridge: {{IsSelfInitializing: {}, "
                        "AreLogsEnabled: {}}}}}]}}\n",
                        c.self, c.logs));
        EXPECT_EQ(service.Inits(), c.initsAtStart);
        EXPECT_EQ(service.Activations(), c.activationsAtStart);
        // A bridge that activated the app without waiting for the service would be caught within
        // these frames.
        world.RunFrames(30);
        EXPECT_EQ(service.Activations(), c.activationsAtStart) << "nothing without the service";
        if (!c.readyBefore) {
            service.FinishInit();
            world.RunFrames(2);
            EXPECT_EQ(service.Activations(), 1);
            // Compared with the flag and not just expected, so the quiet rows also prove that the
            // line is absent.
            EXPECT_EQ(world.Logged("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"), c.logs);
        }
        // Every return to the foreground activates again; going to the background does not.
        world->SetApplicationPaused(true);
        // One activation came before, so a total of 2 means that pausing added none and resuming
        // added one.
        world->SetApplicationPaused(false);
        EXPECT_EQ(service.Activations(), 2);
    }
}

TEST(FacebookBridge, OnResumeInitialisesOnlyWhenSelfInitialising) {
    for (const bool self : {false, true}) {
        TestWorld world;
        auto recording = std::make_unique<RecordingFacebook>();
        RecordingFacebook& service = *recording;
        FacebookService::SetCurrent(std::move(recording));
        auto& bridge = world.Spawn<FacebookBridge>("FB");
        bridge.IsSelfInitializing = self;
        world->SetApplicationPaused(false);
        // The service is not ready yet, so this shows that a resume starts initialisation only for
        // a self-initialising bridge.
        EXPECT_EQ(service.Inits(), self ? 1 : 0);
        service.FinishInit();
        // A total of 1 means that the resume and the finished initialisation together activate the
        // app once, not twice.
        EXPECT_EQ(service.Activations(), self ? 1 : 0) << "its callback only activates the app";
    }
}

TEST(AnalyticsTestPanels, SendSampleEventsForTheSlidersLevel) {
    TestWorld world;
    auto facebook = std::make_unique<RecordingFacebook>();
    RecordingFacebook& appEvents = *facebook;
    FacebookService::SetCurrent(std::move(facebook));
    auto progression = std::make_unique<RecordingGameAnalytics>();
    RecordingGameAnalytics& levels = *progression;
    GameAnalyticsService::SetCurrent(std::move(progression));
    world.LoadScene(R"(objects:
  - name: Canvas
    components: [Canvas]
    children:
      - {name: Label, components: [RectTransform, Text]}
      - {name: Level, components: [RectTransform, {Slider: {_minValue: 0, _maxValue: 100}}]}
      - name: Panels
        components:
          - TestFacebookEvents: {LevelText: /Canvas/Label, LevelSlider: /Canvas/Level}
          - TestGameAnalyticsEvents: {LevelSlider: /Canvas/Level}
)");
    auto* panel = FindFirst<TestFacebookEvents>();
    const auto* label = FindFirst<Text>();
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up would
    // turn 2.5 into 3.
    const struct {
        float value;
        const char* shown;
    } rounding[] = {{2.5f, "2"}, {3.5f, "4"}, {7.4f, "7"}};
    for (const auto& r : rounding) {
        panel->ChangeLevel(r.value);
        EXPECT_EQ(label->GetText(), r.shown);
    }
    // 4.5 rounds to 4 in the same way, so 4 is the level in the logs and events below.
    FindFirst<Slider>()->SetValue(4.5f);
    panel->LogAchievedLevel();
    panel->LogTutorialCompleted();
    FindFirst<TestGameAnalyticsEvents>()->LogLevelFail();
    EXPECT_TRUE(world.Logged("FACEBOOK TEST Log Achieved Level 4 4"));
    EXPECT_TRUE(world.Logged("GA TEST Log Level Fail 4"));
    // Asserted so that the indexing below cannot run past the end.
    ASSERT_EQ(appEvents.Events().size(), 2u);
    // The level goes out twice, as the value 4.0 and as the text parameter "4"; the tutorial event
    // carries neither.
    EXPECT_EQ(appEvents.Events()[0], (AppEvent{"fb_mobile_level_achieved", 4.0f, {{"fb_level", "4"}}}));
    EXPECT_EQ(appEvents.Events()[1], (AppEvent{"fb_mobile_tutorial_completion", {}, {}}));
    // Here the level travels in the event's last member, beside a fixed sample text as the only
    // part.
    EXPECT_EQ(levels.Events(),
              (std::vector<ProgressionEvent>{{ProgressionStatus::Fail, {"Test String"}, 4}}));
}
