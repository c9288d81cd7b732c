/*
 * Checks how a UVPaintingController makes, reuses and drops its texture, and what it hands to its
 * materials, without looking at a single texel. The evidence is the brush material's properties,
 * the mesh material's main texture and the counters of the world's TexturePasses. Most tests build
 * a world, wrap it in a Painter, adjust fields and then run a frame, since the first frame makes
 * and clears the texture. From there a clear counts one pass and a stamp two, and the expected
 * totals are built from those numbers.
 */
#include "geometry/painting/uv_painting_controller.h"

#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/render/texture_passes.h"
#include "support/test_world.h"

using engine::Color;
using engine::Material;
using engine::Ref;
using engine::RenderTexture;
using engine::TexturePasses;
using engine::Vector2;
using engine::Vector4;

namespace {

// Bundles one painter with its two materials and the pass service. All four members are references
// into the world, so the world has to be declared first and outlive this.
struct Painter {
    explicit Painter(TestWorld& world)
        : passes(*world->Service<TexturePasses>()),
          painter(world.Spawn<UVPaintingController>("Ground")),
          mesh(world->CreateAsset<Material>(Material(engine::FindShader("unlit")))),
          brush(world->CreateAsset<Material>(Material(engine::FindShader("uv_brush")))) {
        painter.RTMeshMaterial = &mesh;
        painter.RTMaterial = &brush;
        // Width and height differ so that a mix-up of the two would show.
        painter.ResolutionX = 32;
        painter.ResolutionY = 16;
    }
    TexturePasses& passes;
    UVPaintingController& painter;
    Material& mesh;
    Material& brush;
};

}  // namespace

// The alpha passed in is thrown away and the preset takes its place: an opaque blue with preset
// 0.5 is stored as (0, 0, 1, 0.5). No frame has run, so the setter must work before the painter
// starts.
TEST(UVPaintingController, PaintColourTakesThePresetAlpha) {
    const struct {
        Color given;
        float preset;
        Color wanted;
    } cases[] = {
        {{0, 0, 1, 1}, 0.5f, {0, 0, 1, 0.5f}},
        {{0, 1, 0, 0}, 1.0f, {0, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        TestWorld world;
        Painter p(world);
        p.painter.PaintColorPresetAlpha = c.preset;
        p.painter.SetPaintColor(c.given);
        EXPECT_EQ(p.painter.PaintColor, c.wanted);
    }
}

TEST(UVPaintingController, ClearsOnStartIntoOneTextureShownOnTheMesh) {
    TestWorld world;
    Painter p(world);
    world.Frame();
    const std::shared_ptr<RenderTexture> first = p.painter.RT();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 32);
    EXPECT_EQ(first->Height(), 16);
    EXPECT_FALSE(first->HasDepth());
    EXPECT_EQ(p.mesh.MainTexture(), first.get());
    EXPECT_EQ(p.passes.PassCount(), 1);

    // A second clear reuses the texture; an initial image adds one pass over the cleared texture.
    Material& initial = world->CreateAsset<Material>(Material(engine::FindShader("unlit")));
    p.painter.InitialTextureMaterial = &initial;
    p.painter.ClearTexture();
    EXPECT_EQ(p.painter.RT(), first);
    // One pass from the start, one for this clear and one for the initial image make three.
    EXPECT_EQ(p.passes.PassCount(), 3);
    EXPECT_EQ(p.passes.ActiveTarget(), nullptr);
}

TEST(UVPaintingController, ClearingWithoutAMeshMaterialMakesTheTextureAndReports) {
    TestWorld world;
    Painter p(world);
    // The texture is made before the mesh material is looked at, so it exists even though clearing
    // stops with an error and no pass.
    p.painter.RTMeshMaterial = {};
    // Announced before the frame, because the error is raised while that frame runs.
    world.ExpectError("no mesh material");
    world.Frame();
    EXPECT_TRUE(p.painter.RT());
    EXPECT_EQ(p.passes.PassCount(), 0);

    // Without a mesh material a disable keeps the texture.
    p.painter.SetIsEnabled(false);
    EXPECT_TRUE(p.painter.RT());
}

TEST(UVPaintingController, RefusesTextureSizesItCannotMake) {
    // Zero, negative and too large: each must end in an error with no texture rather than an
    // attempt to allocate.
    for (const auto& [x, y] : {std::pair{0, 16}, std::pair{32, -1}, std::pair{100000, 16}}) {
        SCOPED_TRACE(testing::Message() << x << " by " << y);
        TestWorld world;
        Painter p(world);
        p.painter.ResolutionX = x;
        p.painter.ResolutionY = y;
        world.ExpectError("texels cannot be made");
        world.Frame();
        EXPECT_FALSE(p.painter.RT());
        EXPECT_EQ(p.passes.PassCount(), 0);
        // Painting after the refusal has no texture to work on and must do nothing.
        p.painter.PaintOnUV({0.5f, 0.5f});
        EXPECT_EQ(p.passes.PassCount(), 0);
    }
}

TEST(UVPaintingController, StampSetsTheBrushAndLeavesTheActiveTargetAlone) {
    TestWorld world;
    Painter p(world);
    world.Frame();
    // An unrelated target is active, so the stamp has to put it back after switching to its own.
    auto elsewhere = std::make_shared<RenderTexture>(4, 4, false);
    p.passes.SetActiveTarget(elsewhere);
    engine::Texture2D& dot = world->CreateAsset<engine::Texture2D>(engine::Texture2D(2, 2));
    p.painter.BrushTexture = &dot;
    p.painter.BrushUVSizeX = 0.3f;
    p.painter.WrapUVY = false;
    p.painter.PaintOnWholeX = true;
    p.painter.PaintColor = {0, 1, 0, 0.25f};
    p.painter.PaintOnUV({0.25f, 0.75f});

    EXPECT_EQ(p.passes.ActiveTarget(), elsewhere);
    // One clear from the first frame, then a pass through the brush and a copy back.
    EXPECT_EQ(p.passes.PassCount(), 1 + 2);
    // The temporary texture of the stamp has been returned to the pool.
    EXPECT_EQ(p.passes.PooledCount(), 1);
    EXPECT_EQ(p.brush.GetTexture("_Brush"), &dot);
    EXPECT_FLOAT_EQ(p.brush.GetFloat("_BrushScaleX"), 0.3f);
    // BrushUVSizeY was not set here, so 0.2 is the painter's default.
    EXPECT_FLOAT_EQ(p.brush.GetFloat("_BrushScaleY"), 0.2f);
    // The first two numbers are the stamp's coordinates, the last two the wrap switches for x and
    // y; only y was turned off.
    EXPECT_EQ(p.brush.GetVector("_PaintUV"), Vector4(0.25f, 0.75f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(p.brush.GetFloat("_RepeatX"), 1.0f);
    EXPECT_FLOAT_EQ(p.brush.GetFloat("_RepeatY"), 0.0f);
    EXPECT_EQ(p.brush.GetColor("_PaintColor"), Color(0, 1, 0, 0.25f));

    // A second stamp takes the pooled texture back instead of making another.
    p.painter.PaintOnUV({0.5f, 0.5f});
    EXPECT_EQ(p.passes.PooledCount(), 1);
}

TEST(UVPaintingController, DisablingDropsTheTextureAndTheMeshMaterialUntilSetAgain) {
    TestWorld world;
    Painter p(world);
    world.Frame();
    p.painter.PaintOnUV({0.5f, 0.5f});
    // Taken after the stamp, so any later pass by the disabled or textureless painter would show.
    const int passes = p.passes.PassCount();

    p.painter.SetIsEnabled(false);
    p.painter.SetIsEnabled(true);
    // Enabling and running a frame do not bring the texture back, since disabling also cleared the
    // reference to the mesh material.
    world.Frame();
    EXPECT_FALSE(p.painter.RT());
    EXPECT_FALSE(p.painter.RTMeshMaterial);
    EXPECT_EQ(p.mesh.MainTexture(), nullptr);
    // The brush material outlives the painting, so disabling also resets the values the last stamp
    // left in it.
    EXPECT_EQ(p.brush.GetVector("_PaintUV"), Vector4(0.0f));
    EXPECT_FLOAT_EQ(p.brush.GetFloat("_BrushScale"), 1.0f);
    p.painter.PaintOnUV({0.5f, 0.5f});
    p.painter.FillTexture();
    EXPECT_EQ(p.passes.PassCount(), passes);

    p.painter.SetMeshMaterial(&p.mesh);
    // With a mesh material set again, this clear makes a new texture and shows it; no further
    // frame is needed.
    p.painter.ClearTexture();
    ASSERT_TRUE(p.painter.RT());
    EXPECT_EQ(p.mesh.MainTexture(), p.painter.RT().get());
}
