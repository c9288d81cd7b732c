/*
 * Checks the player over a whole level: the ride with camera and progress, tap input, the turning
 * of the model in a flip, the look the level gives and the choice of player prefab. Each test puts
 * its variation into PlimsyRigOptions, which the rig turns into YAML, then runs frames and reads
 * back transforms, events and states. A flip ends within 0.6 s of game time, so the tests wait
 * that long before they read the new side.
 */
#include <gtest/gtest.h>

#include "core/progress/progress_controller.h"
#include "core/safe_event_count.h"
#include "core/services/camera_manager.h"
#include "engine/content/content.h"
#include "engine/math/quaternion.h"
#include "engine/world/world.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_rig.h"

using engine::Vector2;
using engine::Vector3;
using PlayerState = PlimsyPlayerMainController::StateType;

namespace {

// A tap: press and lift at once.
void Tap(TestWorld& world) {
    // Press and release get a frame each, so the input sees two separate steps whichever of them
    // flips.
    world.Press(Vector2{100, 100});
    world.Frame();
    world.Release(Vector2{100, 100});
    world.Frame();
}

}  // namespace

TEST(PlimsyPlayer, RidesTheRoadWithTheCameraAndWinsAtItsEnd) {
    TestWorld world;
    const PlimsyRig rig = StartPlimsyLevel(world);
    PlimsyPlayerMainController& player = rig.Player();
    engine::Transform& camera = CameraManager::Instance()->GetTransform();
    EXPECT_EQ(camera.Parent(), player.PositionRotationTransformRoot());
    EXPECT_EQ(player.CurrentState(), PlayerState::Running);
    // Attached when Running is already set, so the record holds only later changes.
    const auto states = Record(player.OnCurrentStateChanged);
    const auto won = Count(player.OnWin);

    world.RunSeconds(5.0f);
    // 5 s at 10 units a second is 50 of the road's 100 units.
    EXPECT_NEAR(ProgressController::Instance()->ProgressValue, 0.5f, 0.02f);
    EXPECT_NEAR(camera.Position().z, 45.0f, 0.5f);  // rides 5 behind the player
    RunUntilEnd(world, 20.0f);
    EXPECT_TRUE(rig.manager->IsGameWon());
    EXPECT_EQ(*won, 1);
    // Has to be read before Die() below moves the state on.
    EXPECT_EQ(*states, std::vector<PlayerState>{PlayerState::Win});

    // A contact after the win still stops the player, but the flow keeps the win.
    player.Die();
    EXPECT_EQ(player.CurrentState(), PlayerState::Dead);
    EXPECT_TRUE(rig.manager->IsGameWon());

    rig.manager->DoNextLevelKeepScore();  // unsets the level at once; the next comes a frame later
    // No frame has run since the call, so letting go of the camera is part of unsetting the level.
    // The camera belongs to the scene, not to the player, and can still be read here.
    EXPECT_EQ(camera.Parent(), nullptr);
    EXPECT_EQ(camera.Position(), Vector3{0.0f});
    EXPECT_EQ(camera.Rotation(), engine::kIdentity);
}

TEST(PlimsyPlayer, ReleaseFlipsOrPressFlipsAsConfigured) {
    struct Case {
        bool flipOnPress;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.flipOnPress);
        TestWorld world;
        const PlimsyRig rig =
            StartPlimsyLevel(world, {.main = fmt::format(", _flipOnPress: {}", c.flipOnPress)});
        PlimsyPlayerPickupController& body = rig.Body();
        const auto flips = Count(body.OnFlipStart);
        world.Press(Vector2{100, 100});
        world.Frame();
        EXPECT_EQ(*flips, c.flipOnPress ? 1 : 0);
        world.Release(Vector2{100, 100});
        world.Frame();
        // One tap makes one flip in either mode: when the press flips, the release adds none.
        EXPECT_EQ(*flips, 1);
        EXPECT_EQ(body.CurrentSideIndex(), 0);  // the side changes when the flip ends
        Tap(world);                             // ignored during the flip
        EXPECT_EQ(*flips, 1);
        world.RunSeconds(0.6f);
        EXPECT_EQ(body.CurrentSideIndex(), 1);
        EXPECT_FALSE(body.IsFlipping());
        // The side index selects from the prefab's list [Side1, Side2], so index 1 shows Side2 and
        // hides Side1.
        EXPECT_FALSE(rig.Find("Model/Flip/Side1").GetGameObject().ActiveSelf());
        EXPECT_TRUE(rig.Find("Model/Flip/Side2").GetGameObject().ActiveSelf());
        EXPECT_NEAR(rig.Find("Model/Flip").LocalPosition().y, 0.5f, 1e-4f);  // the default lift curve ends up
        Tap(world);
        world.RunSeconds(0.6f);
        // With two sides the second flip wraps from 1 back to 0.
        EXPECT_EQ(body.CurrentSideIndex(), 0);
        EXPECT_EQ(*flips, 2);
    }
}

TEST(PlimsyPlayer, FlipTurnsByTheListInTurnOrByThePlainOffset) {
    {
        // The default flags with an empty list: the plain half turn, and the flip still ends.
        TestWorld world;
        // Naming this key makes the rig leave out its own "false" line, so the key is not written
        // twice.
        const PlimsyRig rig = StartPlimsyLevel(world, {.pickup = "_useRotationOffsetList: true"});
        rig.Body().Flip();
        world.RunSeconds(0.6f);
        EXPECT_FALSE(rig.Body().IsFlipping());
        EXPECT_EQ(rig.Body().CurrentSideIndex(), 1);
        // A turned up vector shows the half turn without Euler angles, which can write one pose in
        // several ways. One flip gives y -1, two give 1.
        const Vector3 up = rig.Find("Model/Flip").LocalRotation() * Vector3{0, 1, 0};
        EXPECT_NEAR(up.y, -1.0f, 1e-4f);
        rig.Body().Flip();
        world.RunSeconds(0.6f);
        EXPECT_NEAR((rig.Find("Model/Flip").LocalRotation() * Vector3{0, 1, 0}).y, 1.0f, 1e-4f);
    }
    {
        // Three entries: flips 1 to 4 turn Side1, Side2, Hat, Side1; each sets its pose at once.
        TestWorld world;
        // The later lines are indented to sit beside the first key in the component's mapping. The
        // text is a format argument in the rig, so its braces stay single.
        const PlimsyRig rig = StartPlimsyLevel(world, {.pickup = R"(_useRotationOffsetList: true
      _rotationOffsetList:
        - {RotationTransform: Model/Flip/Side1, RotationOffset: [0, 90, 0], RotationDataList: [{GameObject: Model/Flip/Bare, LocalRotation: [0, 0, 45]}]}
        - {RotationTransform: Model/Flip/Side2, RotationOffset: [0, 90, 0]}
        - {RotationTransform: Model/Flip/Hat, RotationOffset: [0, 90, 0]})"});
        const char* order[] = {"Side1", "Side2", "Hat", "Side1"};
        int turns[3] = {0, 0, 0};
        for (int flip = 0; flip < 4; ++flip) {
            rig.Body().Flip();
            world.RunSeconds(0.6f);
            const std::string turned = order[flip];
            // Counts the turns each part should have had. After the fourth flip this is {2, 1, 1},
            // so the expected yaws are 180, 90 and 90.
            turns[turned == "Side1" ? 0 : turned == "Side2" ? 1 : 2]++;
            for (int i = 0; i < 3; ++i) {
                const char* names[] = {"Side1", "Side2", "Hat"};
                const float yaw =
                    engine::EulerAngles(rig.Find(std::string("Model/Flip/") + names[i]).LocalRotation()).y;
                // Brings a negative yaw into 0 to 360: both -180 and 180 become 180.
                EXPECT_NEAR(std::fmod(yaw + 360.0f, 360.0f), std::fmod(90.0f * turns[i], 360.0f), 0.01f)
                    << "flip " << flip << " " << names[i];
            }
        }
        // The first entry was used twice, on flips 1 and 4, yet the angle is 45 and not 90:
        // LocalRotation is set, not added.
        EXPECT_NEAR(engine::EulerAngles(rig.Find("Model/Flip/Bare").LocalRotation()).z, 45.0f, 0.01f);
    }
}

TEST(PlimsyPlayer, StartsOnItsSideWithTheLevelsLook) {
    TestWorld world;
    const PlimsyRig rig = StartPlimsyLevel(world);
    world.Frame();
    EXPECT_TRUE(rig.Find("Model/Flip/Side1").GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig.Find("Model/Flip/Side2").GetGameObject().ActiveSelf());
    // The level lists the ID "hat", and the prefab's entry with that ID shows Hat and hides Bare.
    EXPECT_TRUE(rig.Find("Model/Flip/Hat").GetGameObject().ActiveSelf());
    EXPECT_FALSE(rig.Find("Model/Flip/Bare").GetGameObject().ActiveSelf());
    auto& body = *rig.Find("Model/Flip/Body").GetGameObject().GetComponent<engine::MeshRenderer>();
    // The prefab gives Body one material, mat_c, so two mean that the level's pair replaced the
    // list. The assert also guards the index 1 below.
    ASSERT_EQ(body.Materials().size(), 2u);
    EXPECT_EQ(body.Materials()[0].Get(),
              world->GetContent().Load<engine::Material>("tests/plimsy/mat_a.yaml"));
    EXPECT_EQ(body.Materials()[1].Get(),
              world->GetContent().Load<engine::Material>("tests/plimsy/mat_b.yaml"));
}

TEST(PlimsyPlayer, ALevelWithItsOwnPlayerSpawnsIt) {
    TestWorld world;
    // StartPlimsyLevel is not used here because it would load the scene before the second prefab
    // has been written.
    PlimsyRigOptions options{.levelFields = ", PlayerPrefab: tests/plimsy/other_player.yaml"};
    const std::string scene = PlimsyRigScene(world, options);  // writes the stock player first
    // The cut is made by length from the first character, so player.yaml must begin with exactly
    // "name: Player".
    world.WriteFile("tests/plimsy/other_player.yaml",
                    std::string(world->GetContent().ReadText("tests/plimsy/player.yaml"))
                        .replace(0, std::string("name: Player").size(), "name: OtherPlayer"));
    world.LoadScene(scene);
    GameplayManager::Instance()->GoToSetup();
    // The level's prefab wins over the main controller's _playerPrefab, which still names
    // player.yaml.
    EXPECT_EQ(engine::FindFirst<PlimsyMainController>()->Player()->GetGameObject().Name(), "OtherPlayer");
}
