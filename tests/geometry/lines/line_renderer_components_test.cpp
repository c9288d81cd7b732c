// The components that drive the engine's line renderer: colour tweens, strokes, followers, the radial fade,
// ray-cast lines and the layout aids.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "geometry/lines/line_renderer_color_tween.h"
#include "geometry/lines/line_renderer_controller.h"
#include "geometry/lines/line_renderer_multiple_effect_controller.h"
#include "geometry/lines/line_renderer_radial_fade.h"
#include "geometry/lines/line_renderer_raycast.h"
#include "geometry/lines/line_renderer_shapes.h"
#include "support/test_world.h"

using engine::Color;
using engine::Vector3;
using testing_support::TestWorld;

namespace {
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(LineRendererColorTween, EachEndTweensOnItsOwn) {
    TestWorld world;
    auto& object = world.Create("Line");
    auto& line = object.AddComponent<engine::LineRenderer>();
    auto& tween = object.AddComponent<LineRendererColorTween>();
    tween.MyLineRenderer = &line;
    // With a straight curve the blend equals the share of time passed, so half a second is half
    // way.
    tween.ColorChangeCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    tween.ChangeBothColors(kRed, kGreen, 1);
    world.RunSeconds(0.5f);
    const Color midEnd = line.EndColor();
    // Blue falls from 1 to 0 as the end turns green, so it is near 0.5 by now; the wide bounds
    // allow for the length of a frame.
    EXPECT_GT(midEnd.b, 0.3f);
    EXPECT_LT(midEnd.b, 0.7f);
    // `false` picks the end colour and `true` the start. This replaces the running end tween and
    // leaves the start tween towards red going.
    tween.ChangeColor(engine::kWhite, false, 1);
    world.Frame();
    // The new end tween starts from where the old one stopped.
    EXPECT_NEAR(line.EndColor().r, midEnd.r, 0.05f);
    // A duration of 0 sets the colour at once and must also stop the running start tween, which
    // would otherwise pull the line back to red during the next 1.2 seconds.
    tween.ChangeColor(kBlue, true, 0);
    EXPECT_EQ(line.StartColor(), kBlue);
    world.RunSeconds(1.2f);
    EXPECT_EQ(line.StartColor(), kBlue);
    EXPECT_EQ(line.EndColor(), engine::kWhite);

    tween.TestCacheColorsFromLR();
    EXPECT_EQ(tween.TestStartColor, kBlue);
}

TEST(LineRendererRoundedRectangleController, DefaultsCloseTheOutlineRoundFourCorners) {
    TestWorld world;
    auto& object = world.Create("Frame");
    auto& line = object.AddComponent<engine::LineRenderer>();
    auto& frame = object.AddComponent<LineRendererRoundedRectangleController>();
    frame.LR = &line;
    frame.Apply();
    // Four corners of 15 points make 60. Two points before the first corner and one that returns
    // to the start make 63.
    ASSERT_EQ(line.Positions().size(), 63u);
    ExpectNear(line.Positions()[0], {0, 1, 0});
    ExpectNear(line.Positions()[62], {0, 1, 0});
    // The outline runs clockwise from the top centre. The first corner takes indices 2 to 16, from
    // (1.25, 1) to (1.5, 0.75), which is a radius of 0.25; the others start at 17, 32 and 47.
    ExpectNear(line.Positions()[2], {1.25f, 1, 0});
    ExpectNear(line.Positions()[16], {1.5f, 0.75f, 0});
    ExpectNear(line.Positions()[32], {-1.25f, -1, 0});
    ExpectNear(line.Positions()[47], {-1.5f, 0.75f, 0});
    // A refused setting leaves the earlier outline in place.
    frame.EdgePoints = 1;
    world.ExpectError("EdgePoints must be between 2");
    frame.Apply();
    EXPECT_EQ(line.Positions().size(), 63u);
    const auto kept = line.Positions();
    world.ExpectError("A corner needs at least 2 edge points");
    // Called directly, the corner needs its own check: spreading the angle over (points - 1) steps
    // would divide by zero for a single point.
    LineRendererRoundedRectangleController::AddCorner(line, 2, {0, 0, 0}, 1.0f, 1, 0.0f, 90.0f);
    EXPECT_EQ(line.Positions(), kept) << "no 0 / 0 corner written";

    auto& circle = object.AddComponent<LineRendererToCircle>();
    circle.LR = &line;
    // The circle replaces the whole list, so none of the 63 earlier points may remain. It starts
    // on the positive x axis.
    circle.Count = 4;
    circle.Radius = 2;
    circle.Apply();
    ASSERT_EQ(line.Positions().size(), 4u);
    ExpectNear(line.Positions()[0], {2, 0, 0});
}

TEST(LineRendererRaycast, LinesEndAtTheHitOrAtTheirReach) {
    TestWorld world;
    auto& caster = world.Create("Caster");
    auto& drawn = caster.AddComponent<engine::LineRenderer>();
    auto& draw = caster.AddComponent<LineRendererRaycastDraw>();
    draw.LR = &drawn;
    draw.CastTransform = &caster.GetTransform();
    // Nothing lies below the caster, so this line shows the full reach: 100 units down by default.
    draw.UseCustomCastVector = true;

    auto& beam = world.Create("Beam");
    beam.GetTransform().SetPosition({0, 10, 0});
    auto& beamLine = beam.AddComponent<engine::LineRenderer>();
    auto& world3 = beam.AddComponent<LineRendererRaycastWorld>();
    world3.LR = &beamLine;
    world3.CastTransform = &beam.GetTransform();
    // The wall is a unit cube centred at 4.5, so its near face is at 4.0; the offset of 0.5
    // carries the line on to 4.5.
    world3.CastDistanceLengthOffset = 0.5f;
    auto& wall = world.Create("Wall");
    wall.GetTransform().SetPosition({0, 10, 4.5f});
    wall.AddComponent<engine::BoxCollider>();

    world.RunFrames(3);
    ASSERT_EQ(drawn.Positions().size(), 2u);
    ExpectNear(drawn.Positions()[0], {0, 0, 0});
    ExpectNear(drawn.Positions()[1], {0, -100, 0});
    ASSERT_EQ(beamLine.Positions().size(), 2u);
    // The y is 0 although the beam stands at height 10: these points are relative to the casting
    // object.
    ExpectNear(beamLine.Positions()[1], {0, 0, 4.5f});

    // Inverting puts the hit at index 0 and the origin at index 1.
    draw.InvertPointOrder = true;
    draw.UseCustomCastVector = false;
    caster.GetTransform().SetPosition({0, 10, 0});
    // The beam is switched off so that the second half concerns the other component alone.
    world3.SetIsEnabled(false);
    wall.GetTransform().SetPosition({3.5f, 10, 0});
    world.RunFrames(3);
    ExpectNear(drawn.Positions()[1], {0, 10, 0});
    // Without the custom vector the cast runs along x. The wall's near face is at 3.5 - 0.5 = 3,
    // and the points are in world space.
    ExpectNear(drawn.Positions()[0], {3, 10, 0});
}

TEST(LineRendererController, StrokesGoToOneLineEachAndAStrayIndexIsAnError) {
    TestWorld world;
    auto& camera = world.Spawn<engine::Camera>("Camera");
    auto& a = world.Spawn<engine::LineRenderer>("A");
    auto& b = world.Spawn<engine::LineRenderer>("B");
    auto& strokes = world.Spawn<LineRendererController>("Strokes");
    strokes.Camera = &camera;
    strokes.LineRendererList = {&a, &b};
    // The centre of the screen lies on the camera's axis, so the expected x is 0 whatever the
    // screen size.
    const float cx = static_cast<float>(world->GetInput().ScreenWidth()) / 2.0f;
    const float cy = static_cast<float>(world->GetInput().ScreenHeight()) / 2.0f;

    strokes.AddPoint({cx, cy, 0});
    // A new stroke moves on to the next line in the list, so the first point stays alone in A and
    // the next two go to B.
    strokes.SetNewStroke();
    strokes.AddPoint({cx, cy, 0});
    strokes.AddPoint({cx, cy, 0});
    ASSERT_EQ(a.Positions().size(), 1u);
    EXPECT_EQ(b.Positions().size(), 2u);
    EXPECT_NEAR(a.Positions()[0].x, 0, 1e-3f);
    // The input has z = 0, yet the stored point must lie in front of the camera.
    EXPECT_GT(a.Positions()[0].z, 0.9f);

    strokes.SetNewStroke();
    world.ExpectError("Line index 2 is out of range of 2 lines");
    strokes.AddPoint({cx, cy, 0});
    strokes.Clear();
    EXPECT_TRUE(a.Positions().empty() && b.Positions().empty());
    // Going back to index 0 makes the list usable again after the stray stroke.
    EXPECT_EQ(strokes.CurrentIndex, 0);
}

TEST(LineRendererRadialFade, TheBandRunsToTheEndAndGathersAgain) {
    TestWorld world;
    auto& object = world.Create("Line");
    auto& line = object.AddComponent<engine::LineRenderer>();
    auto& fade = object.AddComponent<LineRendererRadialFade>();
    fade.LR = &line;
    engine::Gradient gradient;
    // The three alpha keys are the band: two edges with its middle between them. All start
    // see-through, so an opaque middle key later can only come from the fade.
    gradient.SetKeys({{engine::kWhite, 0}, {engine::kWhite, 1}}, {{0, 0}, {0, 0.5f}, {0, 1}});
    line.SetColorGradient(gradient);

    fade.StartFade();
    world.RunSeconds(0.2f);
    const auto running = line.ColorGradient().AlphaKeys();
    // The band's leading edge is already past the middle of the line after 0.2 seconds.
    EXPECT_GT(running[2].time, 0.5f);
    EXPECT_EQ(running[1].alpha, 1.0f);
    world.RunSeconds(0.5f);
    const auto done = line.ColorGradient().AlphaKeys();
    // At the end the keys gather at the start of the line, 0.01 apart, so they keep their order
    // and do not fall on one time.
    EXPECT_FLOAT_EQ(done[0].time, 0.0f);
    EXPECT_FLOAT_EQ(done[1].time, 0.01f);
    EXPECT_FLOAT_EQ(done[2].time, 0.02f);
    EXPECT_EQ(done[1].alpha, 1.0f);

    // Two alpha keys leave the band without a leading edge, so the fade must report this and not
    // touch a third key.
    gradient.SetKeys({{engine::kWhite, 0}}, {{1, 0}, {1, 1}});
    line.SetColorGradient(gradient);
    world.ExpectError("needs three alpha keys");
    fade.StartFade();
    // A few frames follow the refused start, so that an attempt to carry on with the fade would
    // show.
    world.RunSeconds(0.1f);
}

TEST(LineRendererMultipleEffectController, MakesALinePerGroupAndFollowsItsTransforms) {
    TestWorld world;
    // The file must be there before the scene loads, because the scene names it as the prefab.
    world.WriteFile("tests/lines/line.yaml", "name: Line\ncomponents: [LineRenderer]\n");
    world.LoadScene(R"(objects:
  - {name: P0, position: [0, 0, 0]}
  - {name: P1, position: [1, 0, 0]}
  - {name: P2, position: [1, 2, 0]}
  - name: Lines
    position: [5, 5, 5]
    components:
      - LineRendererMultipleEffectController:
          _lineRendererPrefab: tests/lines/line.yaml
          _offsetForAllPoints: [0, 1, 0]
          _dataList: [{TransformList: [/P0, /P1, /P2]}, {TransformList: [/P2, /P0]}]
          _canUpdate: true
)");
    world.Frame();
    auto* effect = world->FindFirst<LineRendererMultipleEffectController>();
    ASSERT_EQ(effect->Lines().size(), 2u);
    // The parent stands at (5, 5, 5), but the line stays at the origin, so the followed world
    // positions are not shifted a second time.
    EXPECT_EQ(effect->Lines()[0]->GetTransform().Position(), Vector3(0, 0, 0));
    // Each point is its transform's position plus the offset of (0, 1, 0), in the order of the
    // group's list.
    EXPECT_EQ(effect->Lines()[0]->Positions(), (std::vector<Vector3>{{0, 1, 0}, {1, 1, 0}, {1, 3, 0}}));
    world->FindObject("P0")->GetTransform().SetPosition({0, 0, 7});
    world.Frame();
    // P0 comes second in the second group, so its move to z = 7 shows at index 1, with the offset
    // still added.
    EXPECT_EQ(effect->Lines()[1]->Positions()[1], Vector3(0, 1, 7));
    effect->SetCanUpdate(false);
    world->FindObject("P0")->GetTransform().SetPosition({0, 0, 9});
    world.Frame();
    EXPECT_EQ(effect->Lines()[1]->Positions()[1], Vector3(0, 1, 7));

    engine::Overlay overlay;
    overlay.DrawFrom(*effect);
    // A group draws one segment fewer than it has points: 2 for the group of three and 1 for the
    // group of two.
    EXPECT_EQ(overlay.Lines().size(), 3u);
}
