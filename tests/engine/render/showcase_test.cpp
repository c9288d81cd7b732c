/*
 * Builds one outdoor scene from the generated primitive meshes, renders it through the fixture's
 * renderer into an off-screen picture, reads the pixels back and writes them as a PNG. The draw
 * items hold plain pointers to meshes and materials, so these stay named locals until the Render
 * call is over. The checks at the end are coarse: they catch an almost empty scene, an upside-down
 * picture or logged errors, while the looks are left to the viewer.
 */
#include <glm/gtc/matrix_transform.hpp>

#include <filesystem>

#include "render_fixture.h"

namespace engine {
namespace {

// Each call makes a separate Material over the same shader, so one shape's colour and gloss do not
// change another's.
Material Paint(const std::shared_ptr<Shader>& shader, Color color, float gloss = 0.2f) {
    Material m(shader);
    m.SetMainColor(color);
    m.SetFloat("_Glossiness", gloss);
    return m;
}

// Draws the modelling shapes, lit, shadowed and fogged under the gradient sky, to showcase.png beside the
// test program, for a person to look at.
TEST_F(GlTest, ShowcaseWritesAPicture) {
    LogWatch log;
    const auto lit = LoadShader("lit");
    const Mesh ground = Primitives::Plane({300, 300}, 1);
    const Mesh rounded = Primitives::RoundedBox({1.4f, 1.0f, 1.4f}, 0.25f, 8);
    const Mesh slab = Primitives::RoundedBox({2.4f, 0.5f, 1.0f}, 0.2f, 6);
    const Mesh capsule = Primitives::Capsule(0.4f, 1.8f, 32);
    const Mesh torus = Primitives::Torus(0.6f, 0.22f, 48, 24);
    const Mesh sphere = Primitives::Sphere(0.5f, 32);
    const Mesh cone = Primitives::Cone(0.5f, 1.2f, 32);
    const Mesh cylinder = Primitives::Cylinder(0.35f, 1.2f, 32);
    const Vector2 vase[] = {{0.0f, 0.0f},   {0.35f, 0.0f}, {0.5f, 0.25f}, {0.55f, 0.55f},
                            {0.35f, 0.95f}, {0.3f, 1.2f},  {0.42f, 1.4f}, {0.0f, 1.4f}};
    const Mesh lathe = Primitives::Lathe(vase, 48);
    std::vector<Vector2> star;
    // Ten corners, 36 degrees apart and starting straight up, alternate between the outer radius
    // and the inner one: i = 0 gives (0, 0.75), i = 5 gives (0, -0.32). Together they outline a
    // five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(90.0f + 36.0f * float(i));
        const float r = i % 2 == 0 ? 0.75f : 0.32f;
        star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    const Mesh extrusion = Primitives::Extrusion(star, 0.3f);

    Material grass = Paint(lit, {0.5f, 0.68f, 0.45f, 1.0f}, 0.0f);
    Material coral = Paint(lit, {1.0f, 0.45f, 0.4f, 1.0f});
    Material sun = Paint(lit, {1.0f, 0.8f, 0.3f, 1.0f}, 0.5f);
    Material sky = Paint(lit, {0.4f, 0.65f, 1.0f, 1.0f});
    Material mint = Paint(lit, {0.45f, 0.9f, 0.75f, 1.0f});
    Material lilac = Paint(lit, {0.75f, 0.6f, 1.0f, 1.0f}, 0.6f);
    Material cream = Paint(lit, {1.0f, 0.95f, 0.85f, 1.0f});
    Material glow = Paint(lit, {1.0f, 0.55f, 0.2f, 1.0f});
    glow.EnableKeyword("_EMISSION");
    glow.SetColor("_EmissionColor", {0.35f, 0.12f, 0.0f, 1.0f});
    Material rimmed(LoadShader("rim"));
    rimmed.SetMainColor({0.3f, 0.5f, 0.9f, 1.0f});
    rimmed.SetColor("_rimColor", {0.6f, 0.8f, 1.0f, 1.0f});
    rimmed.SetFloat("_rimFactor", 0.8f);

    // A positive turn about the right axis tips +z downwards. From a height of 6.5 the middle of
    // the view meets the ground about 12 units ahead, near z = 2.7, among the shapes.
    const Matrix4 look = glm::rotate(Matrix4(1.0f), glm::radians(28.0f), kRight);
    CameraFrame camera = CameraAt({0.0f, 6.5f, -9.5f}, look);
    camera.fieldOfView = 55.0f;
    camera.light.direction = {0.7f, -1.0f, 0.8f};
    camera.light.intensity = 0.9f;
    camera.light.shadowStrength = 0.7f;
    camera.light.shadowSoftness = 2.0f;
    camera.settings.fog = true;
    camera.settings.fogMode = FogMode::Linear;
    camera.settings.fogStart = 14.0f;
    camera.settings.fogEnd = 45.0f;
    // The ground reaches 150 units from its centre but fog is complete at 45, so taking the
    // horizon's colour lets the far ground melt into the sky.
    camera.settings.fogColor = camera.settings.skyHorizon;
    // Keeps the addresses of its arguments, so pass named objects and no temporaries. The turn
    // applies before the shift, which makes a shape spin on its own spot.
    const auto put = [&](const Mesh& mesh, const Material& material, Vector3 at, float yaw = 0.0f) {
        camera.items.push_back(
            {&mesh, &material, 0, glm::rotate(glm::translate(Matrix4(1.0f), at), glm::radians(yaw), kUp)});
    };
    put(ground, grass, {0, 0, 0});
    put(rounded, coral, {-1.8f, 0.5f, 0.0f}, 20);
    put(rounded, sky, {-1.8f, 1.5f, 0.0f}, 45);
    put(slab, cream, {1.6f, 0.25f, -1.5f}, -15);
    put(capsule, mint, {1.9f, 0.9f, 1.2f});
    put(torus, sun, {0.2f, 0.22f, -2.6f}, 0);
    put(lathe, lilac, {0.2f, 0.0f, 0.6f});
    put(sphere, rimmed, {-0.4f, 0.5f, -1.2f});
    put(cone, glow, {-3.2f, 0.6f, 2.6f});
    put(cylinder, coral, {3.4f, 0.6f, 3.2f});
    camera.items.push_back(
        {&extrusion, &sun, 0,
         glm::rotate(glm::translate(Matrix4(1.0f), {1.5f, 0.75f, -1.5f}), glm::radians(-15.0f), kUp)});
    // x runs from -6 to 6 in steps of 2.4. The row lies about 19 units from the camera, beyond
    // fogStart, so it shows partial fog.
    for (int i = 0; i < 6; ++i)
        put(rounded, i % 2 ? mint : cream, {-6.0f + 2.4f * float(i), 0.5f, 9.0f}, 10.0f * float(i));

    RenderTexture picture(540, 960);
    camera.target = &picture;
    const FrameStats stats = renderer->Render({{camera}});
    const PixelImage image = renderer->ReadPixels(&picture);
    // On Linux this link names the running program, so the picture's place does not depend on the
    // working directory.
    const std::filesystem::path path =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "showcase.png";
    ASSERT_TRUE(WritePng(path.string(), image));
    EXPECT_GT(stats.triangles, 10000);
    // The sky at the top is not the ground at the bottom.
    EXPECT_GT(image.Pixel(270, 950).b, image.Pixel(270, 10).b);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace engine
