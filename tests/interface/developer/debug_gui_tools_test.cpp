// The developer tools drawn through the debug interface: the frame-time label and the sprite-geometry
// buttons, worked by the pointer as a tester would.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/gui/gui_service.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/world/scene_renderer.h"
#include "interface/developer/sprite_mesh_override.h"
#include "interface/tools/fps_counter.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A 540 x 960 screen: a tap at a button's centre, the rectangle given from the top left.
void Tap(TestWorld& world, const Rect& button) {
    // The rectangle counts y down from the top while the pointer counts it up from the bottom, so
    // y is flipped. The button (10, 50, 200, 30) is pressed at x = 10 + 100 = 110 and y = 960 - 65
    // = 895.
    const Vector2 at(button.x + button.width / 2, 960 - (button.y + button.height / 2));
    world.Press(at);
    // Press and release each get a frame of their own; a button that acts on the full click needs
    // to see both.
    world.Frame();
    world.Release(at);
    world.Frame();
}

// Members initialise in declaration order, so the world has to stay first: the texture, the object
// and the sprite are all made from it. The 64 x 32 picture is shown 2 x 1 units large, which makes
// one pixel 1/32 of a unit on both axes.
struct SpriteStage {
    TestWorld world;
    Texture2D& picture = world->CreateAsset<Texture2D>(64, 32);
    GameObject& object = world.Create("Sprite");
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
    SpriteMeshOverride* tool = nullptr;

    // The tool joins only after the sprite has its texture and size, because its numbers are
    // pixels of that picture. The frame then lets it run once before a test reads it.
    SpriteStage() {
        sprite.SetTexture(picture);
        sprite.SetSize({2, 1});
        tool = &object.AddComponent<SpriteMeshOverride>();
        world.Frame();
    }
};

}  // namespace

TEST(FPSDisplayGUI, DrawsItsRedLabelInTheTopFiftiethOfTheScreen) {
    TestWorld world;
    world.Spawn<Camera>("Camera");
    world.Spawn<FPSDisplayGUI>("Fps");
    // The displayed time is smoothed and climbs from zero, so the label needs many frames before
    // it reads about 16.7ms.
    world.RunFrames(120);
    const Frame frame = world->Service<SceneRenderer>()->BuildFrame();
    ASSERT_FALSE(frame.overlay.empty());
    // The running minimums start far above any screen position and the maximum at zero, so the
    // first vertex replaces them.
    float left = 1e9f, right = 0, bottom = 1e9f;
    for (const DrawItem& item : frame.overlay) {
        for (size_t i = 0; i < item.mesh->Vertices().size(); ++i) {
            const Vector3& p = item.mesh->Vertices()[i];
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            // Colours run parallel to the vertices, one for each, so the same index serves both
            // lists.
            EXPECT_EQ(item.mesh->Colors()[i], Color(1, 0, 0, 1));
        }
    }
    // 960 * 2 / 100 = 19 pixels high, from the top left; "16.7ms 60fps" is about six times as wide.
    EXPECT_GE(left, 0.0f);
    // The limits are loose because glyph widths depend on the font: six times 19 is about 114,
    // well inside 60 to 200.
    EXPECT_LT(left, 5.0f);
    EXPECT_GE(bottom, 960.0f - 19.0f);
    EXPECT_GT(right, 60.0f);
    EXPECT_LT(right, 200.0f);
}

TEST(SpriteMeshOverride, ButtonsReplaceTheGeometryInPixelsOfTheSprite) {
    SpriteStage s;
    EXPECT_EQ(s.tool->buttonPos1, Rect(10, 10, 200, 30));
    EXPECT_EQ(s.tool->buttonPos2, Rect(10, 50, 200, 30));

    // The quad's third corner sits on the right edge, so the nudge sends it back to 0, then 5 pixels on.
    Tap(s.world, s.tool->buttonPos2);
    // Four vertices remain, since the nudge moves a corner and adds none. Corner 2 goes from pixel
    // x = 64 to 0, which is -1 in units, while its height stays at the top edge. Corner 1 keeps
    // its place.
    ASSERT_EQ(s.sprite.SpriteVertices().size(), 4u);
    EXPECT_EQ(s.sprite.SpriteVertices()[2], Vector2(-1.0f, 0.5f));
    EXPECT_EQ(s.sprite.SpriteVertices()[1], Vector2(1.0f, -0.5f));
    Tap(s.world, s.tool->buttonPos2);
    // Pixel 5 of 64 across a width of 2 units, measured from the left edge at -1, gives about
    // -0.844.
    EXPECT_FLOAT_EQ(s.sprite.SpriteVertices()[2].x, -1.0f + 5.0f / 64.0f * 2.0f);

    // The third button replaces the quad with a fixed pattern of four separate triangles, whatever
    // the nudges left behind.
    Tap(s.world, {10, 100, 200, 30});
    const std::vector<Vector2> pattern = s.sprite.SpriteVertices();
    ASSERT_EQ(pattern.size(), 12u);
    // The three samples convert back to pixels (0, 16), (64, 32) and (0, 0), so they cover the
    // middle of the left edge and two opposite corners.
    EXPECT_EQ(pattern[0], Vector2(-1.0f, 0.0f));
    EXPECT_EQ(pattern[4], Vector2(1.0f, 0.5f));
    EXPECT_EQ(pattern[10], Vector2(-1.0f, -0.5f));
    const std::vector<uint16_t> triangles = s.sprite.SpriteTriangles();
    ASSERT_EQ(triangles.size(), 12u);
    // The indices simply count up: no vertex is shared between triangles, and a common corner is
    // stored once for each triangle that uses it.
    for (uint16_t i = 0; i < 12; ++i) EXPECT_EQ(triangles[i], i);
    // The drawn quad follows: four triangles, the picture's uvs from the pixels.
    DrawItem item;
    ASSERT_TRUE(s.sprite.Fill(item));
    EXPECT_EQ(item.mesh->TriangleCount(0), 4);
    // Vertex 4 is pixel (64, 32), so its uv is 64/64 and 32/32.
    EXPECT_EQ(item.mesh->Uv()[4], Vector2(1.0f, 1.0f));
}

TEST(SpriteMeshOverride, DrawDebugOutlinesEveryTriangleInRedForAHundredSeconds) {
    SpriteStage s;
    SceneRenderer& scene = *s.world->Service<SceneRenderer>();
    Tap(s.world, s.tool->buttonPos1);
    // Two triangles with three edges each. The diagonal they share is drawn twice, which is why
    // the count is six and not five.
    EXPECT_EQ(scene.TimedLineCount(), 6u);
    // Lines are handed out per camera in the built frame, so a camera must exist before
    // BuildFrame.
    s.world.Spawn<Camera>("Camera");
    const Frame frame = scene.BuildFrame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    ASSERT_EQ(frame.cameras[0].lines.size(), 6u);
    EXPECT_EQ(frame.cameras[0].lines[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(frame.cameras[0].lines[0].from, Vector3(-1.0f, -0.5f, 0.0f));
    // Stepping to 99 and then to 101 seconds brackets the lifetime without depending on the exact
    // frame in which the lines expire.
    s.world.RunSeconds(99);
    EXPECT_EQ(scene.TimedLineCount(), 6u);
    s.world.RunSeconds(2);
    EXPECT_EQ(scene.TimedLineCount(), 0u);
}

TEST(SpriteMeshOverride, LogsTheSpriteAndRefusesGeometryOutsideIt) {
    SpriteStage s;
    // Expected errors are announced before the call that logs them. Extents are half sizes: a 2 x
    // 1 sprite gives 1 and 0.5.
    s.world.ExpectError("Bounds = Center: (0.00, 0.00, 0.00), Extents: (1.00, 0.50, 0.00)");
    s.world.ExpectError("Rect = (x:0.00, y:0.00, width:64.00, height:32.00)");
    s.world.ExpectError("TextureRect ");
    s.tool->Mesh();
    EXPECT_TRUE(s.world.Logged("Vertices[3]=(-1.00, 0.50)"));
    EXPECT_TRUE(s.world.Logged("Triangles[5]=2"));

    const struct {
        std::vector<Vector2> pixels;
        std::vector<uint16_t> triangles;
        const char* error;
    } refused[] = {
        {{{0, 0}, {65, 0}, {0, 32}}, {0, 1, 2}, "outside the sprite"},
        {{{0, 0}, {64, 0}, {0, 32}}, {0, 1, 3}, "index 3 is outside"},
        {{{0, 0}, {64, 0}, {0, 32}}, {0, 1}, "do not make triangles"},
    };
    // Each case breaks one rule. Pixel 65 lies past the width of 64, though 64 itself is allowed;
    // index 3 needs a fourth vertex where three are given; two indices are not a multiple of
    // three.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.error);
        s.world.ExpectError(c.error);
        EXPECT_FALSE(s.sprite.OverrideGeometry(c.pixels, c.triangles));
        // A refusal leaves the old geometry whole: the quad still has its four vertices, not the
        // three that were offered.
        EXPECT_EQ(s.sprite.SpriteVertices().size(), 4u);
    }
}
