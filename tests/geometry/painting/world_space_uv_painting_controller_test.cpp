/*
 * Checks the path from a place in the world to a stamp on a patch of ground.
 * WorldSpaceUVPaintingController turns a point into texture coordinates and passes them to the
 * UVPaintingController beside it, either on a timer while it tracks a target or once on request. A
 * trigger component makes the same kind of stamp on a body that enters it. The tests load small
 * scenes from text, run a frame so that the components start, and read the result from the brush
 * material and the pass counter, where one stamp is two passes.
 */
#include "geometry/painting/world_space_uv_painting_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/render/texture_passes.h"
#include "geometry/painting/custom_trigger_enter_world_space_uv_painting_controller.h"
#include "geometry/painting/uv_painting_controller.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Material;
using engine::TexturePasses;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// A patch of ground, `size` wide, painted under whatever it tracks.
WorldSpaceUVPaintingController& Patch(TestWorld& world, const std::string& extra = "",
                                      const std::string& patchFields = "") {
    // The material files come before the scene, which names them by path.
    world.WriteFile("t/ground.yaml", "type: Material\nshader: unlit\n");
    world.WriteFile("t/brush.yaml", "type: Material\nshader: uv_brush\n");
    // Doubled braces come out as single ones in the text. The two open slots take patchFields, one
    // more line inside the painting component, and extra, further entries of the object list that
    // must bring their own indentation.
    world.LoadScene(fmt::format(R"(
objects:
  - name: Ground
    components:
      - MeshFilter: {{}}
      - MeshRenderer: {{}}
      - UVPaintingController: {{RTMaterial: t/brush.yaml, ResolutionX: 16, ResolutionY: 16}}
      - WorldSpaceUVPaintingController:
          MyTransform: .
          UVPaintingController: .
          Material: t/ground.yaml
          MeshRenderer: .
          Size: [2, 0, 4]
          {}
{}
)",
                                patchFields, extra));
    return *world->FindObject("Ground")->GetComponent<WorldSpaceUVPaintingController>();
}

}  // namespace

// The patch is 2 wide and 4 deep about the origin, so u = x / 2 + 0.5 and v = z / 4 + 0.5. The
// point (3, 0, -6) gives (2, -1): coordinates outside 0 to 1 are passed on as they are. Offset
// moves the centre of the patch, while PositionOffset is added to the point, so x 1 with -1 lands
// in the middle.
TEST(WorldSpaceUVPaintingController, MapsWorldPointsOntoTheRectangleUnclamped) {
    const struct {
        const char* fields;
        Vector3 point;
        Vector2 uv;
    } cases[] = {
        {"", {1, 5, -2}, {1, 0}},  // height is ignored
        {"", {0, 0, 0}, {0.5f, 0.5f}},
        {"", {3, 0, -6}, {2, -1}},
        {"Offset: [0.5, 0, 1]", {0.5f, 0, 1}, {0.5f, 0.5f}},
        {"PositionOffset: [-1, 0, 0]", {1, 0, 0}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        // No frame is run, so the mapping must work before the component has started.
        WorldSpaceUVPaintingController& patch = Patch(world, "", c.fields);
        const Vector2 uv = patch.WorldToUV(c.point);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f);
    }
}

// Dividing by a zero size would give an infinity or a NaN, so such an axis yields 0.5 for any
// point while the other axis maps as usual: size (0, 0, 4) and point (3, 0, -2) give (0.5, 0).
TEST(WorldSpaceUVPaintingController, AnAxisWithoutExtentMapsToItsCentre) {
    const struct {
        Vector3 size;
        Vector3 point;
        Vector2 uv;
    } cases[] = {
        {{0, 0, 4}, {3, 0, -2}, {0.5f, 0}},
        {{0, 0, 4}, {0, 0, 0}, {0.5f, 0.5f}},
        {{2, 0, 0}, {1, 0, 7}, {1, 0.5f}},
        {{0, 0, 0}, {-5, 1, 9}, {0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("size {} {}, point {} {}", c.size.x, c.size.z, c.point.x, c.point.z));
        TestWorld world;
        WorldSpaceUVPaintingController& patch = Patch(world, "  - {name: Runner}");
        world.Frame();
        // Changed after the start, so the size has to be read at each mapping and not remembered.
        patch.Size = c.size;
        const Vector2 uv = patch.WorldToUV(c.point);
        EXPECT_NEAR(uv.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(uv.y, c.uv.y, 1e-5f);
        // What reaches the brush is the same finite coordinate.
        auto& painter = *patch.GetGameObject().GetComponent<UVPaintingController>();
        world->FindObject("Runner")->GetTransform().SetPosition(c.point);
        // Setting a target stamps at once, so the runner is moved first and no frame is needed
        // before the brush is read.
        patch.SetTargetTransform(&world->FindObject("Runner")->GetTransform());
        const Vector4 painted = painter.RTMaterial->GetVector("_PaintUV");
        EXPECT_NEAR(painted.x, c.uv.x, 1e-5f);
        EXPECT_NEAR(painted.y, c.uv.y, 1e-5f);
    }
}

TEST(WorldSpaceUVPaintingController, GivesTheSurfaceItsOwnMaterialShowingThePainting) {
    TestWorld world;
    WorldSpaceUVPaintingController& patch = Patch(world);
    world.Frame();
    auto& painter = *patch.GetGameObject().GetComponent<UVPaintingController>();
    const auto& renderer = *patch.GetGameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_TRUE(patch.MaterialInstance());
    // The surface gets a copy of the material, because the painting is set as its main texture; on
    // the shared asset it would appear wherever else that asset is used.
    EXPECT_NE(patch.MaterialInstance(), patch.Material);
    EXPECT_EQ(renderer.Material(), patch.MaterialInstance());
    EXPECT_EQ(painter.RTMeshMaterial, patch.MaterialInstance());
    EXPECT_EQ(patch.MaterialInstance()->MainTexture(), painter.RT().get());
    EXPECT_EQ(patch.Material->MainTexture(), nullptr);
    EXPECT_FALSE(patch.IsEnabled());  // nothing to track

    // The reference does not keep the material alive: it turns false once the material is
    // destroyed, which must happen along with the object.
    const engine::Ref<Material> instance = patch.MaterialInstance();
    world->Destroy(&patch.GetGameObject());
    world.Frame();
    EXPECT_FALSE(instance);
}

// The period is 0.1 seconds. A frame adds its time, and a stamp takes one period off and leaves
// the rest for later.
TEST(WorldSpaceUVPaintingController, TracksATargetAtItsPeriodCarryingTheRemainder) {
    TestWorld world;
    WorldSpaceUVPaintingController& patch = Patch(world, "  - {name: Runner, position: [0.5, 0, 1]}");
    world.Frame();
    TexturePasses& passes = *world->Service<TexturePasses>();
    auto& brush = *patch.GetGameObject().GetComponent<UVPaintingController>()->RTMaterial;
    // Leaves the start's own clearing out of the counts below.
    const int cleared = passes.PassCount();

    patch.SetTargetTransform(&world->FindObject("Runner")->GetTransform());
    EXPECT_TRUE(patch.IsEnabled());
    EXPECT_EQ(passes.PassCount(), cleared + 2);  // one stamp: a pass and a copy back
    // The runner at x 0.5, z 1 gives 0.5 / 2 + 0.5 and 1 / 4 + 0.5, both 0.75; the two ones are
    // the wrap switches.
    EXPECT_EQ(brush.GetVector("_PaintUV"), Vector4(0.75f, 0.75f, 1, 1));

    for (int frame = 1; frame <= 3; ++frame) {
        world.Frame(0.25f);
        EXPECT_EQ(passes.PassCount(), cleared + 2 + 2 * frame);
        // Each frame adds 0.25 and spends 0.1, so the rest grows through 0.15 and 0.3 to 0.45.
        EXPECT_NEAR(patch.CurrentDelay(), 0.15f * float(frame), 1e-5f);
    }

    // Still one stamp in a frame, however much time has gathered.
    world.Frame(0.05f);
    EXPECT_EQ(passes.PassCount(), cleared + 2 + 8);
    // 0.45 + 0.05 - 0.1 = 0.4. Four periods are still waiting, yet only one stamp was made.
    EXPECT_NEAR(patch.CurrentDelay(), 0.4f, 1e-5f);

    patch.SetTargetTransform({});
    EXPECT_FALSE(patch.IsEnabled());
    // Two and a half seconds without a target must add nothing, despite the time left over.
    world.RunFrames(10, 0.25f);
    EXPECT_EQ(passes.PassCount(), cleared + 2 + 8);
}

TEST(WorldSpaceUVPaintingController, OneOffStampsPutTheBrushBack) {
    TestWorld world;
    WorldSpaceUVPaintingController& patch = Patch(world, "  - {name: Runner, position: [-1, 0, -2]}");
    world.Frame();
    auto& painter = *patch.GetGameObject().GetComponent<UVPaintingController>();
    engine::Texture2D& own = world->CreateAsset<engine::Texture2D>(engine::Texture2D(2, 2));
    engine::Texture2D& star = world->CreateAsset<engine::Texture2D>(engine::Texture2D(2, 2));
    painter.BrushTexture = &own;
    painter.BrushUVSizeX = 0.2f;
    painter.BrushUVSizeY = 0.3f;
    // Assigned to the field because SetTargetTransform would stamp at once and enable tracking.
    patch.TargetTransform = &world->FindObject("Runner")->GetTransform();

    // Stamps under the target with the radius used for both brush sizes. The brush material keeps
    // the 0.5, but the painter's own 0.2 and 0.3 have to be back afterwards, or later stamps would
    // take the wrong size.
    patch.CustomUpdateWithRadius(0.5f);
    EXPECT_FLOAT_EQ(painter.RTMaterial->GetFloat("_BrushScaleX"), 0.5f);
    EXPECT_FLOAT_EQ(painter.RTMaterial->GetFloat("_BrushScaleY"), 0.5f);
    EXPECT_EQ(painter.RTMaterial->GetVector("_PaintUV"), Vector4(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(painter.BrushUVSizeX, 0.2f);
    EXPECT_FLOAT_EQ(painter.BrushUVSizeY, 0.3f);

    // This one takes its place from the argument and not from the target: (1, 0, 2) is the far
    // corner of the patch, (1, 1), while the runner stands at (0, 0). The texture is swapped for
    // one stamp as well.
    patch.CustomUpdateWithTextureAndRadius({1, 0, 2}, &star, 0.7f);
    EXPECT_EQ(painter.RTMaterial->GetTexture("_Brush"), &star);
    EXPECT_EQ(painter.RTMaterial->GetVector("_PaintUV"), Vector4(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(painter.RTMaterial->GetFloat("_BrushScaleY"), 0.7f);
    EXPECT_EQ(painter.BrushTexture, &own);
    EXPECT_FLOAT_EQ(painter.BrushUVSizeX, 0.2f);
    EXPECT_FLOAT_EQ(painter.BrushUVSizeY, 0.3f);
}

// Three visitors separate the conditions: Bare has a collider but no rigid body, Cart has a body
// but no painted surface, and Sled has a body with a surface on an inactive child.
TEST(CustomTriggerEnterWorldSpaceUVPaintingController, StampsOnlyOnABodyWithAPaintedSurface) {
    TestWorld world;
    world.WriteFile("t/ground.yaml", "type: Material\nshader: unlit\n");
    world.WriteFile("t/brush.yaml", "type: Material\nshader: uv_brush\n");
    // The visitors wait 50 to 70 units up, far from the trigger and from each other, so nothing
    // enters before it is moved there.
    world.LoadScene(R"(
objects:
  - name: Mark
    position: [20, 0, 20]
    components:
      - BoxCollider: {_isTrigger: true, _size: [1, 1, 1]}
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - CustomTriggerEnterWorldSpaceUVPaintingController: {_radius: 0.4, _transform: .}
  - name: Bare
    position: [0, 50, 0]
    components: [{BoxCollider: {}}]
  - name: Cart
    position: [0, 60, 0]
    components: [{Rigidbody: {_isKinematic: true, _useGravity: false}}]
    children: [{name: Wheel, components: [{SphereCollider: {}}]}]
  - name: Sled
    position: [0, 70, 0]
    components: [{Rigidbody: {_isKinematic: true, _useGravity: false}}]
    children:
      - {name: Runner, components: [{SphereCollider: {}}]}
      - name: Ground
        active: false
        components:
          - UVPaintingController: {RTMaterial: t/brush.yaml, ResolutionX: 16, ResolutionY: 16}
          - WorldSpaceUVPaintingController:
              MyTransform: .
              UVPaintingController: .
              Material: t/ground.yaml
              Size: [100, 0, 100]
)");
    auto& mark = *world->FindObject("Mark")->GetComponent<CustomTriggerEnterWorldSpaceUVPaintingController>();
    TexturePasses& passes = *world->Service<TexturePasses>();
    // Carries an object into the trigger and back to where it was. The frames after each move give
    // the physics time to notice the entry and then the exit, so the next visitor enters an empty
    // trigger.
    const auto passThrough = [&](const char* name) {
        GameObject& body = *world->FindObject(name);
        const Vector3 away = body.GetTransform().Position();
        body.GetTransform().SetPosition({20, 0, 20});
        world.RunFrames(3);
        body.GetTransform().SetPosition(away);
        world.RunFrames(3);
    };
    // The surface is inactive, so it never cleared: give it a texture so that stamps count.
    GameObject& ground = world->FindObject("Sled")->GetTransform().Child(1)->GetGameObject();
    auto& painter = *ground.GetComponent<UVPaintingController>();
    // The surface has not started and so has made no material of its own. The asset stands in,
    // because clearing without a mesh material only reports an error.
    painter.RTMeshMaterial = ground.GetComponent<WorldSpaceUVPaintingController>()->Material;
    painter.ClearTexture();
    // Taken after the clear above, so only stamps are counted.
    const int before = passes.PassCount();

    passThrough("Bare");
    passThrough("Cart");
    EXPECT_FALSE(mark.Surface());
    EXPECT_EQ(passes.PassCount(), before);

    passThrough("Sled");
    // The surface is found below the body although its object is inactive.
    EXPECT_EQ(mark.Surface(), ground.GetComponent<WorldSpaceUVPaintingController>());
    EXPECT_EQ(passes.PassCount(), before + 2);
    // The trigger's _radius arrives as the brush size.
    EXPECT_FLOAT_EQ(painter.RTMaterial->GetFloat("_BrushScaleX"), 0.4f);

    passThrough("Bare");
    // An object without a body leaves the surface found earlier in place, and it must not be
    // stamped again.
    EXPECT_EQ(mark.Surface(), ground.GetComponent<WorldSpaceUVPaintingController>());
    EXPECT_EQ(passes.PassCount(), before + 2);
}
