/*
 * Checks how anchors, pivot, size delta and the canvas scale combine into positions on the screen,
 * and that a RectTransform keeps its state through layout, copying and taking over from a plain
 * Transform. Anchored positions and sizes are in canvas units, while Position() and WorldCorners()
 * give screen pixels on these canvases, so expected places are units times the scale factor.
 * Layout runs in world.Frame(), so a test that changes the screen size runs a frame before it
 * reads places.
 */
#include "engine/ui/rect_transform.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

// Leaves z out of the comparison. The tolerance absorbs the rounding of scale factors such as 1440
// / 1080.
void ExpectNear(Vector3 actual, Vector2 expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST(RectTransform, AnchoredRectsFollowTheScreen) {
    // The canvas matches the reference width: 1080 units across whatever the screen.
    const struct {
        Vector2 screen;
        float scale;
    } cases[] = {{{540, 960}, 0.5f}, {{1080, 2520}, 1.0f}, {{1440, 1920}, 1440.0f / 1080.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", c.screen.x, c.screen.y));
        TestWorld world;
        UiScene ui(world, c.screen);
        // A badge in the upper right corner, 20 units in; a bar stretched along the bottom, 10 units in.
        RectTransform& badge = ui.Element("Badge", {1, 1}, {1, 1}, {100, 50}, {-20, -20});
        badge.SetPivot({1, 1});
        // The pivot is now the badge's upper right corner, and the anchored position is written
        // again so that this corner, not the centre, lies 20 units in.
        badge.SetAnchoredPosition({-20, -20});
        // Across a stretched axis the size delta is added to the distance between the anchors: -20
        // makes the bar 20 units narrower than the canvas. The height of 80 centred at 50 runs
        // from 10 to 90.
        RectTransform& bar = ui.Element("Bar", {0, 0}, {1, 0}, {-20, 80}, {0, 50});
        GameObject& icon = world.Create("Icon", &bar.GetGameObject());
        RectTransform& inside = EnsureRectTransform(icon);
        inside.SetAnchorMin({0, 0.5f});
        inside.SetAnchorMax({0, 0.5f});
        inside.SetSizeDelta({40, 40});
        inside.SetAnchoredPosition({30, 0});
        world.Frame();

        EXPECT_FLOAT_EQ(ui.canvas->ScaleFactor(), c.scale);
        const float s = c.scale;
        const auto corners = badge.WorldCorners();
        ExpectNear(corners[2], c.screen - Vector2{20 * s, 20 * s}, "badge upper right");
        // The 20 units of inset plus the 100 by 50 size put this corner 120 and 70 units in.
        ExpectNear(corners[0], c.screen - Vector2{120 * s, 70 * s}, "badge lower left");
        const auto barCorners = bar.WorldCorners();
        ExpectNear(barCorners[0], Vector2{10 * s, 10 * s}, "bar lower left");
        ExpectNear(barCorners[2], Vector2{c.screen.x - 10 * s, 90 * s}, "bar upper right");
        EXPECT_NEAR(bar.Size().x, c.screen.x / s - 20, 0.01f);
        // The icon hangs 30 units right of the bar's left edge, which is itself 10 in, so it
        // stands at 40. Its height is the bar's middle, 50.
        ExpectNear(inside.Position(), Vector2{40 * s, 50 * s}, "icon in the bar");
    }
}

TEST(RectTransform, ScalerFitsPhonesFromTallToSquat) {
    // Match 0 follows the width, match 1 the height, and 0.5 gives their geometric mean: 1440 /
    // 1080 = 1.3333 and 1920 / 1920 = 1 give a square root of 1.1547, where a plain average would
    // give 1.1667.
    const struct {
        Vector2 screen;
        float match;
        float scale;
    } cases[] = {
        {{540, 960}, 0.5f, 0.5f},   {{1080, 2520}, 0.0f, 1.0f},       {{1080, 2520}, 1.0f, 1.3125f},
        {{1440, 1920}, 1.0f, 1.0f}, {{1440, 1920}, 0.5f, 1.1547005f}, {{720, 1680}, 0.0f, 0.6666667f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{} match {}", c.screen.x, c.screen.y, c.match));
        TestWorld world;
        UiScene ui(world, c.screen);
        ui.canvas->GetGameObject().GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        world.Frame();
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-4f);
        // The root element spans the screen exactly.
        const auto& root = static_cast<RectTransform&>(ui.canvas->GetTransform());
        ExpectNear(root.WorldCorners()[0], {0, 0}, "root lower left");
        ExpectNear(root.WorldCorners()[2], c.screen, "root upper right");
    }
}

TEST(RectTransform, DirectPositionAndScaleWritesSurviveLayout) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& box = ui.Element("Box", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    world.Frame();
    box.SetPosition({300, 400, 0});  // screen pixels on an overlay
    box.SetLocalScale({-1, 2, 1});
    // Two frames, so that a write kept by the first layout but undone by the next would show.
    world.RunFrames(2);
    ExpectNear(box.Position(), {300, 400}, "world write");
    EXPECT_EQ(box.LocalScale(), Vector3(-1, 2, 1));
    EXPECT_NEAR(box.AnchoredPosition().x, 600.0f, 0.01f);  // 300 px at half scale
    // The written place is now anchored: a wider screen keeps it at the same anchored distance.
    world->GetInput().SetScreenSize(1080, 1920);
    world.Frame();
    ExpectNear(box.Position(), {600, 800}, "after the screen grows");
}

// A copy placed by code before any layout keeps that place; one left alone takes its anchored position.
TEST(RectTransform, APlaceWrittenBeforeTheFirstLayoutIsKept) {
    TestWorld world;
    UiScene ui(world);
    world.WriteFile(
        "tests/badge.yaml",
        "name: Badge\ncomponents: [{RectTransform: {_sizeDelta: [50, 50], _anchoredPosition: [20, 0]}}]\n");
    const GameObject& badge = *world->GetContent().Template("tests/badge.yaml");
    world.Frame();
    Transform& placed = world->Instantiate(badge, &ui.canvas->GetTransform()).GetTransform();
    placed.SetPosition({300, 400, 0});
    // Made from the same template as the other copy; the one difference is that no position is
    // written before the frames run.
    Transform& left = world->Instantiate(badge, &ui.canvas->GetTransform()).GetTransform();
    world.RunFrames(2);
    ExpectNear(placed.Position(), {300, 400}, "placed by code");
    ExpectNear(left.Position(), {280, 480}, "anchored: 20 units at half scale right of the centre");
}

TEST(RectTransform, ContentAndCopiesKeepTheKindOfTransform) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(
objects:
  - name: Canvas
    components:
      - Canvas
    children:
      - name: Panel
        components:
          - RectTransform: {_anchorMin: [0, 0], _anchorMax: [1, 1], _sizeDelta: [-40, -40]}
          - Image: {_color: [1, 0, 0, 1]}
)");
    GameObject* panel = world->FindObject("Panel");
    ASSERT_NE(panel, nullptr);
    auto* rect = dynamic_cast<RectTransform*>(&panel->GetTransform());
    ASSERT_NE(rect, nullptr);
    world.Frame();
    // This canvas has no scaler, so units are pixels: 540 - 40 by 960 - 40.
    EXPECT_EQ(rect->Size(), Vector2(500, 920));
    GameObject& copy = world->Instantiate(*panel, panel->GetTransform().Parent());
    auto* copied = dynamic_cast<RectTransform*>(&copy.GetTransform());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->AnchorMax(), Vector2(1, 1));
    // No frame has run since the copy was made, so its size must be right straight away.
    EXPECT_EQ(copied->Size(), Vector2(500, 920));
    EXPECT_EQ(copy.GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
}

TEST(RectTransform, TakesThePlainTransformsPlaceInTheHierarchy) {
    TestWorld world;
    GameObject& parent = world.Create("Parent");
    GameObject& object = world.Create("Object", &parent);
    GameObject& child = world.Create("Child", &object);
    object.GetTransform().SetLocalPosition({1, 2, 3});
    // This handle shows that the plain transform is gone once the RectTransform replaces it: it
    // turns empty. A reference from an earlier GetTransform() must not be used after the
    // AddComponent.
    const Ref<Transform> old(&object.GetTransform());
    auto& rect = object.AddComponent<RectTransform>();
    EXPECT_EQ(&object.GetTransform(), &rect);
    EXPECT_EQ(object.Components().front(), &rect);
    EXPECT_FALSE(old);
    EXPECT_EQ(rect.Parent(), &parent.GetTransform());
    EXPECT_EQ(parent.GetTransform().Child(0), &rect);
    EXPECT_EQ(child.GetTransform().Parent(), &rect);
    EXPECT_EQ(rect.LocalPosition(), Vector3(1, 2, 3));
    // Adding it again hands back the one already there, and a plain Transform may not take its
    // place.
    EXPECT_EQ(&object.AddComponent<RectTransform>(), &rect);
    EXPECT_THROW(object.AddComponent<Transform>(), std::invalid_argument);
}

}  // namespace
}  // namespace engine
