// The recogniser's grid as the interface shows it, drawn by the real renderer.
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/scene_renderer.h"
#include "geometry/drawing/shape_recognize_input_controller.h"
#include "geometry/drawing/shape_recognize_texture_controller.h"
#include "geometry/drawing/shape_recognize_texture_view.h"
#include "support/test_world.h"

using engine::Color;

namespace {

// The fixture adds nothing of its own; the `renderer` drawn with below comes from GlTest.
class ShapeGridOnScreen : public engine::GlTest {};

TEST_F(ShapeGridOnScreen, TheViewShowsEachNewGridInItsImage) {
    testing_support::TestWorld world({.screenWidth = 180, .screenHeight = 320});
    auto& camera = world.Spawn<engine::Camera>("Camera");
    camera.SetClear(engine::ClearMode::SolidColor);
    // The blue background fails each brightness check below (red 0.2, green 0.3), so a picture
    // that does not cover the sampled pixels cannot pass as white, black or a filled cell.
    camera.SetBackground({0.2f, 0.3f, 0.9f, 1.0f});
    engine::GameObject& canvas = world.Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& picture = world.Create("Grid", &canvas);
    auto& rect = picture.AddComponent<engine::RectTransform>();
    // Anchors at the two corners with no extra size stretch the picture over the whole canvas,
    // which lets a pixel's height be turned straight into a grid row.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = picture.AddComponent<engine::RawImage>();

    engine::GameObject& recogniser = world.Create("Recogniser");
    auto& input = recogniser.AddComponent<ShapeRecognizeInputController>();
    auto& grid = recogniser.AddComponent<ShapeRecognizeTextureController>();
    auto& view = recogniser.AddComponent<ShapeRecognizeTextureView>();
    grid.InputController = &input;
    view.TextureController = &grid;
    view.RawImage = &image;

    const auto draw = [&] {
        // The frame must run before the render, so that the view can hand a newly made texture to
        // the image.
        world.Frame();
        world->Service<engine::SceneRenderer>()->Render(*renderer);
        return renderer->ReadPixels();
    };
    // Before any grid the image is plain white; a clear makes an empty grid, all black.
    engine::PixelImage shown = draw();
    if (!grid.Texture) {
        EXPECT_GT(shown.Pixel(90, 300).r, 0.95f);
    }
    input.Clear();
    shown = draw();
    // The image has to show the controller's own texture object, not merely a picture with the
    // same pixels.
    EXPECT_EQ(image.RuntimeTexture(), grid.Texture.Get());
    EXPECT_LT(shown.Pixel(90, 300).r, 0.05f);

    // A flat stroke fills the bottom three rows of the 16.
    input.IsPressed = true;
    input.AddPoint({20, 100, 0});
    input.AddPoint({160, 100, 0});
    input.Release();
    grid.OnStrokeCalculate();
    shown = draw();
    const float cell = 320.0f / 16.0f;
    for (int row = 0; row < 16; ++row) {
        // Cells are 320 / 16 = 20 pixels high and are sampled at their centres: row 2 at pixel 50
        // is lit, row 3 at pixel 70 is dark.
        const Color c = shown.Pixel(90, int((float(row) + 0.5f) * cell));
        EXPECT_NEAR(c.g, row <= 2 ? 1.0f : 0.0f, 0.02f) << "row " << row;
    }
}

}  // namespace
