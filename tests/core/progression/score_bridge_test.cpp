// The score through the game flow: the win bonus per life, fresh setups and the display catch-up.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/level_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progression/score_bridge.h"
#include "core/progression/score_manager.h"
#include "support/test_world.h"

using namespace engine;

namespace {

void LoadScoreRig(TestWorld& world, bool withLives) {
    WriteTestLevels(world);
    std::string extra = "  - {name: Score, components: [ScoreManager, ScoreBridge]}\n";
    if (withLives) extra += "  - {name: Lives, components: [LivesController]}\n";
    world.LoadScene(GameRigYaml("", "", "Menu", extra));
    world.Frame();
}

}  // namespace

TEST(ScoreBridge, AWinAddsTheBonusPerLifeAndCarriesTheScoreWhileALossReplayZeroesIt) {
    const struct {
        bool withLives;
        int afterWin;
    } cases[] = {{true, 340}, {false, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.withLives ? "three lives" : "no lives controller");
        TestWorld world;
        LoadScoreRig(world, c.withLives);
        if (c.withLives) LivesController::Instance()->SetNewLives(3);
        GameplayManager& flow = *GameplayManager::Instance();
        ScoreManager& score = *ScoreManager::Instance();
        flow.GoToSetup();
        score.AddToCurrentScore(40);
        flow.GameWon();
        EXPECT_EQ(score.CurrentScore, c.afterWin);
        EXPECT_EQ(score.DisplayScore, c.afterWin);

        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        world.Frame();
        ASSERT_TRUE(flow.IsInGameplay());
        EXPECT_EQ(score.CurrentScore, c.afterWin) << "a won level carries its score";
        score.AddToCurrentScore(7);
        flow.GameOver();
        EXPECT_EQ(score.DisplayScore, c.afterWin + 7) << "a loss shows the whole score";

        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        world.Frame();
        EXPECT_EQ(score.CurrentScore, 0);
        EXPECT_EQ(score.DisplayScore, 0);
    }
}

TEST(ScoreBridge, KeptScoresSurviveASetupAndTheCatchUpStepsByTheLevelsFactor) {
    TestWorld world;
    LoadScoreRig(world, false);
    ScoreBridge& bridge = *ScoreBridge::Instance();
    ScoreManager& score = *ScoreManager::Instance();
    score.SetCurrentScore(12);
    bridge.OnSetupGameplayDone(false, true);
    bridge.OnSetupGameplayDone(true, false);
    EXPECT_EQ(score.CurrentScore, 12);

    score.SetDisplayScore(0);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 1);
    LevelManager& levels = *LevelManager::Instance();
    levels.UseBonusLevels = true;
    levels.BonusLevelMod = 1;
    ASSERT_TRUE(levels.IsBonusLevel());
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 6);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 11);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 12) << "never past the current score";
    int raises = 0;
    score.OnDisplayScoreChanged.AddListener(nullptr, [&](int) { ++raises; });
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(raises, 0) << "a display already there raises nothing";
}
