// Camera shake: the preset's shape, directions by axis mask, the shake routine, the registry and presets.
#include <gtest/gtest.h>

#include "effects/shake/shake_invoker.h"
#include "effects/shake/shake_manager.h"
#include "effects/shake/shake_runtime_manager.h"
#include "engine/content/content.h"
#include "support/test_world.h"

using namespace engine;

// A duration of 0 gives the value of time 0 even when asked for time 5. A duration of -1 gives at
// 0.25 the same -0.7016 as a duration of 1.
TEST(ShakePresetData, ValueFollowsBothCurvesAndAShortDurationReadsTimeZero) {
    const struct {
        float duration, time, value;
    } cases[] = {{1, 0, 0}, {1, 0.25f, -0.7016f}, {1, 0.5f, 0}, {1, 0.75f, 0.1299f},
                 {0, 5, 0}, {-1, 0.25f, -0.7016f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("duration {} time {}", c.duration, c.time));
        // Only Duration is set, so the expected numbers rest on the preset's default curves; a
        // change to those defaults means new numbers in the table.
        ShakePresetData preset;
        preset.Duration = c.duration;
        EXPECT_NEAR(preset.GetValueForTime(c.time), c.value, 1e-3f);
    }
}

// Masks with two or three ones give a direction within that plane or in space. A mask with a
// single axis is returned as it stands, without being scaled to length 1.
TEST(ShakePresetData, AxisMaskChoosesThePlaneOrTheFixedDirection) {
    TestWorld world;
    const struct {
        Vector3 axes;
        Vector3 zeroed;  // 1 where the direction must be 0
    } cases[] = {
        {{1, 0, 1}, {0, 1, 0}}, {{0, 1, 1}, {1, 0, 0}}, {{1, 1, 0}, {0, 0, 1}}, {{1, 1, 1}, {0, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("axes {} {} {}", c.axes.x, c.axes.y, c.axes.z));
        ShakePresetData preset;
        preset.Axes = c.axes;
        bool moved = false;
        // Takes many samples and needs just one longer than 0.1, so a single short vector does not
        // fail the test. The limit of 1.0001 leaves room for rounding.
        for (int i = 0; i < 50; ++i) {
            const Vector3 v = preset.GetVectorValue();
            EXPECT_LE(glm::length(v), 1.0001f);
            for (int axis = 0; axis < 3; ++axis) {
                // For the full mask all three entries are 0, so no component is checked and only
                // the length and the movement count.
                if (c.zeroed[axis] > 0) {
                    EXPECT_EQ(v[axis], 0.0f);
                }
            }
            moved = moved || glm::length(v) > 0.1f;
        }
        EXPECT_TRUE(moved);
    }
    ShakePresetData fixed;
    fixed.Axes = {0, 0.5f, 0};
    EXPECT_EQ(fixed.GetVectorValue(), Vector3(0, 0.5f, 0));
    // The curve value is multiplied by the axis, so y is half of what the preset gives for that
    // time.
    EXPECT_EQ(fixed.GetCustomVectorValueForTime(0.25f, fixed.Axes).y, 0.5f * fixed.GetValueForTime(0.25f));
}

namespace {

// A single axis makes the direction fixed, so the shakes below move the camera in y alone and
// repeat exactly from run to run.
ShakePresetData AlongY(float duration) {
    ShakePresetData preset;
    preset.Axes = {0, 1, 0};
    preset.Duration = duration;
    return preset;
}

}  // namespace

TEST(ShakeManager, ShakesOverlapInOneRoutineAndEndAtRestInTheLastStep) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: Camera, position: [1, 2, 3], components: [ShakeManager]}\n");
    auto& manager = *world->FindObject("Camera")->GetComponent<ShakeManager>();
    Transform& camera = manager.GetTransform();
    // The scene does not set TransformToShake, so the manager has to fill in its own transform.
    ASSERT_EQ(manager.TransformToShake.Get(), &camera);
    // The shakes start from a settled camera: after this frame the rest position (1, 2, 3) is
    // recorded, and the camera returns to it.
    world.Frame();
    EXPECT_EQ(manager.InitialLocalPosition, Vector3(1, 2, 3));

    manager.Shake(AlongY(0.5f));
    manager.Shake(AlongY(1.0f));
    EXPECT_TRUE(manager.IsShaking);
    ASSERT_EQ(manager.ShakeRuntimeDataList.size(), 2u);
    EXPECT_GT(manager.ShakeRuntimeDataList[0].CurrentDuration, 0.0f) << "the first step ran at once";
    EXPECT_EQ(manager.ShakeRuntimeDataList[1].CurrentDuration, 0.0f) << "the second joins at the next step";
    // The camera's rest y is 2, so any other value shows the shake at work, while x must stay
    // exactly 1.
    world.RunSeconds(0.25f);
    EXPECT_NE(camera.LocalPosition().y, 2.0f);
    EXPECT_EQ(camera.LocalPosition().x, 1.0f);
    // 0.65 s have passed in all, so the shake of 0.5 s is gone from the list and the one of 1 s
    // remains.
    world.RunSeconds(0.4f);
    EXPECT_EQ(manager.ShakeRuntimeDataList.size(), 1u);
    // At 1.15 s both are over. The position is compared exactly, so the end must put the camera
    // back at rest rather than leave the last small offset.
    world.RunSeconds(0.5f);
    EXPECT_FALSE(manager.IsShaking);
    EXPECT_EQ(camera.LocalPosition(), Vector3(1, 2, 3));

    manager.Shake(AlongY(1.0f));
    world.RunSeconds(0.25f);
    // Stop restores the rest position within the call; no frame runs before the checks.
    manager.Stop();
    EXPECT_EQ(camera.LocalPosition(), Vector3(1, 2, 3));
    EXPECT_FALSE(manager.IsShaking);
    manager.Shake(AlongY(1.0f));
    EXPECT_TRUE(manager.IsRoutineRunning("ShakeCRT")) << "a fresh routine after Stop";
}

TEST(ShakeManager, DeactivationMidShakeRestoresRestAndLaterShakesStillRun) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: Camera, components: [ShakeManager]}\n");
    auto& manager = *world->FindObject("Camera")->GetComponent<ShakeManager>();
    manager.Shake(AlongY(1.0f));
    world.RunSeconds(0.25f);
    // Makes sure that the camera is really away from rest, or the check after the deactivation
    // would prove nothing.
    ASSERT_NE(manager.GetTransform().LocalPosition(), Vector3(0.0f));
    // Switching the object off ends the shake in the middle, and the camera is back at rest before
    // another frame runs.
    manager.GetGameObject().SetActive(false);
    EXPECT_FALSE(manager.IsShaking);
    EXPECT_EQ(manager.GetTransform().LocalPosition(), Vector3(0.0f));
    // The empty list shows two things: the interrupted shake was cleared, and the new one was not
    // kept for later.
    manager.Shake(AlongY(1.0f));
    EXPECT_TRUE(manager.ShakeRuntimeDataList.empty()) << "ignored while inactive";
    EXPECT_FALSE(manager.IsShaking);

    manager.GetGameObject().SetActive(true);
    manager.Shake(AlongY(1.0f));
    world.RunSeconds(0.25f);
    EXPECT_NE(manager.GetTransform().LocalPosition(), Vector3(0.0f));
    // Together with the 0.25 s before, this exceeds the shake's 1 s, so the camera has to be at
    // rest again.
    world.RunSeconds(1.0f);
    EXPECT_EQ(manager.GetTransform().LocalPosition(), Vector3(0.0f));
}

// No frame runs in this test, so no shake expires and the size of each list is the number of
// shakes accepted so far.
TEST(ShakeManager, RegistryInvokerAndPresetsFromContent) {
    TestWorld world;
    world.WriteFile("tests/shake/hit.yaml",
                    "type: ShakePresetDataSO\nShakeData: {ID: hit, Duration: 0.5, Axes: [0, 1, 0]}\n");
    // Same ID as the first preset but a duration of 2, so the duration of a started shake tells
    // which preset was used.
    world.WriteFile("tests/shake/hit_again.yaml",
                    "type: ShakePresetDataSO\nShakeData: {ID: hit, Duration: 2}\n");
    world.WriteFile("tests/shake/presets.yaml",
                    "type: ShakePresetDataManagerSO\nShakePresetDataSOList: [tests/shake/hit.yaml, "
                    "tests/shake/hit_again.yaml]\n");
    world.LoadScene(R"(
objects:
  - {name: Runtime, components: [{ShakeRuntimeManager: {DataManager: tests/shake/presets.yaml}}]}
  - {name: Main, components: [{ShakeManager: {RegisterToPool: true, ID: cam, ShakePresetDataID: hit}}]}
  - {name: Twin, components: [{ShakeManager: {RegisterToPool: true, ID: cam}}]}
  - {name: Button, components: [{ShakeInvoker: {ManagerID: cam}}]}
  - {name: Other, components: [{ShakeInvoker: {ManagerID: nobody, ShakePresetDataSO: tests/shake/hit.yaml}}]}
)");
    auto* main = world->FindObject("Main")->GetComponent<ShakeManager>();
    auto* twin = world->FindObject("Twin")->GetComponent<ShakeManager>();
    // Names a manager that does not exist. Nothing is started, which is why Main's list holds only
    // the shake from the Button invoker.
    world->FindObject("Other")->GetComponent<ShakeInvoker>()->Execute();
    // This invoker names a manager but no preset, so the shake comes from Main's own
    // ShakePresetDataID, "hit".
    world->FindObject("Button")->GetComponent<ShakeInvoker>()->Execute();
    ASSERT_EQ(main->ShakeRuntimeDataList.size(), 1u) << "the first manager keeps the ID";
    EXPECT_EQ(main->ShakeRuntimeDataList[0].Data.Duration, 0.5f) << "the first preset keeps the ID";
    EXPECT_TRUE(twin->ShakeRuntimeDataList.empty());

    ShakeManager::Shake("cam", "hit");
    EXPECT_EQ(main->ShakeRuntimeDataList.size(), 2u);
    // An unknown preset ID is dropped; the manager does not fall back to its own preset.
    ShakeManager::Shake("cam", "unknown");
    EXPECT_EQ(main->ShakeRuntimeDataList.size(), 2u);

    // Twin never held the entry "cam", yet disabling it removes that entry, so Main can no longer
    // be reached by ID although it is still enabled.
    twin->SetIsEnabled(false);
    ShakeManager::Shake("cam");
    EXPECT_EQ(main->ShakeRuntimeDataList.size(), 2u) << "the twin's disabling removed the entry";
    // This call does not need the ID registry: it goes to the manager that shook last, which is
    // Main.
    ShakeManager::ShakeLastManager(*world->GetContent().Load<ShakePresetDataSO>("tests/shake/hit.yaml"));
    EXPECT_EQ(main->ShakeRuntimeDataList.size(), 3u) << "the last manager used";
}
