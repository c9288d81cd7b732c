/*
 * Plays the finale of a level, from the run up to the block through the last slash to the win, and
 * checks what the charge decides there: which broken version appears, how the onlooker reacts and
 * what is paid. Other tests follow the slow motion through the engine's global time scale,
 * including a pause or a quit in the middle of it. The usual path is to start the rig, attach
 * listeners, run to the slash and then step time by fixed amounts measured from that moment. The
 * delays in the finale's fields and the seconds in the tests belong together, so changing one
 * means working out the other again.
 */
#include <gtest/gtest.h>

#include "core/flow/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/object/world_time.h"
#include "minigames/oskary/oskary_level_end_object_controller.h"
#include "minigames/oskary/oskary_player_katana_view.h"
#include "minigames/oskary/oskary_rig.h"

using Stage = OskaryPlayerMainController::GameStateType;

namespace {

// The broken index starts at -1 so that a real index of 0 can be told from no event. Payments are
// summed, so paying twice shows up as a doubled amount.
struct Heard {
    int positive = 0, negative = 0, broken = -1, paid = 0;
    std::string text;
};

std::shared_ptr<Heard> Listen(OskaryLevelEndController& finale) {
    auto heard = std::make_shared<Heard>();
    finale.OnPositiveFeedback.AddListener(nullptr, [heard] { ++heard->positive; });
    finale.OnNegativeFeedback.AddListener(nullptr, [heard] { ++heard->negative; });
    finale.OnObjectDeactivateInt.AddListener(nullptr, [heard](int i) { heard->broken = i; });
    finale.OnCurrencyGain.AddListener(nullptr, [heard](int amount) { heard->paid += amount; });
    finale.OnCurrencyGainString.AddListener(nullptr, [heard](std::string t) { heard->text = t; });
    return heard;
}

// Returns on the first frame with the player in neither running state, which makes it the zero
// point for the times that follow. A loss would end the loop too, and nothing limits the number of
// frames.
void RunToTheSlash(TestWorld& world, const OskaryRig& rig) {
    while (rig.Player().CurrentGameState() == Stage::Running ||
           rig.Player().CurrentGameState() == Stage::RunningToEnd)
        world.Frame();
}

}  // namespace

TEST(OskaryLevelEndController, TheChargePicksTheBreakTheReactionAndTheReward) {
    // The five-version rows fit steps of 100 / (5 - 1) = 25: 20 gives index 0, 50 gives 2 and 100
    // gives 4. The reward is 200 x (index + 1), so index 2 pays 600. The middle version already
    // counts as positive, while a block with one version stays at index 0 and a negative reaction
    // even at full charge.
    const struct {
        int outcomes;
        float charge;
        int index;
        bool positive;
        int reward;
    } cases[] = {
        {5, 100, 4, true, 1000},
        {5, 20, 0, false, 200},
        {5, 50, 2, true, 600},
        {1, 100, 0, false, 200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} outcomes, charge {}", c.outcomes, c.charge));
        TestWorld world;
        OskaryRig rig = StartOskaryLevel(world, {.outcomes = {c.outcomes}});
        auto heard = Listen(rig.Finale());
        world.Frame();
        rig.Katana().Charge(c.charge);
        RunToTheSlash(world, rig);
        RunUntilEnd(world);
        // A negative reaction still wins the level; the charge changes the reward, not the result.
        EXPECT_TRUE(In<GameStateLevelWon>());
        EXPECT_EQ(heard->broken, c.index);
        EXPECT_EQ(heard->positive, c.positive ? 1 : 0);
        EXPECT_EQ(heard->negative, c.positive ? 0 : 1);
        EXPECT_EQ(heard->paid, c.reward);
        EXPECT_EQ(heard->text, fmt::format("+{}", c.reward));
        const auto& onlooker = *world->FindObject("Onlooker")->GetComponent<engine::Animator>();
        EXPECT_TRUE(onlooker.CurrentStateInfo().IsName(c.positive ? "Cheer" : "Groan"));
        // Child 0 is the whole block and broken version k is child k + 1, hence the shift in the
        // loop below.
        const engine::Transform& block = rig.Finale().CurrentLevelEndObject()->GetTransform();
        EXPECT_FALSE(block.Child(0)->GetGameObject().ActiveSelf());
        for (int i = 0; i < c.outcomes; ++i)
            EXPECT_EQ(block.Child(size_t(i) + 1)->GetGameObject().ActiveSelf(), i == c.index);
    }
}

TEST(OskaryLevelEndController, LevelsCycleThroughTheBlocks) {
    TestWorld world;
    // The scene is loaded without starting the game, because the level index has to be in place
    // before Setup picks the block. With three blocks, index 7 gives 7 % 3 = 1.
    world.LoadScene(OskaryRigScene(world, {.outcomes = {2, 2, 2}}));
    LevelManager::Instance()->SetCurrentLevelIndex(7);
    auto& finale = *engine::FindFirst<OskaryLevelEndController>();
    finale.Setup();
    // The blocks not chosen are inactive, and FindObject returns null for them.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(world->FindObject(fmt::format("Block{}", i)) != nullptr, i == 1) << "block " << i;
    ASSERT_NE(finale.CurrentLevelEndObject(), nullptr);
    EXPECT_EQ(finale.CurrentLevelEndObject()->GetGameObject().Name(), "Block1");
}

TEST(OskaryLevelEndController, SlowMotionFreezesThenEasesBackAndThePowerBarDrains) {
    TestWorld world;
    // The slash end is put off to 3 s so that the whole slow motion, about 2 s here, fits in
    // before the level ends.
    OskaryRig rig = StartOskaryLevel(
        world, {.finale = "_slashEndDelay: 3\n_timeScaleDelay: 0.5\n_timeScaleZeroRealtimeDuration: 0.2\n"
                          "_powerBarEmptyCurve: {easeInOut: [0, 1, 1, 0]}"});
    auto& view = *engine::FindFirst<OskaryPlayerKatanaView>();
    world.Frame();
    // A charge of 40 in steps of 50 fills 0.8 of the first stage, the level from which the bar
    // drains.
    rig.Katana().Charge(40.0f);
    RunToTheSlash(world, rig);
    EXPECT_NEAR(view.Value(), 0.8f, 0.05f);
    // Just past the 0.5 s delay. The freeze should last until 0.5 + 0.2 = 0.7 s: the next check
    // falls at 0.67 s, inside it, and the one after at 0.77 s, when the scale has begun to rise.
    world.RunSeconds(0.52f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);
    world.RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f);  // still inside the 0.2 s freeze
    world.RunSeconds(0.1f);
    EXPECT_GT(engine::Time::Scale(), 0.0f);
    EXPECT_LT(engine::Time::Scale(), 0.5f);
    // Now 1.97 s after the slash: the scale is back to 1 and the bar is empty, still ahead of the
    // slash end at 3 s.
    world.RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(view.Value(), 0.0f);
    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
}

TEST(OskaryLevelEndController, QuittingDuringTheSlashEndsItAndLeavesTheNextLevelSound) {
    // Three moments around a slash end of 1.7 s, each leaving different work pending when the
    // player quits.
    const struct {
        const char* name;
        float after;  // seconds into the last slash
    } cases[] = {{"before the break", 0.5f}, {"in the slow motion", 1.8f}, {"after the win", 3.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        OskaryRig rig = StartOskaryLevel(world, {.finale = "_slashEndDelay: 1.7"});
        auto heard = Listen(rig.Finale());
        const auto won = Count(rig.Player().OnWin);
        RunToTheSlash(world, rig);
        world.RunSeconds(c.after);
        // Taken just before quitting because the reward may or may not have been paid by then.
        // What matters is that nothing is added afterwards.
        const int paid = heard->paid;
        // After the win the manager is no longer in gameplay, so that case goes to the menu
        // without a pause.
        if (rig.manager->IsInGameplay()) {
            rig.manager->Pause();
            world.Frame();
        }
        rig.manager->GoToMenu();
        // Longer than the 1.7 s slash end, so a delayed step that survived the quit would have had
        // time to pay, win or change the time scale.
        world.RunSeconds(3.0f);
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
        EXPECT_EQ(heard->paid, paid);
        // Holds for both kinds of case: no win if the quit came first, one if it came after.
        EXPECT_LE(*won, 1);

        // The next level starts at full speed with its block whole.
        rig.manager->GoToSetup();
        world.RunFrames(5);
        EXPECT_TRUE(rig.manager->IsInGameplay());
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
        // The physics step is a global like the time scale, so a changed value would carry over
        // into the next level.
        EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.02f);
        const engine::Transform& block = rig.Finale().CurrentLevelEndObject()->GetTransform();
        EXPECT_TRUE(block.Child(0)->GetGameObject().ActiveSelf());
        // The onlooker idles again with one look on.
        EXPECT_TRUE(world->FindObject("Onlooker")
                        ->GetComponent<engine::Animator>()
                        ->CurrentStateInfo()
                        .IsName("Idle"));
        // Both hats are inactive in the scene text, so finding one means it was switched on for
        // this level.
        EXPECT_TRUE(world->FindObject("A") || world->FindObject("B"));
        EXPECT_FALSE(block.Child(1)->GetGameObject().ActiveSelf());
        RunUntilEnd(world);
        EXPECT_TRUE(In<GameStateLevelWon>());
    }
}

TEST(OskaryLevelEndController, APauseInTheSlowMotionHoldsTheGameStill) {
    TestWorld world;
    OskaryRig rig = StartOskaryLevel(world, {.finale = "_slashEndDelay: 3\n_timeScaleDelay: 0.2"});
    world.Frame();
    RunToTheSlash(world, rig);
    // 0.3 s after the slow motion's 0.2 s delay, which puts the scale on its way back up. The two
    // ASSERTs make sure the pause really lands there.
    world.RunSeconds(0.5f);
    ASSERT_GT(engine::Time::Scale(), 0.0f);
    ASSERT_LT(engine::Time::Scale(), 1.0f);
    world->FindObject("Paused")->GetComponent<GameStatePaused>()->ChangeToThisState();
    // The same 1.5 s is enough below to bring the scale up to 1, so a curve still running during
    // the pause would show here.
    world.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.0f) << "the curve does not run the paused game";
    world->FindObject("Gameplay")->GetComponent<GameStateGameplay>()->ChangeToThisState();
    world.Frame();
    EXPECT_LT(engine::Time::Scale(), 1.0f) << "the slow motion takes up where it was";
    world.RunSeconds(1.5f);
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
}
