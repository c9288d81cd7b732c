// A skinned mesh written in content draws, shaped by its blend-shape weights, in a real context.
#include <gtest/gtest.h>

#include <string>

#include "../render/render_fixture.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// A camera looking along +z over black, and the sample strip six units ahead. The strip's front looks
// along +z, so it is turned to face the camera; unturned, only its culled back would be seen.
std::string Stage(float widen) {
    return fmt::format(R"(
name: Stage
children:
  - name: Camera
    components: [{{Camera: {{_clear: SolidColor, _background: [0, 0, 0, 1]}}}}]
  - name: Strip
    position: [0, -1, 6]
    rotation: [0, 180, 0]
    components:
      - SkinnedMeshRenderer: {{_model: common/models/bending_strip.gltf, _meshIndex: 0, _skinIndex: 0,
          _bones: [Root, Root/Tip], _blendShapeWeights: [{}, 0], _materials: [plimsy/materials/bow.yaml]}}
    children:
      - name: Root
        children: [{{name: Tip, position: [0, 1, 0]}}]
)",
                       widen);
}

// Lit pixels across the row through the strip's lower square.
int LitAcross(Renderer& renderer, float widen) {
    TestWorld world;
    world.InstantiateYaml(Stage(widen));
    world.Frame();
    world->Service<SceneRenderer>()->Render(renderer);
    const PixelImage image = renderer.ReadPixels();
    int lit = 0;
    for (int x = 0; x < image.width; ++x) {
        const Color c = image.Pixel(x, image.height / 2 - 20);
        if (c.r > 0.3f) ++lit;
    }
    return lit;
}

TEST_F(GlTest, ContentPlacedSkinnedMeshDrawsWithItsBlendShapes) {
    const int plain = LitAcross(*renderer, 0);
    const int widened = LitAcross(*renderer, 100);
    EXPECT_GT(plain, 5);
    EXPECT_GT(widened, plain * 3 / 2) << plain << " -> " << widened;
}

TEST(SkinnedMeshRenderer, ContentWeightsTakeTheMeshsShapeCount) {
    for (const char* weights : {"[40]", "[40, 0, 7]"}) {
        TestWorld world;
        GameObject& strip = world.InstantiateYaml(fmt::format(
            "name: Strip\ncomponents: [{{SkinnedMeshRenderer: {{_model: common/models/bending_strip.gltf, "
            "_meshIndex: 0, _blendShapeWeights: {}}}}}]",
            weights));
        auto& skinned = *strip.GetComponent<SkinnedMeshRenderer>();
        EXPECT_EQ(skinned.BlendShapeCount(), 2) << weights;
        EXPECT_EQ(skinned.BlendShapeWeight(0), 40.0f) << weights;
        EXPECT_TRUE(skinned.SetBlendShapeWeight("Lift", 50.0f)) << weights;
        EXPECT_EQ(skinned.BlendShapeWeight(1), 50.0f) << weights;
    }
}

}  // namespace
}  // namespace engine
