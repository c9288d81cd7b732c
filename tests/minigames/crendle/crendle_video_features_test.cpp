/*
 * Loads a small scene with CrendleTestVideoFeaturesManager once per mode and checks what one frame
 * makes of it. The scene starts with the authored theme, both effects off and the camera under
 * Eyes, so a difference from that state is the manager's doing. The ball is checked both as a
 * template and as a fresh copy, since the manager changes the template that later balls are made
 * from.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/services/camera_manager.h"
#include "effects/color_data/color_data_assets.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/motion/change_y_by_time.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "support/test_world.h"

using namespace engine;

TEST(CrendleTestVideoFeaturesManager, EachModeSetsThemesEffectsBobbingAndCamera) {
    // Modes 0 and 6 expect the scene just as authored. The others each swap the theme and move the
    // camera to a mount, while effects and bobbing vary separately: mode 5 has both, modes 2 and 3
    // neither.
    const struct {
        int mode;
        const char* themes;  // empty: left as authored
        bool effects, bobbing;
        const char* mount;
    } cases[] = {
        {0, "", false, true, "Eye"},          {1, "default", false, true, "Default"},
        {2, "dark", false, false, "Default"}, {3, "default", false, false, "Shifted"},
        {4, "clear", true, false, "Default"}, {5, "darkclear", true, true, "Default"},
        {6, "", false, true, "Eye"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TestWorld world;
        for (const char* name : {"default", "dark", "clear", "darkclear", "authored"})
            world.WriteFile(fmt::format("tests/crendle/{}.yaml", name), "type: ColorDataManager\n");
        world.WriteFile("tests/crendle/ball.yaml", "name: Ball\ncomponents: [ChangeYByTime]\n");
        world.LoadScene(fmt::format(R"(objects:
  - name: Colours
    components: [{{ColorRuntimeManager: {{ColorDataManager: tests/crendle/authored.yaml}}}}]
  - name: Eyes
    children:
      - {{name: Eye, components: [Camera, {{CameraManager: {{Camera: .}}}}]}}
  - {{name: Default, position: [0, 5, -8]}}
  - {{name: Shifted, position: [-4, 5, -7]}}
  - name: Effects
    children: [{{name: Fire, active: false}}, {{name: Knock, active: false}}]
  - name: Video
    components:
      - CrendleTestVideoFeaturesManager:
          FeatureMode: {}
          CDMDefault: tests/crendle/default.yaml
          CDMDark: tests/crendle/dark.yaml
          CDMNonTransparent: tests/crendle/clear.yaml
          CDMDarkNonTransparent: tests/crendle/darkclear.yaml
          VFXBallFire: /Effects/Fire
          VFXGlassKnock: /Effects/Knock
          BallPrefab: tests/crendle/ball.yaml
          CameraTransformRootDefault: /Default
          CameraTransformRootShifted: /Shifted
)",
                                    c.mode));
        world.Frame();
        const std::string themes = *c.themes ? c.themes : "authored";
        // The theme files have the same content, so the comparison is by identity: the manager
        // must hold the very asset that loading this path returns.
        EXPECT_EQ(ColorRuntimeManager::Instance()->ColorDataManager.Get(),
                  world->GetContent().Load<ColorDataManager>(fmt::format("tests/crendle/{}.yaml", themes)));
        const Transform& effects = world->FindObject("Effects")->GetTransform();
        EXPECT_EQ(effects.Find("Fire")->GetGameObject().ActiveSelf(), c.effects);
        EXPECT_EQ(effects.Find("Knock")->GetGameObject().ActiveSelf(), c.effects);
        GameObject& ball = *world->GetContent().Template("tests/crendle/ball.yaml");
        EXPECT_EQ(ball.GetComponent<ChangeYByTime>()->IsEnabled(), c.bobbing) << "on the template itself";
        EXPECT_EQ(world->Instantiate(ball).GetComponent<ChangeYByTime>()->IsEnabled(), c.bobbing);
        Transform& camera = *CameraManager::Instance()->CameraTransform;
        // In the Eye cases the camera stays where it was, so its parent is Eyes. Otherwise it
        // hangs under the mount at local zero, which puts it exactly at the mount's position.
        EXPECT_EQ(camera.Parent()->Name(), std::string(c.mount == std::string("Eye") ? "Eyes" : c.mount));
        if (c.mount != std::string("Eye")) {
            EXPECT_EQ(camera.LocalPosition(), Vector3(0.0f));
        }
    }
}
