// The immediate-mode debug interface: buttons worked by the pointer, labels drawn over the scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui.h"
#include "engine/gui/gui_service.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"

namespace engine {

// A button at the top left and, when asked, a label under it.
class GuiProbe : public Component {
public:
    static void Describe(Type<GuiProbe>& type);
    Rect button{20, 30, 100, 40};
    Rect label{0, 0, 0, 0};
    Color labelColor{1, 0, 0, 1};
    int presses = 0;
    int frames = 0;

private:
    void DrawGui(Gui& gui) override {
        ++frames;
        if (gui.Button(button, "Press")) ++presses;
        gui.Label(label, label.height, labelColor, "RED RED RED");
    }
};

DESCRIBE(GuiProbe, Component) {}

namespace {

using testing_support::TestWorld;

TEST(Gui, AButtonReportsOneReleaseOverItWhereverThePressWentDown) {
    // Pixels from the bottom left of the 540 x 960 screen; the button spans y 890..930 from the bottom.
    const struct {
        const char* what;
        Vector2 down;
        Vector2 up;
        bool sameFrame;
        int presses;
    } cases[] = {
        {"tap on it", {70, 910}, {70, 910}, false, 1},
        {"tap inside one frame", {70, 910}, {70, 910}, true, 1},
        {"dragged off before release", {70, 910}, {300, 500}, false, 0},
        {"pressed beside it", {300, 910}, {300, 910}, false, 0},
        {"pressed beside it, released on it", {300, 910}, {70, 910}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        auto& probe = world.Spawn<GuiProbe>("Probe");
        world.Frame();
        world.Press(c.down);
        if (!c.sameFrame) {
            world.Frame();
            world.Drag(c.up);
            world.Frame();
        }
        world.Release(c.up);
        world.RunFrames(5);
        EXPECT_EQ(probe.presses, c.presses);
        EXPECT_EQ(probe.frames, c.sameFrame ? 6 : 8);  // asked once every frame
    }
}

TEST(Gui, ComponentsThatDrawNothingCostNothingAndDisabledOnesAreNotAsked) {
    TestWorld world;
    world.Spawn<Camera>("Camera");
    world.Frame();
    EXPECT_FALSE(world->GetLifecycle().WantsGui());
    auto& probe = world.Spawn<GuiProbe>("Probe");
    world.RunFrames(2);
    EXPECT_EQ(probe.frames, 2);
    EXPECT_GT(world->Service<GuiService>()->TriangleCount(), 0u);
    probe.SetIsEnabled(false);
    world.RunFrames(2);
    EXPECT_EQ(probe.frames, 2);
    EXPECT_EQ(world->Service<GuiService>()->TriangleCount(), 0u);
    EXPECT_TRUE(world->Service<SceneRenderer>()->BuildFrame().overlay.empty());
}

TEST_F(GlTest, ALabelIsDrawnInItsColourFromTheTopLeft) {
    const PixelImage size = renderer->ReadPixels();
    TestWorld world({.screenWidth = size.width, .screenHeight = size.height});
    auto& camera = world.Spawn<Camera>("Camera");
    camera.SetClear(ClearMode::SolidColor);
    camera.SetBackground({0, 0, 0, 1});
    auto& probe = world.Spawn<GuiProbe>("Probe");
    probe.button = {0, 0, 0, 0};
    probe.label = {0, 0, float(size.width), 24};
    world.RunFrames(2);  // the first frame finds out that something draws
    world->Service<SceneRenderer>()->Render(*renderer);
    const PixelImage image = renderer->ReadPixels();
    int top = 0;
    int below = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Color pixel = image.Pixel(x, y);
            if (pixel.r < 0.6f || pixel.g > 0.3f || pixel.b > 0.3f) continue;
            // Rows count from the bottom: the label's band is the top 24.
            (y >= image.height - 24 ? top : below) += 1;
        }
    }
    EXPECT_GT(top, 100);
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace engine
