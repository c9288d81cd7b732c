/*
 * Checks the tube swept along a curve through three child transforms: its vertex layout, caps, end
 * orientation, input limits and overlay. MakeTube loads the scene with optional extra fields, and
 * Generate then fills MyMesh, which is also the filter's mesh and is kept between runs. Side
 * vertices are stored ring after ring, so ring r starts at r * RadialCount.
 */
#include "geometry/mesh/catmull_rom_segment_mesh_generator.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/object/overlay.h"
#include "engine/world/world.h"
#include "solid_checks.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A bend through three transforms in the ground plane.
CatmullRomSegmentMeshGenerator& MakeTube(TestWorld& world, const std::string& fields = "") {
    // Extra fields join the same map as SegmentPoints, which is why they get a leading comma only
    // when there are some. A has no position and so sits at the origin.
    world.LoadScene(fmt::format(R"(objects:
  - name: Tube
    components: [MeshFilter, {{CatmullRomSegmentMeshGenerator: {{SegmentPoints: [A, B, C]{}}}}}]
    children: [{{name: A}}, {{name: B, position: [0, 0, 4]}}, {{name: C, position: [4, 0, 8]}}]
)",
                                fields.empty() ? "" : ", " + fields));
    return *world->FindFirst<CatmullRomSegmentMeshGenerator>();
}

}  // namespace

TEST(CatmullRomSegmentMeshGenerator, DefaultTubeCountsAndReuse) {
    TestWorld world;
    auto& tube = MakeTube(world);
    tube.Generate();
    const engine::Ref<engine::Mesh> mesh = tube.MyMesh;
    EXPECT_EQ(tube.MyMeshFilter->Mesh(), mesh);
    // The defaults amount to 100 rings of 6 vertices. The sides wrap round without a seam column,
    // giving 99 * 6 quads of 6 indices, which is 3564.
    EXPECT_EQ(mesh->VertexCount(), 600);
    EXPECT_EQ(mesh->Triangles().size(), 3564u);
    EXPECT_EQ(solid_checks::TrianglesAgainstNormals(*mesh), 0);
    // The path begins at A, the origin, so the distance of the first vertex from there is the
    // tube's radius.
    EXPECT_NEAR(engine::Distance(mesh->Vertices()[0], Vector3{0.0f}), 0.2f, 1e-4f);
    tube.Generate();
    EXPECT_EQ(tube.MyMesh, mesh);
}

TEST(CatmullRomSegmentMeshGenerator, CappedTubeIsClosedAndFacesOut) {
    for (int radial : {3, 6, 10}) {
        SCOPED_TRACE(radial);
        TestWorld world;
        auto& tube =
            MakeTube(world, fmt::format("GenerateCaps: true, RadialCount: {}, SampleCount: 40", radial));
        tube.Generate();
        const engine::Mesh& mesh = *tube.MyMesh;
        // A cap has its own copy of the end ring plus a centre vertex, so two caps add 2 * radial
        // + 2. For radial 3 that is 120 + 8 = 128 vertices.
        EXPECT_EQ(mesh.VertexCount(), 40 * radial + 2 * radial + 2);
        // The 39 gaps between rings take 6 * radial indices apiece, and a cap is a fan of radial
        // triangles, so the pair adds 6 * radial.
        EXPECT_EQ(mesh.Triangles().size(), static_cast<size_t>(6 * radial * 39 + 6 * radial));
        EXPECT_TRUE(solid_checks::IsWatertight(mesh));
        EXPECT_GT(solid_checks::SignedVolume(mesh), 0.0f);
    }
}

TEST(CatmullRomSegmentMeshGenerator, OverrideTurnsOnlyTheEndRings) {
    TestWorld world;
    auto& tube = MakeTube(world, "OverrideUpVectors: true, RadialCount: 4, SampleCount: 5");
    tube.Generate();
    const auto& v = tube.MyMesh->Vertices();
    // With 4 vertices to a ring, index 1 is a quarter turn from the start. The path stays at y =
    // 0, so y here is purely the radius along the ring's up direction.
    EXPECT_NEAR(v[1].y, 0.2f, 1e-5f) << "first ring's quarter turn along world up";
    EXPECT_NEAR(v[4 * 4 + 1].y, -0.2f, 1e-5f) << "last ring's along world down";
}

TEST(CatmullRomSegmentMeshGenerator, RaisesSampleCountAndRefusesBadInput) {
    TestWorld world;
    auto& tube = MakeTube(world, "SampleCount: 1");
    tube.Generate();
    // The raised value is written back to the field, and 3 rings of 6 give the 18 vertices below.
    EXPECT_EQ(tube.SampleCount, 3);
    EXPECT_EQ(tube.MyMesh->VertexCount(), 18);

    tube.SegmentPoints.pop_back();
    world.ExpectError("Generating mesh requires at least 3 segment points");
    tube.Generate();
    EXPECT_EQ(tube.MyMesh->VertexCount(), 18) << "the mesh is left as it was";

    TestWorld other;
    auto& thin = MakeTube(other, "RadialCount: 1");
    other.ExpectError("RadialCount must be at least 2");
    thin.Generate();
    // A mesh must exist even after a refused first run, only with nothing in it. Too few segment
    // points, by contrast, leave the previous mesh alone.
    EXPECT_EQ(thin.MyMesh->VertexCount(), 0);
}

TEST(CatmullRomSegmentMeshGenerator, OverlayDrawsThePathAndItsFrames) {
    TestWorld world;
    auto& tube = MakeTube(world, "SampleCount: 10");
    engine::Overlay overlay;
    overlay.DrawFrom(tube);
    // Ten samples are joined by 9 path lines, and a frame at each sample adds 3 axis lines, 39 in
    // total.
    EXPECT_EQ(overlay.Lines().size(), 9u + 3u * 10u);
    tube.DrawGizmos = false;
    engine::Overlay none;
    none.DrawFrom(tube);
    EXPECT_TRUE(none.Lines().empty());
}
