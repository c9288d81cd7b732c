// World labels giving way to the HUD's band at the top of the screen.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string_view>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "interface/scene_path.h"
#include "interface/widgets/hud_band.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A camera at the origin looking along z on a 540 x 960 screen, and a HUD whose band's lower edge stands at
// 800 of 960 pixels, with a banner across the middle (from 530 to 630 pixels up) that starts hidden; `labels`
// are the scene's further objects.
void LoadBandScene(TestWorld& world, std::string_view labels) {
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(fmt::format(R"(objects:
  - {{name: Eye, components: [Camera]}}
  - name: Hud
    components: [Canvas]
    children:
      - name: Band
        components:
          - RectTransform: {{_anchorMin: [0, 1], _anchorMax: [1, 1], _pivot: [0.5, 1], _sizeDelta: [0, 160]}}
          - HudBand
      - name: Banner
        active: false
        components:
          - RectTransform: {{_anchorMin: [0, 0.5], _anchorMax: [1, 0.5], _anchoredPosition: [0, 100], _sizeDelta: [0, 100]}}
          - HudBand
{})",
                                labels));
}

}  // namespace

// The label, a metre square 10 m ahead, climbs the screen with its height (83 pixels a metre), and fades over
// the 60 pixels under the band.
TEST(HudBandLabelFade, FadesALabelAsItClimbsIntoTheShownBand) {
    TestWorld world;
    LoadBandScene(world, R"(  - name: Label
    position: [0, 0, 10]
    components: [{Canvas: {_renderMode: World}}, {RectTransform: {_sizeDelta: [1, 1]}}, CanvasGroup, HudBandLabelFade]
)");
    const struct {
        float height;  // metres
        float alpha;
    } cases[] = {{0.0f, 1.0f}, {2.5f, 1.0f}, {2.99f, 0.5f}, {3.2f, 0.2f}, {3.4f, 0.0f}, {6.0f, 0.0f}};
    GameObject& hud = At("Hud");
    Transform& label = At("Label").GetTransform();
    const CanvasGroup& group = *At("Label").GetComponent<CanvasGroup>();
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} m up", c.height));
        label.SetPosition({0.0f, c.height, 10.0f});
        world.RunFrames(2);
        EXPECT_NEAR(group.Alpha(), c.alpha, 0.05f);
    }
    // While a banner shows across the middle, a label gives way to it from below and from above, over a fifth
    // of the band's fade, so that words just clear of it read in full; and to the band alone once it goes.
    GameObject& banner = At("Hud/Banner");
    banner.SetActive(true);
    const struct {
        float height;
        float alpha;
    } underBanner[] = {{-1.0f, 1.0f}, {0.0f, 0.70f}, {1.0f, 0.0f}, {2.4f, 0.66f}, {2.5f, 1.0f}};
    for (const auto& c : underBanner) {
        SCOPED_TRACE(fmt::format("{} m up under the banner", c.height));
        label.SetPosition({0.0f, c.height, 10.0f});
        world.RunFrames(2);
        EXPECT_NEAR(group.Alpha(), c.alpha, 0.05f);
    }
    banner.SetActive(false);
    world.RunFrames(2);
    EXPECT_EQ(group.Alpha(), 1.0f);
    // Without the HUD nothing gives way; behind the camera a label is not on the screen.
    hud.SetActive(false);
    world.RunFrames(2);
    EXPECT_EQ(group.Alpha(), 1.0f);
    hud.SetActive(true);
    label.SetPosition({0.0f, 6.0f, -10.0f});
    world.RunFrames(2);
    EXPECT_EQ(group.Alpha(), 1.0f);
}

// A label given a far fade fades as it recedes from the camera, whether a band is shown or not; one without
// keeps whole however far it stands.
TEST(HudBandLabelFade, FadesAFarLabelWithItsDistance) {
    for (const bool bandShown : {false, true}) {
        SCOPED_TRACE(bandShown ? "with the band shown" : "with no band");
        TestWorld world;
        LoadBandScene(world, R"(  - name: Far
    components: [{Canvas: {_renderMode: World}}, {RectTransform: {_sizeDelta: [1, 1]}}, CanvasGroup, {HudBandLabelFade: {FarFadeStart: 20, FarFadeEnd: 30}}]
  - name: Whole
    components: [{Canvas: {_renderMode: World}}, {RectTransform: {_sizeDelta: [1, 1]}}, CanvasGroup, HudBandLabelFade]
)");
        At("Hud/Band").SetActive(bandShown);
        const struct {
            float distance;  // metres ahead of the camera
            float alpha;
        } cases[] = {{10.0f, 1.0f}, {20.0f, 1.0f}, {25.0f, 0.5f},
                     {29.0f, 0.1f}, {30.0f, 0.0f}, {60.0f, 0.0f}};
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{} m away", c.distance));
            At("Far").GetTransform().SetPosition({0.0f, 0.0f, c.distance});
            At("Whole").GetTransform().SetPosition({0.0f, 0.0f, c.distance});
            world.RunFrames(2);
            EXPECT_NEAR(At("Far").GetComponent<CanvasGroup>()->Alpha(), c.alpha, 0.02f);
            EXPECT_EQ(At("Whole").GetComponent<CanvasGroup>()->Alpha(), 1.0f);
        }
    }
}
