// The HUD's plain numbers: best scores and the record badge, the experience level, a random number per level.
#include <gtest/gtest.h>

#include <set>

#include "core/flow/game_rig.h"
#include "core/progression/experience_level_controller.h"
#include "core/progression/score_manager.h"
#include "engine/ui/slider.h"
#include "interface/scene_path.h"
#include "interface/views/experience_level_view.h"
#include "interface/views/score_view.h"
#include "interface/views/set_random_ui_number_view.h"
#include "support/test_world.h"

using namespace engine;

TEST(ScoreView, BestScoresGoToTheStandardTextFirstAndTheBadgeFollowsTheRecord) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml(
        "", "", "Menu",
        "  - {name: Score, components: [{ScoreManager: {MaxScore: 0}}]}\n"
        "  - name: UI\n    components: [Canvas]\n    children:\n"
        "      - {name: MenuText, components: [Text]}\n"
        "      - {name: MenuRich, components: [RichText]}\n"
        "      - {name: EndRich, components: [RichText]}\n"
        "      - {name: Record, active: false}\n"
        "      - name: View\n        components:\n"
        "          - ScoreView: {HighScoreMenuText: ../MenuText, HighScoreMenuText_RichText: ../MenuRich, "
        "HighScoreGameOver_RichText: ../EndRich, NewRecordGameOver: ../Record}\n"));
    world.Frame();
    ScoreManager& scores = *ScoreManager::Instance();
    scores.SetMaxScore(7);
    world.Frame();
    EXPECT_EQ(At("UI/MenuText").GetComponent<Text>()->GetText(), "7");
    EXPECT_EQ(At("UI/MenuRich").GetComponent<RichText>()->GetText(), "") << "the standard text is set";
    // No other game-over label is wired in this scene, so here the rich one is written.
    EXPECT_EQ(At("UI/EndRich").GetComponent<RichText>()->GetText(), "7");

    // 9 beats the record of 7, so the badge appears and the label moves to 9 at once, with no
    // frame in between.
    scores.SetCurrentScore(9);
    EXPECT_TRUE(At("UI/Record").ActiveSelf());
    EXPECT_EQ(At("UI/EndRich").GetComponent<RichText>()->GetText(), "9");
    // The record is now 9, so the later 4 does not beat it and the badge must go off again. It
    // follows the running score and does not stay on once shown.
    scores.SetCurrentScore(0);
    scores.SetCurrentScore(4);
    EXPECT_FALSE(At("UI/Record").ActiveSelf());
}

TEST(ExperienceLevelView, ShowsThisAndTheNextLevelAndTheShareReached) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Experience, components: [ExperienceLevelController]}
  - name: UI
    components: [Canvas]
    children:
      - {name: Current, components: [RichText]}
      - {name: Next, components: [RichText]}
      - {name: Bar, components: [Slider]}
      - name: View
        components:
          - ExperienceLevelView: {Controller: /Experience, TextCurrentLevel: ../Current, TextNextLevel: ../Next,
                                  Slider: ../Bar}
)");
    world.Frame();
    const auto label = [](const char* path) { return At(path).GetComponent<RichText>()->GetText(); };
    const Slider& bar = *At("UI/Bar").GetComponent<Slider>();
    // The level index counts from 0 while the labels count from 1: index 0 reads 1 and 2, and
    // index 3 below reads 4 and 5.
    EXPECT_EQ(label("UI/Current"), "1");
    EXPECT_EQ(label("UI/Next"), "2");
    EXPECT_EQ(bar.Value(), 0.0f);

    ExperienceLevelController& controller = *FindFirst<ExperienceLevelController>();
    // The events are raised directly, which tests the view's listeners apart from the controller's
    // own experience sums.
    controller.OnCurrentLevelChanged.Invoke(3, 0.5f);
    EXPECT_EQ(label("UI/Current"), "4");
    EXPECT_EQ(label("UI/Next"), "5");
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
    // This event carries only the share reached, so the bar moves while the level labels keep
    // their text.
    controller.OnCurrentExperienceChanged.Invoke(0.75f);
    EXPECT_FLOAT_EQ(bar.Value(), 0.75f);
    EXPECT_EQ(label("UI/Current"), "4");
}

TEST(SetRandomUINumberView, DrawsFromTheLowEndUpToButNotTheHighEnd) {
    const struct {
        int low, high;
        std::set<std::string> possible;
    } cases[] = {{5, 6, {"5"}}, {1, 4, {"1", "2", "3"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("[{}, {})", c.low, c.high));
        TestWorld world;
        // The text passes through fmt, where a doubled brace stands for a single one. Only the two
        // plain pairs in NumberRange are filled in, with low and high.
        world.LoadScene(fmt::format(R"(objects:
  - name: UI
    components: [Canvas, RichText, {{SetRandomUINumberView: {{NumberText: ., NumberRange: [{}, {}]}}}}]
)",
                                    c.low, c.high));
        world.Frame();
        SetRandomUINumberView& view = *FindFirst<SetRandomUINumberView>();
        std::set<std::string> seen;
        // Each Setup draws again and rewrites the label. With three equally likely values, the
        // chance of missing a given one in 200 draws is (2/3)^200, far below 1e-30, so the
        // comparison is stable in practice. A drawn 4 would show up as an extra element, and the
        // range 5 to 6 leaves 5 as its one possible result.
        for (int i = 0; i < 200; ++i) {
            view.Setup();
            seen.insert(At("UI").GetComponent<RichText>()->GetText());
        }
        EXPECT_EQ(seen, c.possible);
    }
}
