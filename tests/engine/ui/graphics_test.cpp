/*
 * Checks what the UI hands over for drawing without drawing it: meshes from BuildMesh, batches
 * from the canvas's BuildDrawList, and the hits Raycast gives for the same graphics. Mesh
 * positions are canvas units around the graphic's centre, while batch positions are screen pixels,
 * two units to a pixel, with the canvas centre at (270, 480). Each quad adds four vertices, and
 * its vertices 0 and 2 are opposite corners. The checks of counts and positions rest on that
 * order. BuildDrawList also brings text layouts up to date, so the text tests can call it without
 * running a frame.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

using Fill = Image::FillMethod;

TEST(Image, FillCoversItsAmountOfTheRectangle) {
    // Radial fills sweep an angle: on a square, a twentieth of a right angle from the edge covers the
    // triangle under tan(18 degrees).
    const float tilted = 0.5f * std::tan(18.0f * 3.14159265f / 180.0f);
    // Areas are fractions of the rectangle. Radial90 at 0.2 sweeps 18 degrees from a corner, a
    // triangle with sides 1 and tan(18 degrees), about 0.162. Radial180 at 0.25 sweeps 45 degrees
    // from the middle of an edge, and its sides of 0.5 and 0.5 give 0.125. Radial360 turns about
    // the centre, where each 45 degrees of a square is an eighth, so 0.625 is five of them.
    const struct {
        Fill method;
        int origin;
        bool clockwise;
        float amount;
        float area;
    } cases[] = {
        {Fill::Horizontal, 0, true, 0.3f, 0.3f},     {Fill::Horizontal, 1, true, 0.7f, 0.7f},
        {Fill::Vertical, 1, true, 0.5f, 0.5f},       {Fill::Radial90, 0, true, 0.5f, 0.5f},
        {Fill::Radial90, 2, false, 0.2f, tilted},    {Fill::Radial180, 0, true, 0.5f, 0.5f},
        {Fill::Radial180, 3, false, 0.25f, 0.125f},  {Fill::Radial360, 0, true, 0.125f, 0.125f},
        {Fill::Radial360, 2, false, 0.625f, 0.625f}, {Fill::Radial360, 1, true, 1.0f, 1.0f},
        {Fill::Radial360, 0, true, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("method {} origin {} clockwise {} amount {}", static_cast<int>(c.method),
                                 c.origin, c.clockwise, c.amount));
        TestWorld world;
        UiScene ui(world);
        Image& image = ui.Box("Fill", {200, 200});
        image.SetImageType(Image::ImageType::Filled);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        // The box is square so that the angles above turn into these simple areas; on another
        // shape a radial fill would give different ones.
        EXPECT_NEAR(image.FilledArea(), c.area, 1e-4f);
    }
    TestWorld world;
    UiScene ui(world);
    Image& image = ui.Box("Clamp", {100, 100});
    // Amounts outside 0 to 1 are clamped when they are set, so the getter already shows the limit.
    image.SetFillAmount(1.5f);
    EXPECT_EQ(image.FillAmount(), 1.0f);
    image.SetFillAmount(-2.0f);
    EXPECT_EQ(image.FillAmount(), 0.0f);
}

TEST(Image, RadialFillStartsAtItsOriginAndTurnsTheRightWay) {
    TestWorld world;
    UiScene ui(world);
    Image& image = ui.Box("Clock", {200, 200});
    image.SetImageType(Image::ImageType::Filled);
    image.SetFillMethod(Fill::Radial360);
    image.SetFillOrigin(2);  // top
    image.SetFillAmount(0.25f);
    // Tells whether a point in the image's own units lies in any triangle of its mesh. The mesh is
    // built anew on each call, so a change of direction between two calls is seen.
    const auto covered = [&](Vector2 point) {
        UiMesh mesh;
        image.BuildMesh(mesh);
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vector2 a{mesh.vertices[mesh.indices[i]].position},
                b{mesh.vertices[mesh.indices[i + 1]].position},
                c{mesh.vertices[mesh.indices[i + 2]].position};
            // Each value tells by its sign on which side of one edge the point lies. Three equal
            // signs mean inside. Both signs are accepted because the winding of the triangles is
            // not fixed here, and zero counts as inside, so points on a shared edge are covered.
            const float d1 = (point.x - b.x) * (a.y - b.y) - (a.x - b.x) * (point.y - b.y);
            const float d2 = (point.x - c.x) * (b.y - c.y) - (b.x - c.x) * (point.y - c.y);
            const float d3 = (point.x - a.x) * (c.y - a.y) - (c.x - a.x) * (point.y - a.y);
            if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
        }
        return false;
    };
    image.SetFillClockwise(true);
    // A quarter turn clockwise from the top covers x and y from 0 to 100, which holds (50, 80);
    // turning the other way covers its mirror image.
    EXPECT_TRUE(covered({50, 80}));  // upper right quarter
    EXPECT_FALSE(covered({-50, 80}));
    image.SetFillClockwise(false);
    EXPECT_TRUE(covered({-50, 80}));
    EXPECT_FALSE(covered({50, 80}));
}

TEST(Image, SlicedKeepsItsBordersWhole) {
    TestWorld world;
    UiScene ui(world);
    auto& sprite = world->CreateAsset<Sprite>();
    sprite.SetSize({64, 64});
    sprite.SetBorder({16, 16, 16, 16});
    sprite.SetTexture("common/ui/panel.png");
    Image& image = ui.Box("Panel", {400, 100});
    image.SetSprite(&sprite);
    image.SetImageType(Image::ImageType::Sliced);
    UiMesh mesh;
    image.BuildMesh(mesh);
    // Three columns by three rows, each piece a quad of its own.
    ASSERT_EQ(mesh.vertices.size(), 9u * 4u);
    // The lower left corner piece: 16 units and a quarter of the uvs.
    EXPECT_EQ(Vector2(mesh.vertices[2].position), Vector2(-184, -34));
    // The border is 16 of the sprite's 64 units, hence 0.25. The position is the box's lower left
    // corner, (-200, -50), moved in by the same 16 units, so the corner is drawn at its natural
    // size.
    EXPECT_EQ(mesh.vertices[2].uv, Vector2(0.25f, 0.25f));
    EXPECT_EQ(ui.canvas->BuildDrawList().batches.front().texture, "common/ui/panel.png");
    // Smaller than its borders, the corners shrink to meet.
    image.Rect()->SetSizeDelta({20, 20});
    // Emptied first, so that the count below belongs to the new build alone.
    mesh.Clear();
    image.BuildMesh(mesh);
    // Two borders of 16 need 32 units but only 20 are there, so each shrinks to 10. The middle
    // column and row have no size left and are not built, and the four corners meet at the centre.
    EXPECT_EQ(mesh.vertices.size(), 4u * 4u);
    EXPECT_EQ(Vector2(mesh.vertices[2].position), Vector2(0, 0));
}

TEST(Canvas, DrawListKeepsOrderColoursAndMasks) {
    TestWorld world;
    UiScene ui(world);
    Image& back = ui.Box("Back", {600, 600});
    back.SetColor({0, 0, 1, 1});
    back.GetGameObject().AddComponent<RectMask2D>();
    Image& inside = ui.Box("Inside", {1000, 100}, {0, 0}, &back.GetGameObject());
    inside.GetGameObject().AddComponent<Outline>().SetEffectColor({1, 0, 0, 1});
    auto& group = inside.GetGameObject().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    Image& after = ui.Box("After", {100, 100}, {0, -500});
    world.Frame();

    const UiDrawList list = ui.canvas->BuildDrawList();
    // One batch each for the mask's own image, the clipped child and the image after it. The last
    // is drawn with the same settings as the first but may not join it, as it has to come after
    // the child.
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_FALSE(list.batches[0].clipped);
    EXPECT_EQ(list.batches[0].vertices.front().color, (Color{0, 0, 1, 1}));
    // The child is clipped to the mask's 300 px square on screen, and fades with its group.
    const UiBatch& clipped = list.batches[1];
    ASSERT_TRUE(clipped.clipped);
    EXPECT_NEAR(clipped.clip.x, 120.0f, 0.01f);
    EXPECT_NEAR(clipped.clip.width, 300.0f, 0.01f);
    // The copies come first in the vertex list so that the image is drawn over them. The group's
    // alpha of 0.5 multiplies the colours of both.
    ASSERT_EQ(clipped.vertices.size(), 5u * 4u);  // four outline copies beneath the image
    EXPECT_EQ(clipped.vertices.front().color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(clipped.vertices.back().color, (Color{1, 1, 1, 0.5f}));
    // The child is 500 pixels wide around 270, so it reaches 520, although the clip ends at 420.
    // The list only carries the clip rectangle and leaves the vertices uncut.
    EXPECT_NEAR(clipped.vertices.back().position.x, 520.0f, 0.01f);  // overflows in pixels; the clip cuts it
    EXPECT_FALSE(list.batches[2].clipped);

    // Hits follow the clip: the part of the child outside the mask takes none.
    EXPECT_EQ(ui.canvas->Raycast({500, 480}).size(), 0u);
    // Both images lie under this point. The one drawn last comes first in the result.
    EXPECT_EQ(ui.canvas->Raycast({400, 480}).front(), &inside);

    // A mask that hides its own graphic still clips; disabling the canvas hides all while objects stay
    // active.
    back.GetGameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
    // The hidden graphic loses its batch; the child and the later image remain.
    EXPECT_EQ(ui.canvas->BuildDrawList().batches.size(), 2u);
    ui.canvas->SetIsEnabled(false);
    EXPECT_TRUE(ui.canvas->BuildDrawList().batches.empty());
    EXPECT_TRUE(after.GetGameObject().ActiveInHierarchy());
}

TEST(Canvas, NestedCanvasSwitchesAlone) {
    TestWorld world;
    UiScene ui(world);
    ui.Box("Outer", {100, 100});
    // Stretched over the whole canvas, so the inner box's offset is still counted from the canvas
    // centre.
    RectTransform& panel = ui.Element("Panel", {0, 0}, {1, 1}, {0, 0});
    auto& nested = panel.GetGameObject().AddComponent<Canvas>();
    ui.Box("Inner", {100, 100}, {0, 300}, &panel.GetGameObject());
    world.Frame();
    // Sums over all batches, so the test does not depend on whether the nested canvas shares a
    // batch with the outer one.
    const auto vertexCount = [&] {
        size_t count = 0;
        for (const UiBatch& batch : ui.canvas->BuildDrawList().batches) count += batch.vertices.size();
        return count;
    };
    EXPECT_EQ(vertexCount(), 8u);
    nested.SetIsEnabled(false);
    // Only the outer box is left. The raycast goes to the inner box's centre, 300 units or 150
    // pixels above the middle, and must find nothing there.
    EXPECT_EQ(vertexCount(), 4u);
    EXPECT_TRUE(ui.canvas->Raycast({270, 630}).empty());
    nested.SetIsEnabled(true);
    ui.canvas->SetIsEnabled(false);
    EXPECT_EQ(vertexCount(), 0u);
    // The nested canvas is itself enabled again, but being shown also needs the canvas above it.
    EXPECT_FALSE(nested.IsShown());
}

TEST(Canvas, CameraCanvasFacesItsCameraAndTakesHits) {
    TestWorld world;
    UiScene ui(world);
    auto& camera = world.Spawn<Camera>("Camera");
    camera.GetTransform().SetPosition({0, 0, -10});
    ui.canvas->SetMode(Canvas::RenderMode::Camera);
    ui.canvas->SetCamera(&camera);
    ui.canvas->SetPlaneDistance(5);
    Image& box = ui.Box("Box", {540, 540}, {0, 0});
    world.Frame();
    // The canvas is placed 5 units in front of the camera: -10 + 5 = -5.
    EXPECT_NEAR(ui.canvas->GetTransform().Position().z, -5.0f, 1e-4f);
    const UiDrawList list = ui.canvas->BuildDrawList();
    ASSERT_EQ(list.batches.size(), 1u);
    // Half the canvas width across, centred: 135..405 px on a 540 px screen.
    EXPECT_NEAR(list.batches[0].vertices[0].position.x, 135.0f, 0.05f);
    EXPECT_NEAR(list.batches[0].vertices[2].position.x, 405.0f, 0.05f);
    // The box's left edge is at 135 pixels, so hits at 140 and 130 must agree with what is drawn
    // on either side of it.
    EXPECT_EQ(ui.canvas->Raycast({140, 480}).front(), &box);
    EXPECT_TRUE(ui.canvas->Raycast({130, 480}).empty());
}

TEST(RichText, GlyphQuadsCanBeEditedAndWrittenBack) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& rect = ui.Element("Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {800, 200});
    auto& text = rect.GetGameObject().AddComponent<RichText>();
    text.SetText("Héllo 世界");
    text.SetSize(48.5f);
    text.SetOutline(2, {0, 0, 0, 1});
    // A reference to the text's own list: the edits below change it in place, but the drawn quads
    // stay as they were until WriteBack.
    auto& characters = text.Characters();
    // One entry per character, not per byte, and the space has one too.
    ASSERT_EQ(characters.size(), 8u);
    EXPECT_TRUE(characters[6].visible);  // the ideographs come from the fallback face
    characters[0].color = {1, 0, 0, 1};
    characters[1].visible = false;
    // Builds a new draw list on every call, so it shows what would be drawn at that moment.
    const auto firstColor = [&] { return ui.canvas->BuildDrawList().batches.at(0).vertices.at(0).color; };
    EXPECT_EQ(firstColor(), kWhite);  // not yet written back
    text.WriteBack();
    EXPECT_EQ(firstColor(), (Color{1, 0, 0, 1}));
    const UiBatch batch = ui.canvas->BuildDrawList().batches.at(0);
    EXPECT_EQ(batch.kind, UiMaterialKind::Text);
    EXPECT_EQ(batch.vertices.size(), 6u * 4u);  // the space and the hidden é draw nothing
    // Text sizes in the batch are in pixels as well: 48.5 units become 24.25, and the outline of 2
    // becomes 1.
    EXPECT_NEAR(batch.text.fontSize, 48.5f * 0.5f, 1e-3f);
    EXPECT_NEAR(batch.text.outlineWidth, 1.0f, 1e-4f);
    // A rebuild starts from the text again and throws the edits away, so the first glyph is white
    // once more.
    text.RebuildNow();
    EXPECT_EQ(firstColor(), kWhite);
}

TEST(Text, ShapesOnlyWhenItsWordsOrFontChange) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& rect = ui.Element("Score", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
    auto& text = rect.GetGameObject().AddComponent<RichText>();
    text.SetText("Level 12");
    // Shaping is put off until something needs the glyphs; this first list triggers it.
    ui.canvas->BuildDrawList();
    EXPECT_EQ(text.ShapeCount(), 1u);
    // A new box, size, alignment or best fit lays the same glyphs out again.
    rect.SetSizeDelta({200, 60});
    text.SetSize(20);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetBestFit(true, 10, 40);
    text.PreferredSize();
    ui.canvas->BuildDrawList();
    world.RunFrames(3);
    // Setting the words it already has must not count as a change.
    text.SetText("Level 12");
    ui.canvas->BuildDrawList();
    EXPECT_EQ(text.ShapeCount(), 1u);
    // Best fit takes over from the size of 20 set above and stops at its upper limit of 40, which
    // still fits the box.
    EXPECT_EQ(text.Layout().fontSize, 40.0f);  // best fit in the new box
    text.SetText("Level 13");
    ui.canvas->BuildDrawList();
    EXPECT_EQ(text.ShapeCount(), 2u);
    // The words are the same, but another font has other glyphs, so they are shaped again.
    text.SetFontName(std::string(FontLibrary::kFallbackFont));
    ui.canvas->BuildDrawList();
    EXPECT_EQ(text.ShapeCount(), 3u);
}

TEST(Text, ShadowGoesBeneathInItsOwnColour) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& rect = ui.Element("Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 100});
    auto& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText("A");
    text.SetColor({1, 1, 0, 1});
    auto& shadow = rect.GetGameObject().AddComponent<Shadow>();
    shadow.SetEffectColor({0, 0, 0, 0.5f});
    shadow.SetEffectDistance({3, -3});
    const UiBatch batch = ui.canvas->BuildDrawList().batches.at(0);
    // Two quads for one letter: vertices 0 to 3 are the shadow, drawn first, and 4 to 7 the letter
    // itself. The shadow keeps its own colour instead of taking the text's.
    ASSERT_EQ(batch.vertices.size(), 8u);
    EXPECT_EQ(batch.vertices[0].color, (Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(batch.vertices[4].color, (Color{1, 1, 0, 1}));
    // The distance of 3 units is 1.5 pixels on screen.
    EXPECT_NEAR(batch.vertices[0].position.x - batch.vertices[4].position.x, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Uvs are fractions of the atlas, so the same glyph gets new ones when the atlas grows. The first
// text is laid out before the second makes it grow, and the finished list must still hold uvs for
// the final size.
TEST(Canvas, TextDrawnBeforeTheAtlasGrowsKeepsTrueUvs) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& first = ui.Element("First", {0, 0}, {1, 1}, {0, 0});
    auto& early = first.GetGameObject().AddComponent<Text>();
    early.SetText("Ab");
    RectTransform& second = ui.Element("Second", {0, 0}, {1, 1}, {0, 0});
    auto& late = second.GetGameObject().AddComponent<Text>();
    // Enough large glyphs to outgrow the atlas's first size.
    std::string many;
    // Goes through the 58 ASCII characters from A to z, including the few signs between the two
    // alphabets. Each is a single byte in UTF-8, so the cast loses nothing.
    for (char32_t c = U'A'; c <= U'z'; ++c) many += static_cast<char>(c);
    late.SetText(many);
    late.SetFontSize(120);
    const uint64_t before = UiFonts().Atlas().SizeVersion();
    const UiDrawList list = ui.canvas->BuildDrawList();
    // Guards the test itself: if the atlas had not grown, the checks below would pass without
    // proving anything.
    ASSERT_NE(UiFonts().Atlas().SizeVersion(), before);
    const std::vector<GlyphQuad>& fresh = early.Layout().quads;
    ASSERT_FALSE(list.batches.empty());
    const UiBatch& batch = list.batches.front();
    // At least the two glyphs of "Ab" are needed; the second text may share the batch and add
    // more.
    ASSERT_GE(batch.vertices.size(), 8u);
    EXPECT_EQ(batch.vertices[0].uv, fresh[0].uvs[0]);
    // Vertex 6 is corner 2 of the second quad: 4 + 2.
    EXPECT_EQ(batch.vertices[6].uv, fresh[1].uvs[2]);
}

TEST(UiRenderer, ClippingCutsTrianglesAndCarriesUvs) {
    UiMesh mesh;
    mesh.AddQuad(TextRect{0, 0, 100, 100}, TextRect{0, 0, 1, 1}, kWhite);
    UiBatch batch;
    batch.vertices = mesh.vertices;
    batch.indices = mesh.indices;
    batch.clipped = true;
    // This spans x from 25 to 75 and y from -10 to 50. The part below the quad cuts nothing, so a
    // 50 by 50 piece remains.
    batch.clip = {25, -10, 50, 60};
    ClipBatch(batch);
    // The vertices themselves are now cut, so the batch no longer needs a clip when it is drawn.
    EXPECT_FALSE(batch.clipped);
    float area = 0;
    for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const Vector3 a = batch.vertices[batch.indices[i]].position,
                      b = batch.vertices[batch.indices[i + 1]].position,
                      c = batch.vertices[batch.indices[i + 2]].position;
        // Half the cross product of two sides; the absolute value makes the sum independent of the
        // winding.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    EXPECT_NEAR(area, 50.0f * 50.0f, 1e-2f);
    for (const UiVertex& vertex : batch.vertices) {
        EXPECT_GE(vertex.position.x, 25.0f - 1e-4f);
        EXPECT_LE(vertex.position.y, 50.0f + 1e-4f);
        // On the whole quad uv is position / 100, and a vertex made by a cut has to keep to that.
        // One at x = 25 must have u = 0.25, or the texture would shift at the cut.
        EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100.0f, 1e-5f);
        EXPECT_NEAR(vertex.uv.y, vertex.position.y / 100.0f, 1e-5f);
    }
    batch.clip = {200, 200, 10, 10};
    // Set again because the first cut cleared the flag. This rectangle misses the quad completely,
    // so no triangle may be left.
    batch.clipped = true;
    ClipBatch(batch);
    EXPECT_TRUE(batch.indices.empty());
}

}  // namespace
}  // namespace engine
