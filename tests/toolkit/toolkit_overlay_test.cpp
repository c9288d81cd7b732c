// What the toolkit's components draw on the debug overlay, read back from the overlay's recorded shapes:
// always, only while selected, and nothing when what they draw around is missing.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "support/test_world.h"
#include "toolkit/authoring/reparent_transforms_per_position.h"
#include "toolkit/dragging/drag_object_controller.h"
#include "toolkit/physics/add_force_on_collision.h"
#include "toolkit/placement/area_sampler_cube.h"
#include "toolkit/placement/capsule_position_controller.h"
#include "toolkit/placement/position_controllers.h"
#include "toolkit/projectiles/projectile.h"
#include "toolkit/spawning/spawn_out_of_screen_controller.h"

using namespace engine;
using Kind = Overlay::ShapeKind;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 1, 0, 1};

// Keeps the order in which the shapes were recorded. The tests index into the result, so the
// drawing order of a component is part of what they check.
std::vector<Overlay::Shape> ShapesOf(const Overlay& overlay, Kind kind) {
    std::vector<Overlay::Shape> shapes;
    for (const Overlay::Shape& s : overlay.Shapes())
        if (s.kind == kind) shapes.push_back(s);
    return shapes;
}

// The overlay of one draw, unselected and selected.
struct Draws {
    Overlay always;
    Overlay selected;
    // Each overlay records exactly one draw, made on construction. A change to the component
    // afterwards does not show; a new Draws is needed.
    explicit Draws(Component& component) {
        always.DrawFrom(component, false);
        selected.DrawFrom(component, true);
    }
};

// Looks the component up by object name, for scenes where several objects carry the same type and
// FindFirst could return the wrong one. It gives null if either is missing, and callers here
// dereference it directly, so the name must be in the loaded scene.
template <class T>
T* ComponentOf(std::string_view object) {
    GameObject* found = World::Current().FindObject(object);
    return found ? found->GetComponent<T>() : nullptr;
}

// For positions that come out of a calculation. Values taken over unchanged are compared exactly
// instead.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST(ToolkitOverlay, SamplersDrawTheirShapes) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Ball, position: [0, 5, 0], components: [{SpherePositionController: {_radius: 2}}]}
  - name: Rings
    position: [10, 0, 0]
    components: [{CirclePositionController: {_canDrawGizmos: true, _debugCount: 4, _randomOffsetAxisRange: [0, 0]}}]
  - {name: Hidden, components: [{CirclePositionController: {_debugCount: 4}}]}
  - {name: Area, position: [1, 2, 3], components: [{AreaSamplerCube: {Size: [2, 1, 4], WireColor: [1, 0, 0, 1]}}]}
  - name: Capsule
    position: [0, 1, 0]
    components: [{CapsulePositionController: {_radius: 0.5, _height: 2, _debugSampleCount: 3, _debugRadius: 0.05}}]
)");
    Draws ball(*FindFirst<SpherePositionController>());
    EXPECT_TRUE(ball.always.Shapes().empty());
    ASSERT_EQ(ball.selected.CountOf(Kind::WireSphere), 1);
    EXPECT_EQ(ball.selected.Shapes()[0].from, Vector3(0, 5, 0));
    EXPECT_EQ(ball.selected.Shapes()[0].radius, 2.0f);

    // The random offset range is [0, 0] in the scene, so asking for a slot again gives the
    // position that was drawn.
    auto& circle = *ComponentOf<CirclePositionController>("Rings");
    Draws rings(circle);
    EXPECT_TRUE(rings.always.Shapes().empty());
    const auto boxes = ShapesOf(rings.selected, Kind::WireBox);
    ASSERT_EQ(boxes.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ExpectNear(boxes[static_cast<size_t>(i)].from, circle.GetPositionForIndex(i));
        // For a box, the to field holds its full size and from its centre; the Area case below
        // shows the same.
        EXPECT_EQ(boxes[static_cast<size_t>(i)].to, Vector3(0.1f, 0.5f, 0.1f));
    }
    // Hidden has the same debug count as Rings but does not set _canDrawGizmos, so the count alone
    // draws nothing.
    EXPECT_TRUE(Draws(*ComponentOf<CirclePositionController>("Hidden")).selected.Shapes().empty())
        << "slots are drawn only when asked";

    Draws area(*FindFirst<AreaSamplerCube>());
    EXPECT_TRUE(area.always.Shapes().empty());
    const auto areaBoxes = ShapesOf(area.selected, Kind::WireBox);
    ASSERT_EQ(areaBoxes.size(), 2u);
    EXPECT_EQ(areaBoxes[0].color, (Color{0, 1, 0, 0.5f})) << "the fill first, in FullColor";
    EXPECT_EQ(areaBoxes[1].color, kRed) << "then the edges in WireColor";
    for (const auto& box : areaBoxes) {
        EXPECT_EQ(box.from, Vector3(1, 2, 3));
        EXPECT_EQ(box.to, Vector3(2, 1, 4));
    }

    auto& capsule = *FindFirst<CapsulePositionController>();
    // The samples must be cached before the draw, which shows the stored list. The comparison with
    // DebugSampleList below depends on both using the same set.
    capsule.DebugCacheSamples();
    Draws outline(capsule);
    const auto caps = ShapesOf(outline.always, Kind::WireSphere);
    ASSERT_EQ(caps.size(), 2u) << "drawn on every overlay draw";
    // The cap centres lie half of the height of 2 to each side of the capsule's position, along z.
    // The height is thus measured between the centres, and the round ends add a radius of 0.5
    // each.
    EXPECT_EQ(caps[0].from, Vector3(0, 1, -1));
    EXPECT_EQ(caps[1].from, Vector3(0, 1, 1));
    EXPECT_EQ(caps[0].radius, 0.5f);
    const auto sides = ShapesOf(outline.always, Kind::Line);
    ASSERT_EQ(sides.size(), 4u);
    for (const auto& side : sides) {
        EXPECT_NEAR(side.to.z - side.from.z, 2.0f, 1e-5f) << "parallel to the height axis";
        // The distance from the capsule's axis, which runs along z at y = 1: each side line must
        // lie on the surface, one radius out.
        EXPECT_NEAR(glm::length(Vector3(side.from.x, side.from.y - 1, 0)), 0.5f, 1e-5f);
    }
    const auto samples = ShapesOf(outline.always, Kind::WireBox);
    ASSERT_EQ(samples.size(), 3u);
    for (size_t i = 0; i < samples.size(); ++i) {
        // Cached samples are relative to the capsule, so its position is added to get the place
        // drawn.
        EXPECT_EQ(samples[i].from, Vector3(0, 1, 0) + capsule.DebugSampleList()[i]);
        EXPECT_EQ(samples[i].to, Vector3(0.05f));
    }
}

TEST(ToolkitOverlay, BoxesAndReachesAroundTheirReference) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Input, components: [GameplayBehaviourInputManagerDraggable]}
  - {name: Home, position: [0, 0, 5], scale: [2, 2, 2]}
  - name: Body
    position: [0, 0, 5]
    components:
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - DragObjectController: {InputDraggable: /Input, InitialPositionTransform: /Home, RigidbodyToMove: ., MinLimit: [-1, 0, -2], MaxLimit: [3, 0.5, 1]}
      - AddForceOnCollision: {CastSphereRadius: 3}
  - name: Grid
    components: [{ReparentTransformsPerPosition: {ReferenceTransform: /Home, Spaces: 2}}]
  - name: Loose
    components: [ReparentTransformsPerPosition]
)");
    Draws drag(*FindFirst<DragObjectController>());
    EXPECT_TRUE(drag.always.Shapes().empty());
    ASSERT_EQ(drag.selected.CountOf(Kind::WireBox), 1);
    // The limits are offsets from Home at (0, 0, 5). Their middle is (1, 0.25, -0.5), giving the
    // centre (1, 0.25, 4.5), and their difference (4, 0.5, 3) is the size. Home's scale of 2 has
    // no effect here.
    EXPECT_EQ(drag.selected.Shapes()[0].from, Vector3(1, 0.25f, 4.5f));
    EXPECT_EQ(drag.selected.Shapes()[0].to, Vector3(4, 0.5f, 3));

    Draws blast(*FindFirst<AddForceOnCollision>());
    EXPECT_TRUE(blast.always.Shapes().empty());
    ASSERT_EQ(blast.selected.CountOf(Kind::WireSphere), 1);
    EXPECT_EQ(blast.selected.Shapes()[0].from, Vector3(0, 0, 5));
    EXPECT_EQ(blast.selected.Shapes()[0].radius, 3.0f);
    EXPECT_EQ(blast.selected.Shapes()[0].color, kGreen);

    Draws grid(*ComponentOf<ReparentTransformsPerPosition>("Grid"));
    EXPECT_TRUE(grid.always.Shapes().empty());
    ASSERT_EQ(grid.selected.CountOf(Kind::WireBox), 1);
    EXPECT_EQ(grid.selected.Shapes()[0].from, Vector3(0, 0, 5));
    // Spaces is 2, so there are 2 + 1 + 2 = 5 cells along each axis, and 5 * 2 = 10.
    EXPECT_EQ(grid.selected.Shapes()[0].to, Vector3(10)) << "two cells each side of the centre cell of 2";
    EXPECT_EQ(grid.selected.Shapes()[0].color, kGreen);
    EXPECT_TRUE(Draws(*ComponentOf<ReparentTransformsPerPosition>("Loose")).selected.Shapes().empty())
        << "no reference, nothing drawn";
}

TEST(ToolkitOverlay, SpawnerDrawsTheViewsGroundEdges) {
    for (const bool always : {true, false}) {
        SCOPED_TRACE(always ? "always" : "when selected");
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Camera, tag: MainCamera, position: [0, 20, 0], rotation: [90, 0, 0], components: [Camera]}}
  - {{name: Spawner, components: [{{SpawnOutOfScreenController: {{AlwaysDrawGizmos: {}}}}}]}}
)",
                                    always));
        auto& spawner = *FindFirst<SpawnOutOfScreenController>();
        Draws edges(spawner);
        // Two lines for each of the four view corners: one from the camera side down to the ground
        // and one along the ground to the next corner.
        EXPECT_EQ(edges.always.Shapes().size(), always ? 8u : 0u);
        const auto lines = ShapesOf(edges.selected, Kind::Line);
        // A selected draw must not add a second set on top of the permanent one, which would make
        // sixteen.
        ASSERT_EQ(lines.size(), 8u) << "drawn once when selected, also when always drawn";
        const auto rays = spawner.GetScreenEdgeRays();
        // Even entries are the rays and odd ones the ground edges. The modulo joins the last
        // corner to the first and closes the outline.
        for (size_t i = 0; i < 4; ++i) {
            const Vector3 ground = SpawnOutOfScreenController::GetRayPlaneYIntersection(rays[i]);
            const Vector3 next = SpawnOutOfScreenController::GetRayPlaneYIntersection(rays[(i + 1) % 4]);
            EXPECT_EQ(lines[2 * i].from, rays[i].origin);
            ExpectNear(lines[2 * i].to, ground);
            EXPECT_NEAR(lines[2 * i].to.y, 0.0f, 1e-4f);
            ExpectNear(lines[2 * i + 1].from, ground);
            ExpectNear(lines[2 * i + 1].to, next);
            EXPECT_EQ(lines[2 * i].color, kRed);
        }
    }
    // A separate world without a camera, made after those of the loop are gone, so that
    // World::Current and FindFirst refer to this one.
    TestWorld world;
    world.LoadScene("objects:\n  - {name: Spawner, components: [SpawnOutOfScreenController]}\n");
    EXPECT_TRUE(Draws(*FindFirst<SpawnOutOfScreenController>()).selected.Shapes().empty())
        << "no camera, nothing drawn";
}

TEST(ToolkitOverlay, ProjectileDrawsItsPathAndTheTestAim) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Target, position: [0, 1, 8]}
  - name: Ball
    position: [0, 1, 0]
    rotation: [-30, 0, 0]
    components:
      - SphereCollider: {_radius: 0.1}
      - Rigidbody: {_isKinematic: true, _useGravity: true}
      - Projectile: {Rigidbody: ., Speed: 15, SphereRadius: 0.25, GizmoTime: 1, GizmoStepTime: 0.1}
)");
    // The body is kinematic, so it stays at (0, 1, 0) and the expected paths can be computed from
    // a fixed start.
    auto& projectile = *FindFirst<Projectile>();
    EXPECT_TRUE(Draws(projectile).selected.Shapes().empty()) << "nothing until DrawGizmos";

    projectile.DrawGizmos = true;
    const std::vector<Vector3> path = projectile.GetPath();
    // A GizmoTime of 1 in steps of 0.1 gives ten points, which are joined by nine lines.
    ASSERT_EQ(path.size(), 10u);
    Overlay overlay;
    overlay.DrawFrom(projectile);
    auto lines = ShapesOf(overlay, Kind::Line);
    ASSERT_EQ(lines.size(), path.size() - 1);
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        EXPECT_EQ(lines[i].from, path[i]);
        EXPECT_EQ(lines[i].to, path[i + 1]);
        EXPECT_EQ(lines[i].color, kRed);
    }
    auto spheres = ShapesOf(overlay, Kind::WireSphere);
    ASSERT_EQ(spheres.size(), 1u);
    EXPECT_EQ(spheres[0].from, path.back());
    // The radius is the projectile's SphereRadius, not the 0.1 of its collider.
    EXPECT_EQ(spheres[0].radius, 0.25f);

    auto& target = *World::Current().FindObject("Target");
    projectile.GizmosTestTransform = &target.GetTransform();
    projectile.GizmoDrawPathFromTestTransform = true;
    // The literal repeats the position of Target in the scene, and the two must stay equal for the
    // drawn aim to match.
    const Quaternion aim = projectile.GetRotationToFireAtPosition(Vector3(0, 1, 8));
    // The target is 8 away at the same height. At speed 15 the range on level ground is about 15 *
    // 15 / 9.81 = 22.9, so it can be hit, but only by aiming above the horizontal.
    ASSERT_NE(aim, kIdentity);
    const std::vector<Vector3> aimed = projectile.GetPathForRotation(aim);
    // Draws add to the overlay, so without this the shapes of the first draw would be counted
    // again.
    overlay.Clear();
    overlay.DrawFrom(projectile);
    lines = ShapesOf(overlay, Kind::Line);
    // The order is the nine lines of the current path, one line for the aim's direction, then the
    // aimed path. The direction is therefore found at index path.size() - 1.
    ASSERT_EQ(lines.size(), (path.size() - 1) + 1 + (aimed.size() - 1));
    const Overlay::Shape& direction = lines[path.size() - 1];
    EXPECT_EQ(direction.color, kYellow);
    EXPECT_EQ(direction.from, Vector3(0, 1, 0));
    // The direction line starts at the ball and is 2 units long, whatever the speed.
    ExpectNear(direction.to, Vector3(0, 1, 0) + aim * kForward * 2.0f);
    EXPECT_EQ(lines.back().to, aimed.back());
    EXPECT_EQ(lines.back().color, kGreen);
    spheres = ShapesOf(overlay, Kind::WireSphere);
    ASSERT_EQ(spheres.size(), 2u);
    // The first sphere still ends the current path; the second marks the end of the aimed one.
    EXPECT_EQ(spheres[1].from, aimed.back());
    EXPECT_EQ(spheres[1].color, kGreen);
}
