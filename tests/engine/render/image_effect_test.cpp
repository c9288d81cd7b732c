// Image effects on a camera's object, drawn by the real renderer and read back.
#include "engine/render/image_effect.h"

#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture_passes.h"
#include "engine/world/scene_renderer.h"
#include "render_fixture.h"
#include "support/test_world.h"

namespace engine {

// Passes the picture through an unlit material of its colour, and notes what it was handed.
class TintEffect : public ImageEffect {
public:
    static void Describe(Type<TintEffect>& type);
    Color tint = kWhite;
    // One source and destination pair per call, in call order. A null destination stands for the
    // window.
    std::vector<std::pair<RenderTexture*, RenderTexture*>> calls;

private:
    void RenderImage(RenderTexture& source, RenderTexture* destination) override {
        calls.emplace_back(&source, destination);
        // Built anew on each call, so a tint changed between two frames shows at the next draw.
        Material material(FindShader("unlit"));
        material.SetMainColor(tint);
        World::Current().Service<TexturePasses>()->Blit(source, destination, material);
    }
};

DESCRIBE(TintEffect, ImageEffect) {}

namespace {

using testing_support::TestWorld;

// Shows one of the camera's depth pictures as it is.
constexpr const char* kShowPicture = R"(
precision highp float;
uniform mat4 u_view;
uniform mat4 u_projection;
#ifdef VERTEX
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 5) in mat4 a_model;
out vec2 v_uv;
void main() { v_uv = a_uv; gl_Position = u_projection * u_view * a_model * vec4(a_position, 1.0); }
#endif
#ifdef FRAGMENT
uniform sampler2D PICTURE;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(PICTURE, v_uv); }
#endif
)";

// Blits with whatever shader the test has put in, which must be set before the first draw. Shaders
// from Showing never sample the source: they read the named depth picture, so the target ends up
// holding that picture's raw values.
class ShowPicture : public ImageEffect {
public:
    static void Describe(Type<ShowPicture>& type);
    std::shared_ptr<Shader> shader;

private:
    void RenderImage(RenderTexture& source, RenderTexture* destination) override {
        World::Current().Service<TexturePasses>()->Blit(source, destination, Material(shader));
    }
};

DESCRIBE(ShowPicture, ImageEffect) {}

// The template holds PICTURE twice, in the sampler's declaration and in the texture call. Each
// replace takes the first one still left, so both lines are needed, and 7 is the length of that
// word.
std::shared_ptr<Shader> Showing(const std::string& picture) {
    std::string source = kShowPicture;
    source.replace(source.find("PICTURE"), 7, picture);
    source.replace(source.find("PICTURE"), 7, picture);
    return Shader::FromSource("show " + picture, source);
}

// Compares red, green and blue only; alpha is left to the caller. The default tolerance is two
// steps of an 8-bit channel, so 0.5 passes whether it was stored as 127 or 128.
void ExpectNear(const Color& seen, const Color& wanted, float tolerance = 2.0f / 255.0f) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance);
    EXPECT_NEAR(seen.g, wanted.g, tolerance);
    EXPECT_NEAR(seen.b, wanted.b, tolerance);
}

// A camera at the origin looking along +z over a plain white background, and a floor quad below it.
class ImageEffects : public GlTest {
protected:
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself.
    // The world then stays null, which TearDown allows for because it runs after a skip too.
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped()) return;
        world = std::make_unique<TestWorld>();
        (*world)->Service<TexturePasses>()->SetRenderer(renderer.get());
        camera = &world->Spawn<Camera>("Camera");
        camera->SetClear(ClearMode::SolidColor);
        camera->SetBackground(kWhite);
    }
    // The service gets the renderer as a bare pointer, so it is cleared while the world that holds
    // the service still exists.
    void TearDown() override {
        if (world) (*world)->Service<TexturePasses>()->SetRenderer(nullptr);
        world.reset();
    }
    // Steps the world once, renders it, then reads back the camera's target. Without a target the
    // pointer is null and the window is read.
    PixelImage Draw(Renderer& with) {
        world->Frame();
        (*world)->Service<SceneRenderer>()->Render(with);
        return with.ReadPixels(camera->Target().Get());
    }
    PixelImage Draw() { return Draw(*renderer); }
    // An upward-facing plane 2 units below the eye, running from z = 1 to z = 41.
    void AddFloor() {
        // The plane is centred on its position, so its 40 units of depth around z = 21 run from 21
        // - 20 to 21 + 20.
        GameObject& floor = world->Create("Floor");
        floor.AddComponent<MeshFilter>().SetMesh((*world)->CreateAsset<Mesh>(Primitives::Plane({40, 40})));
        floor.AddComponent<MeshRenderer>().SetMaterial((*world)->CreateAsset<Material>(LoadShader("unlit")));
        floor.GetTransform().SetPosition({0, -2, 21});
    }

    std::unique_ptr<TestWorld> world;
    // Owned by the world, so it must not be used once the world is reset.
    Camera* camera = nullptr;
};

TEST_F(ImageEffects, EachEnabledEffectTakesThePictureInComponentOrderAndTheLastWritesTheTarget) {
    auto& first = camera->GetGameObject().AddComponent<TintEffect>();
    // Sits between the two working effects and is black: if it ran, the whole picture would turn
    // black instead of the expected tint.
    auto& skipped = camera->GetGameObject().AddComponent<TintEffect>();
    auto& second = camera->GetGameObject().AddComponent<TintEffect>();
    first.tint = {0.5f, 1.0f, 1.0f, 1.0f};
    skipped.tint = {0.0f, 0.0f, 0.0f, 1.0f};
    skipped.SetIsEnabled(false);
    second.tint = {1.0f, 0.5f, 1.0f, 1.0f};

    const PixelImage window = Draw();
    // The white background is multiplied by both tints: (1, 1, 1) by (0.5, 1, 1) by (1, 0.5, 1)
    // gives (0.5, 0.5, 1).
    ExpectNear(window.Pixel(90, 160), {0.5f, 0.5f, 1.0f, 1.0f});
    ASSERT_EQ(first.calls.size(), 1u);
    ASSERT_EQ(second.calls.size(), 1u);
    EXPECT_TRUE(skipped.calls.empty());
    // The first effect has to write to a texture in between, which the second then reads as its
    // source. Only the last one gets the null that means the window.
    EXPECT_NE(first.calls[0].second, nullptr);
    EXPECT_EQ(second.calls[0].first, first.calls[0].second);
    EXPECT_EQ(second.calls[0].second, nullptr);

    // Into the camera's own texture, and back to the plain path once no effect is left.
    RenderTexture& target = (*world)->CreateAsset<RenderTexture>(32, 48);
    camera->SetTarget(&target);
    ExpectNear(Draw().Pixel(16, 24), {0.5f, 0.5f, 1.0f, 1.0f});
    EXPECT_EQ(second.calls.back().second, &target);
    // The picture handed between effects takes the size of the camera's target, not of the window.
    EXPECT_EQ(second.calls.back().first->Width(), 32);
    first.SetIsEnabled(false);
    second.SetIsEnabled(false);
    ExpectNear(Draw().Pixel(16, 24), kWhite);
    // One call for the window and one for the texture; the third draw, with every effect off, adds
    // none.
    EXPECT_EQ(second.calls.size(), 2u);
}

TEST_F(ImageEffects, WithoutPixelsNoEffectIsCalled) {
    auto& effect = camera->GetGameObject().AddComponent<TintEffect>();
    const auto headless = Renderer::CreateNull();
    Draw(*headless);
    EXPECT_TRUE(effect.calls.empty());
}

TEST_F(ImageEffects, DepthPicturesAreDrawnOnlyWhenTheCameraAsks) {
    AddFloor();
    // A fixed size keeps the aspect at 180 / 320, the same value the ray and the projection below
    // are worked out with.
    camera->SetTarget(&(*world)->CreateAsset<RenderTexture>(180, 320));
    auto& show = camera->GetGameObject().AddComponent<ShowPicture>();
    // Rows count from the bottom and the camera is level, so row 40 lies under the horizon at 160
    // and meets the floor, while row 300 sees background only.
    const Vector2 floorPixel{90, 40}, skyPixel{90, 300};

    // Not asked: the samplers read plain white.
    show.shader = Showing("_CameraDepthTexture");
    ExpectNear(Draw().Pixel(int(floorPixel.x), int(floorPixel.y)), kWhite);

    camera->SetDepthTextureMode(kCameraDepthTexture);
    PixelImage image = Draw();
    const Color floor = image.Pixel(int(floorPixel.x), int(floorPixel.y));
    const auto byte = [](float channel) { return std::round(channel * 255.0f); };
    // Depth is packed into three bytes with red the highest. Rounding first brings back whole
    // bytes, and 16777215 is 2^24 - 1, so white (255, 255, 255) decodes to exactly 1, the far end.
    const float depth = (byte(floor.r) * 65536.0f + byte(floor.g) * 256.0f + byte(floor.b)) / 16777215.0f;
    // The window depth of the floor point behind that pixel.
    const Ray ray = camera->ScreenPointToRay(floorPixel + 0.5f, {180, 320});
    // Solves origin.y + t * direction.y = -2 for t, which is where the ray through the pixel's
    // centre meets the floor.
    const Vector3 hit = ray.GetPoint((-2.0f - ray.origin.y) / ray.direction.y);
    const CameraFrame frame = camera->Frame();
    const Vector4 clip = ProjectionMatrix(frame, 180.0f / 320.0f) * ViewMatrix(frame) * Vector4(hit, 1.0f);
    // Dividing by w gives a depth from -1 to 1, and half of that plus 0.5 moves it to the 0 to 1
    // range of the picture.
    EXPECT_NEAR(depth, clip.z / clip.w * 0.5f + 0.5f, 2e-5f);
    ExpectNear(image.Pixel(int(skyPixel.x), int(skyPixel.y)), kWhite);

    camera->SetDepthTextureMode(kCameraDepthTexture | kCameraDepthNormalsTexture);
    show.shader = Showing("_CameraDepthNormalsTexture");
    image = Draw();
    // A normal's component n is stored as n * 0.5 + 0.5, so straight up, (0, 1, 0), becomes (0.5,
    // 1, 0.5).
    ExpectNear(image.Pixel(int(floorPixel.x), int(floorPixel.y)), {0.5f, 1.0f, 0.5f, 1.0f});
    // Alpha holds the distance along the view axis as a share of the far clip, linear unlike the
    // window depth above. It has only 8 bits here, hence the wider tolerance of 1.5 steps.
    const float along = (ViewMatrix(frame) * Vector4(hit, 1.0f)).z;
    EXPECT_NEAR(image.Pixel(int(floorPixel.x), int(floorPixel.y)).a, along / camera->FarClip(),
                1.5f / 255.0f);
}

}  // namespace
}  // namespace engine
