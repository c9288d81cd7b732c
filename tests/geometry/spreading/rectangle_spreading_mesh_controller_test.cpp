// The spreading slab: its layout and facing, the brush's falloff and arrival, and where a drag lands it.
#include "geometry/spreading/rectangle_spreading_mesh_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "core/safe_event_count.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;
using Slab = RectangleSpreadingMeshController;

namespace {

// The filter has to be on the object before GetComponent looks for it, and the slab receives it
// before the first GenerateMesh.
Slab& MakeSlab(TestWorld& world) {
    auto& object = world.Create("Slab");
    object.AddComponent<engine::MeshFilter>();
    auto& slab = object.AddComponent<Slab>();
    slab.MyMeshFilter = object.GetComponent<engine::MeshFilter>();
    return slab;
}

// A falloff of 1 throughout, so distance inside the radius does not weaken the brush.
const engine::AnimationCurve kFull = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);

}  // namespace

TEST(RectangleSpreadingMeshController, LayoutCountsAndFacing) {
    // Requests below 2 are raised to 2, since a side needs both its ends.
    const struct { int requested, perSide; } cases[] = {{4, 4}, {0, 2}, {1, 2}, {2, 2}, {3, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} per side", c.requested));
        TestWorld world;
        auto& slab = MakeSlab(world);
        slab.GenerateMesh({0, 0, 0}, {1, 0, 1}, c.requested);
        const int n = c.perSide;
        // Each side lists both its corners, so a corner appears twice in the outline.
        ASSERT_EQ(slab.Outline().size(), static_cast<size_t>(4 * n));
        const engine::Mesh& mesh = *slab.GetComponent<engine::MeshFilter>()->Mesh();
        // The fan uses the centre and the 4n outline points, and each of the 4(n - 1) wall quads
        // has four vertices of its own: 1 + 4n + 16(n - 1) = 20n - 15. For n = 2 that is 25
        // vertices and 36 indices.
        ASSERT_EQ(mesh.VertexCount(), 20 * n - 15);
        ASSERT_EQ(mesh.Triangles().size(), static_cast<size_t>(36 * (n - 1)));
        EXPECT_EQ(mesh.Vertices()[0], Vector3(0, 0.1f, 0));
        EXPECT_EQ(mesh.Uv()[0], engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(mesh.Uv()[1], engine::Vector2(0, 0));  // the outline starts at the (-x, -z) corner
        // The fan faces up; every wall faces away from the centre.
        const auto& v = mesh.Vertices();
        const auto& t = mesh.Triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 normal = engine::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const Vector3 middle = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // The fan's indices come first, then the walls'. For n = 2, triangles 0 to 3 must face
            // up and 4 to 11 outward.
            if (i < static_cast<size_t>(12 * (n - 1)))
                EXPECT_GT(normal.y, 0.0f) << "fan triangle " << i / 3;
            else
                EXPECT_GT(engine::Dot(normal, Vector3(middle.x, 0, middle.z)), 0.0f)
                    << "wall triangle " << i / 3;
        }
    }
}

TEST(RectangleSpreadingMeshController, BrushFalloffMovesOnlyInsideTheCurve) {
    // The default radius is 1: the corner stays put at distance 0 or 1 and moves by 0.1 at
    // distance 0.5. The mesh is rebuilt in all three cases, so what triggers a rebuild is lying
    // within the radius, edge included, and not actual movement.
    const struct {
        const char* name;
        Vector3 brush;
        float moved;  // how far the (1, 0, -1) corner moves
        bool rebuilt;
    } cases[] = {
        {"at the centre", {1, 0, -1}, 0.0f, true},
        {"at half the radius", {1.5f, 0, -1}, 0.1f, true},
        {"at the radius", {2, 0, -1}, 0.0f, true},
        {"out of reach", {9, 0, 9}, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& slab = MakeSlab(world);
        slab.GenerateMesh({0, 0, 0}, {1, 0, 1}, 2);
        const uint64_t version = slab.MyMesh->Version();
        slab.UpdateMeshWithDefaultParameters(c.brush);
        EXPECT_NEAR(engine::Distance(slab.Outline()[1], {1, 0, -1}), c.moved, 1e-5f);
        EXPECT_EQ(slab.MyMesh->Version() != version, c.rebuilt);
    }
}

TEST(RectangleSpreadingMeshController, VerticesStopAtTheirLimitsAndTheEventFiresOnArrival) {
    TestWorld world;
    auto& slab = MakeSlab(world);
    slab.GenerateMesh({0, 0, 0}, {1, 0, 1}, 2);
    const auto arrived = CountRaises(slab.OnAllVerticesMovedToLimit);
    // Every corner lies sqrt(2) from its limit; stop a hair short of it, closer than normalising allows.
    slab.UpdateMesh({0, 0, 0}, 10, std::sqrt(2.0f) - 4e-6f, kFull);
    EXPECT_EQ(*arrived, 0);
    // The gap left is far smaller than 0.01. The step is cut off at the limit instead of passing
    // it, which lets the outline equal its limits exactly.
    slab.UpdateMesh({0, 0, 0}, 10, 0.01f, kFull);
    EXPECT_EQ(*arrived, 1);
    EXPECT_EQ(slab.Outline(), slab.OutlineLimits());

    // After arrival, neither another push nor a brush of radius 0 raises the event again, and the
    // corner stays where it is.
    slab.UpdateMesh({0, 0, 0}, 10, 5, kFull);
    slab.UpdateMesh({0, 0, 0}, 0, 5, kFull);
    EXPECT_EQ(*arrived, 1);
    EXPECT_EQ(slab.MyMesh->Vertices()[1], Vector3(-2, 0.1f, -2));

    engine::Overlay overlay;
    overlay.DrawFrom(slab);
    EXPECT_EQ(overlay.CountOf(engine::Overlay::ShapeKind::WireSphere), 16);
}

TEST(RectangleSpreadingMeshController, DragRulesPickWhereTheBrushLands) {
    // With four points per side, the vertices nearest the drag direction are at (1, 1/3) and (1,
    // -1/3), about 18.4 degrees off it. A range of 20 takes them in, while 10 leaves no candidate
    // and nothing moves. The first two rules move vertices even with a range of 10.
    const struct {
        Slab::JoystickType type;
        float range;
        bool moves;
    } cases[] = {
        {Slab::JoystickType::ClosestVertexByAngle, 10, true},
        {Slab::JoystickType::ClosestVertexByAngle_ClosestNeighbourByDistance, 10, true},
        {Slab::JoystickType::ClosestVertexByDistanceWithinAngle, 20, true},
        {Slab::JoystickType::ClosestVertexByDistanceWithinAngle, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("type {} range {}", static_cast<int>(c.type), c.range));
        TestWorld world;
        auto& slab = MakeSlab(world);
        slab.CurrentJoystickType = c.type;
        slab.JoystickClosestVertexByDistanceWithinAngleRange = c.range;
        slab.GenerateMesh({0, 0, 0}, {1, 0, 1}, 4);
        const auto before = slab.Outline();
        // The given position is about 2.03 from the nearest vertex, beyond the default radius of
        // 1, so any movement shows that the direction decided where the brush landed.
        slab.UpdateMeshWithDefaultParameters({3, 0, 0}, {1, 0, 0});
        EXPECT_EQ(slab.DebugSpreadDirection, Vector3(1, 0, 0));
        bool anyMoved = false;
        for (size_t k = 0; k < before.size(); ++k) {
            if (before[k] == slab.Outline()[k]) continue;
            anyMoved = true;
            EXPECT_GT(before[k].x, 0.0f) << "entry " << k << " is on the far side of the drag";
        }
        EXPECT_EQ(anyMoved, c.moves);
    }
}
