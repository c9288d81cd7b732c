// Draws one screen of every kind of element through the real renderer, to ui_showcase.png beside the
// test binary, and checks a few of its pixels.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_scene.h"
#include "engine/world/scene_renderer.h"

namespace engine {
namespace {

// One window and one OpenGL renderer serve the whole suite. Where the window cannot be opened or
// has another size, the tests are skipped, not failed.
class InterfacePicture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Must come before the window is opened, since SDL reads the variable when its video
        // starts. A driver or display chosen by the environment is left alone.
        if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY"))
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = Window::Open({.title = "interface", .size = {540, 960}, .offscreen = true});
            renderer = Renderer::CreateGl(*window);
        } catch (const std::exception& e) {
            // Kept as text because the skip happens later, in SetUp, which shows it as the reason.
            failure = e.what();
        }
    }
    static void TearDownTestSuite() {
        // The renderer was made from the window, so it goes first.
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context: " << failure;
        // The pixel checks use fixed positions that hold only at this size.
        if (window->PixelSize() != Vector2Int(540, 960)) GTEST_SKIP() << "the window is not 540 x 960 pixels";
    }

    static inline std::unique_ptr<Window> window;
    static inline std::unique_ptr<Renderer> renderer;
    static inline std::string failure;
};

// A white rounded square with soft edges, for sliced panels and buttons.
void WriteRoundedSquare(const std::string& file, int size, float radius) {
    // Every byte starts at 255, opaque white, and the loops below change only the alpha.
    PixelImage picture{size, size, std::vector<uint8_t>(static_cast<size_t>(size * size * 4), 255)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vector2 p{x + 0.5f, y + 0.5f};
            // The nearest point of the inner square, inset by the radius; the distance to it less
            // the radius tells how far a pixel lies outside the rounded outline. With size 64 and
            // radius 24, pixel (0, 0) is 33.2 from (24, 24), so 9.2 outside and clear. Pixel (32,
            // 0) is 23.5 away, so 0.5 inside and opaque.
            const Vector2 corner = glm::clamp(p, Vector2(radius), Vector2(size - radius));
            const float outside = glm::length(p - corner) - radius;
            picture.rgba[static_cast<size_t>((y * size + x) * 4 + 3)] =
                static_cast<uint8_t>(std::clamp(0.5f - outside, 0.0f, 1.0f) * 255.0f);
        }
    }
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    // ASSERT needs a function that returns void, and on failure it leaves only this helper, not
    // the test that called it.
    ASSERT_TRUE(WritePng(file, picture));
}

// The first three colours are also what the pixel checks look for, so a change here moves both
// sides together.
constexpr Color kPanel{0.97f, 0.95f, 0.91f, 1.0f};
constexpr Color kCoral{0.95f, 0.45f, 0.38f, 1.0f};
constexpr Color kTeal{0.16f, 0.62f, 0.6f, 1.0f};
constexpr Color kInk{0.2f, 0.2f, 0.28f, 1.0f};

TEST_F(InterfacePicture, ShowcaseWritesAPicture) {
    TestWorld world;
    // Written before the sprite below names the same file as its texture.
    WriteRoundedSquare(world.ContentRoot() + "/tests/rounded.png", 64, 24);
    UiScene ui(world);
    // The screen is half the reference both ways, 540 / 1080 and 960 / 1920, so the scale is 0.5
    // for any match value, and each length below covers half as many pixels.
    ui.canvas->GetGameObject().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    auto& camera = world.Spawn<Camera>("Camera");
    camera.SetClear(ClearMode::SolidColor);
    camera.SetBackground({0.13f, 0.15f, 0.22f, 1});
    auto& rounded = world->CreateAsset<Sprite>();
    rounded.SetTexture("tests/rounded.png");
    rounded.SetSize({64, 64});
    // The border equals the radius of the picture's corners, so slicing keeps them whole and
    // stretches only the 16 pixels between.
    rounded.SetBorder({24, 24, 24, 24});
    const auto sliced = [&](Image& image, const Color& color) -> Image& {
        image.SetSprite(&rounded);
        image.SetImageType(Image::ImageType::Sliced);
        image.SetColor(color);
        return image;
    };
    const auto label = [&](GameObject& parent, std::string text, int size, const Color& color,
                           TextAnchor anchor = TextAnchor::MiddleCenter) -> Text& {
        RectTransform& rect = ui.Element("Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &parent);
        Text& shown = rect.GetGameObject().AddComponent<Text>();
        shown.SetText(std::move(text));
        shown.SetFontSize(size);
        shown.SetColor(color);
        shown.SetAlignment(anchor);
        // A label covers its whole parent, so as a raycast target it would lie over the control
        // beneath it.
        shown.SetRaycastTarget(false);
        return shown;
    };

    // Stretched over the canvas less the size delta: 1000 x 1560 units, with its centre 60 below
    // the middle. In pixels it spans x 20 to 520 and y 60 to 840, counted from the bottom.
    Image& panel = sliced(
        ui.Element("Panel", {0, 0}, {1, 1}, {-80, -360}, {0, -60}).GetGameObject().AddComponent<Image>(),
        kPanel);
    GameObject& body = panel.GetGameObject();

    // Hangs from the canvas's upper edge, its centre at (1920 - 110) / 2 = 905 pixels, which puts
    // the scan at the end of the test inside it.
    RectTransform& titleRect = ui.Element("Title", {0, 1}, {1, 1}, {0, 200}, {0, -110});
    auto& title = titleRect.GetGameObject().AddComponent<RichText>();
    title.SetText("Héllo, 世界!");
    title.SetSize(104.0f);
    title.SetAlignment(TextAnchor::MiddleCenter);
    title.SetOutline(5, {0.35f, 0.15f, 0.1f, 1});
    title.SetShadow({6, -6}, {0, 0, 0, 0.45f});

    // The centre is 560 above the panel's, at (900 + 560) / 2 = 730 pixels, and the face runs from
    // x 130 to 410. The check at (160, 730) relies on this, and on the label staying clear of that
    // spot.
    Image& play = sliced(ui.Box("Play", {560, 150}, {0, 560}, &body), kCoral);
    play.GetGameObject().AddComponent<Button>();
    play.GetGameObject().AddComponent<Shadow>().SetEffectDistance({0, -8});
    label(play.GetGameObject(), "Play", 72, kWhite);

    Image& box = sliced(ui.Box("Sound", {90, 90}, {-300, 340}, &body), {0.85f, 0.83f, 0.8f, 1});
    Image& mark = sliced(ui.Box("Mark", {54, 54}, {0, 0}, &box.GetGameObject()), kTeal);
    auto& toggle = box.GetGameObject().AddComponent<Toggle>();
    (void)mark;
    toggle.SetIsOn(true);
    Text& soundLabel = label(box.GetGameObject(), "Sound", 56, kInk, TextAnchor::MiddleLeft);
    // Both anchors sit on the box's right edge and the pivot on the label's left, so the text
    // starts 30 units beside the box and is as high as it.
    soundLabel.Rect()->SetAnchorMin({1, 0});
    soundLabel.Rect()->SetAnchorMax({1, 1});
    soundLabel.Rect()->SetPivot({0, 0.5f});
    soundLabel.Rect()->SetSizeDelta({400, 0});
    soundLabel.Rect()->SetAnchoredPosition({30, 0});

    Image& track = sliced(ui.Box("Volume", {700, 36}, {0, 180}, &body), {0.85f, 0.83f, 0.8f, 1});
    RectTransform& fill = ui.Element("Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &track.GetGameObject());
    sliced(fill.GetGameObject().AddComponent<Image>(), kCoral);
    RectTransform& handle =
        ui.Element("Handle", {0, 0.5f}, {0, 0.5f}, {80, 80}, {0, 0}, &track.GetGameObject());
    sliced(handle.GetGameObject().AddComponent<Image>(), kWhite);
    handle.GetGameObject().AddComponent<Outline>().SetEffectColor({0, 0, 0, 0.25f});
    auto& volume = track.GetGameObject().AddComponent<Slider>();
    volume.SetFillRect(&fill);
    volume.SetHandleRect(&handle);
    volume.SetValue(0.65f);

    Image& ring = ui.Box("Timer", {220, 220}, {-220, -60}, &body);
    ring.SetSprite(&rounded);
    ring.SetImageType(Image::ImageType::Filled);
    ring.SetFillMethod(Image::FillMethod::Radial360);
    ring.SetFillOrigin(2);
    // The label below is plain text, so it has to be changed together with this amount.
    ring.SetFillAmount(0.7f);
    ring.SetColor(kTeal);
    label(ring.GetGameObject(), "70%", 56, kWhite);

    Image& field = sliced(ui.Box("Name", {380, 110}, {160, -60}, &body), kWhite);
    field.GetGameObject().AddComponent<Outline>().SetEffectColor({0, 0, 0, 0.2f});
    Text& typed = label(field.GetGameObject(), "", 50, kInk, TextAnchor::MiddleLeft);
    // Takes 20 units off each side, so the text stays clear of the field's edges.
    typed.Rect()->SetSizeDelta({-40, 0});
    auto& input = field.GetGameObject().AddComponent<InputField>();
    input.SetTextComponent(&typed);
    // "Player one" has ten characters, two more than this limit.
    input.SetCharacterLimit(8);
    input.SetText("Player one");
    input.ActivateInputField();

    // A list in a masked viewport, scrolled so that rows are cut at its edges.
    Image& view = sliced(ui.Box("List", {760, 440}, {0, -420}, &body), {0.9f, 0.88f, 0.84f, 1});
    view.GetGameObject().AddComponent<RectMask2D>();
    RectTransform& content = ui.Element("Rows", {0, 1}, {1, 1}, {0, 0}, {0, 0}, &view.GetGameObject());
    // With anchors and pivot at the upper edge, the content grows downwards as its height is
    // fitted.
    content.SetPivot({0.5f, 1});
    auto& rows = content.GetGameObject().AddComponent<VerticalLayoutGroup>();
    rows.padding = {20, 20, 20, 20};
    rows.spacing = 16;
    rows.childControlWidth = rows.childControlHeight = true;
    rows.childForceExpandHeight = false;
    auto& fitter = content.GetGameObject().AddComponent<ContentSizeFitter>();
    // Six rows of 110, five gaps of 16 and 40 of padding make 780 units, 340 more than the
    // viewport's 440, so there is something to scroll.
    fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 6; ++i) {
        RectTransform& row =
            ui.Element(fmt::format("Row{}", i), {0, 1}, {0, 1}, {0, 0}, {0, 0}, &content.GetGameObject());
        // The row's own size is zero; the group, which controls its children's size, takes the
        // height from here.
        row.GetGameObject().AddComponent<LayoutElement>().preferredHeight = 110;
        sliced(row.GetGameObject().AddComponent<Image>(), i % 2 ? kWhite : Color{1.0f, 0.93f, 0.84f, 1});
        label(row.GetGameObject(), fmt::format("Level {}", i + 1), 52, kInk);
    }
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // This frame runs the layout. Before it the content has no height to scroll and the title has
    // no placed characters to edit.
    world.Frame();
    scroll.SetNormalizedPosition({0, 0.6f});
    // Each character's colour, edited as glyph quads once the title has its box: the last three teal.
    auto& characters = title.Characters();
    for (size_t i = 0; i < characters.size(); ++i) {
        // Adding 3 to i avoids size() - 3, which would wrap round for a title of fewer than three
        // characters. Here there are ten, so 7, 8 and 9 turn teal.
        characters[i].color = i + 3 >= characters.size() ? kTeal : Color{1.0f, 0.84f, 0.35f, 1};
    }
    // Hands the edited quads back to the title before the frame that precedes the drawing.
    title.WriteBack();
    world.Frame();

    SceneRenderer scene(world.World());
    scene.Render(*renderer);
    const PixelImage image = renderer->ReadPixels();
    // On Linux this link leads to the running program, so the picture's place does not depend on
    // the working directory.
    const std::filesystem::path path =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "ui_showcase.png";
    ASSERT_TRUE(WritePng(path.string(), image));

    // Allows just under 8 of 255 steps in each channel, for rounding and blending; alpha is not
    // compared.
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
    };
    // The button's face, left of its label; the panel around it.
    EXPECT_TRUE(near(image.Pixel(160, 480 - 30 + 280), kCoral));
    // Pixel (60, 680) lies left of the button and the toggle, where the panel is bare.
    EXPECT_TRUE(near(image.Pixel(60, 480 + 200), kPanel));
    // The list's rows end at the viewport: just above it is the panel, just inside a row.
    const UiRect listRect = view.Rect()->Rect();
    // The position is in pixels but the rect in canvas units, hence the 0.5: 240 + 220 * 0.5 =
    // 350. The checks look 3 pixels to either side, clear of a blended edge.
    const int listTop = static_cast<int>(view.Rect()->Position().y + listRect.Top() * 0.5f);
    EXPECT_TRUE(near(image.Pixel(270, listTop + 3), kPanel));
    EXPECT_FALSE(near(image.Pixel(270, listTop - 3), kPanel));
    // The title drew its yellow face somewhere along its line.
    int yellow = 0;
    int teal = 0;
    for (int x = 0; x < 540; ++x) {
        // These rows lie above the panel's top at 840, so the teal of the ring and the toggle's
        // mark is not counted.
        for (int y = 860; y < 930; ++y) {
            const Color c = image.Pixel(x, y);
            if (c.r > 0.9f && c.g > 0.75f && c.b < 0.5f) ++yellow;
            if (near(c, kTeal)) ++teal;
        }
    }
    EXPECT_GT(yellow, 400);
    EXPECT_GT(teal, 200);
}

}  // namespace
}  // namespace engine
