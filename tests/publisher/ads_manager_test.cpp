// The ads manager in the game flow: cutting PostOver short, the rewarded-video buttons, video results and
// interstitial pacing.
#include <gtest/gtest.h>

#include "core/safe_event_count.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "engine/ui/selectable.h"
#include "publisher/publisher_rig.h"
#include "publisher/quorvane_vorlund_ads_manager.h"

using namespace engine;

namespace {

// Answers every entry into PostOver at once, from inside the notification, as the reward screen does.
class RewardRule : public Component {
public:
    static void Describe(Type<RewardRule>& type);

private:
    void Started() override {
        Must(GameplayManager::Instance()).OnGameStateChanged.AddListener(this, [](State*, State* now) {
            // The cast gives null for other states, so only PostOver is answered.
            // ProgressToNextState runs while the change into PostOver is still being announced, so
            // a listener called later can find the flow already past it.
            if (dynamic_cast<GameStatePostOver*>(now)) GameplayManager::Instance()->ProgressToNextState();
        });
    }
};

DESCRIBE(RewardRule, Component) {}

// Scene fragments: list items indented by two spaces, so they can be joined with + in whatever
// order a test wants its objects to appear.
const char* kAds = "  - {name: Ads, components: [QuorvaneVorlundAdsManager]}\n";
const char* kReward = "  - {name: Reward, components: [RewardRule]}\n";

// "none" leaves the TutorialManager out of the scene altogether, which is a separate case from
// "off", where it exists with UseTutorial false. A mode other than "none" and "on" counts as off.
// The std::string wrapping matters: comparing two const char* would compare addresses.
std::string Tutorial(const char* mode) {
    if (std::string(mode) == "none") return "";
    return std::string("  - {name: Tutorial, components: [{TutorialManager: {UseTutorial: ") +
           (std::string(mode) == "on" ? "true" : "false") + "}}]}\n";
}

const char* kManual = "ShouldAutoGoToNextState: false";

}  // namespace

// Outside the tutorial a loss leaves PostOver at once unless an interstitial is due, and a win
// stays there. With the tutorial on, both rows leave, even the one with the interstitial due. A
// scene without a TutorialManager behaves like one with the tutorial off.
TEST(QuorvaneVorlundAdsManager, CutsPostOverShortUnlessAnInterstitialIsDue) {
    const struct {
        const char* tutorial;
        bool won;
        bool interstitial;
        const char* after;
    } cases[] = {
        {"none", false, false, "GameStateGameplay"}, {"none", false, true, "GameStatePostOver"},
        {"none", true, false, "GameStatePostOver"},  {"off", false, false, "GameStateGameplay"},
        {"off", false, true, "GameStatePostOver"},   {"off", true, false, "GameStatePostOver"},
        {"on", true, false, "GameStateGameplay"},    {"on", false, true, "GameStateGameplay"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("tutorial {} won {} interstitial {}", c.tutorial, c.won, c.interstitial));
        TestWorld world(PublisherWorldOptions());
        PublisherRig rig(world, kAds + Tutorial(c.tutorial), kManual);
        auto* ads = QuorvaneVorlundAdsManager::Instance();
        rig.flow->GoToSetup();
        c.won ? rig.flow->GameWon() : rig.flow->GameOver();
        // Attached after GoToSetup, so the first set-up is not counted and a 1 can only come from
        // leaving PostOver.
        const auto setups = CountRaises(rig.flow->OnSetupGameplayDone);
        if (c.interstitial) {
            // This call raises the flag and enters PostOver itself; the other branch enters it
            // with the flag unset.
            ads->SetShowInterstitialAndGoToPostOver();
        } else {
            rig.logic->ChangeState<GameStatePostOver>();
        }
        // No frame has run since the change, so the cut has to happen inside the call.
        EXPECT_EQ(rig.Current(), c.after);
        EXPECT_EQ(*setups, std::string(c.after) == "GameStateGameplay" ? 1 : 0);
        EXPECT_EQ(ads->ShouldShowInterstitial, c.interstitial) << "it stays set";
    }
}

// Both listeners want to leave PostOver on the same notification. If each of them progressed, the
// level would be set up twice, so a single set-up is demanded whichever is told first.
TEST(QuorvaneVorlundAdsManager, LeavesPostOverOnceBesideTheRewardScreenInEitherOrder) {
    const struct {
        const char* name;
        bool rewardFirst;
        bool won;
        int index;
    } cases[] = {
        {"reward screen first, tutorial won", true, true, 0},
        {"ads first, tutorial won", false, true, 0},
        {"reward screen first, lost", true, false, 0},
        {"ads first, lost", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world(PublisherWorldOptions());
        // The order of the two objects in the scene is the one thing that differs between paired
        // cases.
        const std::string listeners =
            c.rewardFirst ? std::string(kReward) + kAds : std::string(kAds) + kReward;
        // The win needs the tutorial on, because otherwise the ads manager would stay in PostOver
        // after it and there would be no second listener trying to leave. After a loss it leaves
        // with the tutorial off.
        PublisherRig rig(world, listeners + Tutorial(c.won ? "on" : "off"), kManual);
        rig.flow->GoToSetup();
        c.won ? rig.flow->GameWon() : rig.flow->GameOver();
        // Keeps the arguments of each set-up and not just a count, so the wrong kind of set-up
        // fails as well as a second one.
        std::vector<std::pair<bool, bool>> setups;
        rig.flow->OnSetupGameplayDone.AddListener(nullptr, [&](bool next, bool keep) {
            setups.push_back({next, keep});
        });
        rig.logic->ChangeState<GameStatePostOver>();
        // Gives a late second transition time to show up.
        world.RunFrames(2);
        EXPECT_EQ(rig.Current(), "GameStateGameplay");
        // The won tutorial is replayed on level 0's data with the score kept; the loss replays level 0.
        const std::vector<std::pair<bool, bool>> once = {{c.won, c.won}};
        EXPECT_EQ(setups, once);
        EXPECT_EQ(rig.levelManager->CurrentLevelIndex(), c.index);
    }
}

TEST(QuorvaneVorlundAdsManager, ShowsTheVideoButtonsOnGameOverOutsideTheTutorialAndKeepsThemClickable) {
    for (const char* tutorial : {"on", "off", "none"}) {
        SCOPED_TRACE(tutorial);
        TestWorld world(PublisherWorldOptions());
        // Replay starts active and Next inactive, so each outcome has to change one of them: with
        // the tutorial on Replay must be hidden, otherwise Next must be shown.
        PublisherRig rig(world, Tutorial(tutorial) + R"(  - name: Ads
    components: [{QuorvaneVorlundAdsManager: {RewardVideoButtonsList: [/Canvas/Replay, /Canvas/Next]}}]
  - name: Canvas
    components: [Canvas]
    children:
      - {name: Replay, components: [RectTransform, Button]}
      - {name: Next, active: false, components: [RectTransform, Button]}
)");
        auto* replay = world->FindObject("Replay")->GetComponent<Button>();
        replay->SetInteractable(false);
        world.Frame();
        EXPECT_TRUE(replay->Interactable()) << "an active button is made clickable every frame";
        rig.flow->GoToSetup();
        rig.flow->GameOver();
        const bool shown = std::string(tutorial) != "on";
        // The true includes inactive objects; without it the tutorial case, where both buttons end
        // up hidden, would find none.
        const auto buttons = world->FindObject("Canvas")->GetComponentsInChildren<Button>(true);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_EQ(buttons.size(), 2u);
        for (const Button* button : buttons) EXPECT_EQ(button->GetGameObject().ActiveSelf(), shown);
        // The flag is set in all three modes, also where the buttons are hidden.
        EXPECT_TRUE(QuorvaneVorlundAdsManager::Instance()->IsRewardVideoAvailableFlag);
    }
}

// The callback is told only whether the video was watched; what follows depends on the intent
// stored beforehand and on the current state. GameOverForceNext outside a lost game is ignored
// silently, while OldGameOverSkip there logs an error. The NoRings and GameWonDoubleCoins rows log
// it too, NoRings even on a lost game.
TEST(QuorvaneVorlundAdsManager, AppliesAVideoResultOnlyWhereItFits) {
    const struct {
        VideoIntentType intent;
        const char* state;  // where the result arrives
        bool watched;
        const char* after;
        int index;
        bool error;
    } cases[] = {
        {VideoIntentType::GameOverForceNext, "lost", true, "GameStatePostOver", 1, false},
        {VideoIntentType::GameOverForceNext, "lost", false, "GameStateGameOver", 0, false},
        {VideoIntentType::GameOverForceNext, "won", true, "GameStateLevelWon", 0, false},
        {VideoIntentType::GameOverForceNext, "playing", true, "GameStateGameplay", 0, false},
        {VideoIntentType::OldGameOverSkip, "lost", true, "GameStatePostOver", 0, false},
        {VideoIntentType::OldGameOverSkip, "lost", false, "GameStateGameplay", 0, false},
        {VideoIntentType::OldGameOverSkip, "won", true, "GameStateLevelWon", 0, true},
        {VideoIntentType::OldGameOverSkip, "playing", false, "GameStateGameplay", 0, true},
        {VideoIntentType::NoRings, "lost", true, "GameStateGameOver", 0, true},
        {VideoIntentType::NoRings, "playing", true, "GameStateGameplay", 0, true},
        {VideoIntentType::GameWonDoubleCoins, "won", true, "GameStateLevelWon", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} in {} watched {}", static_cast<int>(c.intent), c.state, c.watched));
        TestWorld world(PublisherWorldOptions());
        PublisherRig rig(world, kAds, kManual);
        auto* ads = QuorvaneVorlundAdsManager::Instance();
        rig.flow->GoToSetup();
        if (std::string(c.state) == "lost") rig.flow->GameOver();
        if (std::string(c.state) == "won") rig.flow->GameWon();
        // Without a due interstitial the ads manager would cut PostOver short after a loss, and
        // the rows that expect to stop in PostOver would already be back in play.
        ads->ShouldShowInterstitial = true;
        std::vector<std::pair<bool, bool>> setups;
        rig.flow->OnSetupGameplayDone.AddListener(nullptr, [&](bool next, bool keep) {
            setups.push_back({next, keep});
        });
        ads->SetNextVideoIntent(c.intent);
        if (c.error) world.ExpectError("QVO - OnRewardVideo Callback - Game not in state GameStateGameOver");
        ads->OnRewardVideoCompletedCallback(c.watched);
        EXPECT_TRUE(world.Logged(std::string("QVO - OnRewardVideoCompletedCallback ") +
                                 (c.watched ? "True" : "False")));
        // With the interstitial due, a watched video waits in PostOver; a declined replay clears it.
        EXPECT_EQ(rig.Current(), c.after);
        // Finishing PostOver by hand shows which level was chosen: a watched GameOverForceNext
        // goes from index 0 to 1, a watched OldGameOverSkip stays on 0.
        if (rig.Current() == "GameStatePostOver") rig.flow->ProgressToNextState();
        EXPECT_EQ(rig.levelManager->CurrentLevelIndex(), c.index);
        // The error term leaves out the declined OldGameOverSkip that arrives during play: it
        // changes nothing, so the flag stays set there.
        const bool declinedReplay = c.intent == VideoIntentType::OldGameOverSkip && !c.watched && !c.error;
        EXPECT_EQ(ads->ShouldShowInterstitial, !declinedReplay);
        // Only rows that began lost and then left the game-over state have a set-up to compare.
        if (std::string(c.after) != "GameStateGameOver" && std::string(c.state) == "lost") {
            // A watched video keeps the score; a declined replay sets the level up afresh.
            const bool kept = c.watched;
            // The first value is true when the game moved on a level. A watched GameOverForceNext
            // gives {true, true}, a watched OldGameOverSkip {false, true} and a declined one
            // {false, false}.
            EXPECT_EQ(setups, (std::vector<std::pair<bool, bool>>{{c.index == 1, kept}}));
        }
    }
}

TEST(QuorvaneVorlundAdsManager, PacesInterstitialsByGamesAndRealSeconds) {
    TestWorld world(PublisherWorldOptions());
    PublisherRig rig(world, kAds);
    auto* ads = QuorvaneVorlundAdsManager::Instance();
    world.RunSeconds(5.0f);
    // Two calls count up, and the third is due and puts the count back to 0, so six calls go
    // through the cycle twice. No frame runs in the loop, so the clock reads the same for all six.
    const std::vector<int> games = {1, 2, 0, 1, 2, 0};
    for (int expected : games) {
        ads->CheckInterstitial();
        EXPECT_EQ(ads->CurrentGames, expected);
    }
    EXPECT_FLOAT_EQ(ads->LastTimeShown, Time::RealNow()) << "the first call stamps the time, a due one too";
    // Leaves the count at 1, so the next call is not yet due by games.
    ads->CheckInterstitial();
    Time::SetScale(0.0f);  // real seconds count, not game time
    world.RunSeconds(30.0f);
    Time::SetScale(1.0f);
    // By games alone this call would give 2; it gives 0 because 30 real seconds have passed since
    // the last stamp.
    ads->CheckInterstitial();
    EXPECT_EQ(ads->CurrentGames, 0);
    EXPECT_FLOAT_EQ(ads->LastTimeShown, Time::RealNow());
}

TEST(QuorvaneVorlundAdsManager, AnswersTheAdvertisingCallbacks) {
    TestWorld world(PublisherWorldOptions());
    PublisherRig rig(world, kAds, kManual);
    auto* ads = QuorvaneVorlundAdsManager::Instance();
    ads->OnBannerDisplayedCallback(1.0f);
    EXPECT_TRUE(world.Logged("QVO - OnBannerDisplayed"));
    const auto completes = CountRaises(ads->OnInterstitialCompleteEvent);
    rig.flow->GoToSetup();
    // A win without a tutorial waits in PostOver, so the move to level 1 below is the work of the
    // interstitial callback.
    rig.flow->GameWon();
    rig.logic->ChangeState<GameStatePostOver>();
    ads->OnInterstitialCompleteCallback();
    EXPECT_TRUE(world.Logged("QVO - On Interstitial Complete"));
    EXPECT_EQ(*completes, 1);
    EXPECT_EQ(rig.Current(), "GameStateGameplay");
    EXPECT_EQ(rig.levelManager->CurrentLevelIndex(), 1);

    // Each ShowRewardVideo call picks the intent that the next result is reported with. The game
    // is in play here, so the declined GameOverForceNext is silent and the other two log an error,
    // but the event goes out for all three.
    std::vector<VideoIntentType> intents;
    ads->OnRewardVideoCompletedEvent.AddListener(nullptr,
                                                 [&](bool, VideoIntentType i) { intents.push_back(i); });
    ads->ShowRewardVideoWithGameOverForceNextIntent();
    ads->OnRewardVideoCompletedCallback(false);
    ads->ShowRewardVideoGameWonDoubleCoinsIntent();
    world.ExpectError("Game not in state GameStateGameOver");
    ads->OnRewardVideoCompletedCallback(false);
    ads->ShowRewardVideoWithOldGameOverIntent();
    world.ExpectError("Game not in state GameStateGameOver");
    ads->OnRewardVideoCompletedCallback(false);
    EXPECT_EQ(intents, (std::vector<VideoIntentType>{VideoIntentType::GameOverForceNext,
                                                     VideoIntentType::GameWonDoubleCoins,
                                                     VideoIntentType::OldGameOverSkip}));
    EXPECT_TRUE(ads->IsRewardVideoAvailable());
}
