/*
 * Flies the player down generated tracks and checks steering, the finish, obstacle contacts and
 * the views that show speed. A drag or a call to Move shifts the body sideways, the speed model
 * gains speed on straight flight and loses it on swerves, and that speed decides whether a wall is
 * smashed or ends the level. Crossing the finish moves the player from Running through Win to
 * RunningAfterWin, while the rig's manager records the win. Several tests hold the speed constant
 * so that their numbers depend on one thing alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/progress/progress_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "minigames/drubbet/drubbet_obstacle_controller.h"
#include "minigames/drubbet/drubbet_rig.h"
#include "toolkit/camera/main_camera.h"

using namespace engine;

namespace {

using Flight = DrubbetPlayerMainController::GameStateType;

// Goes through the controller because it can still be found while the bar under it is switched
// off.
GameObject* Bar() { return &FindFirst<ProgressController>()->GetTransform().Find("Bar")->GetGameObject(); }

}  // namespace

TEST(DrubbetPlayer, CrossingTheFinishWinsInOrderAndTheNextLevelShowsTheBarAgain) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world);
    std::vector<std::string> order;
    DrubbetPlayerMainController& player = rig.Player();
    player.OnReachTrackEnd.AddListener(nullptr, [&] { order.push_back("end"); });
    player.OnWin.AddListener(nullptr, [&] { order.push_back("win"); });
    player.OnCurrentGameStateChanged.AddListener(nullptr, [&](Flight s) {
        order.push_back(s == Flight::Win               ? "state Win"
                        : s == Flight::RunningAfterWin ? "state After"
                                                       : "state ?");
    });
    rig.manager->OnGameWon.AddListener(nullptr, [&](int) { order.push_back("won"); });
    float progress = 0.0f;
    while (player.CurrentGameState() == Flight::Running && rig.manager->IsInGameplay()) {
        world.Frame();
        progress = ProgressController::Instance()->ProgressValue;
        // The state is read again after the frame, because the frame that crosses the line leaves
        // Running and sets the progress to exactly 1, not to z / 50.
        if (player.CurrentGameState() == Flight::Running) {
            EXPECT_NEAR(progress, rig.Body().Position().z / 50.0f, 1e-5f);
        }
    }
    // The loop ends with the crossing frame, so all five events must have come within that frame,
    // in this order. The player's own win event precedes the manager's.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "state Win", "win", "won", "state After"}));
    EXPECT_EQ(progress, 1.0f);
    EXPECT_TRUE(rig.manager->IsGameWon());
    EXPECT_FALSE(Bar()->ActiveSelf());
    // The human flies on at the speed it had.
    const float speed = rig.Speed().CurrentSpeed();
    const float z = rig.Body().Position().z;
    world.RunSeconds(0.5f);
    EXPECT_EQ(rig.Speed().CurrentSpeed(), speed);
    EXPECT_NEAR(rig.Body().Position().z, z + 0.5f * speed, 0.1f * speed);
    RunUntilEnd(world, 5.0f);
    rig.manager->GoToSetup();
    world.Frame();
    EXPECT_TRUE(Bar()->ActiveSelf());
    EXPECT_EQ(rig.Player().CurrentGameState(), Flight::Running);
    // The new level starts again from speed 5, and one frame of straight flight adds 2 units a
    // second for 1/60 s.
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), 5.0f + 2.0f / 60.0f, 1e-5f);
}

TEST(DrubbetPlayer, AfterTheFinishTheHumanGlidesToTheCentre) {
    // With length 2 the sideways offset shrinks evenly: one unit past the line, 0.75 has become
    // 0.375. Length 0 leaves no distance to divide by, so the human must be at the centre at once
    // and never at NaN.
    for (float length : {2.0f, 0.0f}) {
        SCOPED_TRACE(length);
        TestWorld world;
        DrubbetRig rig =
            StartDrubbetLevel(world, {.player = fmt::format(", _endZLengthToCenter: {}", length)});
        world.Frame();
        rig.Player().Move(0.75f);
        world.RunFrames(3);
        const float startX = rig.BodyPosition().x;
        EXPECT_NEAR(startX, 0.75f, 1e-5f);
        int gliding = 0;
        bool crossed = false;
        while (rig.BodyPosition().z <= 56.0f) {
            // Half-length frames give more samples of the glide: at nearly 15 units a second, 2
            // units last about 16 frames.
            world.Frame(1.0f / 120.0f);
            const Vector3 at = rig.BodyPosition();
            ASSERT_FALSE(std::isnan(at.x));
            if (rig.Player().CurrentGameState() != Flight::RunningAfterWin) continue;
            // The frame that crosses the line only stores where the glide starts.
            if (!crossed) {
                crossed = true;
                continue;
            }
            if (at.z - 50.0f <= length) {
                ++gliding;
                EXPECT_NEAR(at.x, startX * (1.0f - (at.z - 50.0f) / length), 1e-4f);
            } else {
                EXPECT_EQ(at.x, 0.0f);
            }
        }
        // Makes sure the glide was really sampled; without it the test would pass even if no frame
        // fell inside the 2 units.
        if (length > 0.0f) {
            EXPECT_GT(gliding, 5);
        }
    }
}

TEST(DrubbetPlayer, FinishLineAtTheStartIsNeverReachedAndReportsNoProgress) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = -4});
    world.RunSeconds(2.0f);
    EXPECT_TRUE(rig.manager->IsInGameplay());
    EXPECT_EQ(rig.Player().CurrentGameState(), Flight::Running);
    // Progress is the distance flown over the distance to the finish. With the finish at the start
    // that distance gives nothing to divide by, and the value must stay 0.
    EXPECT_EQ(ProgressController::Instance()->ProgressValue, 0.0f);
}

TEST(DrubbetPlayer, OnlySidewaysDragsSteerAndCountAsSwerves) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = 400});
    world.RunFrames(3);
    const int width = world->GetInput().ScreenWidth();
    ASSERT_GT(width, 0);
    world.Press({200, 400});
    world.Frame();
    float speed = rig.Speed().CurrentSpeed();
    world.Drag({200, 200});  // straight up the screen
    world.Frame();
    world.Frame();
    // Two frames of straight flight each add 2/60, so the vertical drag has cost nothing.
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), speed + 2.0f * 2.0f / 60.0f, 1e-4f);
    EXPECT_EQ(rig.Body().Position().x, 0.0f);
    speed = rig.Speed().CurrentSpeed();
    world.Drag({200.0f + 0.1f * static_cast<float>(width), 200});
    world.Frame();
    world.Frame();
    EXPECT_NEAR(rig.Body().Position().x, 0.1f, 1e-4f);
    // A tenth of the screen's width moves the body 0.1 and costs 0.1 of speed. Two frames pass but
    // only one adds 2/60, because the frame that swerves earns no gain.
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), speed - 0.1f + 2.0f / 60.0f, 1e-4f);
    world.Release({200.0f + 0.1f * static_cast<float>(width), 200});
    // Once the level is lost the drag steers no more.
    rig.Player().Die();
    EXPECT_TRUE(rig.manager->IsGameLost());
    rig.Player().Move(0.5f);
    world.Frame();
    EXPECT_NEAR(rig.Body().Position().x, 0.1f, 1e-4f);
    rig.Player().Die();  // a second death does nothing
    EXPECT_EQ(rig.Player().CurrentGameState(), Flight::Lose);
}

TEST(DrubbetPlayer, ContactsWithObstaclesReachTheSpeedModel) {
    // The speed decides the outcome: at 5 a wall ends the level, at 12 it bursts and the finish is
    // reached. The N wall is hit at the slow speed too, and does no harm because its layer is
    // ignored.
    const struct {
        const char* name;
        std::string lane;
        bool trigger;
        float initial;
        bool lost;
    } cases[] = {
        {"a slow hit on a trigger wall", "_;_;W", true, 5.0f, true},
        {"a slow hit on a solid wall", "_;_;W", false, 5.0f, true},
        {"a fast smash", "_;_;W", true, 12.0f, false},
        {"a wall outside the obstacle layers", "_;_;N", true, 5.0f, false},
        {"a slow hit on a wall that comes closer", "_;_;_;_;_;_;_;_;_;_;M", true, 5.0f, true},
        {"a fast smash of a wall that comes closer", "_;_;_;_;_;_;_;_;_;_;M", true, 12.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(world, {.lane = c.lane,
                                                   .finishOffset = 10,
                                                   .speed = fmt::format(", _initialSpeed: {}", c.initial),
                                                   .triggerObstacles = c.trigger});
        // The wall may be destroyed during the run. A Ref then reads as false, where a plain
        // pointer would dangle.
        Ref<DrubbetObstacleController> wall{FindFirst<DrubbetObstacleController>()};
        ASSERT_TRUE(wall);
        RunUntilEnd(world, 20.0f);
        EXPECT_EQ(rig.manager->IsGameLost(), c.lost);
        EXPECT_EQ(rig.manager->IsGameWon(), !c.lost);
        // A wall that kills stays; the ignored one stands too; a smashed one is gone.
        EXPECT_EQ(static_cast<bool>(wall), c.lost || c.lane.back() == 'N');
    }
}

// A long drag steers the flyer across a wall's lane as it would at 60 frames a second, however slow the
// frame that carries it: he meets the wall, which stops him when he is slow and bursts when he is fast.
TEST(DrubbetPlayer, ALongDragOnASlowFrameMeetsTheWallOfTheLaneItCrosses) {
    // Fifteen frames of 1/60 s and one of 0.25 s span the same time. At speed 16 a frame of 2/3 s
    // covers over 10 units, far more than the wall's depth of 1, so checking only the end position
    // would miss the wall.
    const struct {
        float frame;
        int dragFrames;
        float speed;
    } cases[] = {
        {1.0f / 60.0f, 15, 5.0f},  {0.25f, 1, 5.0f},  {2.0f / 3.0f, 1, 5.0f},
        {1.0f / 60.0f, 15, 16.0f}, {0.25f, 1, 16.0f}, {2.0f / 3.0f, 1, 16.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("speed {}, a drag over {} frames of {:.3f} s", c.speed, c.dragFrames, c.frame));
        TestWorld world;
        // A wall as narrow as the game's, in the middle of the track at z 20.
        DrubbetRig rig = StartDrubbetLevel(
            world, {.lane = "_;_;_;_;_;W",
                    .finishOffset = 40,
                    .speed = fmt::format(", _initialSpeed: {}, _speedIncreasePerSecondOfNonSwerving: 0, "
                                         "_speedDecreasePerMeterSwerved: 0",
                                         c.speed),
                    .wallSize = "[1.4, 2, 1]"});
        Ref<DrubbetObstacleController> wall{FindFirst<DrubbetObstacleController>()};
        ASSERT_TRUE(wall);
        world.RunFrames(3);
        // Both speed rates are zero in this level, so neither this swerve nor the long drag
        // changes the speed being tested.
        rig.Player().Move(-2.0f);
        // Stops just short of the wall, whose front is at 19.5. Even at speed 16 a frame covers
        // only 0.27, so the body is at most at 19.47 when the drag begins.
        for (int frame = 0; frame < 600 && rig.BodyPosition().z < 19.2f; ++frame) world.Frame();
        ASSERT_EQ(rig.BodyPosition().x, -2.0f) << "waiting at the left edge, clear of the wall";
        ASSERT_TRUE(wall);
        for (int frame = 0; frame < c.dragFrames; ++frame) {
            // The parts add up to 4 in every case, taking the flyer from -2 to 2 and across the
            // wall, which spans -0.7 to 0.7.
            rig.Player().Move(4.0f / static_cast<float>(c.dragFrames));
            world.Frame(c.frame);
        }
        for (int frame = 0; frame < 30 && rig.manager->IsInGameplay() && wall; ++frame) world.Frame(c.frame);
        if (c.speed < 10.0f) {
            EXPECT_TRUE(rig.manager->IsGameLost()) << "the slow flyer is stopped by the wall";
            EXPECT_TRUE(wall);
        } else {
            EXPECT_FALSE(wall) << "the fast flyer bursts the wall";
            EXPECT_FALSE(rig.manager->IsGameLost());
        }
    }
}

TEST(DrubbetViews, SpeedShowsInViewSizeColourAndGauge) {
    // All but the field of view are linear in speed. At 5 the scale is 0.75 + 5/40 = 0.875, the
    // needle 90 - 9 * 5 = 45 degrees, the grey 5/20 = 0.25 and the animation 1 + 0.075 * 5 =
    // 1.375. The field of view gains 13.75 over the first step of 5 and only 20 over the next 10.
    const struct {
        float speed, fov, scale, needle, grey, animation;
    } cases[] = {
        {5.0f, 81.25f, 0.875f, 45.0f, 0.25f, 1.375f},
        {10.0f, 95.0f, 1.0f, 0.0f, 0.5f, 1.75f},
        {20.0f, 115.0f, 1.25f, -90.0f, 1.0f, 2.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(
            world,
            {.finishOffset = 400,
             .speed = fmt::format(", _initialSpeed: {}, _speedIncreasePerSecondOfNonSwerving: 0", c.speed)});
        auto* skin = world->GetContent().Load<Material>("tests/drubbet/skin.yaml");
        world.Frame();
        world.Frame();
        EXPECT_NEAR(MainCamera()->FieldOfView(), c.fov, 1e-3f);
        EXPECT_NEAR(rig.Body().Find("Scale")->LocalScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(rig.Body().Find("Scale")->LocalScale().z, c.scale, 1e-5f);
        // Compares where the needle points and not its angle, since -90 and 270 degrees are the
        // same turn. At 45 degrees, up becomes (-0.707, 0.707).
        const Vector3 forward = rig.Body().Find("Gauge/Needle")->Rotation() * Vector3{0.0f, 1.0f, 0.0f};
        const float radians = c.needle * 3.14159265f / 180.0f;
        EXPECT_NEAR(forward.x, -std::sin(radians), 1e-4f);
        EXPECT_NEAR(forward.y, std::cos(radians), 1e-4f);
        EXPECT_NEAR(skin->GetColor("_DiffuseColor").r, c.grey, 0.01f);
        EXPECT_NEAR(rig.Player().GetComponent<Animator>()->GetFloat("Speed"), c.animation, 1e-5f);
        // The shared material is left at the gradient's start when the player goes.
        rig.manager->GoToMenu();
        // A frame passes so that the player's removal has taken effect before the material, which
        // outlives it, is read again.
        world.Frame();
        EXPECT_NEAR(skin->GetColor("_DiffuseColor").r, 0.0f, 1e-5f);
    }
}
