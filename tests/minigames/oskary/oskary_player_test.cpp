/*
 * Follows the player through the states of a level: running, the slide to the centre after the
 * finish line, the stop at the block and the win, or a loss at an obstacle. The tests steer by
 * calling the main controller's drag handler or by placing the body, then step frames until the
 * position or state they wait for is reached. Distances come from the rig, where the lane's cell
 * count fixes the finish line and the block stands 10 units beyond it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "minigames/oskary/oskary_rig.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using engine::Vector3;
using Stage = OskaryPlayerMainController::GameStateType;

namespace {

// 24 empty cells: the finish line stands at z 100.
std::string EmptyLane(int cells = 24) {
    // The first cell has no separator, so n cells give n - 1 semicolons. The finish line is at 4 x
    // 24 + 4 = 100; a count below 1 still gives one cell.
    std::string lane = "_";
    for (int i = 1; i < cells; ++i) lane += ";_";
    return lane;
}

float Z(const OskaryRig& rig) { return rig.Body().Position().z; }

}  // namespace

TEST(OskaryPlayer, SlidesToTheCentreAfterTheFinishAndStopsAtTheBlock) {
    TestWorld world;
    OskaryRig rig = StartOskaryLevel(world, {.lane = EmptyLane(), .finale = "_slashEndDelay: 5"});
    OskaryPlayerMainController& player = rig.Player();
    // Filled from here on, with the player already running, so the list expected below begins with
    // RunningToEnd.
    const auto states = std::make_shared<std::vector<Stage>>();
    player.OnCurrentGameStateChanged.AddListener(nullptr, [states](Stage s) { states->push_back(s); });
    const auto reachedEnd = Count(player.OnReachTrackEnd);
    const auto reachedSlash = Count(player.OnReachEndSlash);
    const auto lastSlash = Count(player.OnLastSlashStart);
    world.Frame();
    auto& body = *player.GetGameObject().GetComponent<engine::Rigidbody>();
    // Starts the body off centre, or there would be no sideways slide to measure.
    body.SetPosition({1.5f, 0.0f, 0.0f});
    while (Z(rig) < 100.0f) world.Frame();
    // One more frame lets the crossing be handled before the state is read.
    world.Frame();
    ASSERT_EQ(player.CurrentGameState(), Stage::RunningToEnd);
    EXPECT_EQ(*reachedEnd, 1);

    // A drag past the finish does not steer; the slide alone moves x.
    rig.oskary->OnDragChangedDeltaFromLastMove({540.0f, 0.0f, 0.0f});
    while (Z(rig) < 105.0f) world.Frame();
    // The real position is read back, since the last frame can overshoot 105. The slide is linear
    // over the 10 units to the block: at z 105, x should be 1.5 x (1 - 0.5) = 0.75.
    const float z = Z(rig);
    EXPECT_NEAR(rig.Body().Position().x, 1.5f * (1.0f - (z - 100.0f) / 10.0f), 0.2f);

    while (player.CurrentGameState() == Stage::RunningToEnd) world.Frame();
    EXPECT_EQ(player.CurrentGameState(), Stage::EndSlash);
    EXPECT_GE(Z(rig), 110.0f);
    EXPECT_NEAR(rig.Body().Position().x, 0.0f, 0.2f);
    EXPECT_EQ(*reachedSlash, 1);
    EXPECT_EQ(*lastSlash, 1);
    const float stopped = Z(rig);
    // The slash lasts 5 s here, so these frames fall inside it and any movement would be the
    // runner not having stopped.
    world.RunFrames(30);
    EXPECT_FLOAT_EQ(Z(rig), stopped);
    EXPECT_EQ(*states, (std::vector<Stage>{Stage::RunningToEnd, Stage::EndSlash}));

    RunUntilEnd(world);
    EXPECT_TRUE(In<GameStateLevelWon>());
    EXPECT_EQ(player.CurrentGameState(), Stage::Win);
}

TEST(OskaryPlayer, ObstaclesKillOnlyBeforeTheFinishAndOnce) {
    // A four-cell lane puts the finish at 4 x 4 + 4 = 20. The first case meets an obstacle in the
    // lane, the second gets one once the finish is behind.
    const struct {
        const char* name;
        bool afterFinish;
        bool lost;
    } cases[] = {{"before the finish", false, true}, {"after the finish", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        OskaryRig rig =
            StartOskaryLevel(world, {.lane = c.afterFinish ? "_;_;_;_" : "_;_;o;_", .speed = 10.0f});
        OskaryPlayerMainController& player = rig.Player();
        const auto died = Count(player.OnDie);
        if (c.afterFinish) {
            // Past the finish line (z 20), then an obstacle set in the way.
            while (player.CurrentGameState() == Stage::Running) world.Frame();
            // The box is 1 deep and its centre goes 0.5 ahead of the body, so its near face is
            // right at the player and contact is certain to be tried.
            world
                .InstantiateYaml(R"(name: Late
layer: Obstacle
position: [0, 0, 0]
components: [{BoxCollider: {_size: [4, 2, 1], _center: [0, 1, 0]}}]
)")
                .GetTransform()
                .SetPosition(rig.Body().Position() + Vector3(0.0f, 0.0f, 0.5f));
        }
        // At speed 10 this covers up to 20 units, enough to reach the obstacle in the third cell.
        world.RunSeconds(2.0f);
        EXPECT_EQ(*died, c.lost ? 1 : 0);
        EXPECT_EQ(In<GameStateGameOver>(), c.lost);
        // A second touch after the loss changes nothing.
        if (c.lost) {
            EXPECT_EQ(player.CurrentGameState(), Stage::Lose);
            player.Die();
            EXPECT_EQ(*died, 1);
        }
    }
}

TEST(OskaryMainController, DragSteersAndUnsetupPutsTheCameraRigHomeKeepingItsTurn) {
    TestWorld world;
    OskaryRig rig = StartOskaryLevel(world, {.lane = EmptyLane(), .speed = 2.0f});
    world.Frame();
    // The drag is a tenth of the screen's width, so the result does not hang on the resolution of
    // the test window.
    rig.oskary->OnDragChangedDeltaFromLastMove(
        Vector3(float(world->GetInput().ScreenWidth()) * 0.1f, 0.0f, 0.0f));
    world.RunFrames(3);
    EXPECT_GT(rig.Body().Position().x, 0.3f);

    engine::Transform& camera = world->FindObject("CameraRig")->GetTransform();
    world.RunSeconds(1.0f);
    ASSERT_GT(camera.Position().z, 0.5f);
    // A copy, because the camera reference below shows the transform as it is after Unsetup.
    const engine::Quaternion turn = camera.Rotation();
    // A weak handle that turns false once the object is gone; a plain reference could not be
    // tested after the player is destroyed.
    const engine::Ref<engine::GameObject> player(&rig.Player().GetGameObject());
    rig.oskary->Unsetup(true);
    EXPECT_EQ(camera.Position(), Vector3(0.0f));
    // For unit quaternions a dot product of 1 means the same rotation, so the position was reset
    // and the turn kept.
    EXPECT_NEAR(glm::dot(camera.Rotation(), turn), 1.0f, 1e-5f);
    world.Frame();
    EXPECT_FALSE(player);
}
