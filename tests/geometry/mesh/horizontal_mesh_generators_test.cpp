/*
 * Checks meshes that fill the area between a profile line and a floor, with the profile sampled
 * from an animation curve or a Bezier segment. Generate takes the points from the linked segment
 * and builds the mesh, and GenerateMesh can also be given points directly. Vertices hold the whole
 * profile first and then the floor points beneath it in the same order, which the index checks
 * rely on. The generator owns its mesh: reruns refill it, and destroying the component destroys
 * it.
 */
#include "geometry/mesh/horizontal_mesh_generators.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/world/world.h"
#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A profile over x = 0..10 at heights 1..3 above the default floor, from an edited curve.
AnimationCurveHorizontalMeshGenerator& MakeProfile(TestWorld& world, const std::string& fields = "",
                                                   const std::string& segment = "") {
    // The two arguments are joined differently: fields gets its comma here, while segment must
    // bring its own, as in ", SampleCount: 1". The lone dot links the segment on the same object.
    world.LoadScene(fmt::format(R"(objects:
  - name: Profile
    components:
      - MeshFilter
      - PolygonCollider2D
      - AnimationCurveSegment: {{Curve: {{linear: [0, 0.1, 1, 0.3]}}{}}}
      - AnimationCurveHorizontalMeshGenerator: {{AnimationCurveSegment: .{}}}
)",
                                segment, fields.empty() ? "" : ", " + fields));
    return *world->FindFirst<AnimationCurveHorizontalMeshGenerator>();
}

}  // namespace

TEST(HorizontalMeshGenerators, FillsDownToTheFloorFacingMinusZ) {
    TestWorld world;
    auto& fill = MakeProfile(world, "UsePolygonCollider: true");
    ASSERT_TRUE(fill.MyMeshFilter && fill.MyPolygonCollider) << "found on its own object";
    fill.Generate();
    const engine::Mesh& mesh = *fill.MyMesh;
    EXPECT_EQ(fill.MyMeshFilter->Mesh(), fill.MyMesh);
    // 100 profile points and 100 floor points make 200 vertices, and the 99 strips between them
    // take 6 indices each, 594 in total.
    EXPECT_EQ(mesh.VertexCount(), 200);
    EXPECT_EQ(mesh.Triangles().size(), 594u);
    EXPECT_TRUE(mesh.Normals().empty());
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = engine::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        ASSERT_LT(face.z, 0.0f) << "triangle " << i / 3;
        // Faces point towards -z, so their z is negative and subtracting half of it adds the
        // triangle's area.
        area -= face.z / 2.0f;
    }
    // The line's mean height is 2 and the floor lies 10 below zero, so the area is 10 * 12 = 120.
    EXPECT_NEAR(area, 10.0f * (2.0f + 10.0f), 1e-2f) << "the trapezoid between the line and y = -10";
    EXPECT_FLOAT_EQ(mesh.Uv()[100].y, -10.0f) << "texture coordinates in world units";
    EXPECT_FLOAT_EQ(mesh.Uv()[99].x, 10.0f);

    const auto& path = fill.MyPolygonCollider->PathPoints(0);
    // The outline needs only the floor's two corners after the 100 profile points, right one
    // first, so that the path runs round the shape without crossing itself.
    ASSERT_EQ(path.size(), 102u);
    EXPECT_EQ(path[100], Vector2(10.0f, -10.0f));
    EXPECT_EQ(path[101], Vector2(0.0f, -10.0f));
}

TEST(HorizontalMeshGenerators, RerunsReuseTheMeshAndWorkWithoutOptionalParts) {
    TestWorld world;
    auto& fill = MakeProfile(world, "UseUVs: false, UsePolygonCollider: true");
    // The option stays on while its collider is gone, so Generate has to cope with the missing
    // reference.
    fill.MyPolygonCollider = {};
    fill.Generate();
    const engine::Ref<engine::Mesh> first = fill.MyMesh;
    EXPECT_TRUE(first->Uv().empty());
    fill.Generate();
    EXPECT_EQ(fill.MyMesh, first);
    EXPECT_EQ(first->VertexCount(), 200);

    fill.UseUVs = true;
    // Three points give 6 vertices and 2 strips of 6 indices. Refilling the same mesh with fewer
    // points must leave no old vertices behind.
    fill.GenerateMesh({{0.0f, 1.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}});
    EXPECT_EQ(first->VertexCount(), 6);
    EXPECT_EQ(first->Uv().size(), 6u);
    EXPECT_EQ(first->Triangles().size(), 12u);
}

TEST(HorizontalMeshGenerators, RefusesAProfileOfFewerThanTwoPoints) {
    TestWorld world;
    auto& fill = MakeProfile(world, "", ", SampleCount: 1");
    // Two errors follow from one cause: the segment rejects its sample count, and the generator
    // then rejects the short profile it receives.
    world.ExpectError("SampleCount must be at least 2");
    world.ExpectError("A profile needs at least 2 points");
    fill.Generate();
    EXPECT_EQ(fill.MyMesh->VertexCount(), 0);
}

TEST(HorizontalMeshGenerators, DestroyingTheGeneratorTakesItsMesh) {
    TestWorld world;
    auto& fill = MakeProfile(world);
    fill.Generate();
    const engine::Ref<engine::Mesh> mesh = fill.MyMesh;
    // Fetched before the generator is destroyed, since its fields must not be read afterwards. The
    // filter is a separate component and lives on.
    engine::MeshFilter* filter = fill.MyMeshFilter.Get();
    world->Destroy(&fill);
    world.Frame();
    EXPECT_FALSE(mesh);
    EXPECT_FALSE(filter->Mesh());
}

TEST(HorizontalMeshGenerators, BezierProfileFindsItsSegmentInChildren) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Hill
    components: [MeshFilter, BezierSegmentHorizontalMeshGenerator]
    children:
      - name: S
        components: [{BezierSegment: {SegmentPoints: [A, B, C, D], SampleCount: 10}}]
        children: [{name: A}, {name: B, position: [1, 2, 0]}, {name: C, position: [2, 2, 0]}, {name: D, position: [3, 0, 0]}]
)");
    auto& fill = *world->FindFirst<BezierSegmentHorizontalMeshGenerator>();
    // The scene sets no segment on the generator, so the reference can only come from the search
    // that finds child S.
    ASSERT_TRUE(fill.BezierSegment);
    fill.Generate();
    EXPECT_EQ(fill.MyMesh->VertexCount(), 20);
    // Ten samples put the profile at indices 0 to 9, so index 9 is the curve's end at D, x = 3.
    EXPECT_NEAR(fill.MyMesh->Vertices()[9].x, 3.0f, 1e-5f);
}
