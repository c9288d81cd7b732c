// Fever mode's timers and level end; the camera's drag pan, field of view by speed and follow placeholder.
#include <gtest/gtest.h>

#include <cmath>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/services/camera_manager.h"
#include "effects/camera/camera_feedback.h"
#include "effects/fever/fever_manager.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Reports a speed the test sets.
class TestSpeedSource : public FovSpeedEntityMono {
public:
    static void Describe(Type<TestSpeedSource>& type);
    float GetFovMinSpeed() override { return 1; }
    float GetFovMaxSpeed() override { return 10; }
    float GetFovCurrentSpeed() override { return speed; }
    float speed = 0;
};

DESCRIBE(TestSpeedSource, FovSpeedEntityMono) {}

struct FeverLog {
    std::vector<std::pair<bool, bool>> changes;
};

std::shared_ptr<FeverLog> Listen(FeverManager& fever) {
    auto log = std::make_shared<FeverLog>();
    fever.OnIsInFeverChanged.AddListener(nullptr, [log](bool on, bool timeout) {
        log->changes.push_back({on, timeout});
    });
    return log;
}

FeverManager& FeverRig(TestWorld& world) {
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", "  - {name: Fever, components: [FeverManager]}\n"));
    world.Frame();
    GameplayManager::Instance()->GoToSetup();
    world.Frame();
    return *FeverManager::Instance();
}

using Changes = std::vector<std::pair<bool, bool>>;

}  // namespace

TEST(FeverManager, EndsByItsTimerOrWithTheLevel) {
    {
        TestWorld world;
        FeverManager& fever = FeverRig(world);
        const auto log = Listen(fever);
        fever.StartFever();
        EXPECT_TRUE(fever.IsInFever);
        world.RunSeconds(4.9f);
        EXPECT_TRUE(fever.IsInFever);
        world.RunSeconds(0.2f);
        EXPECT_FALSE(fever.IsInFever);
        EXPECT_EQ(log->changes, (Changes{{true, true}, {false, true}}));
    }
    {
        TestWorld world;
        FeverManager& fever = FeverRig(world);
        const auto log = Listen(fever);
        fever.StartFever();
        world.RunSeconds(2);
        GameplayManager::Instance()->GameWon();
        world.RunSeconds(5);
        EXPECT_EQ(log->changes, (Changes{{true, true}, {false, false}}))
            << "no timeout after the level ended";
    }
}

TEST(FeverManager, ASecondStartDoesNotExtendTheFever) {
    TestWorld world;
    FeverManager& fever = FeverRig(world);
    const auto log = Listen(fever);
    fever.StartFever();
    world.RunSeconds(3);
    fever.StartFever();
    world.RunSeconds(2.1f);
    EXPECT_FALSE(fever.IsInFever) << "the first timer ends it";
    world.RunSeconds(3);
    EXPECT_EQ(log->changes, (Changes{{true, true}, {true, true}, {false, true}, {false, true}}));
}

namespace {

// A camera 10 above the origin looking straight down, with the camera service.
CameraDragPanController& PanRig(TestWorld& world, const char* mode) {
    world.LoadScene(fmt::format(R"(
objects:
  - {{name: Cameras, components: [{{CameraManager: {{Camera: /Rig/Eye}}}}]}}
  - name: Rig
    position: [0, 10, 0]
    components: [{{CameraDragPanController: {{_cameraTransform: ., _panMode: {}}}}}]
    children:
      - {{name: Eye, rotation: [90, 0, 0], components: [Camera]}}
)",
                                mode));
    return *FindFirst<CameraDragPanController>();
}

}  // namespace

TEST(CameraDragPanController, KeepsTheGroundPointUnderTheFingerInsideTheLimits) {
    TestWorld world;
    CameraDragPanController& pan = PanRig(world, "XZ");
    Transform& rig = world->FindObject("Rig")->GetTransform();
    const auto& input = world->GetInput();
    const Vector3 centre{input.ScreenWidth() * 0.5f, input.ScreenHeight() * 0.5f, 0};
    pan.Drag(centre, centre + Vector3(50, 0, 0));
    EXPECT_LT(rig.Position().x, 0.0f) << "a finger moving right moves the camera left";
    EXPECT_NEAR(rig.Position().z, 0.0f, 1e-4f);
    EXPECT_EQ(rig.Position().y, 5.0f) << "clamped into the limits box";
    for (int i = 0; i < 50; ++i) pan.Drag(centre, centre + Vector3(100, 100, 0));
    EXPECT_EQ(rig.Position(), Vector3(-5, 5, -5));
}

TEST(CameraDragPanController, IgnoresADragAlongThePlane) {
    TestWorld world;
    CameraDragPanController& pan = PanRig(world, "XY");
    Transform& rig = world->FindObject("Rig")->GetTransform();
    const auto& input = world->GetInput();
    const Vector3 centre{input.ScreenWidth() * 0.5f, input.ScreenHeight() * 0.5f, 0};
    pan.Drag(centre, centre + Vector3(10, 0, 0));
    EXPECT_EQ(rig.Position(), Vector3(0, 10, 0));
}

TEST(CameraFovBySpeed, EasesTowardsTheFieldOfViewOfTheSpeedAndResetsOnUnsetup) {
    TestWorld world;
    GameObject& eye = world.Create("Eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<Camera>();
    GameObject& rig = world.Create("Rig");
    rig.SetActive(false);
    auto& source = rig.AddComponent<TestSpeedSource>();
    auto& fov = rig.AddComponent<CameraFovBySpeed>();
    fov.FovSpeedEntity = &source;
    fov.StartFovSpeed = 0;
    rig.SetActive(true);
    EXPECT_EQ(fov.FovCamera.Get(), &camera) << "the main camera when none is set";
    EXPECT_EQ(fov.StartFovSpeed, 1.0f) << "the range comes from the source";

    const struct { float speed, target; } cases[] = {{5.5f, 67.5f}, {0.5f, 60}, {12, 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("speed {}", c.speed));
        source.speed = c.speed;
        fov.Setup();
        EXPECT_EQ(camera.FieldOfView(), 60.0f);
        world.RunSeconds(3);
        EXPECT_FLOAT_EQ(fov.TargetFov, c.target);
        EXPECT_NEAR(camera.FieldOfView(), c.target, 0.01f);
        fov.Unsetup(false);
        EXPECT_EQ(camera.FieldOfView(), 60.0f);
        world.RunSeconds(0.5f);
        EXPECT_EQ(camera.FieldOfView(), 60.0f) << "no easing after the level";
    }
}
