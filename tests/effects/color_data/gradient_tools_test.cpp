// Colour adjustments by hue, saturation and value, and the gradient tools: hue sorting, the image of a
// gradient list and the preview grid.
#include <gtest/gtest.h>

#include "effects/color_data/color_utility_qel.h"
#include "effects/color_data/custom_gradient_tools.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "engine/content/content.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/world/world.h"
#include "support/test_world.h"

using namespace engine;

namespace {

Gradient Hues(float from, float to) {
    return GradientUtilityQel::GradFromColors(HsvToRgb(from, 1, 1), HsvToRgb(to, 1, 1), 0, 1);
}

float Hue(const Color& c) { return RgbToHsv(c).h; }

}  // namespace

TEST(ColorUtilityQel, ShiftsHueWrappingAndLeavesGreysGrey) {
    const struct {
        float hue, delta, shifted;
    } cases[] = {{0.9f, 0.2f, 0.1f}, {0.9f, -0.95f, 0.95f}, {0.25f, 0, 0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", c.hue, c.delta));
        Color colour = HsvToRgb(c.hue, 1, 1);
        colour.a = 0.5f;
        const Color shifted = ColorUtilityQel::ShiftHueBy(colour, c.delta);
        EXPECT_NEAR(Hue(shifted), c.shifted, 1e-4f);
        EXPECT_EQ(shifted.a, 0.5f);
    }
    EXPECT_NEAR(ColorUtilityQel::HueDifferenceToColor(HsvToRgb(0.7f, 1, 1), HsvToRgb(0.2f, 1, 1)), -0.5f,
                1e-4f);

    Color colours[] = {{0.5f, 0.5f, 0.5f, 1}, kWhite, kBlack, {1, 0, 0, 0.25f}};
    ColorUtilityQel::SetColorSaturation(colours, 0.5f);
    EXPECT_EQ(colours[0], Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(colours[1], kWhite);
    EXPECT_EQ(colours[2], kBlack);
    EXPECT_NEAR(ColorUtilityQel::Saturation(colours[3]), 0.5f, 1e-4f);
    EXPECT_EQ(colours[3].a, 0.25f);
    ColorUtilityQel::SetColorValue(colours, 0.5f);
    EXPECT_NEAR(RgbToHsv(colours[1]).v, 0.5f, 1e-4f);
    ColorUtilityQel::SetColorAlpha(colours, 0);
    EXPECT_EQ(colours[2].a, 0.0f);
}

TEST(CustomGradientData, ReversesAndSortsByHue) {
    TestWorld world;
    auto& data = world->CreateAsset<CustomGradientData>();
    data.Gradients = {Hues(0.2f, 0.6f), Hues(0.6f, 0.2f), Hues(0.1f, 0.3f), Hues(0.9f, 0.5f)};
    data.SortGradientsByLowestHue();
    std::vector<float> keys;
    for (const Gradient& g : data.Gradients) keys.push_back(GradientUtilityQel::LowestGradientHue(g));
    EXPECT_LT(keys[1], 0.0f) << "falling gradients come first";
    EXPECT_GT(keys[2], 0.0f);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    data.ReverseGradientsToLowerHue();
    for (const Gradient& g : data.Gradients) EXPECT_GE(GradientUtilityQel::LowestGradientHue(g), 0.0f);
    EXPECT_NEAR(Hue(data.Gradients[1].Evaluate(0)), 0.2f, 1e-3f) << "0.6 to 0.2 now starts at 0.2";
    data.ReverseGradientsToHigherHue();
    for (const Gradient& g : data.Gradients) EXPECT_LT(GradientUtilityQel::LowestGradientHue(g), 0.0f);
}

TEST(CustomGradientData, DrawsOneBandPerGradientWithPaddingAndKeySquares) {
    TestWorld world;
    auto& data = world->CreateAsset<CustomGradientData>();
    EXPECT_EQ(data.BuildGradientsTexture(), nullptr) << "no gradients, no image";
    data.SaveGradientsAsTexture();

    data.Gradients = {GradientUtilityQel::GradFromColors(Color(1, 0, 0, 1), Color(0, 0, 1, 1), 0, 1),
                      GradientUtilityQel::GradFromColors(Color(0, 1, 0, 1), Color(0, 1, 0, 1), 0, 1)};
    data.TextureWidth = 3;
    data.TextureHeightPerGradient = 2;
    data.TexturePaddingBetweenGradients = 1;
    data.ExportColorsRightFromTextures = true;
    Texture2D* image = data.BuildGradientsTexture();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->Width(), 3 + 8 * 3);
    EXPECT_EQ(image->Height(), 2 * 3 - 1);
    EXPECT_EQ(image->GetPixel(0, 0), Color(1, 0, 0, 1));
    EXPECT_EQ(image->GetPixel(2, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(image->GetPixel(1, 2), kBlack) << "padding between bands";
    EXPECT_EQ(image->GetPixel(0, 3), Color(0, 1, 0, 1));
    EXPECT_EQ(image->GetPixel(3, 0), kBlack);
    EXPECT_EQ(image->GetPixel(4, 0), Color(1, 0, 0, 1)) << "the first key's square";
    EXPECT_EQ(image->GetPixel(4 + 3, 1), Color(0, 0, 1, 1)) << "the second key's square";
    world->DestroyImmediate(image);

    data.TextureWidth = 1;
    data.ExportColorsRightFromTextures = false;
    image = data.BuildGradientsTexture();
    EXPECT_EQ(image->GetPixel(0, 0), Color(1, 0, 0, 1)) << "a single column samples the start";
}

TEST(CustomGradientLRDisplay, LaysTheGridTopRowFirstAndFramesIt) {
    TestWorld world;
    world.WriteFile("tests/colours/preview_line.yaml", "name: PreviewLine\ncomponents: [LineRenderer]\n");
    world.WriteFile(
        CustomGradientPreviewData::kResourcePath,
        "type: CustomGradientPreviewData\nGradientPreviewPrefab: tests/colours/preview_line.yaml\n");
    GameObject& eye = world.Create("Eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<Camera>();
    std::vector<Gradient> gradients(5, Hues(0.1f, 0.4f));
    Gradient three;
    three.SetKeys({{kBlack, 0}, {kWhite, 0.5f}, {kBlack, 1}}, Gradient().AlphaKeys());
    gradients[4] = three;
    CustomGradientLRDisplay& display = *CustomGradientLRDisplay::Instance();
    EXPECT_EQ(display.GetGameObject().Name(), "CustomGradientLRDisplay");
    display.PreviewGradientsInScene(gradients);
    auto lines = display.GetGameObject().GetComponentsInChildren<LineRenderer>();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]->GetTransform().Position(), Vector3(-1.5f, 1.5f, 0));
    EXPECT_EQ(lines[2]->GetTransform().Position(), Vector3(1.5f, 1.5f, 0));
    EXPECT_EQ(lines[4]->GetTransform().Position(), Vector3(0, 0, 0));
    EXPECT_EQ(lines[4]->ColorGradient(), three);
    EXPECT_EQ(lines[4]->Positions(), (std::vector<Vector3>{{0, -0.5f, 0}, {0, 0, 0}, {0, 0.5f, 0}}));
    EXPECT_TRUE(camera.Orthographic());
    EXPECT_EQ(camera.OrthographicSize(), 2.5f);
    EXPECT_EQ(camera.Clear(), ClearMode::SolidColor);

    const Ref<CustomGradientLRDisplay> old = &display;
    const auto oldId = display.Id();
    display.ClearPreview();
    world.Frame();
    EXPECT_FALSE(old);
    EXPECT_TRUE(world.Logged("OnDestroy CustomGradientLRDisplay"));
    EXPECT_NE(CustomGradientLRDisplay::Instance()->Id(), oldId) << "a new display after the old one is gone";
}
