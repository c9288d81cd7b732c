/*
 * Draws small scenes with the fixture's renderer and judges them by the pixels read back, the draw
 * counts and the logged errors. A typical test builds meshes and materials, puts their addresses
 * into a CameraFrame's items, calls Render and then ReadPixels, so the meshes and materials must
 * outlive the Render call. The LogWatch comes first in each test, so errors from loading shaders
 * count as well. Pixel rows run from the bottom up, which the projections to pixels and the
 * screenshot test rely on.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frustum.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Halves are whole numbers, so in an image 180 by 320 this is pixel (90, 160).
Color Centre(const PixelImage& image) { return image.Pixel(image.width / 2, image.height / 2); }

// Alpha is not compared. A failure is reported from inside this helper, so tests that loop over
// cases add a SCOPED_TRACE to tell which one failed.
void ExpectNear(const Color& seen, const Color& wanted, float tolerance) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance);
    EXPECT_NEAR(seen.g, wanted.g, tolerance);
    EXPECT_NEAR(seen.b, wanted.b, tolerance);
}

TEST_F(GlTest, RedLitCubeInFrontOfBlueSky) {
    LogWatch log;
    const Mesh cube = Primitives::Box();
    Material red(LoadShader("lit"));
    red.SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    CameraFrame camera = CameraAt({0.0f, 0.0f, -4.0f});
    // One colour for the three parts of the sky, so a background pixel has a known value wherever
    // it is taken.
    camera.settings.skyTop = camera.settings.skyHorizon =
        camera.settings.skyBottom = {0.1f, 0.2f, 0.9f, 1.0f};
    // The camera stands at z = -4 and the light shines along +z, so it falls on the side of the
    // cube that the camera sees.
    camera.light.direction = {0.0f, 0.0f, 1.0f};
    camera.items.push_back({&cube, &red, 0, glm::rotate(Matrix4(1.0f), 0.3f, kUp)});
    const FrameStats stats = renderer->Render({{camera}});
    const PixelImage image = renderer->ReadPixels();

    const Color centre = Centre(image);
    // Lighting scales the red, so its bound is loose; the material has no green or blue, so those
    // must stay low.
    EXPECT_GT(centre.r, 0.6f);
    EXPECT_LT(centre.g, 0.15f);
    EXPECT_LT(centre.b, 0.15f);
    // A pixel near the top left corner, well away from the cube.
    ExpectNear(image.Pixel(2, image.height - 3), {0.1f, 0.2f, 0.9f}, 0.02f);
    EXPECT_EQ(stats.triangles, 12 + 12 + 2);  // the cube, its shadow and the sky
    EXPECT_EQ(stats.drawCalls, 3);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, UnlitQuadKeepsItsExactColour) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({4.0f, 4.0f});
    Material flat(LoadShader("unlit"));
    const Color wanted{0.2f, 0.6f, 0.4f, 1.0f};
    flat.SetMainColor(wanted);
    CameraFrame camera = CameraAt({0.0f, 0.0f, -3.0f});
    camera.clear = ClearMode::SolidColor;
    camera.items.push_back({&quad, &flat});
    renderer->Render({{camera}});
    const Color seen = Centre(renderer->ReadPixels());
    // Half of one 8-bit step. The wanted channels are whole steps, 51, 153 and 102 of 255, so
    // storing them costs nothing and any shift by a full step fails.
    ExpectNear(seen, wanted, 0.5f / 255.0f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, FogPullsFarObjectsTowardItsColour) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({200.0f, 200.0f});
    Material white(LoadShader("lit"));
    // Leaves out the lighting of the lit shader, so the quad is plain white and fog is what
    // changes it.
    white.EnableKeyword("_UNLIT");
    const Color fogColor{1.0f, 0.0f, 1.0f, 1.0f};
    // Linear fog runs from 10 to 50, so at 30 the share is (30 - 10) / 40 = 0.5, and 5 and 80 fall
    // outside and clamp to 0 and 1. The exponential modes use density times distance, 0.05 * 20 =
    // 1; squaring 1 changes nothing, so both expect 1 - exp(-1), about 0.63.
    const struct {
        FogMode mode;
        float distance;
        float fogShare;  // how much of the fog colour the centre shows
    } cases[] = {
        {FogMode::Linear, 5.0f, 0.0f},
        {FogMode::Linear, 30.0f, 0.5f},
        {FogMode::Linear, 80.0f, 1.0f},
        {FogMode::Exponential, 20.0f, 1.0f - std::exp(-0.05f * 20.0f)},
        {FogMode::ExponentialSquared, 20.0f, 1.0f - std::exp(-1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("mode {} at {}", int(c.mode), c.distance));
        // The quad stays at the origin, so moving the camera back sets the distance to it.
        CameraFrame camera = CameraAt({0.0f, 0.0f, -c.distance});
        camera.farClip = 200.0f;
        camera.settings.fog = true;
        camera.settings.fogMode = c.mode;
        camera.settings.fogColor = fogColor;
        camera.settings.fogStart = 10.0f;
        camera.settings.fogEnd = 50.0f;
        camera.settings.fogDensity = 0.05f;
        camera.items.push_back({&quad, &white});
        renderer->Render({{camera}});
        const Color seen = Centre(renderer->ReadPixels());
        // White against magenta: only green shows how much fog there is.
        EXPECT_NEAR(1.0f - seen.g, c.fogShare, 0.02f);
        // Red is 1 in both white and magenta, so it must stay 1 whatever the mix.
        EXPECT_NEAR(seen.r, 1.0f, 0.01f) << seen.g << " " << seen.b;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, ShadowDarkensTheGroundUnderABox) {
    LogWatch log;
    const Mesh ground = Primitives::Plane({20.0f, 20.0f});
    const Mesh box = Primitives::Box();
    Material grey(LoadShader("lit"));
    grey.SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    // Six units up and turned a quarter about the right axis, so it looks straight down on the
    // ground.
    CameraFrame camera =
        CameraAt({0.0f, 6.0f, 0.0f}, glm::rotate(Matrix4(1.0f), glm::radians(90.0f), kRight));
    camera.light.direction = {0.0f, -1.0f, 1.0f};
    camera.light.shadowStrength = 1.0f;
    camera.items.push_back({&ground, &grey});
    camera.items.push_back({&box, &grey, 0, Placed({0.0f, 1.5f, -1.0f})});
    renderer->Render({{camera}});
    const PixelImage lit = renderer->ReadPixels();
    // The light runs down and along +z: the box's centre throws its shadow to (0, 0, 0.5), which the camera
    // sees past the box.
    const Matrix4 viewProjection =
        ProjectionMatrix(camera, float(lit.width) / float(lit.height)) * ViewMatrix(camera);
    // Projects a world point to clip space, divides by w, maps -1..1 to 0..1 and scales to pixels,
    // with y counted from the bottom as in Pixel. The point must lie in front of the camera for
    // the division to make sense.
    const auto pixelOf = [&](Vector3 world) {
        const Vector4 clip = viewProjection * Vector4(world, 1.0f);
        const Vector2 ndc = Vector2(clip) / clip.w;
        return Vector2Int((ndc * 0.5f + 0.5f) * Vector2(lit.width, lit.height));
    };
    // The light pushes the shadow towards +z, so z = -2.5 is lit. For a box one unit on a side,
    // the far top edge at y = 2, z = -1.5 hides the ground up to z = -1.5 * 6 / 4 = -2.25, so the
    // open point is just clear of it.
    const Vector2Int under = pixelOf({0.0f, 0.0f, 0.5f}), open = pixelOf({0.0f, 0.0f, -2.5f});
    const Color shaded = lit.Pixel(under.x, under.y), bright = lit.Pixel(open.x, open.y);
    EXPECT_LT(shaded.r, bright.r * 0.75f);

    // The same pixel must now match the open ground, which proves that the darkness came from the
    // box's shadow and not from the angle or the place.
    camera.items[1].castShadows = false;
    renderer->Render({{camera}});
    EXPECT_NEAR(renderer->ReadPixels().Pixel(under.x, under.y).r, bright.r, 0.02f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, RenderTextureAndBlitReadBack) {
    LogWatch log;
    // Held by a shared pointer because a material takes it as its picture further down; the camera
    // is given just the bare address.
    auto target = std::make_shared<RenderTexture>(64, 32);
    const Mesh quad = Primitives::Quad({40.0f, 40.0f});
    Material half(LoadShader("unlit"));
    half.SetMainColor({0.0f, 0.5f, 1.0f, 1.0f});
    CameraFrame camera = CameraAt({0.0f, 0.0f, -2.0f});
    camera.target = target.get();
    camera.clear = ClearMode::SolidColor;
    // Viewports are shares of the target: half of 64 starts at x = 32, so pixel 48 is drawn and
    // pixel 10 is not.
    camera.viewport = {0.5f, 0.0f, 0.5f, 1.0f};  // the right half only
    camera.items.push_back({&quad, &half});
    renderer->Render({{camera}});
    PixelImage image = renderer->ReadPixels(target.get());
    ASSERT_EQ(image.width, 64);
    ASSERT_EQ(image.height, 32);
    ExpectNear(image.Pixel(48, 16), {0.0f, 0.5f, 1.0f}, 0.01f);
    ExpectNear(image.Pixel(10, 16), kBlack, 0.01f);  // never cleared, never drawn: as made

    // A pass through a tinting material writes the whole other texture.
    RenderTexture copy(64, 32);
    Material tint(LoadShader("unlit"));
    tint.SetMainColor({1.0f, 0.5f, 1.0f, 1.0f});
    // The tint multiplies what it samples: green 0.5 * 0.5 = 0.25, while blue stays 1.
    renderer->Blit(target.get(), &copy, tint);
    image = renderer->ReadPixels(&copy);
    ExpectNear(image.Pixel(48, 16), {0.0f, 0.25f, 1.0f}, 0.01f);

    // The same texture may be its own source.
    renderer->Blit(&copy, &copy, tint);
    // Green is halved once more, 0.25 to 0.125. OpenGL does not define sampling a texture while
    // drawing into it, so this result shows that the old content was read whole.
    ExpectNear(renderer->ReadPixels(&copy).Pixel(48, 16), {0.0f, 0.125f, 1.0f}, 0.01f);

    // Drawing with a render texture as a picture.
    camera.viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    // Fills the entire target this time, so the viewer below samples the same colour wherever its
    // centre falls.
    renderer->Render({{camera}});
    Material shown(LoadShader("unlit"));
    shown.SetMainTexture(target);
    CameraFrame viewer = CameraAt({0.0f, 0.0f, -1.0f});
    const Mesh screen = Primitives::Quad({10.0f, 10.0f});
    viewer.items.push_back({&screen, &shown});
    renderer->Render({{viewer}});
    ExpectNear(Centre(renderer->ReadPixels()), {0.0f, 0.5f, 1.0f}, 0.01f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, ImageEffectsApplyInOrder) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({40.0f, 40.0f});
    Material white(LoadShader("unlit"));
    Material halve(LoadShader("unlit"));
    halve.SetMainColor({0.5f, 0.5f, 0.5f, 1.0f});
    Material redOnly(LoadShader("unlit"));
    redOnly.SetMainColor({1.0f, 0.0f, 0.0f, 1.0f});
    CameraFrame camera = CameraAt({0.0f, 0.0f, -2.0f});
    camera.items.push_back({&quad, &white});
    // Each effect multiplies what the one before it left: white becomes (0.5, 0.5, 0.5), then
    // (0.5, 0, 0), then (0.25, 0, 0). One material may stand in the chain twice.
    camera.effects = {&halve, &redOnly, &halve};
    const FrameStats stats = renderer->Render({{camera}});
    ExpectNear(Centre(renderer->ReadPixels()), {0.25f, 0.0f, 0.0f}, 0.01f);
    EXPECT_EQ(stats.drawCalls, 1 + 1 + 1 + 3);  // shadow, sky, quad, effects
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, CamerasDrawByDepthAndOverlayLast) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({40.0f, 40.0f});
    Material green(LoadShader("unlit"));
    green.SetMainColor({0.0f, 1.0f, 0.0f, 1.0f});
    Material blue(LoadShader("unlit"));
    blue.SetMainColor({0.0f, 0.0f, 1.0f, 1.0f});
    CameraFrame back = CameraAt({0.0f, 0.0f, -2.0f});
    back.items.push_back({&quad, &green});
    // A copy with its own list of items, so changing the item's material below leaves the back
    // camera green.
    CameraFrame front = back;
    // Keeps the colours already drawn; a full clear would also be hidden here by the blue quad,
    // but the depth has to go because both quads stand at the same distance.
    front.clear = ClearMode::DepthOnly;
    front.viewport = {0.0f, 0.0f, 0.5f, 1.0f};
    front.items[0].material = &blue;
    front.depth = 1.0f;
    back.depth = 0.0f;
    // Listed in the wrong order on purpose: drawn as listed, the back camera would come last and
    // paint green over the left half.
    Frame frame{{front, back}};
    // One white square of 10 pixels at the overlay's pixel (20, 20).
    Material ui(LoadShader("sprite"));
    const Mesh square = Primitives::Quad({10.0f, 10.0f});
    // The overlay is measured in window pixels. The square is centred on (20, 20) and covers 15 to
    // 25, so pixel (30, 30) shows the blue of the camera beneath.
    frame.overlay.push_back({&square, &ui, 0, Placed({20.0f, 20.0f, 0.0f})});
    renderer->Render(frame);
    const PixelImage image = renderer->ReadPixels();
    ExpectNear(image.Pixel(image.width / 4, image.height / 2), {0.0f, 0.0f, 1.0f}, 0.01f);
    ExpectNear(image.Pixel(image.width * 3 / 4, image.height / 2), {0.0f, 1.0f, 0.0f}, 0.01f);
    ExpectNear(image.Pixel(20, 20), kWhite, 0.01f);
    ExpectNear(image.Pixel(30, 30), {0.0f, 0.0f, 1.0f}, 0.01f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, DistanceFieldTextHasFaceOutlineAndShadow) {
    LogWatch log;
    // A disc of radius 8 atlas pixels at (16, 16); the atlas holds 0.5 + distance / (2 * spread).
    const float spread = 4.0f;
    auto atlas = std::make_shared<Texture2D>(32, 32, TextureFormat::R8);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Measured from the texel's centre, hence the halves. On the edge the distance is 0
            // and the value 0.5; 4 pixels further in it reaches 1, and 4 pixels out it reaches 0.
            const float inside = 8.0f - glm::distance(Vector2(x + 0.5f, y + 0.5f), Vector2(16.0f));
            const float v = std::clamp(0.5f + inside / (2 * spread), 0.0f, 1.0f);
            atlas->SetPixel(x, y, {v, v, v, 1.0f});
        }
    }
    // Five window pixels to an atlas pixel: atlas (ax, ay) shows at window (10 + 5 ax, 80 + 5 ay).
    const Mesh quad = Primitives::Quad({160.0f, 160.0f});
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // The points follow from the radius of 8. At y = 22.5 the distance is 6.5, inside, and at 25.5
    // it is 9.5, outside. An outline of 3 reaches radius 11, so 26 is covered and 29 is not. A
    // shadow moved by 5 spans x = 13 to 29, so at 26 it shows past the face, which ends at 24.
    const struct {
        const char* what;
        float outline;
        Vector2 shadowOffset;
        Vector2 atlasPoint;
        Color seen;
    } cases[] = {
        {"face at the centre", 0.0f, {0, 0}, {16, 16}, red},
        {"just inside the edge", 0.0f, {0, 0}, {16, 22.5f}, red},
        {"just outside the edge", 0.0f, {0, 0}, {16, 25.5f}, kBlack},
        {"outline outside the edge", 3.0f, {0, 0}, {16, 26}, green},
        {"beyond the outline", 3.0f, {0, 0}, {16, 29}, kBlack},
        {"shadow cast to the right", 0.0f, {5, 0}, {26, 16}, blue},
        {"no shadow to the left", 0.0f, {5, 0}, {6, 16}, kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new material for each case, so no outline or shadow carries over from the one before.
        Material text(LoadShader("text"));
        text.SetMainTexture(atlas);
        text.SetFloat("_Spread", spread);
        text.SetColor("_FaceColor", red);
        text.SetColor("_OutlineColor", green);
        text.SetFloat("_OutlineWidth", c.outline);
        text.SetColor("_ShadowColor", blue);
        text.SetVector("_ShadowOffset", {c.shadowOffset.x, c.shadowOffset.y, 0, 0});
        CameraFrame camera = CameraAt(kZero3);
        camera.clear = ClearMode::SolidColor;
        // The camera has no items; it is there to clear the window, so a point that the text
        // misses reads black.
        Frame frame{{camera}};
        // Centred at (90, 160) and 160 wide, the quad starts at (10, 80), which the mapping from
        // atlas to window pixels relies on.
        frame.overlay.push_back({&quad, &text, 0, Placed({90.0f, 160.0f, 0.0f})});
        renderer->Render(frame);
        // For example, atlas point (16, 26) is window pixel (10 + 80, 80 + 130) = (90, 210).
        const Vector2 at = Vector2(10.0f, 80.0f) + c.atlasPoint * 5.0f;
        ExpectNear(renderer->ReadPixels().Pixel(int(at.x), int(at.y)), c.seen, 0.05f);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, LinesAndSpritesBlendOverTheScene) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({100.0f, 100.0f});
    Material glass(LoadShader("sprite"));
    // White at half alpha over the black clear colour gives the 0.5 grey expected below.
    glass.SetMainColor({1.0f, 1.0f, 1.0f, 0.5f});
    CameraFrame camera = CameraAt({0.0f, 0.0f, -5.0f});
    camera.clear = ClearMode::SolidColor;
    camera.items.push_back({&quad, &glass});
    // Across the middle of the view, at the depth of the quad.
    camera.lines.push_back({{-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f}});
    const FrameStats stats = renderer->Render({{camera}});
    const PixelImage image = renderer->ReadPixels();
    ExpectNear(image.Pixel(image.width / 2, image.height / 4), {0.5f, 0.5f, 0.5f}, 0.01f);
    // The line runs along the middle of the window, between two rows, so a few rows on either side
    // are searched. The match is exact because an opaque line must not mix with the grey behind
    // it.
    bool redRow = false;
    for (int y = image.height / 2 - 2; y <= image.height / 2 + 2; ++y) {
        redRow = redRow || image.Pixel(image.width / 4, y) == Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
    EXPECT_TRUE(redRow);
    EXPECT_EQ(stats.drawCalls, 2);  // the blended quad casts no shadow; the lines are one call
    EXPECT_TRUE(log.errors.empty());
}

// A blended quad behind an opaque one is hidden, unless its queue puts it over the rest of the camera's
// items, as a label that must read over whatever passes nearer the camera.
TEST_F(GlTest, TheOverlayQueueDrawsOverWhatStandsNearer) {
    LogWatch log;
    const Mesh quad = Primitives::Quad({100.0f, 100.0f});
    Material wall(LoadShader("unlit"));
    wall.SetMainColor({0.0f, 0.0f, 1.0f, 1.0f});
    // The same scene twice, with just the label's queue changed: the transparent queue must leave
    // the wall's blue in front, the overlay queue must show the label's yellow.
    for (const auto& [queue, wanted] : {std::pair{kQueueTransparent, Color{0.0f, 0.0f, 1.0f, 1.0f}},
                                        std::pair{kQueueOverlay, Color{1.0f, 1.0f, 0.0f, 1.0f}}}) {
        SCOPED_TRACE(queue);
        Material label(LoadShader("sprite"));
        label.SetMainColor({1.0f, 1.0f, 0.0f, 1.0f});
        label.SetRenderQueue(queue);
        CameraFrame camera = CameraAt({0.0f, 0.0f, -5.0f});
        camera.clear = ClearMode::SolidColor;
        // At z = 2 the label is 7 units from the camera and the wall at z = 0 is 5, so by depth
        // alone the wall hides it.
        camera.items.push_back({&quad, &label, 0, Placed({0.0f, 0.0f, 2.0f}), 0, false, false});
        camera.items.push_back({&quad, &wall, 0, Matrix4(1.0f), 0, false, false});
        renderer->Render({{camera}});
        ExpectNear(Centre(renderer->ReadPixels()), wanted, 0.01f);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, EqualItemsDrawInOneCallAndEditsReupload) {
    LogWatch log;
    Mesh quad = Primitives::Quad({1.0f, 1.0f});
    Material flat(LoadShader("unlit"));
    CameraFrame camera = CameraAt({0.0f, 0.0f, -5.0f});
    camera.clear = ClearMode::SolidColor;
    // With the light off there is no shadow pass to add to the draw count.
    camera.light.enabled = false;
    // Both items share one mesh and one material and differ in their placement, which is what lets
    // them go out in a single call. The quads end at x = -0.3 and 0.3, so the centre between them
    // stays black.
    camera.items.push_back({&quad, &flat, 0, Placed({-0.8f, 0.0f, 0.0f})});
    camera.items.push_back({&quad, &flat, 0, Placed({0.8f, 0.0f, 0.0f})});
    // The aspect must match the window, 180 by 320, or the computed pixels would miss the quads.
    const Matrix4 viewProjection = ProjectionMatrix(camera, 180.0f / 320.0f) * ViewMatrix(camera);
    const auto pixelOf = [&](Vector3 world) {
        const Vector4 clip = viewProjection * Vector4(world, 1.0f);
        return Vector2Int((Vector2(clip) / clip.w * 0.5f + 0.5f) * Vector2(180, 320));
    };
    const Vector2Int left = pixelOf({-0.8f, 0.0f, 0.0f}), right = pixelOf({0.8f, 0.0f, 0.0f});
    EXPECT_EQ(renderer->Render({{camera}}).drawCalls, 1);
    PixelImage image = renderer->ReadPixels();
    ExpectNear(image.Pixel(left.x, left.y), kWhite, 0.01f);
    ExpectNear(image.Pixel(right.x, right.y), kWhite, 0.01f);
    ExpectNear(Centre(image), kBlack, 0.01f);

    // New vertex colours reach the screen on the next draw.
    quad.SetColors(std::vector<Color>(4, Color{1.0f, 1.0f, 0.0f, 1.0f}));
    // The items hold the mesh's address, so the same camera must show the edit without being built
    // again.
    renderer->Render({{camera}});
    image = renderer->ReadPixels();
    ExpectNear(image.Pixel(left.x, left.y), {1.0f, 1.0f, 0.0f}, 0.01f);
    ExpectNear(image.Pixel(right.x, right.y), {1.0f, 1.0f, 0.0f}, 0.01f);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, TexturesSampleWithScaleOffsetWrapAndFilter) {
    LogWatch log;
    // Red on the left half, green on the right.
    auto picture = std::make_shared<Texture2D>(2, 1);
    picture->SetPixel(0, 0, {1, 0, 0, 1});
    picture->SetPixel(1, 0, {0, 1, 0, 1});
    // With point sampling the two texels do not blend, so each case sees pure red or pure green.
    picture->SetFilter(TextureFilter::Point);
    // Two units across under an orthographic camera two units high: the sampled pixel, three quarters
    // across the window, reads u = 0.64 before scale and offset.
    const Mesh quad = Primitives::Quad({2.0f, 2.0f});
    // The lookup is u * scale + offset, and red ends at 0.5. Shifted, 0.64 + 0.4 = 1.04 repeats as
    // 0.04, red, or clamps to the right end, green. Scaled, 0.64 * 0.5 = 0.32 is red, and adding
    // 0.3 gives 0.62, green.
    const struct {
        const char* what;
        Vector4 scaleOffset;
        TextureWrap wrap;
        Color seen;
    } cases[] = {
        {"as drawn", {1, 1, 0, 0}, TextureWrap::Repeat, {0, 1, 0, 1}},
        {"shifted past the end, repeating", {1, 1, 0.4f, 0}, TextureWrap::Repeat, {1, 0, 0, 1}},
        {"shifted past the end, clamped", {1, 1, 0.4f, 0}, TextureWrap::Clamp, {0, 1, 0, 1}},
        {"scaled down", {0.5f, 1, 0, 0}, TextureWrap::Repeat, {1, 0, 0, 1}},
        {"scaled and shifted", {0.5f, 1, 0.3f, 0}, TextureWrap::Repeat, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The picture is shared by the cases and has been drawn before, so a changed wrap must
        // also reach a texture already in use.
        picture->SetWrap(c.wrap);
        Material m(LoadShader("unlit"));
        m.SetMainTexture(picture);
        m.SetVector("_MainTex_ST", c.scaleOffset);
        CameraFrame camera = CameraAt({0.0f, 0.0f, -2.0f});
        camera.orthographic = true;
        camera.orthographicSize = 1.0f;
        camera.items.push_back({&quad, &m});
        renderer->Render({{camera}});
        const PixelImage image = renderer->ReadPixels();
        ExpectNear(image.Pixel(image.width * 3 / 4, image.height / 2), c.seen, 0.01f);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(GlTest, ScreenshotWritesTheTopRowFirst) {
    LogWatch log;
    // The bytes start with the bottom row. Writing turns the rows over for the file and loading
    // must turn them back, so a flip missing on one side would swap red and blue.
    PixelImage image{
        2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255}};  // red bottom, blue top
    const std::string path = testing::TempDir() + "shot.png";
    ASSERT_TRUE(WritePng(path, image));
    const Texture2D back = Texture2D::Load(path);
    EXPECT_EQ(back.GetPixel(0, 0), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(back.GetPixel(1, 1), (Color{0.0f, 0.0f, 1.0f, 1.0f}));
    // A folder that does not exist must give false and one logged error, not a crash.
    EXPECT_FALSE(WritePng(testing::TempDir() + "no/such/folder/shot.png", image));
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(GlTest, BrokenShaderReportsTheLogWithItsName) {
    LogWatch log;
    // The vertex part uses an undeclared name, so it cannot compile; that name should come back in
    // the compiler's message.
    auto shader = Shader::FromSource("broken.glsl",
                                     "#ifdef VERTEX\nvoid main() { nonsense; }\n#endif\n"
                                     "#ifdef FRAGMENT\nvoid main() {}\n#endif\n");
    Material material(shader);
    const Mesh quad = Primitives::Quad();
    CameraFrame camera = CameraAt({0.0f, 0.0f, -2.0f});
    camera.items.push_back({&quad, &material});
    renderer->Render({{camera}});
    // Drawn a second time with the same material, to see that the failure is remembered and not
    // reported again.
    renderer->Render({{camera}});
    ASSERT_EQ(log.errors.size(), 1u);  // once, not every frame
    EXPECT_NE(log.errors[0].find("broken.glsl"), std::string::npos);
    EXPECT_NE(log.errors[0].find("nonsense"), std::string::npos);
}

}  // namespace
}  // namespace engine
