/*
 * Checks the life of a glass: its place on the ring, the volume that decides whether it still
 * stands, the score when it leaves, and its return from the pool for the next level. The manager
 * counts the glasses inside the volume as time runs, and falls in that count become score and, at
 * the last glass, the win. Most checks therefore first run 0.3 s, so that a level's first count
 * exists before anything is knocked out. The face tests follow the gaze, which depends on whether
 * the glass is loose and whether a ball is flying.
 */
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "core/services/camera_manager.h"
#include "engine/math/quaternion.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/crendle/crendle_ball.h"
#include "minigames/crendle/crendle_face_controller.h"
#include "minigames/crendle/crendle_rig.h"

using namespace engine;

namespace {

// Adds the flags up as 0 or 1, over the glasses now in GlassInstances.
int Watchers(const CrendleRig& rig) {
    int count = 0;
    for (const auto& glass : rig.glasses->GlassInstances)
        count += glass->RotateScript->IsChanceRollToWatchInCamera;
    return count;
}

}  // namespace

TEST(CrendleGlassManager, SpawnsEachRingEvenlyAroundTheTurntable) {
    TestWorld world;
    CrendleRig rig =
        StartCrendleLevel(world, {.levels = {"[{Radius: 2, Height: 1, GlassCount: 4, AngleOffset: 45}]"}});
    // Glass i stands at angle a = 45 + 90 * i, at (2 cos a, 2 sin a) in x and z. For i = 1, a is
    // 135, which gives (-1.414, 1.414). The height is the ring's 0.5 plus the level's 1.
    const Vector3 wanted[] = {
        {1.414f, 1, 1.414f}, {-1.414f, 1, 1.414f}, {-1.414f, 1, -1.414f}, {1.414f, 1, -1.414f}};
    ASSERT_EQ(rig.glasses->GlassInstances.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Transform& glass = rig.Glass(i).GetTransform();
        EXPECT_NEAR(glass.Position().x, wanted[i].x, 1e-3f);
        EXPECT_NEAR(glass.Position().z, wanted[i].z, 1e-3f);
        EXPECT_NEAR(glass.Position().y, 1.5f, 0.05f) << "settled on the table";
        EXPECT_NEAR(Angle(glass.Rotation(), AngleAxis(45.0f + 90.0f * i, kUp)), 0.0f, 0.5f);
        EXPECT_EQ(glass.Parent(), rig.glasses->RingCenterTransform.Get());
    }
}

TEST(CrendleGlassManager, CheckVolumeBoundsAreStrict) {
    TestWorld world;
    CrendleGlassManager& manager = world.Spawn<CrendleGlassManager>();
    // The manager is spawned with its own defaults: radius or half-width 2.5, and y between 0 and
    // 10, with the limits themselves outside. The point (2, 5, 2) tells the shapes apart: it lies
    // 2.83 from the axis, beyond the cylinder, but within 2.5 on both axes of the box.
    const struct {
        bool cylinder;
        Vector3 point;
        bool inside;
    } cases[] = {
        {true, {2.4f, 5, 0}, true},   {true, {2.5f, 5, 0}, false}, {true, {0, 10, 0}, false},
        {true, {0, 0.1f, 0}, true},   {true, {2, 5, 2}, false},    {false, {2, 5, 2}, true},
        {false, {2.5f, 5, 0}, false}, {false, {0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("{} ({}, {}, {})", c.cylinder ? "cylinder" : "box", c.point.x, c.point.y, c.point.z));
        manager.UseCylinderCheckVolume = c.cylinder;
        EXPECT_EQ(manager.IsPositionInCheckVolume(c.point), c.inside);
    }
}

TEST(CrendleGlassManager, RollsAShareOfFacesToWatchTheCamera) {
    // The share of the 12 glasses is rounded up and capped at the number there are: 0.1 gives 1.2
    // and so 2 watchers, while 2.5 would give 30 and yields 12.
    const struct {
        float share;
        int watchers;
    } cases[] = {{0.1f, 2}, {0.0f, 0}, {1.0f, 12}, {2.5f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        TestWorld world;
        CrendleRig rig =
            StartCrendleLevel(world, {.levels = {"[{Radius: 2, GlassCount: 12}]"},
                                      .glassManager = fmt::format(", ChanceToWatchInCamera: {}", c.share)});
        EXPECT_EQ(Watchers(rig), c.watchers);
    }
}

TEST(CrendleGlassManager, ScoresEachGlassThatLeavesTheVolumeOnce) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    std::vector<int> drops;
    rig.glasses->OnGlassCountInsideChanged.AddListener(nullptr, [&](int drop) { drops.push_back(drop); });
    world.RunSeconds(0.3f);
    EXPECT_EQ(rig.glasses->DebugCountInside, 4);
    EXPECT_TRUE(drops.empty()) << "the first count of a level is no drop";
    // No frame passes between the three, so one count sees them all gone and reports a single drop
    // of 3, not three drops of 1.
    for (int i = 0; i < 3; ++i) KnockOut(rig.Glass(i));
    world.RunSeconds(0.3f);
    EXPECT_EQ(drops, std::vector<int>{3});
    EXPECT_EQ(rig.Score(), 3);
    // KnockOut detaches only the transform. HasParent belongs to the glass itself, so its change
    // shows that the glass was found outside and released.
    EXPECT_FALSE(rig.Glass(0).HasParent) << "let go of the ring once outside";
    EXPECT_TRUE(rig.Glass(3).HasParent);
    EXPECT_TRUE(rig.manager->IsInGameplay());
}

TEST(CrendleGlassManager, ACountLeftByAQuitLevelScoresNothingInTheNext) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(
        world, {.levels = {"[{Radius: 2, GlassCount: 12}]", "[{Radius: 2, GlassCount: 4}]"}});
    world.RunSeconds(0.3f);
    ASSERT_EQ(rig.glasses->DebugCountInside, 12);
    rig.manager->GoToMenu();
    world.Frame();
    // Going from 12 glasses to 4 is what makes a stale count visible: compared with the old 12,
    // the new 4 would look like a drop of 8 and score 8 points.
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    rig.manager->GoToSetup();
    world.RunSeconds(0.5f);
    EXPECT_EQ(rig.glasses->DebugCountInside, 4);
    EXPECT_EQ(rig.Score(), 0);
}

TEST(CrendleGlassManager, WinsInSlowMotionThatLastsUntilTheNextSetup) {
    // Both ways out matter. Three frames leave the 0.5 s slowdown half done, and if it kept
    // running it would drag the time scale down again in the next level; sixty frames let it
    // finish first.
    for (const bool quitDuringTheSlowdown : {false, true}) {
        SCOPED_TRACE(quitDuringTheSlowdown ? "quit within the slowdown" : "quit after it");
        TestWorld world;
        CrendleRig rig = StartCrendleLevel(
            world, {.levels = {"[{Radius: 2, GlassCount: 1}]"},
                    .glassManager = ", TimeScaleSlowCurve: [[0, 0], [1, 1]], TimeScaleSlowDuration: 0.5"});
        world.RunSeconds(0.3f);
        KnockOut(rig.Glass(0));
        for (int frame = 0; frame < 60 && rig.manager->IsInGameplay(); ++frame) world.Frame();
        EXPECT_TRUE(rig.manager->IsGameWon() || !rig.manager->IsInGameplay());
        world.RunFrames(quitDuringTheSlowdown ? 3 : 60);
        if (!quitDuringTheSlowdown) {
            EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
            // The physics step shrinks with the time scale, 0.02 * 0.1 = 0.002, so slow motion
            // keeps as many physics steps per frame as normal speed.
            EXPECT_FLOAT_EQ(Time::FixedStep(), 0.002f);
        }
        rig.manager->GoToMenu();
        world.Frame();
        rig.manager->GoToSetup();
        world.RunFrames(60);
        EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
        EXPECT_TRUE(rig.manager->IsInGameplay());
    }
}

TEST(CrendleGlass, ABallFlingsItTowardTheCameraAndThePoolGivesItBackWhole) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    world.RunSeconds(0.3f);
    CrendleGlass& glass = rig.Glass(0);  // at (2, 0.5, 0), in the cannon's line
    const auto hits = Count(glass.OnCollideWithBall);
    const Vector3 camera = CameraManager::Instance()->CameraTransform->Position();
    const float before = Distance(glass.MyRigidbody->Position(), camera);
    rig.cannon->Fire();
    // The ball covers the 10 units from the muzzle in about 0.2 s, which leaves some 0.4 s for the
    // glass to fly toward the camera.
    world.RunSeconds(0.6f);
    EXPECT_EQ(*hits, 1);
    EXPECT_FALSE(glass.GetGameObject().GetComponent<Collider>()->IsEnabled());
    EXPECT_FALSE(glass.MyRigidbody->UseGravity());
    EXPECT_LT(Distance(glass.MyRigidbody->Position(), camera), before - 2.0f);
    EXPECT_GT(Dot(glass.MyRigidbody->Velocity(), camera - glass.MyRigidbody->Position()), 0.0f);
    EXPECT_TRUE(rig.Glass(1).GetGameObject().GetComponent<Collider>()->IsEnabled()) << "out of the line";

    rig.manager->GoToMenu();
    world.Frame();
    // Set by hand on a glass that has gone back to the pool: if the flag survived reuse, it could
    // push the count of watchers above the one that the new level rolls.
    glass.RotateScript->IsChanceRollToWatchInCamera = true;
    rig.manager->GoToSetup();
    world.RunSeconds(0.3f);
    ASSERT_TRUE(glass.IsActiveAndEnabled()) << "the same glass, reused";
    EXPECT_TRUE(glass.GetGameObject().GetComponent<Collider>()->IsEnabled());
    EXPECT_TRUE(glass.MyRigidbody->UseGravity());
    EXPECT_TRUE(glass.HasParent);
    EXPECT_EQ(Watchers(rig), 1) << "only this level's roll";
    rig.cannon->Fire();
    world.RunSeconds(0.3f);
    EXPECT_EQ(*hits, 2);
}

TEST(CrendleGlass, ADespawnedGlassIsNotDespawnedAgain) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    CrendleGlass& glass = rig.Glass(0);
    glass.CustomDestroy(false);
    EXPECT_FALSE(glass.GetGameObject().ActiveSelf());
    // The expectation has to be in place before the second call, which logs this error instead of
    // despawning again.
    world.ExpectError("Prevent double despawn");
    glass.CustomDestroy(false);
    world.Frame();
}

TEST(CrendleFaceController, OpensItsMouthWhenLooseAndWatchesTheBallOrTheCamera) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    world.RunSeconds(0.3f);
    CrendleGlass& glass = rig.Glass(1);  // at (0, 0.5, 2)
    CrendleFaceController& face = *glass.RotateScript;
    EXPECT_EQ(face.MouthTransform->LocalScale(), Vector3(0.1f, 0.0f, 0.1f));
    EXPECT_EQ(face.CurrentTargetTransform.Get(), nullptr);
    world.RunSeconds(3.0f);
    // No ball: it looks toward (0, 0, 28), straight along +z from where it stands.
    EXPECT_LT(Angle(face.GetTransform().Rotation(), LookRotation({0, 0, 1})), 3.0f);

    rig.cannon->Fire();
    // The face picks up the new ball as its target in its own update, so a frame must pass before
    // the target is read.
    world.Frame();
    ASSERT_NE(face.CurrentTargetTransform.Get(), nullptr);
    EXPECT_EQ(face.CurrentTargetTransform.Get(), &rig.cannon->GetCurrentBall()->GetTransform());

    // The ball is still in flight here, so the turn checked below shows that a loose face with
    // this flag prefers the camera to the ball.
    face.IsChanceRollToWatchInCamera = true;
    glass.SetParent(false);
    EXPECT_EQ(face.MouthTransform->LocalScale(), Vector3(0.2f, 0.0f, 0.2f));
    EXPECT_TRUE(face.IsInAir);
    // Without the speed limit the face turns the whole way in one frame. Only its yaw is compared,
    // so the camera's height is left out of the direction.
    face.UseRotationSpeed = false;
    world.Frame();
    const Vector3 toCamera = face.CameraTransform->Position() - face.GetTransform().Position();
    const float wantedYaw = EulerAngles(LookRotation({toCamera.x, 0, toCamera.z})).y;
    EXPECT_NEAR(Angle(face.GetTransform().Rotation(), AngleAxis(wantedYaw, kUp)), 0.0f, 1.0f);
}

TEST(CrendleFaceController, TurnsSlowerTowardFartherTargets) {
    // The target lies on +x while the face looks along +z, a turn of 90 degrees. Each frame covers
    // rate / 60 of what is left: a rate of 30 turns 45 degrees, 7.5 turns 11.25. The rate falls
    // with distance, and 18.75 is halfway between those two.
    const struct {
        float distance;
        float degreesPerFrame;  // of a quarter turn, at 60 frames a second
    } cases[] = {
        {0.5f, 90.0f * 30.0f / 60.0f}, {5.5f, 90.0f * 18.75f / 60.0f}, {20.0f, 90.0f * 7.5f / 60.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        TestWorld world;
        CrendleFaceController& face = world.Spawn<CrendleFaceController>("Face");
        Transform& target = world.Create("Target").GetTransform();
        target.SetPosition({c.distance, 0, 0});
        face.CurrentTargetTransform = &target;
        world.Frame();
        EXPECT_NEAR(Angle(face.GetTransform().LocalRotation(), Quaternion{1, 0, 0, 0}), c.degreesPerFrame,
                    0.05f);
    }
}

// Glasses touch their neighbours, so a ring of thousands would cost seconds a frame: loading names the
// limit, and the table holds no more than it.
TEST(CrendleGlassManager, ALevelOfMoreGlassesThanAPhoneCarriesIsReportedAndCut) {
    TestWorld world;
    // Both errors arise inside StartCrendleLevel, so they are announced before it. The first
    // ring's 1900 glasses already fill the limit of 200, which leaves no room for the second ring.
    world.ExpectError("the level has 2000 glasses; a level holds at most 200");
    world.ExpectError("the level has 2000 glasses; only the first 200 are placed");
    CrendleRig rig = StartCrendleLevel(
        world, {.levels = {"[{Radius: 2, GlassCount: 1900}, {Radius: 3, GlassCount: 100}]"}});
    EXPECT_EQ(rig.glasses->GlassInstances.size(), 200u);
}
