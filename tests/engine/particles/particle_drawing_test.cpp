// Particles and skinned models drawn by the real renderer, read back as pixels; each test also writes its
// picture beside the test program for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/render_fixture.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing_support::TestWorld;

// A camera at the origin looking along +z over a black background.
struct Stage {
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("Camera");
    Stage() {
        camera.SetClear(ClearMode::SolidColor);
        camera.SetBackground(kBlack);
    }
    PixelImage Draw(GlTest&, Renderer& renderer, const char* picture) {
        world->Service<SceneRenderer>()->Render(renderer);
        PixelImage image = renderer.ReadPixels();
        WritePng((std::filesystem::canonical("/proc/self/exe").parent_path() / picture).string(), image);
        return image;
    }
};

// The pixel where a point `depth` ahead of the camera, at (x, y), lands.
Color Seen(const PixelImage& image, float x, float y, float depth) {
    const float halfHeight = depth * std::tan(glm::radians(30.0f));
    const float halfWidth = halfHeight * static_cast<float>(image.width) / static_cast<float>(image.height);
    const int px = static_cast<int>((0.5f + 0.5f * x / halfWidth) * static_cast<float>(image.width));
    const int py = static_cast<int>((0.5f + 0.5f * y / halfHeight) * static_cast<float>(image.height));
    return image.Pixel(px, py);
}

class ParticleDrawing : public GlTest {};

TEST_F(ParticleDrawing, BillboardsShowTheirColourWhereTheyAre) {
    Stage stage;
    auto& system = stage.world.Spawn<ParticleSystem>("Sparks");
    system.Stop(true, true);
    system.GetTransform().SetPosition({0, 0, 5});
    std::vector<Particle> placed(2);
    placed[0] = {.position = {-1, 0, 0}, .size = 1.0f, .color = {1, 0, 0, 1}};
    placed[1] = {.position = {1, 0, 0}, .size = 1.0f, .color = {0, 0, 1, 1}};
    system.SetParticles(placed);
    stage.world.Frame();
    const PixelImage image = stage.Draw(*this, *renderer, "particles.png");
    const Color left = Seen(image, -1, 0, 5), right = Seen(image, 1, 0, 5), between = Seen(image, 0, 0, 5);
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.b, 0.1f);
    EXPECT_GT(right.b, 0.9f);
    EXPECT_LT(right.r, 0.1f);
    EXPECT_LT(between.r + between.g + between.b, 0.05f);
}

TEST_F(ParticleDrawing, SkinnedStripBendsAndWidensOnScreen) {
    Stage stage;
    GameObject& strip =
        stage.world->GetContent().Load<Model>("common/models/bending_strip.gltf")->Instantiate();
    // The model faces +z, so it is turned round to face the camera.
    strip.GetTransform().SetPositionAndRotation({0, -1, 3}, Euler(0, 180, 0));
    auto* skinned = strip.GetComponentInChildren<SkinnedMeshRenderer>();
    auto& green = stage.world->CreateAsset<Material>(FindShader("unlit"));
    green.SetMainColor({0, 1, 0, 1});
    skinned->Materials() = {&green, &green};
    stage.world.Frame();
    const PixelImage rest = stage.Draw(*this, *renderer, "skinned_rest.png");
    EXPECT_GT(Seen(rest, 0, 0.75f, 3).g, 0.9f);      // the upper square
    EXPECT_LT(Seen(rest, 0.75f, -0.6f, 3).g, 0.1f);  // beside the strip

    strip.GetTransform().Find("Root/Tip")->SetLocalPosition({0, 0, 0});
    skinned->SetBlendShapeWeight("Widen", 100);
    const PixelImage bent = stage.Draw(*this, *renderer, "skinned_bent.png");
    // The top row has come down a unit with its bone, the middle row half a unit, and reaches out.
    EXPECT_LT(Seen(bent, 0, 0.25f, 3).g, 0.1f);
    EXPECT_GT(Seen(bent, 0, -0.25f, 3).g, 0.9f);
    EXPECT_GT(Seen(bent, 0.75f, -0.6f, 3).g, 0.9f);
}

}  // namespace
}  // namespace engine
