// The camera service: which camera it takes, its borders and its conversions.
#include <gtest/gtest.h>

#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Sets up cameras by name and tag and checks which one CameraManager picks and how it converts
// between screen and world. The manager does its setup on the first call to Instance, not when it
// is created, so tests configure it before that call and read its fields after it. Destroying it
// clears the instance, and the next manager can take over.
Camera& MakeCamera(TestWorld& world, const char* name, const char* tag) {
    GameObject& object = world.Create(name);
    object.SetTag(tag);
    return object.AddComponent<Camera>();
}

}  // namespace

TEST(CameraManager, TakesTheMainCameraUnlessOneIsSetAndSetsUpAgainAfterADestroy) {
    TestWorld world;
    Camera& other = MakeCamera(world, "Other", "Untagged");
    Camera& main = MakeCamera(world, "Main", "MainCamera");
    auto& plain = world.Spawn<CameraManager>("Plain");
    // This call comes before the field checks because it is what fills Camera and CameraTransform.
    EXPECT_EQ(CameraManager::Instance(), &plain);
    EXPECT_EQ(plain.Camera.Get(), &main);
    EXPECT_EQ(plain.CameraTransform.Get(), &main.GetTransform());

    // The frame lets the destroy take effect before the next manager is created.
    world->Destroy(&plain.GetGameObject());
    world.Frame();
    auto& explicitly = world.Spawn<CameraManager>("Explicit");
    explicitly.Camera = &other;
    EXPECT_EQ(explicitly.CameraTransform.Get(), nullptr) << "it does not set itself up when created";
    EXPECT_EQ(CameraManager::Instance(), &explicitly);
    EXPECT_EQ(explicitly.Camera.Get(), &other);
    EXPECT_EQ(explicitly.CameraTransform.Get(), &other.GetTransform());

    world->Destroy(&explicitly.GetGameObject());
    world.Frame();
    EXPECT_EQ(CameraManager::Instance(), nullptr);
}

TEST(CameraManager, BordersAreHalfExtentsOfTheOrthographicView) {
    TestWorld world({.screenWidth = 1080, .screenHeight = 1920});
    Camera& camera = MakeCamera(world, "Main", "MainCamera");
    camera.SetOrthographic(true);
    camera.GetTransform().SetPosition({30.0f, 4.0f, -10.0f});
    world.Spawn<CameraManager>("Cameras");
    // The vertical half extent is 5, and the horizontal one follows from the aspect: 5 x 1080 /
    // 1920 = 2.8125. The camera stands at (30, 4), so these borders are relative to it and not
    // world positions.
    EXPECT_EQ(CameraManager::Instance()->GetHorizontalScreenBorders(), Vector2(-2.8125f, 2.8125f));
    EXPECT_EQ(CameraManager::Instance()->GetVerticalScreenBorders(), Vector2(-5.0f, 5.0f));
}

TEST(CameraManager, ScreenPointsMeetTheGroundPlaneAndComeBackFromTheWorld) {
    TestWorld world;
    Camera& camera = MakeCamera(world, "Main", "MainCamera");
    camera.GetTransform().SetPosition({0.0f, 10.0f, -10.0f});
    camera.GetTransform().LookAt({0.0f, 0.0f, 0.0f});
    world.Spawn<CameraManager>("Cameras");
    CameraManager& cameras = *CameraManager::Instance();
    // The middle of the 540 x 960 screen. The camera looks at the origin, so the ray through this
    // point meets the plane z = 0 there.
    const Vector3 centre(270.0f, 480.0f, 0.0f);
    const Vector3 ground = cameras.GetZ0WorldPosition(centre);
    EXPECT_NEAR(ground.x, 0.0f, 1e-4f);
    EXPECT_NEAR(ground.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ground.z, 0.0f, 1e-4f);

    world->GetInput().MouseMove({270.0f, 700.0f});
    const Vector3 picked = cameras.GetCurrentMousePositionZ0();
    EXPECT_NEAR(picked.z, 0.0f, 1e-4f);
    EXPECT_GT(picked.y, 0.0f) << "a point above the centre lies further up the plane";

    for (const Vector3& point : {Vector3(0.0f), Vector3(3.0f, 1.0f, 4.0f), Vector3(-2.0f, 5.0f, 1.0f)}) {
        // The screen point keeps its depth in z, which is what lets the way back find the same
        // world point.
        const Vector3 screen = camera.WorldToScreenPoint(point, {540, 960});
        const Vector3 back = cameras.ScreenToWorldPosition(screen);
        EXPECT_NEAR(glm::distance(back, point), 0.0f, 1e-3f);
    }
    // Through the centre the ray runs along the view direction, so a depth of 10 is also a
    // distance of 10 from the camera.
    const Vector3 atTen = cameras.ScreenToWorldPosition({270.0f, 480.0f, 10.0f});
    EXPECT_NEAR(glm::distance(atTen, camera.GetTransform().Position()), 10.0f, 1e-3f);
}
