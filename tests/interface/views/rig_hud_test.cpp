// The shared rig's HUD, played by touch: the level number and the progress bar follow the run.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progress/progress_controller.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using namespace engine;

// Brings up the shared flow template with written test levels and plays it by touch, then reads
// the HUD's texts and transforms by their scene paths. A tap is a press and a release, each
// followed by a frame. The first test taps the centre of a 540 x 960 screen to start, then sets
// the progress and the level index through their controllers. The second adds the countdown
// template and touches the pause button once during the count and once after it.
TEST(RigHud, ShowsTheLevelAndFillsTheProgressBarAfterATapToStart) {
    TestWorld world(WorldOptions{.game = "hudgame"});
    world.WriteFile("hudgame/build.yaml", "name: Hud\nversion: \"1.0\"\nscenes: []\n");
    WriteTestLevels(world);
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
)");
    world.Frame();
    EXPECT_FALSE(At("Flow/UI/Hud").ActiveSelf());
    world.Press({270, 480});
    world.Frame();
    world.Release({270, 480});
    world.Frame();
    ASSERT_TRUE(At("Flow/UI/Hud").ActiveSelf());
    world.Frame();
    const auto label = [](const char* path) { return At(path).GetComponent<RichText>()->GetText(); };
    EXPECT_EQ(label("Flow/UI/Hud/Level/Prefix"), "Level");
    EXPECT_EQ(label("Flow/UI/Hud/Level/Number"), "1");

    ProgressController::Instance()->SetProgress(0.5f);
    world.Frame();
    EXPECT_EQ(label("Flow/UI/Hud/Progress/Percent"), "50%");
    const auto* fill = dynamic_cast<RectTransform*>(&At("Flow/UI/Hud/Progress/FillArea/Fill").GetTransform());
    const auto* area = dynamic_cast<RectTransform*>(&At("Flow/UI/Hud/Progress/FillArea").GetTransform());
    EXPECT_NEAR(fill->Size().x, area->Size().x / 2, 0.5f);

    // The index counts from 0, so index 1 reads as level 2. No frame runs before the check, so the
    // label must change within the call.
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    EXPECT_EQ(label("Flow/UI/Hud/Level/Number"), "2");
}

TEST(RigHud, TheCountdownTemplateFreezesTheStartAndBlocksTouches) {
    TestWorld world;
    WriteTestLevels(world);
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(objects:
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
  - template: common/rig/countdown.yaml
)");
    world.Frame();
    world.Press({270, 480});
    world.Frame();
    world.Release({270, 480});
    world.Frame();
    EXPECT_EQ(At("Countdown/Number").GetComponent<RichText>()->GetText(), "3");
    EXPECT_EQ(Time::Scale(), 0.0f);
    // The pause button lies under the blocker while the count runs.
    world.Press({55, 895});
    world.Frame();
    world.Release({55, 895});
    world.Frame();
    EXPECT_TRUE(GameplayManager::Instance()->IsInGameplay());
    // The count ends after three seconds although the time scale is 0, so it cannot run on scaled
    // time, which would stand still.
    world.RunSeconds(3.0f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(At("Countdown").GetComponent<Canvas>()->IsEnabled());
    // The same touch that had no effect during the count now reaches the pause button and takes
    // the run out of gameplay.
    world.Press({55, 895});
    world.Frame();
    world.Release({55, 895});
    world.Frame();
    EXPECT_FALSE(GameplayManager::Instance()->IsInGameplay());
}
