// The score through the game flow: the win bonus per life, fresh setups, the display catch-up and pickups.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progression/score_bridge.h"
#include "core/progression/score_manager.h"
#include "engine/physics/collider.h"
#include "interface/floating_text/floating_text.h"
#include "interface/progression/pickup_score.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Plays wins, losses and pickups through a real scene and checks what reaches ScoreManager's
// CurrentScore and DisplayScore. The loader builds the game rig with ScoreManager and ScoreBridge,
// and adds a LivesController on request, because the win bonus depends on it. Tests then drive
// GameplayManager and GameLogic, or call ScoreBridge directly, and read both scores back. The
// pickup test builds its own scene instead, where floating texts bring the points to the score as
// they land. Singletons are fetched after the scene has loaded and run a frame.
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
        // A win pays 100 points for each life left: 40 scored plus 3 x 100 gives 340. Without a
        // lives controller there is nothing to multiply, so the 40 stays as it is.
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

        // Leaving the post-over state after a win leads straight back into gameplay within one
        // frame. The score has to survive that setup, so the next level starts from 340 or 40.
        GameLogic::Instance()->ChangeState<GameStatePostOver>();
        world.Frame();
        ASSERT_TRUE(flow.IsInGameplay());
        EXPECT_EQ(score.CurrentScore, c.afterWin) << "a won level carries its score";
        score.AddToCurrentScore(7);
        flow.GameOver();
        EXPECT_EQ(score.DisplayScore, c.afterWin + 7) << "a loss shows the whole score";

        // The same state change as after the win, but now the last result was a loss, so the setup
        // clears both the score and its display.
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
    // Each call passes one of the two flags, and either one alone is enough to keep the score at
    // 12.
    bridge.OnSetupGameplayDone(false, true);
    bridge.OnSetupGameplayDone(true, false);
    EXPECT_EQ(score.CurrentScore, 12);

    // Opens a gap of 12 between display and score, so that each catch-up call has something to
    // close. An ordinary level steps by 1, a bonus level by 5: the display goes 0, 1, 6, 11 and
    // then 12, since a full last step to 16 would overshoot.
    score.SetDisplayScore(0);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 1);
    LevelManager& levels = *LevelManager::Instance();
    levels.UseBonusLevels = true;
    // A modulus of 1 makes the current level count as a bonus level. The assert below guards the
    // expected steps of 5, which would mean nothing on an ordinary level.
    levels.BonusLevelMod = 1;
    ASSERT_TRUE(levels.IsBonusLevel());
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 6);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 11);
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(score.DisplayScore, 12) << "never past the current score";
    int raises = 0;
    // Attached after the display has reached 12, so the counter hears the last call alone.
    score.OnDisplayScoreChanged.AddListener(nullptr, [&](int) { ++raises; });
    bridge.AddDelayedValueToScore();
    EXPECT_EQ(raises, 0) << "a display already there raises nothing";
}

TEST(PickupScoreController, SpreadsOneTextPerPointAndAddsEachAsItLands) {
    const struct {
        bool single;
        // Ten points arrive either as ten texts worth one each or as a single text worth them all.
        // The final score must be 10 both ways.
        int texts;
    } cases[] = {{true, 10}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.single ? "one text per point" : "one text for all");
        TestWorld world;
        world.WriteFile("tests/word.yaml", R"(name: Word
components:
  - RectTransform
  - RichText
  - FloatingText: {enabled: false, RichTextLabel: ., Duration: 0.1}
)");
        // The scene passes through fmt::format, so literal braces are doubled and the one plain
        // pair receives the flag of the case. No point amount is set here, so the 10 points
        // expected below come from the defaults.
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Score, components: [ScoreManager, TransformCacheController]}}
  - {{name: Cameras, tag: MainCamera, position: [0, 0, -10], components: [Camera, CameraManager]}}
  - name: HUD
    components: [RectTransform, Canvas, {{FloatingTextUI: {{FloatingTextWordPrefab: tests/word.yaml}}}}]
    children:
      - {{name: Counter, components: [RectTransform, {{TransformCacheElement: {{ID: ScoreFloatingTextRoot}}}}]}}
  - {{name: Start, position: [100, 100, 0]}}
  - name: Player
    components:
      - PickupScoreController: {{PickupTweenTargetTransform: /HUD, SpawnReferenceTransform: /Start,
                                IsSpawnReferenceTransformScreenPoint: true, UseSingleScorePickup: {}}}
  - {{name: Gem, components: [SphereCollider, PickupScoreComponent]}}
)",
                                    c.single));
        world.Frame();
        auto* collector = world->FindObject("Player")->GetComponent<PickupScoreController>();
        // The collider is handed over directly, so the test needs no physics contact between
        // player and gem.
        collector->ProcessCollider(*world->FindObject("Gem")->GetComponent<SphereCollider>());
        EXPECT_EQ(world->FindAll<FloatingText>().size(), 1u) << "the first text at once";
        // Long enough for the spread of ten texts and for the last one's 0.1 second flight. Texts
        // that have landed are still counted below.
        world.RunSeconds(0.6f);
        EXPECT_EQ(int(world->FindAll<FloatingText>().size()), c.texts);
        ScoreManager& score = *ScoreManager::Instance();
        EXPECT_EQ(score.CurrentScore, 10);
        EXPECT_EQ(score.DisplayScore, 10);
        EXPECT_NE(world->FindObject("Gem"), nullptr) << "the pickup itself is left alone";
    }
}
