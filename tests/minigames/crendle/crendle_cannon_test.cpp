/*
 * Runs the cannon through simulated levels and checks when it fires, how a ball travels and ends,
 * and what hits and wins are worth. Each test loads the rig's scene, starts play through
 * GoToSetup, then advances time while listeners gather events. Where cannonX is 8 the balls pass
 * outside the ring of radius 2, so shots count without touching a glass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "engine/physics/rigidbody.h"
#include "minigames/crendle/crendle_ball.h"
#include "minigames/crendle/crendle_rig.h"
#include "minigames/crendle/score_bridge_crendle.h"

using namespace engine;

TEST(CrendleCannon, FiresAFrameAfterSetupThenEveryTwoSeconds) {
    TestWorld world;
    world.LoadScene(CrendleRigScene(world, {.autofire = true, .cannonX = 8.0f}));
    CrendleCannonManager& cannon = *CrendleCannonManager::Instance();
    const auto fired = Count(cannon.OnBallFired);
    GameplayManager::Instance()->GoToSetup();
    // Waits for the first shot, ten frames at most, so the times in the table below run from that
    // shot and not from setup.
    for (int frame = 0; frame < 10 && *fired == 0; ++frame) world.Frame();
    EXPECT_EQ(*fired, 1);
    // Shots fall at about 0, 2 and 4 s. At 3.1 s the first ball is gone and the second, fired at 2
    // s, flies alone; at 4.1 s the third has joined it.
    const struct {
        float at;
        int shots, inFlight;
    } checks[] = {{1.9f, 1, 1}, {2.1f, 2, 2}, {3.1f, 2, 1}, {4.1f, 3, 2}};
    float now = 0.0f;
    for (const auto& c : checks) {
        SCOPED_TRACE(c.at);
        world.RunSeconds(c.at - now);
        now = c.at;
        EXPECT_EQ(*fired, c.shots);
        EXPECT_EQ(cannon.UsedBallCountThisLevel, c.shots);
        EXPECT_EQ(cannon.BallInstances.size(), static_cast<size_t>(c.inFlight)) << "each ball lives 3 s";
    }
    GameplayManager::Instance()->GoToMenu();
    world.RunSeconds(3.0f);
    EXPECT_EQ(*fired, 3);
    EXPECT_TRUE(cannon.BallInstances.empty());
    EXPECT_TRUE(FindAll<CrendleBall>().empty());
}

TEST(CrendleCannon, BallsKeepTheirCourseAndSlowDown) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world, {.cannonX = 8.0f});
    rig.cannon->Fire();
    CrendleBall& ball = *rig.cannon->GetCurrentBall();
    const auto gone = Count(ball.OnGameplayDestroyEvent);
    world.RunSeconds(2.9f);
    // The ball loses 5 units of speed a second: -50 + 14.5 = -35.5 after 2.9 s.
    EXPECT_NEAR(ball.MyRigidbody->Velocity().z, -50.0f + 5.0f * 2.9f, 0.2f);
    EXPECT_NEAR(ball.MyRigidbody->Position().x, 8.0f, 1e-3f);
    world.RunSeconds(0.2f);
    EXPECT_EQ(*gone, 1);
    EXPECT_EQ(rig.cannon->GetCurrentBall(), nullptr) << "a removed ball counts as none";
}

TEST(CrendleCannon, FiresOnDemandOnlyInGameplay) {
    TestWorld world;
    world.LoadScene(CrendleRigScene(world, {.cannonX = 8.0f}));
    CrendleCannonManager& cannon = *CrendleCannonManager::Instance();
    cannon.FireInGameplay();
    world.Frame();
    EXPECT_TRUE(cannon.BallInstances.empty());
    GameplayManager::Instance()->GoToSetup();
    // Autofire would have shot again at 2 s, and that ball would still be flying at 3 s.
    world.RunSeconds(3.0f);
    EXPECT_TRUE(cannon.BallInstances.empty()) << "no autofire";
    cannon.FireInGameplay();
    EXPECT_EQ(cannon.BallInstances.size(), 1u);
}

TEST(CrendleCannon, AWideBallThroughAStackCountsOneFirstGlass) {
    TestWorld world;
    // The glasses are 0.75 tall, so the stack ends 1.52 + 0.75 = 2.27 above the table. A ball
    // centred at 1.1 with radius 1.2 reaches 2.3 and so meets all three.
    CrendleRig rig = StartCrendleLevel(
        world, {.levels = {"[{Radius: 2, GlassCount: 1}, {Radius: 2, Height: 0.76, GlassCount: 1}, "
                           "{Radius: 2, Height: 1.52, GlassCount: 1}]"},
                .cannonY = 1.1f,
                .ballRadius = 1.2f});
    world.RunSeconds(0.3f);
    int first = 0;
    rig.cannon->OnBallCollidedFirstGlassEvent.AddListener(nullptr, [&] { ++first; });
    int hits = 0;
    for (const auto& glass : rig.glasses->GlassInstances)
        glass->OnCollideWithBall.AddListener(nullptr, [&](Vector3) { ++hits; });
    rig.cannon->Fire();
    world.RunSeconds(0.5f);
    EXPECT_EQ(hits, 3);
    EXPECT_EQ(first, 1);
}

TEST(ScoreBridgeCrendle, TheWinBonusShrinksWithEachBallBeyondParAndIsAnnouncedWhenThereIsOne) {
    // Par is one ball here. The bonus is 20 less 5 per extra ball, held at 0: three balls give 20
    // - 2 * 5 = 10, and seven give 0 rather than -10.
    const struct { int balls, bonus; } cases[] = {{1, 20}, {3, 10}, {5, 0}, {7, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balls);
        TestWorld world;
        CrendleRig rig =
            StartCrendleLevel(world, {.levels = {"[{Radius: 2, GlassCount: 1}]"}, .cannonX = 8.0f});
        std::vector<std::string> announced;
        auto* bridge = FindFirst<ScoreBridgeCrendle>();
        bridge->OnWinScore.AddListener(nullptr, [&](std::string text) { announced.push_back(text); });
        bridge->OnWinBonus.AddListener(nullptr, [&](std::string text) { announced.push_back(text); });
        std::vector<bool> shown;  // the bonus line on the end screen
        bridge->OnWinBonusShown.AddListener(nullptr, [&](bool show) { shown.push_back(show); });
        world.RunSeconds(0.3f);
        for (int i = 0; i < c.balls; ++i) rig.cannon->Fire();
        KnockOut(rig.Glass(0));
        world.RunSeconds(0.3f);
        EXPECT_TRUE(rig.manager->IsGameWon() || !rig.manager->IsInGameplay());
        EXPECT_EQ(rig.Score(), 1 + c.bonus);
        // The total comes first, then the bonus: three balls give "11" and "+10". A bonus of 0
        // still sends "+0", but with the shown flag false.
        EXPECT_EQ(announced,
                  (std::vector<std::string>{std::to_string(1 + c.bonus), fmt::format("+{}", c.bonus)}));
        EXPECT_EQ(shown, std::vector<bool>{c.bonus > 0});
    }
}
