// The scene side of drawing: cameras, mesh renderers, the light and the settings turned into frames.
#include "engine/render/scene_renderer.h"

#include <gtest/gtest.h>

#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "support/test_world.h"

namespace engine {

// Counts what the renderer tells its object.
class VisibilityProbe : public Component {
public:
    static void Describe(Type<VisibilityProbe>& type);
    // Both counters start at zero, and an object that has not been seen yet is not told that it is
    // hidden.
    int shown = 0;
    int hidden = 0;

protected:
    void BecameVisible() override { ++shown; }
    void BecameInvisible() override { ++hidden; }
};

DESCRIBE(VisibilityProbe, Component) {}

namespace {

using testing_support::TestWorld;

// Alpha is left out of the comparison.
void ExpectNear(const Color& seen, const Color& wanted, float tolerance) {
    EXPECT_NEAR(seen.r, wanted.r, tolerance);
    EXPECT_NEAR(seen.g, wanted.g, tolerance);
    EXPECT_NEAR(seen.b, wanted.b, tolerance);
}

// A camera at the origin looking along +z, and a red cube ten units ahead.
struct Stage {
    // The world must stay the first member: members are initialised in the order they are
    // declared, and those below are made from it.
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("Camera");
    GameObject& cube = world.Create("Cube");
    Mesh& mesh = world->CreateAsset<Mesh>(Primitives::Box());
    Material& red = world->CreateAsset<Material>(LoadShader("lit"));
    // This pointer and the probe are set in the constructor and point at components of the cube,
    // so they must not be used once the cube is destroyed.
    MeshRenderer* renderer = nullptr;
    VisibilityProbe* probe = nullptr;

    Stage() {
        red.SetMainColor({1, 0, 0, 1});
        cube.AddComponent<MeshFilter>().SetMesh(mesh);
        renderer = &cube.AddComponent<MeshRenderer>();
        renderer->SetMaterial(red);
        probe = &cube.AddComponent<VisibilityProbe>();
        cube.GetTransform().SetPosition({0, 0, 10});
    }
    SceneRenderer& Scene() { return *world->Service<SceneRenderer>(); }
};

TEST(SceneRenderer, TellsObjectsWhenTheyComeIntoAndLeaveViewWithOrWithoutARenderer) {
    // The same steps run with and without drawing and expect the same counts. The headless run
    // shows that the world's frame alone sends the messages, and the rendered run that drawing
    // afterwards does not send them twice.
    for (const bool rendered : {true, false}) {
        SCOPED_TRACE(rendered ? "rendered" : "headless");
        Stage s;
        const auto renderer = Renderer::CreateNull();
        const auto frame = [&] {
            s.world.Frame();
            if (rendered) s.Scene().Render(*renderer);
        };
        Transform& holder = s.world.Create("Holder").GetTransform();
        // Saved now, because a later step replaces the mesh's bounds and another has to restore
        // them.
        const Bounds box = s.mesh.GetBounds();
        // The counts are running totals, and each step starts from the scene the one before it
        // left behind, so steps cannot be reordered or removed without recounting those that
        // follow.
        const struct {
            const char* what;
            std::function<void()> act;
            int shown, hidden;
        } steps[] = {
            {"first seen", [] {}, 1, 0},
            {"still seen", [] {}, 1, 0},
            {"moved behind the camera",
             [&] {
                 s.cube.GetTransform().SetPosition({0, 0, -10});
             },
             1, 1},
            {"back in front",
             [&] {
                 s.cube.GetTransform().SetPosition({0, 0, 10});
             },
             2, 1},
            {"camera turned away",
             [&] {
                 // Half a turn about y makes the camera look along -z, while the cube stays at z =
                 // 10.
                 s.camera.GetTransform().SetEulerAngles({0, 180, 0});
             },
             2, 2},
            {"camera turned back",
             [&] {
                 s.camera.GetTransform().SetEulerAngles({0, 0, 0});
             },
             3, 2},
            {"renderer disabled", [&] { s.renderer->SetIsEnabled(false); }, 3, 3},
            {"renderer enabled", [&] { s.renderer->SetIsEnabled(true); }, 4, 3},
            {"layer culled", [&] { s.camera.SetCullingMask({~(1u << 5)}), s.cube.SetLayer(5); }, 4, 4},
            {"layer let through", [&] { s.camera.SetCullingMask({}); }, 5, 4},
            {"its parent moved behind the camera",
             [&] {
                 // The holder still stands at the origin, so taking it as parent leaves the cube
                 // where it is. The move to z = -30 below is what carries it out of view, to -20.
                 s.cube.GetTransform().SetParent(&holder);
                 holder.SetPosition({0, 0, -30});
             },
             5, 5},
            {"its parent moved back",
             [&] {
                 // Nothing on the cube itself is touched here, so visibility has to follow its
                 // world position and not just changes to its own transform.
                 holder.SetPosition({0, 0, 0});
             },
             6, 5},
            {"its mesh's bounds moved behind the camera",
             [&] {
                 // The bounds are in the mesh's space: with the cube at z = 10 their centre lands
                 // at -20. The transform does not change, so an edit to the mesh alone must be
                 // noticed.
                 s.mesh.SetBounds(Bounds({0, 0, -30}, {1, 1, 1}));
             },
             6, 6},
            {"its mesh's bounds restored", [&] { s.mesh.SetBounds(box); }, 7, 6},
            {"just off the side of a tall screen",
             [&] {
                 // The cube spans x from 4.5 to 5.5, which a narrow view misses at this distance.
                 // The wider camera of the next step brings it back.
                 s.cube.GetTransform().SetPosition({5, 0, 10});
             },
             7, 7},
            {"a second camera looks at it", [&] { s.world.Spawn<Camera>("Side").SetFieldOfView(120); }, 8, 7},
            {"every camera disabled",
             [&] {
                 // This takes in the camera added by the step before; leaving that one on would
                 // keep the cube in view.
                 for (Camera* camera : s.world->FindAll<Camera>()) camera->SetIsEnabled(false);
             },
             8, 8},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            frame();
            EXPECT_EQ(s.probe->shown, step.shown);
            EXPECT_EQ(s.probe->hidden, step.hidden);
            // The two messages alternate, starting with shown, so the renderer is visible exactly
            // while shown is one ahead.
            EXPECT_EQ(s.renderer->IsVisible(), step.shown > step.hidden);
        }
        // A destroyed object hears nothing more, and nothing breaks.
        s.camera.SetIsEnabled(true);
        // The last step ended with the cube hidden, so bringing it into view makes shown 9, and
        // the cube is then destroyed while visible.
        s.cube.GetTransform().SetPosition({0, 0, 10});
        frame();
        EXPECT_EQ(s.probe->shown, 9);
        // The probe belongs to the cube, so its counters are not read after this.
        s.world->Destroy(&s.cube);
        frame();
        frame();
    }
}

TEST(SceneRenderer, BuildsTheFrameFromTheComponents) {
    Stage s;
    GameObject& sun = s.world.Create("Sun");
    Light& light = sun.AddComponent<Light>();
    light.SetIntensity(0.5f);
    // A light shines along its own forward axis, and a pitch of 90 degrees turns +z into -y.
    sun.GetTransform().SetEulerAngles({90, 0, 0});  // pitched down: shining straight down
    RenderSettings& settings = s.world.Spawn<RenderSettings>("Settings");
    settings.Settings().fog = true;
    Camera& second = s.world.Spawn<Camera>("Overlay camera");
    // The depth tells the two cameras apart below, where the Stage camera is found by its depth of
    // 0.
    second.SetDepth(2);
    second.SetClear(ClearMode::DepthOnly);
    // Two submeshes, one material: the second submesh is not drawn.
    s.mesh.SetSubmeshCount(2);
    s.mesh.SetTriangles({0, 1, 2}, 1);
    s.cube.GetTransform().SetLocalScale({2, 2, 2});
    s.world.Frame();

    const Frame frame = s.Scene().BuildFrame();
    ASSERT_EQ(frame.cameras.size(), 2u);
    // The test does not rely on the order of cameras in a built frame; sorting by depth is left to
    // PlanFrame.
    const CameraFrame& first = frame.cameras[0].depth == 0 ? frame.cameras[0] : frame.cameras[1];
    // Submeshes are paired with materials by position, so the second submesh, having no material,
    // adds no item.
    ASSERT_EQ(first.items.size(), 1u);
    EXPECT_EQ(first.items[0].material, &s.red);
    // The matrix carries the scale set above as well as the position.
    EXPECT_EQ(first.items[0].world, s.cube.GetTransform().LocalToWorld());
    EXPECT_TRUE(first.light.enabled);
    EXPECT_NEAR(first.light.direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(first.light.intensity, 0.5f);
    EXPECT_TRUE(first.settings.fog);

    // Using the same material again is enough: the second submesh now has one at its position, and
    // the mesh gives two items.
    s.renderer->Materials().push_back(s.red);
    EXPECT_EQ(s.Scene().BuildFrame().cameras[0].items.size(), 2u);
    light.SetIsEnabled(false);
    // The disabled light stays in the scene, but the frame must report it as off.
    EXPECT_FALSE(s.Scene().BuildFrame().cameras[0].light.enabled);
}

TEST(SceneRenderer, CamerasMapScreenPointsAndRays) {
    TestWorld world;
    Camera& camera = world.Spawn<Camera>("Camera");
    camera.GetTransform().SetPosition({1, 2, -5});
    const Vector2Int screen{540, 960};
    const Vector3 target{2, 3, 4};
    const Vector3 onScreen = camera.WorldToScreenPoint(target, screen);
    // The z of a screen point is the distance along the camera's forward axis, here 4 - (-5) = 9.
    EXPECT_NEAR(onScreen.z, 9.0f, 1e-4f);
    // The depth is dropped on purpose: x and y alone must be enough to find the ray.
    const Ray ray = camera.ScreenPointToRay(Vector2(onScreen), screen);
    // Projecting the target on the ray gives the ray's closest point to it, which equals the
    // target when the ray passes through it. This needs a direction of unit length.
    const Vector3 back = ray.GetPoint(glm::dot(target - ray.origin, ray.direction));
    EXPECT_NEAR(glm::distance(back, target), 0.0f, 1e-3f);
    // The middle of the screen looks straight ahead.
    EXPECT_NEAR(glm::distance(camera.ScreenPointToRay({270, 480}, screen).direction, kForward), 0.0f, 1e-5f);
}

// A runner's camera above a track fitted to the width a 540 x 960 screen shows: a taller screen sees the
// track's edges where that screen does and more above and below; a wider one keeps the vertical view.
TEST(SceneRenderer, ACameraFittedToAWidthKeepsTheTracksSidesOnTallerScreens) {
    // 0.5625 is 540 / 960, the shape of the design screen, and a fit of 0 leaves fitting off. The
    // unfitted rows show that the taller screens really would lose the edge.
    const struct {
        Vector2Int screen;
        float fit;
        bool edgeSeen;
    } cases[] = {
        {{540, 960}, 0.5625f, true}, {{540, 1260}, 0.5625f, true}, {{1080, 2400}, 0.5625f, true},
        {{720, 960}, 0.5625f, true}, {{540, 1260}, 0.0f, false},   {{1080, 2400}, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{} fitted to {}", c.screen.x, c.screen.y, c.fit));
        Stage s;
        s.camera.SetFieldOfView(55);
        s.camera.SetFitWidthAspect(c.fit);
        s.camera.GetTransform().SetPosition({0, 6, -7});
        s.camera.GetTransform().SetEulerAngles({30, 0, 0});
        // The null renderer below is created with the same size, so the world's frame and the
        // drawing judge visibility for one screen.
        s.world->GetInput().SetScreenSize(c.screen.x, c.screen.y);
        // The track's right edge, 5% inside the design screen's right side.
        const Vector3 edge(2.95f, 0, 3);
        const float designX = s.camera.WorldToScreenPoint(edge, {540, 960}).x / 540.0f;
        // These two checks guard the setup: the edge falls at about 0.93 of the design width, near
        // enough to the side to be lost when the view narrows.
        ASSERT_GT(designX, 0.9f);
        ASSERT_LT(designX, 0.97f);

        const Vector3 seen = s.camera.WorldToScreenPoint(edge, c.screen);
        const float x = seen.x / float(c.screen.x);
        // On 540 x 1260 without fitting, the view reaches about 2.6 to each side at the edge's
        // depth, so x = 2.95 lands near 1.07, off the screen.
        EXPECT_EQ(x > 0.0f && x < 1.0f, c.edgeSeen) << "at " << x;
        // A screen wider than the design, such as 720 x 960, keeps the vertical view, so the edge
        // moves inward there and its position is not compared.
        if (c.fit > 0.0f && float(c.screen.x) / float(c.screen.y) <= c.fit) {
            EXPECT_NEAR(x, designX, 1e-4f) << "the width is kept";
        }
        // Rays and culling see the same view as drawing.
        const Ray ray = s.camera.ScreenPointToRay(Vector2(seen), c.screen);
        // The cross product of two unit vectors has the sine of their angle as its length, so zero
        // means that the ray runs through the edge. This holds for points off the screen too.
        EXPECT_NEAR(glm::length(glm::cross(ray.direction, glm::normalize(edge - ray.origin))), 0.0f, 1e-4f);
        s.cube.GetTransform().SetPosition(edge);
        // The cube is made small so that culling judges the edge itself. At full size it would
        // reach in to x = 2.45 and be seen even where the edge is not.
        s.cube.GetTransform().SetLocalScale(Vector3(0.1f));
        const auto renderer = Renderer::CreateNull(c.screen);
        s.world.Frame();
        s.Scene().Render(*renderer);
        EXPECT_EQ(s.renderer->IsVisible(), c.edgeSeen);
    }
    // On a wider screen the vertical view is the authored one.
    Stage s;
    s.camera.SetFieldOfView(55);
    s.camera.SetFitWidthAspect(0.5625f);
    EXPECT_FLOAT_EQ(s.camera.FieldOfViewAt(720.0f / 960.0f), 55.0f);
    EXPECT_FLOAT_EQ(s.camera.FieldOfViewAt(540.0f / 960.0f), 55.0f);
    // Keeping the width on a screen 1260 / 960 = 1.3125 times as tall multiplies the tangent of
    // the half angle by that much, which opens 55 degrees to about 69.
    EXPECT_GT(s.camera.FieldOfViewAt(540.0f / 1260.0f), 55.0f);
}

TEST(SceneRenderer, ComponentsReadTheirFieldsFromContent) {
    TestWorld world;
    // Fields are given under the names the components use, leading underscore included, and enum
    // values such as SolidColor and Linear by name.
    world.LoadScene(R"(
objects:
  - name: Camera
    components:
      - Camera: {_fieldOfView: 40, _clear: SolidColor, _background: [0.1, 0.2, 0.3, 1], _orthographic: true}
  - name: Sun
    components:
      - Light: {_intensity: 0.75, _shadows: false}
  - name: Settings
    components:
      - RenderSettings: {_settings: {fog: true, fogMode: Linear, fogEnd: 80, skyTop: [0, 0, 1, 1]}}
)");
    const Frame frame = world->Service<SceneRenderer>()->BuildFrame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    const CameraFrame& camera = frame.cameras[0];
    EXPECT_EQ(camera.fieldOfView, 40.0f);
    EXPECT_TRUE(camera.orthographic);
    EXPECT_EQ(camera.clear, ClearMode::SolidColor);
    EXPECT_EQ(camera.background, (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(camera.light.intensity, 0.75f);
    // Switching shadows off reaches the frame as a strength of 0, the value for which PlanFrame
    // leaves out the shadow pass.
    EXPECT_EQ(camera.light.shadowStrength, 0.0f);
    EXPECT_TRUE(camera.settings.fog);
    EXPECT_EQ(camera.settings.fogMode, FogMode::Linear);
    EXPECT_EQ(camera.settings.fogEnd, 80.0f);
    EXPECT_EQ(camera.settings.skyTop, (Color{0, 0, 1, 1}));
}

TEST(SceneRenderer, SpritesLinesAndTrailsBecomeRibbonsAndQuads) {
    TestWorld world;
    world.Spawn<Camera>("Camera").GetTransform().SetPosition({0, 0, -10});
    Texture2D& picture = world->CreateAsset<Texture2D>(200, 100);
    SpriteRenderer& sprite = world.Spawn<SpriteRenderer>("Sprite");
    sprite.SetTexture(picture);
    // With the pivot at (0, 0) the quad grows from the object's position towards +x and +y, which
    // is why its bounds start at zero.
    sprite.SetPivot({0, 0});
    LineRenderer& line = world.Spawn<LineRenderer>("Line");
    line.SetPositions({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    line.SetWidth(0.5f);
    TrailRenderer& trail = world.Spawn<TrailRenderer>("Trail");
    trail.SetTime(0.5f);
    SceneRenderer& scene = *world->Service<SceneRenderer>();

    Frame frame = scene.BuildFrame();
    ASSERT_EQ(frame.cameras[0].items.size(), 2u);  // a trail that has not moved draws nothing
    // The items are found by position throughout this test: the sprite first, then the line, and
    // the trail once it has something to draw.
    const Mesh& quad = *frame.cameras[0].items[0].mesh;
    EXPECT_EQ(quad.GetBounds().Min(), Vector3(0, 0, 0));  // 100 pixels a unit, from the pivot
    EXPECT_EQ(quad.GetBounds().Max(), Vector3(2, 1, 0));
    const Mesh& ribbon = *frame.cameras[0].items[1].mesh;
    // Three points make two stretches of ribbon with two triangles each.
    EXPECT_EQ(ribbon.TriangleCount(0), 4);
    // Half the width each side of the first point, across the line and square to the camera's view of it.
    const Vector3 across = ribbon.Vertices()[1] - ribbon.Vertices()[0];
    EXPECT_NEAR(glm::length(across), 0.5f, 1e-5f);
    // Square to the view from the camera to that point: the ribbon turns its flat side to the
    // camera.
    EXPECT_NEAR(glm::dot(across, Vector3(0, 0, -10) - Vector3(-1, 0, 0)), 0.0f, 1e-4f);
    // (1, 1, 0) is the direction from the first point to the second.
    EXPECT_NEAR(glm::dot(across, Vector3(1, 1, 0)), 0.0f, 1e-4f);

    // The trail keeps half a second of its path.
    for (int i = 0; i < 60; ++i) {
        // Each frame moves 0.06, so the spacing of 0.1 is passed every second frame, at 0.12. Half
        // a second is 30 frames, which leaves about 15 points.
        trail.GetTransform().SetPosition({0.06f * float(i), 0, 0});
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_NEAR(float(trail.PointCount()), 15.0f, 1.0f);  // a point every other frame, as they are 0.1 apart
    frame = scene.BuildFrame();
    ASSERT_EQ(frame.cameras[0].items.size(), 3u);
    const Mesh& path = *frame.cameras[0].items[2].mesh;
    EXPECT_NEAR(path.GetBounds().Max().x, 0.06f * 59, 1e-4f);
    // Half a second reaches back 30 frames from the last one; two more allow for the gap between
    // kept points.
    EXPECT_GT(path.GetBounds().Min().x, 0.06f * (59 - 32));
    EXPECT_EQ(path.Colors().front().a, 1.0f);  // bright at the object, fading behind it
    EXPECT_EQ(path.Colors().back().a, 0.0f);
}

TEST(SceneRenderer, EveryRendererPassesItsSortingOrder) {
    TestWorld world;
    // Each renderer has a sorting order of its own, so a value that got lost or swapped would show
    // in the list below.
    world.LoadScene(R"(
objects:
  - name: Camera
    position: [0, 0, -10]
    components:
      - Camera: {}
  - name: Box
    components:
      - MeshFilter: {}
      - MeshRenderer: {_sortingOrder: 6}
  - name: Sprite
    components:
      - SpriteRenderer: {_size: [1, 1], _sortingOrder: -1}
  - name: Line
    components:
      - LineRenderer: {_positions: [[0, 0, 0], [1, 0, 0]], _sortingOrder: 2}
  - name: Trail
    components:
      - TrailRenderer: {_sortingOrder: 4}
  - name: Sparks
    components:
      - ParticleSystem: {rendering: {sortingOrder: 5}}
  - name: Strip
    components:
      - SkinnedMeshRenderer: {_model: common/models/bending_strip.gltf, _meshIndex: 0, _skinIndex: 0,
          _bones: [Root, Root/Tip], _sortingOrder: 3}
    children:
      - name: Root
        children: [{name: Tip, position: [0, 1, 0]}]
)");
    MeshRenderer* box = world->FindAll<MeshRenderer>().at(0);
    EXPECT_EQ(box->SortingOrder(), 6);
    // The scene gives the box neither mesh nor material, and without them it would add no item.
    box->GetGameObject().GetComponent<MeshFilter>()->SetMesh(world->CreateAsset<Mesh>(Primitives::Box()));
    box->SetMaterial(world->CreateAsset<Material>(LoadShader("lit")));
    // A trail that has not moved draws nothing, so a second position is added by hand instead of
    // running frames.
    world->FindAll<TrailRenderer>().at(0)->AddPosition({1, 0, 0});
    // One live particle gives the system something to draw.
    world->FindAll<ParticleSystem>().at(0)->Emit(1);
    const Frame frame = world->Service<SceneRenderer>()->BuildFrame();
    std::vector<int> orders;
    for (const DrawItem& item : frame.cameras.at(0).items) orders.push_back(item.sortingOrder);
    // This guards the iterators below and makes sure that the strip added at least one item; the
    // check on the rest would also pass for an empty range.
    ASSERT_GT(orders.size(), 5u);
    // Items come grouped by kind of renderer, not sorted by their order: 6 stands before -1.
    // Ranking them is left to the frame plan.
    EXPECT_EQ(std::vector<int>(orders.begin(), orders.begin() + 5), (std::vector<int>{6, -1, 2, 4, 5}));
    EXPECT_TRUE(std::all_of(orders.begin() + 5, orders.end(), [](int order) { return order == 3; }))
        << "each submesh of the skinned strip";
}

TEST_F(GlTest, ComponentsDrawTheirScene) {
    Stage s;
    s.world.Frame();
    s.Scene().Render(*renderer);
    const PixelImage image = renderer->ReadPixels();
    const Color centre = image.Pixel(image.width / 2, image.height / 2);
    // The cube is lit, so its red depends on the shading and is held to a loose limit instead of
    // an exact value.
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.1f);
    // Drawing for real sends the visibility message once, as the null renderer does.
    EXPECT_EQ(s.probe->shown, 1);

    // A sprite and a line drawn from components, in front of the cube.
    Texture2D& picture = s.world->CreateAsset<Texture2D>(1, 1);
    picture.SetPixel(0, 0, {0, 1, 0, 1});
    SpriteRenderer& sprite = s.world.Spawn<SpriteRenderer>("Sprite");
    sprite.SetTexture(picture);
    // An explicit size replaces the one taken from the pixels, which for a single pixel would be
    // 0.01 units.
    sprite.SetSize({0.5f, 0.5f});
    // At z = 5 the sprite stands before the cube, whose near face is at 9.5, so green at the
    // centre shows that it covers the red.
    sprite.GetTransform().SetPosition({0, 0, 5});
    LineRenderer& line = s.world.Spawn<LineRenderer>("Line");
    // The line runs far past both sides of the view, and at y = 2 it stays clear of the sprite,
    // which ends at 0.25.
    line.SetPositions({{-10, 2, 5}, {10, 2, 5}});
    line.SetColors({0, 0, 1, 1}, {0, 0, 1, 1});
    line.SetWidth(0.5f);
    s.world.Frame();
    s.Scene().Render(*renderer);
    const PixelImage both = renderer->ReadPixels();
    // Sprite and line are expected in their own colours almost exactly, so the light must not
    // shade them.
    ExpectNear(both.Pixel(both.width / 2, both.height / 2), {0, 1, 0}, 0.01f);
    // The projection uses the size of the image that was read back, so its result can serve as a
    // pixel position. This also shows that both count y from the same side.
    const Vector3 onLine = s.camera.WorldToScreenPoint({0, 2, 5}, {both.width, both.height});
    ExpectNear(both.Pixel(int(onLine.x), int(onLine.y)), {0, 0, 1}, 0.01f);
}

}  // namespace
}  // namespace engine
