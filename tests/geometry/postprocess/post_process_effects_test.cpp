// The screen effects, drawn by the real renderer over a small scene and read back.
#include "geometry/postprocess/post_process_effects.h"

#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_fixture.h"
#include "engine/render/shader_lookup.h"
#include "engine/render/texture_passes.h"
#include "engine/world/scene_renderer.h"
#include "support/test_world.h"

using engine::Camera;
using engine::Color;
using engine::PixelImage;
using engine::RenderTexture;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

// The three channels differ clearly, so drained or swapped colours stand out.
constexpr Color kBackground{0.8f, 0.3f, 0.1f, 1.0f};
// Rows count from the bottom: with a level camera the horizon is at row 160, so samples at y 40
// show the floor and samples at y 300 the background.
constexpr int kWidth = 180, kHeight = 320;

// Paints everything one colour, whatever it is handed.
constexpr const char* kBlue = R"(
precision highp float;
uniform mat4 u_view;
uniform mat4 u_projection;
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 5) in mat4 a_model;
void main() { gl_Position = u_projection * u_view * a_model * vec4(a_position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fragColor;
void main() { fragColor = vec4(0.0, 0.0, 1.0, 1.0); }
#endif
)";

// Compares colour only and leaves alpha out. The default allows two and a half steps of an 8-bit
// channel.
void ExpectNear(const Color& seen, const Color& wanted, float tolerance = 2.5f / 255.0f) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance);
    EXPECT_NEAR(seen.g, wanted.g, tolerance);
    EXPECT_NEAR(seen.b, wanted.b, tolerance);
}

// Gives a at t 0 and b at t 1, always with alpha 1; the tests use it to work out the effects'
// expected colours on the CPU.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

using testing_support::TestWorld;

// A camera at the origin looking along +z over a plain background, above a grey floor 2 units down.
class PostProcess : public engine::GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        // Without this, a skipped run would go on to use a renderer that may not be there.
        if (IsSkipped()) return;
        world = std::make_unique<TestWorld>();
        (*world)->Service<engine::TexturePasses>()->SetRenderer(renderer.get());
        camera = &world->Spawn<Camera>("Camera");
        camera->SetClear(engine::ClearMode::SolidColor);
        camera->SetBackground(kBackground);
        floor = &world->Create("Floor");
        floor->AddComponent<engine::MeshFilter>().SetMesh(
            (*world)->CreateAsset<engine::Mesh>(engine::Primitives::Plane({40, 80})));
        auto& grey = (*world)->CreateAsset<engine::Material>(engine::LoadShader("unlit"));
        grey.SetMainColor(kFloor);
        floor->AddComponent<engine::MeshRenderer>().SetMaterial(grey);
        // 80 deep and centred at z 41, the floor runs from z 1 to 81 and so begins in front of the
        // camera.
        floor->GetTransform().SetPosition({0, -2, 41});
    }
    void TearDown() override {
        // The pass service lets go of the renderer while the world still exists; after a skipped
        // set-up there is no world to ask.
        if (world) (*world)->Service<engine::TexturePasses>()->SetRenderer(nullptr);
        world.reset();
    }
    // The frame comes first so that components and transforms are up to date when the scene is
    // rendered.
    PixelImage Draw() {
        world->Frame();
        (*world)->Service<engine::SceneRenderer>()->Render(*renderer);
        return renderer->ReadPixels();
    }
    // Where the view through a window pixel meets the floor.
    Vector3 FloorPoint(Vector2 pixel) {
        // Half a pixel is added to aim through the pixel's centre, where its colour is worked out.
        const engine::Ray ray = camera->ScreenPointToRay(pixel + 0.5f, {kWidth, kHeight});
        // Solves origin.y + t * direction.y = -2: from the origin with a direction y of -0.5, t is
        // 4. Only pixels below the horizon give a point ahead of the camera.
        return ray.GetPoint((-2.0f - ray.origin.y) / ray.direction.y);
    }
    // Worked out from the camera itself as the reference for the effects' matrix. The aspect must
    // be that of the picture drawn, 180 / 320.
    engine::Matrix4 ViewProjectInverse() {
        const engine::CameraFrame frame = camera->Frame();
        return glm::inverse(engine::ProjectionMatrix(frame, float(kWidth) / float(kHeight)) *
                            engine::ViewMatrix(frame));
    }
    engine::ShaderFile& Blue() {
        return (*world)->CreateAsset<engine::ShaderFile>(engine::Shader::FromSource("blue", kBlue));
    }

    static constexpr Color kFloor{0.5f, 0.5f, 0.5f, 1.0f};
    std::unique_ptr<TestWorld> world;
    Camera* camera = nullptr;
    engine::GameObject* floor = nullptr;
};

TEST_F(PostProcess, GrayscaleDrainsColourByItsSaturationAndLeavesTheDepthFlags) {
    // A flag the effect has no use for, set to see that it survives both pictures.
    camera->SetDepthTextureMode(4);
    auto& gray = camera->GetGameObject().AddComponent<PostProcessGrayscale>();
    // For this background 0.170 + 0.215 + 0.007, about 0.392, is expected in all three channels.
    const float luma = 0.2126f * kBackground.r + 0.7152f * kBackground.g + 0.0722f * kBackground.b;
    ExpectNear(Draw().Pixel(90, 300), {luma, luma, luma, 1.0f});
    // No shader was assigned, so the effect has looked up its own by name.
    EXPECT_EQ(gray._shader.Get(), engine::FindShaderByName("Hidden/PostProcessGrayscale"));
    ASSERT_TRUE(gray._material);
    gray.SetSaturation(0.5f);
    // Saturation 0 is fully grey and 1 leaves the picture alone; 0.5 lies halfway, so red is about
    // (0.392 + 0.8) / 2 = 0.596.
    ExpectNear(Draw().Pixel(90, 300), Mix({luma, luma, luma, 1.0f}, kBackground, 0.5f));
    EXPECT_EQ(camera->DepthTextureMode(), 4);

    // A saturation set before the first picture is kept for the material made then.
    (*world)->Destroy(&gray);
    auto& fresh = camera->GetGameObject().AddComponent<PostProcessGrayscale>();
    // No material exists yet, so the value has to be remembered and applied once the first picture
    // makes one.
    fresh.SetSaturation(1.0f);
    ExpectNear(Draw().Pixel(90, 300), kBackground);
}

TEST_F(PostProcess, AShaderReplacedInPlayShowsOnTheNextPictureThroughTheSameMaterial) {
    auto& gray = camera->GetGameObject().AddComponent<PostProcessGrayscale>();
    Draw();
    engine::Material* material = gray._material.Get();
    engine::ShaderFile* found = gray._shader.Get();
    // A second picture must neither look up the shader again nor make another material.
    Draw();
    EXPECT_EQ(gray._shader.Get(), found);
    EXPECT_EQ(gray._material.Get(), material);

    // Only the field is changed. The effect has to notice the difference at the next picture and
    // put the new shader into the material it already has, so references to that material stay
    // good.
    gray._shader = &Blue();
    ExpectNear(Draw().Pixel(90, 300), {0, 0, 1, 1});
    EXPECT_EQ(gray._material.Get(), material);
    EXPECT_EQ(material->GetShader(), gray._shader->GetShader());
}

TEST_F(PostProcess, TheWorldPositionEffectsTurnOnBothDepthPicturesOnceAndKeepOtherFlags) {
    const auto caustics = [](engine::GameObject& on) -> engine::ImageEffect& {
        auto& effect = on.AddComponent<PostProcessCaustics>();
        // Caustics do not look up a shader themselves, unlike the other two effects here, and
        // would make no material without this.
        effect._shader = engine::FindShaderByName("Hidden/PostProcessCaustics");
        return effect;
    };
    const auto fog = [](engine::GameObject& on) -> engine::ImageEffect& {
        return on.AddComponent<PostProcessTextureFog>();
    };
    const auto visor = [](engine::GameObject& on) -> engine::ImageEffect& {
        return on.AddComponent<PostProcessVisor>();
    };
    // The effects share no accessor for their material, so each case brings its own cast; it must
    // match the type that its add function created.
    const struct {
        const char* name;
        std::function<engine::ImageEffect&(engine::GameObject&)> add;
        std::function<engine::Material*(engine::ImageEffect&)> material;
    } cases[] = {
        {"caustics", caustics,
         [](engine::ImageEffect& e) { return static_cast<PostProcessCaustics&>(e)._material.Get(); }},
        {"fog", fog,
         [](engine::ImageEffect& e) { return static_cast<PostProcessTextureFog&>(e).Material.Get(); }},
        {"visor", visor,
         [](engine::ImageEffect& e) { return static_cast<PostProcessVisor&>(e).Material.Get(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One of the two depth pictures is already on, so the effect must add the missing one
        // without switching this one off or losing the 4.
        camera->SetDepthTextureMode(4 | engine::kCameraDepthTexture);
        engine::ImageEffect& effect = c.add(camera->GetGameObject());
        Draw();
        // A second picture shows that the flags stay as they are and do not flip back.
        Draw();
        EXPECT_EQ(camera->DepthTextureMode(),
                  4 | engine::kCameraDepthTexture | engine::kCameraDepthNormalsTexture);
        engine::Material* material = c.material(effect);
        ASSERT_NE(material, nullptr);
        // The effects turn depth back into world positions with this matrix, so it must match the
        // camera's own inverse entry by entry.
        const engine::Matrix4 wanted = ViewProjectInverse(),
                              seen = material->GetMatrix("_ViewProjectInverse");
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) EXPECT_NEAR(seen[i][j], wanted[i][j], 1e-4f);
        }
        (*world)->Destroy(&effect);
        // Lets the removed effect go before the next case adds its own to the same camera.
        world->Frame();
    }
}

TEST_F(PostProcess, CausticsWithoutAShaderCopyThePictureAndLightOnlyUpFacingSurfaces) {
    auto& caustics = camera->GetGameObject().AddComponent<PostProcessCaustics>();
    const PixelImage plain = Draw();
    ExpectNear(plain.Pixel(90, 300), kBackground);
    ExpectNear(plain.Pixel(90, 40), kFloor);
    // With no shader the picture passes through unchanged and no material is made.
    EXPECT_FALSE(caustics._material);

    caustics._shader = engine::FindShaderByName("Hidden/PostProcessCaustics");
    // Drawn once without looking, because the effect turns on the depth pictures it reads while it
    // runs; the next picture is the one checked.
    Draw();
    const PixelImage lit = Draw();
    float added = 0.0f;
    // The lowest 100 rows lie below the horizon and show only floor.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Color c = lit.Pixel(x, y);
            // Caustics add light, so no floor pixel may fall below its plain colour by more than
            // rounding.
            EXPECT_GE(c.g, kFloor.g - 1.5f / 255.0f);
            added += c.g - kFloor.g;
        }
    }
    // The average rise over these 18000 pixels must exceed 0.02, or an effect that does nothing
    // would pass.
    EXPECT_GT(added / float(100 * kWidth), 0.02f);
    ExpectNear(lit.Pixel(90, 300), kBackground);
}

TEST_F(PostProcess, FogGrowsWithTheDistanceRebuiltFromDepth) {
    auto& fog = camera->GetGameObject().AddComponent<PostProcessTextureFog>();
    fog.FogStartDistance = 3.0f;
    fog.FogEndDistance = 30.0f;
    fog.FogStartColor = {1.0f, 1.0f, 1.0f, 1.0f};
    fog.FogEndColor = {0.0f, 0.2f, 1.0f, 1.0f};
    fog.FogLerpFactor = 0.8f;
    Draw();
    const PixelImage image = Draw();
    for (const Vector2& pixel : {Vector2{90, 10}, Vector2{40, 60}, Vector2{150, 120}, Vector2{90, 150}}) {
        SCOPED_TRACE(pixel.y);
        const float distance = glm::length(FloorPoint(pixel));
        // Distance 16.5 gives f = 13.5 / 27 = 0.5. The fog colour is then (0.5, 0.6, 1) and its
        // weight 0.5 * 0.8 = 0.4, which turns the grey floor into (0.5, 0.54, 0.7). The camera
        // stands at the origin, so the length of the floor point is its distance.
        const float f = std::clamp((distance - 3.0f) / 27.0f, 0.0f, 1.0f);
        const Color fogColor = Mix(fog.FogStartColor, fog.FogEndColor, f);
        ExpectNear(image.Pixel(int(pixel.x), int(pixel.y)), Mix(kFloor, fogColor, f * 0.8f), 4.0f / 255.0f);
    }
    // Where nothing was drawn the fog is whole.
    ExpectNear(image.Pixel(90, 300), Mix(kBackground, fog.FogEndColor, 0.8f));

    // Equal distances give no fog rather than a broken picture.
    fog.FogEndDistance = fog.FogStartDistance;
    // Start and end are both 3 now, and the division by their difference would be by zero. The fog
    // amount has to be 0 everywhere, even over the empty background that was fully fogged before.
    const PixelImage clear = Draw();
    ExpectNear(clear.Pixel(90, 40), kFloor);
    ExpectNear(clear.Pixel(90, 300), kBackground);
}

TEST_F(PostProcess, VisorCopiesTheUntouchedPictureWhenAskedAndChangesTheScreen) {
    auto& visor = camera->GetGameObject().AddComponent<PostProcessVisor>();
    auto& original = (*world)->CreateAsset<RenderTexture>(kWidth, kHeight, false);
    visor._copyOriginalRenderTexture = &original;
    visor._copyOriginalToRenderTexture = true;
    const PixelImage screen = Draw();
    // The copy must hold the picture from before the visor was laid over it, for background and
    // floor alike.
    const PixelImage kept = renderer->ReadPixels(&original);
    ExpectNear(kept.Pixel(90, 300), kBackground);
    ExpectNear(kept.Pixel(90, 40), kFloor);
    // The plain background has far more red than green, so green above red proves that the visor
    // reached the screen.
    EXPECT_GT(screen.Pixel(90, 200).g, screen.Pixel(90, 200).r);

    // Over a plain picture the rim is darker than the middle.
    floor->SetActive(false);
    // Without the floor the scene is one flat colour, so a difference between corner and middle
    // can only come from the visor.
    const PixelImage plain = Draw();
    EXPECT_LT(plain.Pixel(2, 2).g, 0.5f * plain.Pixel(90, 160).g);
}

TEST_F(PostProcess, WithoutACameraTheDestinationIsLeftAsItWas) {
    auto& passes = *(*world)->Service<engine::TexturePasses>();
    auto& source = (*world)->CreateAsset<RenderTexture>(16, 16, false);
    auto& destination = (*world)->CreateAsset<RenderTexture>(16, 16, false);
    const auto fill = [&](RenderTexture& texture, const Color& color) {
        // The pointer has an empty owner and merely carries the address. The texture belongs to
        // the world as an asset, so dropping the target must not delete it.
        passes.SetActiveTarget(std::shared_ptr<RenderTexture>(std::shared_ptr<RenderTexture>(), &texture));
        passes.ClearActive(color);
        // Releases the texture as a target, so that it can be read or drawn from afterwards.
        passes.SetActiveTarget(nullptr);
    };
    fill(source, kBackground);
    const Color magenta{1, 0, 1, 1};
    auto& gray = world->Spawn<PostProcessGrayscale>("NoCamera");
    // Magenta comes from neither the source nor the effect, so finding it again proves that
    // nothing was written.
    fill(destination, magenta);
    // Run directly on the effect, since with no camera on its object no rendered picture would
    // call it.
    engine::ImageEffectChain::Run(gray, source, &destination);
    ExpectNear(renderer->ReadPixels(&destination).Pixel(8, 8), magenta);
    EXPECT_FALSE(gray._material);

    // A missing shader is settled first: the picture is copied.
    auto& caustics = gray.GetGameObject().AddComponent<PostProcessCaustics>();
    // The same object still has no camera, yet the source is copied, so the shader has to be
    // checked before the camera.
    engine::ImageEffectChain::Run(caustics, source, &destination);
    ExpectNear(renderer->ReadPixels(&destination).Pixel(8, 8), kBackground);
}

}  // namespace
