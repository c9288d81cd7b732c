// Drawing on a cylinder: stamps where the pointer's ray hits, the tool, the first-stroke event, clearing and
// the drawing's life across disabling.
#include "geometry/painting/draw_on_cylinder.h"

#include <gtest/gtest.h>

#include "core/safe_event_count.h"
#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_passes.h"
#include "support/test_world.h"

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Points at objects that live in the TestWorld given to MakeRig, so a Rig must not outlive that
// world.
struct Rig {
    DrawOnCylinder* drawing;
    engine::GameObject* tool;
    Vector2 centre;  // the pixel that looks at the surface
};

// A camera looking along +z at a quad with texture coordinates on the front face of a box five units ahead.
Rig MakeRig(TestWorld& world) {
    auto& camera = world.Create("Camera");
    camera.AddComponent<engine::Camera>();
    auto& manager = world.Create("Cameras").AddComponent<CameraManager>();
    manager.Camera = camera.GetComponent<engine::Camera>();

    auto& surface = world.Create("Surface");
    surface.GetTransform().SetPosition({0, 0, 5});
    auto& mesh = world->CreateAsset<engine::Mesh>();
    // The quad lies 0.5 in front of the object's origin, at world z 4.5. Its texture coordinates
    // run from 0 to 1 as x and y run from -1 to 1, so a ray through the middle meets (0.5, 0.5).
    mesh.SetVertices({{-1, -1, -0.5f}, {-1, 1, -0.5f}, {1, 1, -0.5f}, {1, -1, -0.5f}});
    mesh.SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    mesh.SetTriangles({0, 1, 2, 0, 2, 3});
    surface.AddComponent<engine::MeshFilter>().SetMesh(&mesh);
    surface.AddComponent<engine::BoxCollider>();

    auto& tool = world.Create("Tool");
    auto& drawing = world.Spawn<DrawOnCylinder>("Drawing");
    drawing.RTMaterial = &world->CreateAsset<engine::Material>();
    drawing.RTMeshMaterial = &world->CreateAsset<engine::Material>();
    drawing.ToolMaterial = &world->CreateAsset<engine::Material>();
    drawing.ToolObject = &tool;
    drawing.ToolTransform = &tool.GetTransform();
    drawing.Resolution = 8;
    world.Frame();
    const auto& input = world->GetInput();
    return {&drawing, &tool, {input.ScreenWidth() / 2.0f, input.ScreenHeight() / 2.0f}};
}

// The count runs on for the whole life of the world, so the tests compare it with a value taken
// earlier.
int Passes(TestWorld& world) { return world->Service<engine::TexturePasses>()->PassCount(); }

}  // namespace

// The button goes down once and stays down, so each of the three frames stamps while the event is
// raised only in the first.
TEST(DrawOnCylinder, StampsWhereThePointerHitsAndAnnouncesTheFirstStroke) {
    TestWorld world;
    const Rig rig = MakeRig(world);
    ASSERT_TRUE(rig.drawing->RT());
    EXPECT_EQ(rig.drawing->RTMeshMaterial->GetTexture("_MainTex"), rig.drawing->RT().get());
    const auto started = CountRaises(rig.drawing->OnDidStartToDraw);
    rig.drawing->DisplayTool = true;

    const int before = Passes(world);
    // There is no release anywhere in this test; the later part relies on the button still being
    // held.
    world->GetInput().MouseDown(0, rig.centre);
    world.RunFrames(3);
    EXPECT_EQ(Passes(world) - before, 6);  // a pass through the brush and a copy back per stamp
    EXPECT_EQ(*started, 1);
    const engine::Vector4 at = rig.drawing->RTMaterial->GetVector("_PaintUV");
    EXPECT_NEAR(at.x, 0.5f, 0.01f);
    EXPECT_NEAR(at.y, 0.5f, 0.01f);
    EXPECT_EQ(at.z, 1.0f);
    EXPECT_TRUE(rig.tool->ActiveSelf());
    // The surface stands at z 5 and its face at 4.5, so 4.4 puts the tool 0.1 nearer the camera
    // and keeps it from sinking into the surface.
    EXPECT_NEAR(rig.tool->GetTransform().Position().z, 4.4f,
                1e-4f);  // the surface's collider face, pulled back

    // Off: the tool hides, the drawing is wiped, and the next stroke is a first one again.
    rig.drawing->SetCanPaint(false);
    EXPECT_FALSE(rig.tool->ActiveSelf());
    EXPECT_FALSE(rig.drawing->DidStartToDraw);
    rig.drawing->SetCanPaint(true);
    // One frame is enough for a new stroke, since the pointer is still pressed on the surface; the
    // event count goes from 1 to 2.
    world.Frame();
    EXPECT_EQ(*started, 2);
}

TEST(DrawOnCylinder, ColoursTheToolAndCyclesHues) {
    TestWorld world;
    const Rig rig = MakeRig(world);
    rig.drawing->SetPaintColor({1, 0.5f, 0, 1});
    // The tint is half the paint colour in all four channels, alpha included: (1, 0.5, 0, 1)
    // becomes (0.5, 0.25, 0, 0.5). The stamp keeps the full colour.
    EXPECT_EQ(rig.drawing->ToolMaterial->GetColor("_TintColor"), Color(0.5f, 0.25f, 0, 0.5f));
    EXPECT_EQ(rig.drawing->StampColor(), Color(1, 0.5f, 0, 1));
    rig.drawing->UseHueColor = true;
    rig.drawing->HueColorSatVal = Color(0.5f, 1.0f, 1.0f, 0.2f);  // saturation 0.5, value 1
    // The hue is not fixed here, so only what holds for any hue is checked. At value 1 and
    // saturation 0.5 the largest channel is 1 and the smallest is 1 * (1 - 0.5) = 0.5. The 0.2
    // alpha given above does not reach the stamp.
    const Color hue = rig.drawing->StampColor();
    EXPECT_EQ(hue.a, 1.0f);
    EXPECT_NEAR(std::max({hue.r, hue.g, hue.b}), 1.0f, 1e-5f);
    EXPECT_NEAR(std::min({hue.r, hue.g, hue.b}), 0.5f, 1e-5f);
    // A period of zero must not end in a division by zero; the hue rests at 0, which is red, and
    // saturation 0.5 lifts green and blue to 0.5.
    rig.drawing->HueColorPeriod = 0;
    EXPECT_EQ(rig.drawing->StampColor(), Color(1, 0.5f, 0.5f, 1));
}

// No mouse button is pressed in this test, so a pass counted in the loop can only come from the
// space key's clear.
TEST(DrawOnCylinder, SpaceClearsOnlyWhilePaintingAndADisableStartsAFreshDrawing) {
    TestWorld world;
    const Rig rig = MakeRig(world);
    const struct {
        bool canPaint;
        int passes;
    } cases[] = {{true, 1}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.canPaint);
        // Written to the field directly, which leaves out the wiping and tool hiding that
        // SetCanPaint brings with it.
        rig.drawing->CanPaint = c.canPaint;
        const int before = Passes(world);
        world->GetInput().KeyDown(engine::Key::Space);
        world.Frame();
        // Releasing the key and running a frame lets the next case see a new press rather than a
        // held key.
        world->GetInput().KeyUp(engine::Key::Space);
        world.Frame();
        EXPECT_EQ(Passes(world) - before, c.passes);
    }

    rig.drawing->SetIsEnabled(false);
    // Disabling gives up the texture and also takes it off the mesh material, which would
    // otherwise go on pointing at it.
    EXPECT_FALSE(rig.drawing->RT());
    EXPECT_FALSE(rig.drawing->RTMeshMaterial->GetTexture("_MainTex"));
    const int before = Passes(world);
    // With no texture both calls must return quietly and add no pass.
    rig.drawing->ClearTexture();
    rig.drawing->PaintAt({0.5f, 0.5f});
    EXPECT_EQ(Passes(world), before);
    rig.drawing->SetIsEnabled(true);
    // Enabling makes the texture at once, with no frame in between, and shows it on the same mesh
    // material again.
    ASSERT_TRUE(rig.drawing->RT());
    EXPECT_EQ(rig.drawing->RTMeshMaterial->GetTexture("_MainTex"), rig.drawing->RT().get());
}
