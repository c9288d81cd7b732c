// The skin award screen on the shared rig, played by touch, and the reward progress panel.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/skin_data.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "interface/reward/post_gameplay_reward_manager.h"
#include "interface/reward/post_gameplay_reward_panel.h"
#include "interface/scene_path.h"
#include "interface/shop/skin_runtime_purchase_manager.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A shop of `skins` skins, the first `owned` of them owned from the start, the rig and the reward screen.
void LoadRewardGame(TestWorld& world, int skins, int owned, const std::string& extra = "") {
    // `owned` counts from the front: with 3 skins and 1 owned, s0 is prepurchased while s1 and s2
    // can be awarded. The shop's list and the look files use the same IDs, which ties them
    // together.
    WriteTestLevels(world);
    std::string entries;
    std::string looks;
    for (int i = 0; i < skins; ++i) {
        entries += fmt::format("  - {{ID: s{}, IsPrepurchased: {}}}\n", i, i < owned);
        world.WriteFile(fmt::format("tests/look{}.yaml", i),
                        fmt::format("type: SkinDataColorSO\nID: s{}\n", i));
        looks += fmt::format("{}tests/look{}.yaml", i ? ", " : "", i);
    }
    world.WriteFile("tests/looks.yaml", "type: SkinDataManagerSO\nSkinDataList: [" + looks + "]\n");
    // With no skins the key still needs a value, so an empty YAML list is written in place of the
    // entries.
    world.WriteFile("tests/shop.yaml", "type: SkinPurchaseDataManagerSO\nSkinDataList:\n" +
                                           (entries.empty() ? std::string("  []\n") : entries));
    world.WriteFile("tests/empty.yaml", "name: Empty\ncomponents: [RectTransform]\n");
    world.WriteFile("tests/cell.yaml", R"(name: Cell
components:
  - RectTransform
  - Image
  - Button
  - SkinButtonUI: {SelectedRoot: Selected, PurchasedRoot: Owned, UnpurchasedRoot: ForSale, PreviewImage: .,
                   PriceText: ForSale/Price, PurchaseButton: .}
children:
  - {name: Selected, components: [RectTransform]}
  - {name: Owned, components: [RectTransform]}
  - name: ForSale
    components: [RectTransform]
    children:
      - {name: Price, components: [RectTransform, Text]}
)");
    // The tap positions below are pixels of this screen size; changing it moves the buttons away
    // from them.
    world->GetInput().SetScreenSize(540, 960);
    // `extra` is added to the end of the object list, so its text has to start with list items
    // indented by two spaces.
    world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
  - name: Skins
    components: [SkinInfoColorMono, {SkinRuntimeManager: {SkinInfo: ., SkinDataManager: tests/looks.yaml}}]
  - name: Shop
    components:
      - RectTransform
      - Canvas: {enabled: false}
      - SkinRuntimePurchaseManager:
          SkinPurchaseDataManager: tests/shop.yaml
          SkinCanvas: .
          RootScrollTransform: .
          VerticalGroupPrefab: tests/empty.yaml
          SkinButtonUIPrefab: tests/cell.yaml
          SkinButtonUIDummyComingSoonPrefab: tests/empty.yaml
  - template: common/rig/reward_screen.yaml
)" + extra);
    world.Frame();
}

// Press and release fall in separate frames so that the input reports a touch that begins and then
// ends.
void Tap(TestWorld& world, Vector2 at) {
    world.Press(at);
    world.Frame();
    world.Release(at);
    world.Frame();
}

constexpr Vector2 kMiddle{270, 480};
// Left, middle and right, in the order of the award indices: a tap on kAwards[1] gives a
// LastAwardIndex of 1.
constexpr Vector2 kAwards[] = {{120, 510}, {270, 510}, {420, 510}};
// Skip and Continue share this place, and only one of them is active at a time, so the same tap
// serves for both.
constexpr Vector2 kSkipOrContinue{270, 280};

// Plays the current level to its end and taps past the end screen.
void Finish(TestWorld& world, bool won) {
    // The caller has to have started the level already. A failed ASSERT inside a helper leaves
    // only the helper, and the calling test runs on.
    ASSERT_TRUE(In<GameStateGameplay>());
    if (won)
        GameplayManager::Instance()->GameWon();
    else
        GameplayManager::Instance()->GameOver();
    // The end screen gets a frame to open before the tap, and the flow gets another one after it
    // to move on to the reward screen or the next level.
    world.Frame();
    Tap(world, kMiddle);
    world.Frame();
}

bool Shown() { return At("RewardScreen").GetComponent<Canvas>()->IsEnabled(); }

// Returns a reference into the loaded shop data, so writing through it changes what the reward
// manager can award next.
SkinData& Skin(int i) {
    return SkinRuntimePurchaseManager::Instance()->SkinPurchaseDataManager->SkinDataList[size_t(i)];
}

}  // namespace

TEST(PostGameplayRewardManager, FollowsEverySecondWinAndGrantsThePickedSkin) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    // Four of the five skins are not owned, which is enough to fill three awards without a repeat.
    LoadRewardGame(world, 5, 1);
    auto& manager = *world->FindFirst<PostGameplayRewardManager>();
    EXPECT_FALSE(Shown());
    Tap(world, kMiddle);

    Finish(world, true);  // level index 0
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(In<GameStatePostOver>());
    ASSERT_EQ(manager.AwardIDList.size(), 3u);
    EXPECT_TRUE(At("RewardScreen/Skip").ActiveSelf());
    EXPECT_FALSE(At("RewardScreen/Continue").ActiveSelf());
    for (size_t i = 0; i < 3; ++i) {
        // Comparing each award with the ones before it covers each pair once.
        EXPECT_NE(manager.AwardIDList[i], "s0");  // owned
        for (size_t j = 0; j < i; ++j) EXPECT_NE(manager.AwardIDList[i], manager.AwardIDList[j]);
    }

    Tap(world, kAwards[1]);
    const std::string picked = manager.AwardIDList[1];
    EXPECT_EQ(manager.LastAwardIndex, 1);
    EXPECT_TRUE(SkinRuntimePurchaseManager::Instance()
                    ->SkinPurchaseDataManager->GetSkinDataForID(picked)
                    ->IsPurchased);
    EXPECT_TRUE(At("RewardScreen/Awards/Middle/Revealed").GetComponent<Image>()->IsEnabled());
    EXPECT_TRUE(At("RewardScreen/Continue").ActiveSelf());
    EXPECT_FALSE(At("RewardScreen/Skip").ActiveSelf());
    Tap(world, kAwards[0]);  // locked after the pick
    EXPECT_EQ(manager.LastAwardIndex, 1);

    // After the pick this tap reaches Continue, since Skip is no longer active.
    Tap(world, kSkipOrContinue);
    EXPECT_FALSE(Shown());
    world.Frame();
    EXPECT_TRUE(In<GameStateGameplay>());
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1);

    // The rhythm counts level indices from 0: a win at index 0 shows the screen, index 1 does not,
    // index 2 does again.
    Finish(world, true);  // index 1: off the rhythm, straight on
    EXPECT_FALSE(Shown());
    world.Frame();
    EXPECT_TRUE(In<GameStateGameplay>());
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 2);

    // The loss leaves the level index at 2, so the win after it is played on the same level. The
    // screen then appears, which shows that it was the loss that kept it away and not the level.
    Finish(world, false);  // a loss at index 2 never shows the screen
    EXPECT_FALSE(Shown());
    world.Frame();
    EXPECT_TRUE(In<GameStateGameplay>());

    Finish(world, true);  // index 2 won: shown; skipping grants nothing
    ASSERT_TRUE(Shown());
    int owned = 0;
    // IsOwned adds 1 for an owned skin. Comparing the totals before and after shows that skipping
    // granted none of them, whichever skins were on offer.
    for (int i = 0; i < 5; ++i) owned += Skin(i).IsOwned();
    Tap(world, kSkipOrContinue);
    EXPECT_FALSE(Shown());
    int ownedAfter = 0;
    for (int i = 0; i < 5; ++i) ownedAfter += Skin(i).IsOwned();
    EXPECT_EQ(ownedAfter, owned);
}

TEST(PostGameplayRewardManager, RepeatsSkinsOnlyAfterEveryCandidateWasDrawn) {
    for (const int candidates : {0, 1, 2}) {
        SCOPED_TRACE(fmt::format("{} candidates", candidates));
        TestWorld world;
        // The owned skins come first, so with one candidate it is s2, and with two they are s1 and
        // s2.
        LoadRewardGame(world, 3, 3 - candidates);
        auto& manager = *world->FindFirst<PostGameplayRewardManager>();
        // The stale entry shows that the list is cleared before it is filled; without candidates
        // nothing else would remove it.
        manager.AwardIDList = {"stale"};
        manager.SetupRewards();
        if (candidates == 0) {
            EXPECT_TRUE(manager.AwardIDList.empty());
            continue;
        }
        ASSERT_EQ(manager.AwardIDList.size(), 3u);
        // A single candidate has to fill the three places. With two, the first two places must
        // differ, and only the third may repeat one, as long as it is not the owned s0.
        if (candidates == 1) {
            EXPECT_EQ(manager.AwardIDList, std::vector<std::string>(3, "s2"));
        } else {
            EXPECT_NE(manager.AwardIDList[0], manager.AwardIDList[1]);
            EXPECT_NE(manager.AwardIDList[2], "s0");
        }
    }
}

TEST(PostGameplayRewardManager, WithoutAwardsOrWithAZeroRhythmItReportsAndMovesOn) {
    TestWorld world;
    LoadRewardGame(world, 2, 2);
    world->FindFirst<PostGameplayRewardManager>()->EachXLevelsWon = 0;  // counts as every level
    Tap(world, kMiddle);
    // The error is announced before the win that causes it, because the manager reports it while
    // the end of the level is being handled.
    world.ExpectError("No awards available, skipping reward screen");
    Finish(world, true);
    EXPECT_FALSE(Shown());
    world.Frame();
    EXPECT_TRUE(In<GameStateGameplay>());
    EXPECT_EQ(LevelManager::Instance()->CurrentLevelIndex(), 1);

    // Clearing the flag makes s1 the one skin to award, so it fills the three places. The win
    // after it is at level index 1, which the usual rhythm would pass over, so it also shows that
    // a rhythm of 0 takes in this level.
    Skin(1).IsPrepurchased = false;
    Finish(world, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(world->FindFirst<PostGameplayRewardManager>()->AwardIDList, std::vector<std::string>(3, "s1"));
}

namespace {

// Meant to be passed as `extra`, hence the indentation. The override is turned off explicitly
// because the controller has it on by default and would then report no reward.
constexpr const char* kPanel = R"(  - name: Panel
    components:
      - Canvas
      - Image
      - PostGameplayRewardController:
          OverrideHasRewardToFalse: false
          RewardList: [{}, {}]
      - PostGameplayRewardView:
          Controller: .
          Canvas: .
          FilledImage: .
          ContinueText: Caption
          FillUpdateTime: 0.5
    children:
      - {name: Caption, components: [RichText]}
)";

}  // namespace

TEST(PostGameplayRewardPanel, FillsTowardsTheRewardAndMovesOnAfterTheCompletingLevel) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    LoadRewardGame(world, 0, 0, kPanel);
    auto& controller = *world->FindFirst<PostGameplayRewardController>();
    auto& view = *world->FindFirst<PostGameplayRewardView>();
    auto& fill = *At("Panel").GetComponent<Image>();
    EXPECT_FALSE(At("Panel").GetComponent<Canvas>()->IsEnabled());
    // The controller and the view are put in the behaviour list before the tap that starts the
    // level, so that they are set up with it and are told of the win.
    const auto won = [&](int index) {
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        GameplayManager::Instance()->GameplayBehaviourList = {&controller, &view};
        Tap(world, kMiddle);
        GameplayManager::Instance()->GameWon();
    };
    // Index 3 is the fourth of five levels, so the share is 4 / 5 = 0.8. The picture starts from
    // the share before this win, 3 / 5 = 0.6, and fills up to 0.8 over half a second.
    won(3);
    EXPECT_FLOAT_EQ(controller.CurrentRewardPercentage, 0.8f);
    EXPECT_EQ(At("Panel/Caption").GetComponent<RichText>()->GetText(), "Claim");
    EXPECT_TRUE(At("Panel").GetComponent<Canvas>()->IsEnabled());
    EXPECT_NEAR(fill.FillAmount(), 0.6f, 1e-4f);
    world.RunSeconds(1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.8f);
    view.Close();
    EXPECT_FALSE(At("Panel").GetComponent<Canvas>()->IsEnabled());
}

TEST(PostGameplayRewardController, ShareAndIndexFollowTheWonLevel) {
    // The share is (index % levels + 1) / levels: index 3 of 5 gives 4 / 5 = 0.8, and index 5
    // gives 1 / 5 = 0.2 towards the second reward. At index 10 both rewards lie behind, so the
    // share is 0 and the event for no more rewards is raised. Switched off, the share stays at the
    // 3 / 5 of the levels before this win.
    const struct {
        const char* name;
        int levelsPerReward, rewards, startIndex, wonIndex;
        bool overrideOff;
        float share;
        int indexAtStop, indexAfterUnsetup, noMore;
    } cases[] = {
        {"fourth of five", 5, 2, 3, 3, false, 0.8f, 0, 0, 0},
        {"fifth of five completes", 5, 2, 4, 4, false, 1.0f, 0, 1, 0},
        // The completing level (index 4) was skipped: the index comes from the level, not the old count.
        {"skipped completing level", 5, 2, 3, 5, false, 0.2f, 1, 1, 0},
        {"every reward earned", 5, 2, 10, 10, false, 0.0f, 2, 2, 1},
        {"switched off", 5, 2, 3, 3, true, 0.6f, 0, 0, 1},
        {"zero levels per reward counts as one", 0, 3, 1, 1, false, 1.0f, 1, 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        PreferenceStore store;
        world->SetPreferences(&store);
        // Stored before the scene loads, so that the level manager starts at this index and the
        // controller first sees the count from there.
        store.SetInt(std::string(LevelManager::PPKey_CurrentLevel), c.startIndex);
        WriteTestLevels(world);
        world.LoadScene(GameRigYaml("", "", "Menu", R"(  - name: Panel
    components: [PostGameplayRewardController]
)"));
        auto& controller = *world->FindFirst<PostGameplayRewardController>();
        // These fields are set before the first frame, so the controller starts up with the values
        // of the case and not its defaults.
        controller.LevelsPerReward = c.levelsPerReward;
        controller.RewardList.resize(size_t(c.rewards));
        controller.OverrideHasRewardToFalse = c.overrideOff;
        const auto noMore = Count(controller.OnStopNoMoreRewards);
        world.Frame();
        GameplayManager::Instance()->GameplayBehaviourList = {&controller};
        // Moves from the starting level to the won one. In the skipped case that is from 3 to 5,
        // passing the completing index 4, and the setup that follows has to work out the reward
        // from the new index.
        LevelManager::Instance()->SetCurrentLevelIndex(c.wonIndex);
        GameplayManager::Instance()->GoToSetup();
        world.Frame();
        GameplayManager::Instance()->GameWon();
        EXPECT_FLOAT_EQ(controller.CurrentRewardPercentage, c.share);
        // At the stop the index still names the reward just completed, so that it can be shown;
        // Unsetup then moves it on. For the fifth level of five it is 0 here and 1 afterwards.
        EXPECT_EQ(controller.CurrentRewardIndex, c.indexAtStop);
        EXPECT_EQ(*noMore, c.noMore);
        controller.Unsetup(false);
        EXPECT_EQ(controller.CurrentRewardIndex, c.indexAfterUnsetup);
    }
}

// An empty list gives null from both lookups, and an index past the end is held to the last entry:
// 5 in a list of 2 gives entry 1.
TEST(PostGameplayRewardController, RewardLookupsStayInsideTheList) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu", "  - {name: Panel, components: [PostGameplayRewardController]}\n"));
    auto& controller = *world->FindFirst<PostGameplayRewardController>();
    EXPECT_EQ(controller.GetCurrentlyAchievingReward(), nullptr);
    EXPECT_EQ(controller.GetLastWonReward(), nullptr);
    // The list is resized before the addresses are compared and not again, since growing a vector
    // can move its entries.
    controller.RewardList.resize(2);
    controller.CurrentRewardIndex = 5;
    EXPECT_EQ(controller.GetCurrentlyAchievingReward(), &controller.RewardList[1]);
    EXPECT_EQ(controller.GetLastWonReward(), &controller.RewardList[1]);
    // The last reward won is the one before the reward being worked towards, so index 1 gives
    // entry 0.
    controller.CurrentRewardIndex = 1;
    EXPECT_EQ(controller.GetLastWonReward(), &controller.RewardList[0]);
    EXPECT_FALSE(controller.HasReward());  // switched off by default
}
