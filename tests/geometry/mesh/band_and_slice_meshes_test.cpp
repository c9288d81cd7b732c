/*
 * Checks four generators: a ring band, a closed cylinder slice, a floor with a hole, and a mesh
 * built from listed points. Component tests load a one-object scene through Make, run the
 * generator and inspect the mesh it leaves behind, while the slice's shape is tested through a
 * static call that needs no component. Results are compared with counts, areas and volumes worked
 * out separately in the test. Where a refusal is expected, its error is registered before the call
 * that raises it.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generate_cylinder_slice_mesh.h"
#include "geometry/mesh/generate_floor_with_hole_mesh.h"
#include "geometry/mesh/generate_mesh_from_points.h"
#include "geometry/mesh/generate_ring_model.h"
#include "solid_checks.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

template <class T>
T& Make(TestWorld& world, const std::string& fields = "") {
    // Doubled braces come out of fmt as single ones, so for GenerateRingModel with "RadialCount:
    // 1" the list reads [MeshFilter, {GenerateRingModel: {RadialCount: 1}}].
    world.LoadScene(fmt::format(R"(objects:
  - name: Shape
    components: [MeshFilter, {{{}: {{{}}}}}]
)",
                                engine::TypeOf<T>().Name(), fields));
    return *world->FindFirst<T>();
}

}  // namespace

TEST(RingModel, FullBandFacesOutwardWithASeamColumn) {
    TestWorld world;
    auto& ring = Make<GenerateRingModel>(world);
    ring.Generate();
    const engine::Mesh& mesh = *ring.MeshFilter->Mesh();
    // Two rows of 36 columns make 72 vertices, and the 35 gaps between columns make 35 * 6 = 210
    // indices.
    EXPECT_EQ(mesh.VertexCount(), 72);
    EXPECT_EQ(mesh.Triangles().size(), 210u);
    // Column 35 lies on top of column 0 but has vertices of its own, which lets its u be 1 at the
    // seam.
    EXPECT_LT(engine::Distance(mesh.Vertices()[35], mesh.Vertices()[0]), 1e-5f);
    EXPECT_EQ(solid_checks::TrianglesAgainstNormals(mesh), 0);
    EXPECT_FLOAT_EQ(mesh.Vertices()[36].y, 0.05f);
    EXPECT_FLOAT_EQ(mesh.Uv()[36 + 35].x, 1.0f);
    EXPECT_FLOAT_EQ(mesh.Uv()[36 + 35].y, 1.0f);

    // A Ref turns false once its mesh is destroyed, so holding one to the old mesh shows whether
    // the second run leaked it.
    const engine::Ref<engine::Mesh> first = ring.MeshFilter->Mesh();
    ring.Generate();
    world.Frame();
    EXPECT_FALSE(first) << "a second run replaces the mesh";
}

TEST(RingModel, RefusesFewerThanTwoPoints) {
    for (int count : {1, 0, -5}) {
        TestWorld world;
        auto& ring = Make<GenerateRingModel>(world, fmt::format("RadialCount: {}", count));
        world.ExpectError("RadialCount must be at least 2");
        ring.Generate();
        EXPECT_FALSE(ring.MeshFilter->Mesh());
    }
}

TEST(CylinderSlice, IsAClosedOutwardPieOfTheRightVolume) {
    const struct {
        float step, span;
        // Counts the points along the arc with both ends: step 5 over span 7 puts them at 0, 5 and
        // 7 degrees, hence 3, while step 10 leaves only 0 and 7.
        int rim;
    } cases[] = {{5.0f, 330.0f, 67}, {5.0f, 7.0f, 3}, {10.0f, 7.0f, 2}, {30.0f, 90.0f, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("step {} span {}", c.step, c.span));
        TestWorld world;
        engine::Mesh* mesh = GenerateCylinderSliceMesh::GenerateMesh(c.step, 2.0f, 0.5f, c.span);
        ASSERT_NE(mesh, nullptr);
        EXPECT_EQ(mesh->Name(), "CustomMesh");
        EXPECT_EQ(mesh->VertexCount(), 4 * c.rim + 10);
        EXPECT_TRUE(mesh->Uv().empty());
        EXPECT_TRUE(solid_checks::IsWatertight(*mesh));
        // Rim steps of `step` degrees, the last one whatever is left of the span.
        const int full = c.rim - 2;
        const float rest = c.span - c.step * static_cast<float>(full);
        // The cross-section is a fan of triangles whose two equal sides are the radius 2, so a
        // triangle has area 0.5 * 4 * sin(angle). Step 5 and span 7 give 2 * (sin 5 + sin 2),
        // about 0.244, and the height of 0.5 halves that.
        const float area = 0.5f * 4.0f *
                           (static_cast<float>(full) * std::sin(c.step * engine::kDeg2Rad) +
                            std::sin(rest * engine::kDeg2Rad));
        EXPECT_NEAR(solid_checks::SignedVolume(*mesh), area * 0.5f, 1e-4f);
        // The last rim point sits at index rim, not rim - 1, because one other vertex comes before
        // the rim.
        const Vector3 last = mesh->Vertices()[static_cast<size_t>(c.rim)];
        EXPECT_NEAR(last.x, 2.0f * std::cos(c.span * engine::kDeg2Rad), 1e-4f);
        EXPECT_NEAR(last.z, -2.0f * std::sin(c.span * engine::kDeg2Rad), 1e-4f) << "runs from +x towards -z";
    }
}

TEST(CylinderSlice, RefusesAStepThatCannotMakeASlice) {
    // Zero and negative steps never reach the end of the span, NAN fails every ordered comparison
    // and so slips past a plain "step <= 0" check, and 1e-7 would ask for about 3.3 billion rim
    // points.
    for (float step : {0.0f, -5.0f, NAN, 1e-7f}) {
        SCOPED_TRACE(step);
        TestWorld world;
        world.ExpectError("cylinder slice");
        EXPECT_EQ(GenerateCylinderSliceMesh::GenerateMesh(step, 1.0f, 1.0f, 330.0f), nullptr);
    }
}

TEST(CylinderSlice, DestroysOnlyItsOwnMeshes) {
    TestWorld world;
    auto& slice = Make<GenerateCylinderSliceMesh>(world);
    engine::Mesh& other = world->CreateAsset<engine::Mesh>();
    // The name decides what may be destroyed: generated slices are called "CustomMesh", so this
    // one has to outlive being replaced in the filter.
    other.SetName("Rock");
    slice.MeshFilter->SetMesh(&other);
    slice.TestGenerateMesh();
    world.Frame();
    const engine::Ref<engine::Mesh> kept = &other;
    EXPECT_TRUE(kept) << "a mesh of another name is left alone";
    const engine::Ref<engine::Mesh> made = slice.MeshFilter->Mesh();
    // The default settings give the same count as the 330 degree case above, 4 * 67 + 10.
    EXPECT_EQ(made->VertexCount(), 278);
    slice.DestroyMesh();
    world.Frame();
    EXPECT_FALSE(made);
}

TEST(FloorWithHole, ReusesItsMeshAndFacesUp) {
    TestWorld world;
    auto& floor = Make<GenerateFloorWithHoleMesh>(world);
    floor.Generate();
    const engine::Ref<engine::Mesh> first = floor.Mesh;
    floor.Generate();
    EXPECT_EQ(floor.Mesh, first);
    EXPECT_EQ(floor.MeshFilter->Mesh(), first);
    const engine::Mesh& mesh = *first;
    EXPECT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(mesh.Triangles().size(), 24u);
    EXPECT_FLOAT_EQ(mesh.Uv()[5].x, 1000.0f);
    EXPECT_FLOAT_EQ(mesh.Uv()[7].y, -1000.0f);
    float area = 0.0f;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // The cross product is twice the triangle's area, and on a flat floor it lies wholly in y,
        // so its sign gives the facing and half of it the area.
        const Vector3 face = engine::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        EXPECT_GT(face.y, 0.0f);
        area += face.y / 2.0f;
    }
    // Floats near 4,000,000 are 0.25 apart, so a tolerance of 1 absorbs rounding yet still notices
    // a filled hole of 25.
    EXPECT_NEAR(area, 2000.0f * 2000.0f - 25.0f, 1.0f) << "the hole is left open";
}

TEST(MeshFromPoints, BuildsTypedTrianglesAndRefusesMissingPoints) {
    TestWorld world;
    auto& points = Make<GenerateMeshFromPoints>(world, R"(PointList: [{Position: [0, 0, 0], Uv: [0, 0]},
      {Position: [0, 0, 1], Uv: [0, 1]}, {Position: [1, 0, 0], Uv: [1, 0]}], Indices: [0, 1, 2])");
    points.Generate();
    const engine::Mesh& mesh = *points.MeshFilter->Mesh();
    EXPECT_EQ(mesh.Triangles().size(), 3u);
    EXPECT_FLOAT_EQ(mesh.Uv()[1].y, 1.0f);
    EXPECT_GT(mesh.Normals()[0].y, 0.99f);

    // Index 3 is one past the last of the three points and -1 lies below the first. The earlier
    // good triangle must not survive the refused run.
    for (const std::vector<int>& bad : {std::vector<int>{0, 1, 3}, std::vector<int>{0, 1, -1}}) {
        SCOPED_TRACE(bad[2]);
        points.Indices = bad;
        world.ExpectError("outside");
        points.Generate();
        EXPECT_TRUE(points.MeshFilter->Mesh()->Triangles().empty());
    }
}
