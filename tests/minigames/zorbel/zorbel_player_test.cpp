// The Zorbel player over a whole level: which template runs, progress, the finish-line glide, the weigh-in's
// win, deadly obstacles, and leaving mid-level.
#include <gtest/gtest.h>

#include <cmath>

#include "core/flow/game_states.h"
#include "core/progress/progress_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "minigames/zorbel/zorbel_rig.h"
#include "minigames/zorbel/zorbel_weight_area_main_controller.h"
#include "toolkit/movement/follow_target_transform_controller.h"

using namespace engine;
using RunState = ZorbelPlayerMainController::GameStateType;

namespace {

// A finger through the given x positions, a frame at each.
void DragAcross(TestWorld& world, std::initializer_list<float> xs) {
    bool down = false;
    float last = 0.0f;
    for (const float x : xs) {
        down ? world.Drag({x, 500}) : world.Press({x, 500});
        down = true;
        last = x;
        world.Frame();
    }
    world.Release({last, 500});
    world.RunFrames(2);
}

Canvas& ProgressBar(TestWorld& world) { return *world->FindObject("Bar")->GetComponent<Canvas>(); }

TEST(ZorbelPlayer, RunsTheLevelsTemplateToTheWeighInAndWins) {
    TestWorld world;
    world->GetInput().SetScreenSize(1000, 2000);
    const ZorbelRig rig = StartZorbelLevel(world, {.players = 3}, 7);
    EXPECT_EQ(rig.Player().GetGameObject().Name(), "Player1") << "level 7 of three templates";
    EXPECT_EQ(world->FindFirst<FollowTargetTransformController>()->Target(),
              rig.Player().TargetFollowTransform());
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 0.0f);
    EXPECT_TRUE(ProgressBar(world).IsEnabled());
    auto reachedEnd = Count(rig.Player().OnReachTrackEnd);
    auto won = Count(rig.Player().OnWin);

    // A drag of a tenth of the screen steers a tenth of a unit (the move factor is 1).
    DragAcross(world, {500, 600, 800});
    EXPECT_NEAR(rig.PlayerTransform().Position().x, 0.3f, 1e-4f);

    RunUntilZ(world, rig, 10.0f);
    world.Frame();
    EXPECT_EQ(rig.Player().CurrentGameState(), RunState::MovingToEndMP);
    EXPECT_EQ(*reachedEnd, 1);
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 1.0f);
    EXPECT_FALSE(ProgressBar(world).IsEnabled());

    // Past the finish a drag steers no more, and x glides linearly to 0 by the end position.
    DragAcross(world, {500, 1000});
    RunUntilZ(world, rig, 12.0f);
    const Vector3 halfway = rig.PlayerTransform().Position();
    EXPECT_NEAR(halfway.x, 0.3f * (1.0f - (halfway.z - 10.0f) / 4.0f), 0.01f);

    RunUntilZ(world, rig, 14.0f);
    world.RunFrames(2);
    EXPECT_EQ(rig.Player().CurrentGameState(), RunState::EndMP);
    EXPECT_EQ(rig.PlayerTransform().Position().x, 0.0f);
    const float stoppedAt = rig.PlayerTransform().Position().z;
    world.RunSeconds(2.0f);
    EXPECT_NEAR(rig.PlayerTransform().Position().z, stoppedAt, 1e-4f) << "the runner stopped";
    EXPECT_EQ(rig.Player().CurrentGameState(), RunState::Win);
    EXPECT_EQ(*won, 1);
    EXPECT_TRUE(rig.manager->IsGameWon());

    // The next level clears the player away and brings the camera rig home.
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(world->FindObject("CameraRig")->GetTransform().Position(), Vector3(0.0f));
    EXPECT_EQ(world->FindObject("Player1"), nullptr);
}

TEST(ZorbelPlayer, SolidObstaclesKillOnlyWhileRunning) {
    const struct {
        const char* name;
        const char* layer;
        const char* tag;
        float z;
        std::vector<std::string> heard;
    } cases[] = {
        {"untagged obstacle", "Obstacle", "Untagged", 5, {"die"}},
        {"tagged obstacle", "Obstacle", "Obstacle", 5, {"die", "sticky"}},
        {"outside the mask", "Pickup", "Obstacle", 5, {}},
        {"after the finish line", "Obstacle", "Obstacle", 12, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        const ZorbelRig rig = StartZorbelLevel(
            world,
            {.extra = fmt::format("  - {{name: Wall, layer: {}, tag: {}, position: [0, 1, {}], components: "
                                  "[{{BoxCollider: {{_size: [4, 2, 0.5]}}}}]}}\n",
                                  c.layer, c.tag, c.z)});
        std::vector<std::string> heard;
        rig.Player().OnDie.AddListener(nullptr, [&] { heard.push_back("die"); });
        rig.Player().OnDieSticky.AddListener(nullptr, [&] { heard.push_back("sticky"); });
        world.RunSeconds(2.5f);
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(rig.manager->IsGameLost(), !c.heard.empty());
        EXPECT_EQ(rig.Player().CurrentGameState() == RunState::Lose, !c.heard.empty());
    }
}

// A finish line at the start has no span: the progress stays 0 instead of a division by zero.
TEST(ZorbelPlayer, AFinishLineAtTheStartReportsNoProgress) {
    TestWorld world;
    const ZorbelRig rig = StartZorbelLevel(world, {.finishOffset = -4});
    world.RunSeconds(0.5f);
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 0.0f);
    EXPECT_EQ(rig.Player().CurrentGameState(), RunState::Running);
}

// Quitting to the menu mid-weighing: no win and no reward arrive in the menu.
TEST(ZorbelPlayer, QuittingDuringTheWeighInLeavesTheMenuQuiet) {
    TestWorld world;
    const ZorbelRig rig = StartZorbelLevel(world);
    auto paid = Count(world->FindFirst<ZorbelWeightAreaMainController>()->OnFinishInt);
    RunUntilZ(world, rig, 14.0f);
    world.RunFrames(5);
    ASSERT_EQ(rig.Player().CurrentGameState(), RunState::EndMP);
    rig.manager->GoToMenu();
    world.RunSeconds(3.0f);
    EXPECT_TRUE(rig.manager->IsInMenu());
    EXPECT_FALSE(rig.manager->WasGameWon());
    EXPECT_EQ(*paid, 0);
}

}  // namespace
