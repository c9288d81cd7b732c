// Progress points, lives, and the bridges that tie them to the game flow.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progress/progress_controller.h"
#include "core/progress/run_progress_display.h"
#include "engine/ui/canvas.h"
#include "support/test_world.h"

using namespace engine;

TEST(ProgressController, PassesEachPointOnceWhenStrictlyBeyondIt) {
    const struct {
        const char* passed;  // authored flags
        bool canReduce;
        // The steps are set one after another. With 0.6 and then 0.4, the value stays at 0.6
        // unless reducing is allowed; when it is, the value drops to 0.4 but the passed flag stays
        // set and nothing is reported again.
        std::vector<float> steps;
        float value;
        // Reports count calls that passed something, not points: one step to 2.0 passes both
        // points and reports once.
        int reports;
        std::vector<bool> flags;
    } cases[] = {
        {"[false, false]", false, {0.5f}, 0.5f, 0, {false, false}},
        {"[false, false]", false, {0.6f}, 0.6f, 1, {true, false}},
        {"[false, false]", false, {0.6f, 0.4f}, 0.6f, 1, {true, false}},
        {"[false, false]", true, {0.6f, 0.4f}, 0.4f, 1, {true, false}},
        {"[false, false]", false, {2.0f}, 2.0f, 1, {true, true}},
        {"[false]", false, {2.0f}, 2.0f, 1, {true, true}},  // too few flags: grown, every point tracked
    };
    for (const auto& c : cases) {
        TestWorld world;
        WriteTestLevels(world);
        // The authored flags are pasted in as YAML text, and the bool is formatted as true or
        // false, which YAML reads directly.
        world.LoadScene(GameRigYaml(
            "", "", "Menu",
            fmt::format(
                "  - {{name: P, components: [{{ProgressController: {{ProgressPointValues: [0.5, 1.0], "
                "ProgressPointsPassed: {}, CanReduceValue: {}}}}}]}}\n",
                c.passed, c.canReduce)));
        ProgressController& progress = *ProgressController::Instance();
        int reports = 0;
        std::vector<float> heard;
        progress.OnReportProgressPointPassed.AddListener(nullptr, [&] { ++reports; });
        progress.OnProgressValueChanged.AddListener(nullptr, [&](float v) { heard.push_back(v); });
        for (float step : c.steps) progress.SetProgress(step);
        EXPECT_EQ(progress.ProgressValue, c.value);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(progress.ProgressPointsPassed, c.flags);
        // The last value heard has to match the stored one. After a refused step down that is
        // still 0.6, not the 0.4 asked for.
        EXPECT_EQ(heard.back(), c.value);
        // A reset clears the flags but keeps their number, so a list that was grown to two stays
        // at two.
        progress.ResetProgress();
        EXPECT_EQ(progress.ProgressValue, 0.0f);
        EXPECT_EQ(progress.ProgressPointsPassed, std::vector<bool>(c.flags.size(), false));
    }
}

TEST(ProgressController, NeedsTheGameFlow) {
    TestWorld world;
    // Announced before loading, since the error is logged as the scene is created. The controller
    // still keeps the progress it is given afterwards.
    world.ExpectError("the scene has no GameplayManager");
    world.LoadScene("objects:\n  - {name: P, components: [ProgressController]}\n");
    ProgressController::Instance()->SetProgress(1.0f);
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 1.0f);
}

// Lives are 0 until the setup gives the initial 2, which is heard as "0>2". Each loss then raises
// the change first and the remaining count second: "2>1", "lost 1", "1>0", "lost 0".
TEST(LivesController, CountsLivesDownToALoss) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu",
                    "  - {name: Lives, components: [{LivesController: {InitialLives: 2}}, LivesBridge, "
                    "ProgressController, ProgressBridge]}\n"));
    LivesController& lives = *LivesController::Instance();
    GameplayManager& manager = *GameplayManager::Instance();
    std::vector<std::string> heard;
    lives.OnLivesChanged.AddListener(
        nullptr, [&](int from, int to) { heard.push_back(fmt::format("{}>{}", from, to)); });
    lives.OnLifeLost.AddListener(nullptr, [&](int left) { heard.push_back(fmt::format("lost {}", left)); });
    manager.GoToSetup();
    EXPECT_TRUE(lives.HasAllLives());
    ProgressController::Instance()->SetProgress(0.7f);
    lives.LoseALife();
    lives.LoseALife();
    // Reaching 0 lives loses the game through the bridge; the test itself never tells the manager.
    EXPECT_TRUE(manager.IsGameLost());
    // With no lives left this does nothing, so there is no entry for it between "lost 0" and
    // "0>5". Setting new lives raises only the change, not a loss.
    lives.LoseALife();
    lives.SetNewLives(5);
    EXPECT_EQ(heard, (std::vector<std::string>{"0>2", "2>1", "lost 1", "1>0", "lost 0", "0>5"}));
    // Turning the flag off makes LoseALife do nothing, so the 5 lives stay.
    lives.CanLoseLives = false;
    lives.LoseALife();
    EXPECT_EQ(lives.CurrentLives, 5);
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 0.7f) << "frozen at the loss";
}

TEST(RunProgressDisplay, ReportsTheShareOfTheTrackAndShowsOrActivatesTheBar) {
    TestWorld world;
    RunProgressDisplay::SetProgressAlong(3.0f, 6.0f);  // no display in the scene: nothing happens
    RunProgressDisplay::Show(false);
    RunProgressDisplay::SetBarActive(false);

    WriteTestLevels(world);
    // Reducing has to be allowed because the cases below run in one scene and go down from 1.0 to
    // 0.0; otherwise the value would stick at its highest.
    world.LoadScene(GameRigYaml("", "", "Menu",
                                "  - name: P\n"
                                "    components: [{ProgressController: {CanReduceValue: true}}]\n"
                                "    children:\n"
                                "      - {name: Bar, components: [Canvas]}\n"));
    ProgressController& progress = *ProgressController::Instance();
    // The share is z divided by the finish, held between 0 and 1: 3 of 6 is 0.5, 9 of 6 would be
    // 1.5 and gives 1, and -1 of 6 gives 0. A finish at 0 gives 0 instead of a division by zero.
    const struct {
        float z, finishZ, progress;
    } cases[] = {{3.0f, 6.0f, 0.5f}, {9.0f, 6.0f, 1.0f}, {-1.0f, 6.0f, 0.0f}, {4.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} of {}", c.z, c.finishZ));
        RunProgressDisplay::SetProgressAlong(c.z, c.finishZ);
        EXPECT_EQ(progress.ProgressValue, c.progress);
    }
    GameObject& bar = progress.GetTransform().Find("Bar")->GetGameObject();
    // Show works on the Canvas and SetBarActive on the object, and neither touches the other.
    // Hiding leaves the object active, and after the bar is shown again and deactivated the Canvas
    // is still enabled.
    RunProgressDisplay::Show(false);
    EXPECT_FALSE(bar.GetComponent<Canvas>()->IsEnabled());
    EXPECT_TRUE(bar.ActiveSelf());
    RunProgressDisplay::Show(true);
    RunProgressDisplay::SetBarActive(false);
    EXPECT_TRUE(bar.GetComponent<Canvas>()->IsEnabled());
    EXPECT_FALSE(bar.ActiveSelf());
}
