/*
 * Runs a swarm of bees over the finish into the multiplier areas and checks how the level ends,
 * what is paid and that an abandoned run leaves nothing behind. The swarm starts with one bee, so
 * an offset of n - 1 makes n. A swarm that runs out in an area wins with that area's multiplier;
 * one that reaches the end marker first flies to the hive bee by bee. Loops that wait for this
 * flight stop after 600 frames, so a missing event fails the test instead of hanging it.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/progress/progress_controller.h"
#include "engine/object/world_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_rig.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"

using namespace engine;

TEST(VanticFinale, WhereTheSwarmRunsOutDecidesTheLevel) {
    // In the second row 30 bees lose 10 and 10, and the third area asks for 20 of the last 10, so
    // area 3 is credited. In the third row 10 bees lose one in each area and 5 are left for the
    // end.
    const struct {
        const char* name;
        // Bees at the start of the run; 0 stands for a swarm that a pickup wipes out on the way.
        int start;
        std::vector<int> takes;
        // Distance past the finish line, where 0 is the line itself.
        float endMarkerZ;
        bool won;
        int area;  // credited, 1-based
        bool reachedEnd;
    } cases[] = {
        {"runs out before the finish", 0, {0, 0, 0, 0, 0}, 9.0f, false, 0, false},
        {"runs out in the third area", 30, {10, 10, 20, 10, 10}, 9.0f, true, 3, false},
        {"reaches the end in the last area", 10, {1, 1, 1, 1, 1}, 9.0f, true, 5, true},
        // The end marker lies past the areas: no end flight comes, the level still ends.
        {"reaches an end outside the areas", 10, {1, 1, 1, 1, 1}, 12.0f, true, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        VanticRigOptions options{.areaTakes = c.takes, .endMarkerZ = c.endMarkerZ};
        // A pickup of -5 meets the single starting bee, so the swarm is gone before the finish.
        // The letter in the lane must match the ID in the piece list.
        if (c.start == 0) {
            world.WriteFile("tests/vantic/minus.yaml", R"(name: Minus
components:
  - BoxCollider: {_isTrigger: true, _size: [4, 4, 0.4], _center: [0, 2, 0]}
  - VanticSwarmPickupController: {_swarmCountNumber: -5}
)");
            options.lane = "_;m";
            options.pieces = "{ID: m, Prefab: tests/vantic/minus.yaml}";
        }
        VanticRig rig = StartVanticLevel(world, options);
        // One bee is already there, so a start of 30 needs an offset of 29.
        if (c.start > 1) rig.Swarm().ApplyOffset(c.start - 1, false, false, nullptr);
        RunUntilEnd(world);
        EXPECT_EQ(In<GameStateLevelWon>(), c.won);
        EXPECT_EQ(In<GameStateGameOver>(), !c.won);
        // A lost run has not come to the areas, so there is none to check.
        if (!c.won) continue;
        VanticMultiplierAreaController* area = rig.Finale().LastEnteredArea();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->Multiplier(), c.area);
        EXPECT_EQ(rig.Finale().DidPlayerReachEnd(), c.reachedEnd);
    }
}

TEST(VanticFinale, PaysTheLastAreasMultiplierAfterTheEndFlight) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world, {.areaTakes = {0, 0, 0, 0, 0}, .useMultipliers = true});
    // Makes 12 bees, and as the areas take none, all 12 reach the end.
    rig.Swarm().ApplyOffset(11, false, false, nullptr);
    std::vector<std::string> texts;
    rig.Finale().OnAddCurrency.AddListener(nullptr, [&](std::string text) { texts.push_back(text); });
    std::vector<int> gains;
    rig.Swarm().OnGainCurrencyInt.AddListener(nullptr, [&](int gain) { gains.push_back(gain); });
    const auto finished = Count(rig.Swarm().OnReachEndDestinationFinished);
    CurrencyController::Instance()->SetCurrentCurrency(8);
    for (int frame = 0; frame < 600 && !*finished; ++frame) {
        world.Frame();
        // The frame in which the flight finishes is left out, since the payment is due by then.
        if (rig.Finale().DidPlayerReachEnd() && !*finished) {
            EXPECT_TRUE(texts.empty()) << "nothing is paid before the flight ends";
        }
    }
    ASSERT_EQ(*finished, 1);
    EXPECT_EQ(gains, std::vector<int>(12, 5)) << "each of the 12 bees brings the last area's multiplier";
    EXPECT_EQ(rig.Swarm().CurrentCount(), 0);
    EXPECT_TRUE(In<GameStateGameplay>()) << "the win waits for the player's delay";
    // The reward is the balance times the last area's multiplier: 8 x 5 = 40, and 8 + 40 = 48. The
    // 12 gains of 5 are not what is paid, or the text would read "+60".
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), 48);
    EXPECT_EQ(texts, std::vector<std::string>{"+40"});
    world.RunSeconds(1.0f);
    EXPECT_TRUE(In<GameStateLevelWon>());
}

// The bees leave for the hive at gaps of game time, so a slow window waits for them no longer than a quick
// one: with the rig's 0.01 s gaps, 12 bees take 11 gaps, the last flight's second and the half-second after
// it.
TEST(VanticFinale, TheEndFlightTakesAsLongAtAnyFrameRate) {
    for (const float frame : {1.0f / 60.0f, 1.0f / 5.0f}) {
        SCOPED_TRACE(fmt::format("{:.0f} frames a second", 1.0f / frame));
        TestWorld world;
        VanticRig rig = StartVanticLevel(world, {.areaTakes = {0, 0, 0, 0, 0}});
        rig.Swarm().ApplyOffset(11, false, false, nullptr);
        const auto flying = Count(rig.Swarm().OnMoveToTargetPositionInLastArea);
        const auto finished = Count(rig.Swarm().OnReachEndDestinationFinished);
        // The approach runs at the normal frame length; only the flight is stepped at the length
        // under test.
        for (int step = 0; step < 600 && !*flying; ++step) world.Frame();
        ASSERT_EQ(*flying, 1);
        const float start = engine::Time::Now();
        for (int step = 0; step < 600 && !*finished; ++step) world.Frame(frame);
        ASSERT_EQ(*finished, 1);
        // About 1.61 s, with two frames of slack: 0.4 s at 5 frames a second. One gap per frame
        // would take 11 x 0.2 = 2.2 s for the gaps alone and fall outside it.
        EXPECT_NEAR(engine::Time::Now() - start, 0.01f * 11 + 1.0f + 0.5f, 2 * frame) << "seconds of flight";
        EXPECT_EQ(rig.Swarm().CurrentCount(), 0) << "every bee is home";
    }
}

TEST(VanticFinale, AHugeRewardSaturatesTheBalance) {
    TestWorld world;
    StartVanticLevel(world, {.areaTakes = {0, 0, 0, 0, 0}, .useMultipliers = true});
    // Five times this balance is 5,000,000,000, more than an int can hold, so the sum has to stop
    // at the maximum instead of wrapping to a negative balance.
    CurrencyController::Instance()->SetCurrentCurrency(1000000000);
    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
    EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), std::numeric_limits<int>::max());
}

TEST(VanticPlayer, ProgressAndTheLoweringOfTheSwarm) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world);
    Transform& lowered = *rig.Player().GetGameObject().GetTransform().Find("Multipliers");
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 0.0f);
    while (rig.Body().Position().z < 10.0f) world.Frame();
    // One more frame lets the progress and the state follow the position just reached.
    world.Frame();
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 1.0f);
    EXPECT_EQ(rig.Player().CurrentGameState(), VanticPlayerMainController::GameStateType::RunningMultipliers);
    while (rig.Body().Position().z < 14.5f) world.Frame();
    // Taken on the way down, so it has a tolerance; after the end the height must be exactly 0.
    EXPECT_NEAR(lowered.LocalPosition().y, 0.75f, 0.15f);
    RunUntilEnd(world);
    EXPECT_EQ(lowered.LocalPosition(), Vector3(0.0f));
    // A drag after the finish no longer steers.
    const float x = rig.Body().Position().x;
    // The comparison is exact because the call must not move the player at all.
    rig.Player().Move(0.2f);
    EXPECT_EQ(rig.Body().Position().x, x);
}

// A multiplier end on the finish line leaves no stretch to cross: the swarm is lowered at once and the level
// still ends.
TEST(VanticPlayer, AMultiplierEndOnTheFinishLineLowersAtOnceAndWins) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world, {.endMarkerZ = 0.0f});
    Transform& lowered = *rig.Player().GetGameObject().GetTransform().Find("Multipliers");
    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
    EXPECT_EQ(lowered.LocalPosition(), Vector3(0.0f));
}

// The label over the swarm: the first count without a pulse, a pulse at each change, hidden at the death
// even with bees left, and at 0 bees.
TEST(VanticPlayer, TheCountLabelShowsPulsesAndHides) {
    // Both endings start from 5 bees: a death leaves the text at "5", while an offset of -5 brings
    // it to "0".
    for (const bool die : {true, false}) {
        SCOPED_TRACE(die ? "death" : "no bees left");
        TestWorld world;
        VanticRig rig = StartVanticLevel(world);
        world.Frame();
        GameObject& label = rig.Player().GetTransform().Find("Label")->GetGameObject();
        EXPECT_EQ(label.GetComponent<RichText>()->GetText(), "1");
        EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(1.0f)) << "no pulse for the first count";
        EXPECT_TRUE(label.GetComponent<Canvas>()->IsEnabled());
        rig.Swarm().ApplyOffset(4, false, false, nullptr);
        world.Frame();
        EXPECT_EQ(label.GetComponent<RichText>()->GetText(), "5");
        // One frame after the change the label is still enlarged; 0.3 s later it must be back at
        // exactly 1, or repeated pulses would add up.
        EXPECT_GT(label.GetTransform().LocalScale().x, 1.2f) << "a change pulses";
        world.RunSeconds(0.3f);
        EXPECT_EQ(label.GetTransform().LocalScale(), Vector3(1.0f));
        if (die)
            rig.Player().Die();
        else
            rig.Swarm().ApplyOffset(-5, false, false, nullptr);
        // No frame runs between the ending and these checks, so the label has to be hidden within
        // the call itself.
        EXPECT_FALSE(label.GetComponent<Canvas>()->IsEnabled());
        EXPECT_EQ(label.GetComponent<RichText>()->GetText(), die ? "5" : "0");
        EXPECT_TRUE(In<GameStateGameOver>());
    }
}

TEST(VanticFinale, QuittingDuringTheEndFlightLeavesTheNextLevelSound) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world, {.areaTakes = {0, 0, 0, 0, 0}});
    // With 41 bees and gaps of 0.01 s the last one leaves after 0.4 s. Quitting at 0.3 s thus
    // catches some bees in the air and some still waiting.
    rig.Swarm().ApplyOffset(40, false, false, nullptr);
    const auto flying = Count(rig.Swarm().OnMoveToTargetPositionInLastArea);
    for (int frame = 0; frame < 600 && !*flying; ++frame) world.Frame();
    ASSERT_EQ(*flying, 1);
    world.RunSeconds(0.3f);
    rig.manager->GoToMenu();
    // The whole flight would have taken about 1.9 s, so any step left over from it would have come
    // due by now.
    world.RunSeconds(3.0f);
    EXPECT_TRUE(In<GameStateMenu>()) << "the old flight does not win";
    rig.manager->GoToSetup();
    world.Frame();
    // The new level must start from its single bee, with none of the 41 left over.
    EXPECT_EQ(rig.Swarm().CurrentCount(), 1);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
}
