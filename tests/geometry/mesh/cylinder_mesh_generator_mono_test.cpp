/*
 * Checks a capped cylinder whose rings can be reshaped after it is built. GenerateMesh fills the
 * component's Vertices and RingVertexIndices and hands the mesh to the filter and the collider.
 * SetRingRadius edits only the component's own vertices until UpdateMesh copies them to the mesh,
 * while ApplyCurveToEntireMesh shows in the mesh without a further call. Target vertices are kept
 * apart from the shape, and GetCurrentTargetDistance measures the gap between the two. The last
 * tests cover ring lookup and calls made before a build or after YCount has changed.
 */
#include "geometry/mesh/cylinder_mesh_generator_mono.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/world/world.h"
#include "solid_checks.h"
#include "support/test_world.h"

using engine::AnimationCurve;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

CylinderMeshGeneratorMono& MakeCylinder(TestWorld& world, const std::string& fields = "") {
    world.LoadScene(fmt::format(R"(objects:
  - name: Cylinder
    components: [MeshFilter, MeshRenderer, MeshCollider, {{CylinderMeshGeneratorMono: {{{}}}}}]
)",
                                fields));
    return *world->FindFirst<CylinderMeshGeneratorMono>();
}

float HorizontalDistance(const Vector3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

TEST(CylinderMeshGeneratorMono, DefaultCylinderIsAClosedOutwardSolid) {
    TestWorld world;
    auto& cylinder = MakeCylinder(world);
    // These references are filled in when the scene loads, before any mesh is generated.
    ASSERT_TRUE(cylinder.MeshFilter && cylinder.MeshCollider && cylinder.MeshRenderer &&
                cylinder.MyTransform);
    cylinder.GenerateMesh();
    const engine::Mesh& mesh = *cylinder.Mesh;
    EXPECT_EQ(mesh.Name(), "CylinderGenerated");
    // The side is 101 rings of 46 columns, the last column repeating the first at the seam, so
    // 4646 vertices; two caps of 45 bring it to 4736.
    EXPECT_EQ(mesh.VertexCount(), 4736);
    // The side has 100 * 45 quads, or 9000 triangles. Caps have no centre vertex, so a cap of 45
    // points takes 43 triangles: (9000 + 86) * 3 = 27258.
    EXPECT_EQ(mesh.Triangles().size(), 27258u);
    EXPECT_EQ(cylinder.MeshFilter->Mesh(), cylinder.Mesh);
    EXPECT_EQ(cylinder.MeshCollider->Mesh()->vertices.size(), 4736u);
    EXPECT_TRUE(solid_checks::IsWatertight(mesh));
    EXPECT_EQ(solid_checks::TrianglesAgainstNormals(mesh), 0);
    // 45 triangles of 8 degrees at radius 0.5 make up the polygon, where 0.25 is the radius
    // squared. The height is 1, so the area, about 0.783, is also the volume.
    const float area = 0.5f * 45.0f * std::sin(8.0f * engine::kDeg2Rad) * 0.25f;
    EXPECT_NEAR(solid_checks::SignedVolume(mesh), area, 1e-4f);
    EXPECT_FLOAT_EQ(mesh.Uv()[100 * 46 + 45].y, 1.0f) << "the side takes the upper half of the texture";
    EXPECT_FLOAT_EQ(mesh.Uv()[0].y, 0.5f);
    EXPECT_EQ(cylinder.RingVertexIndices[0].size(), 46u + 45u) << "ring 0 carries the bottom cap";
    EXPECT_EQ(cylinder.RingVertexIndices[50].size(), 46u);
}

TEST(CylinderMeshGeneratorMono, SmallCountsStillBuildASolid) {
    const struct {
        int radial, rings;
        // The first two cases are raised to the smallest solid, 3 sides and 1 ring step: 2 rings
        // of 4 columns plus two caps of 3 make 14.
        int vertices;
    } cases[] = {{2, 1, 4 * 2 + 6}, {3, 0, 4 * 2 + 6}, {8, 4, 9 * 5 + 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", c.radial, c.rings));
        TestWorld world;
        auto& cylinder = MakeCylinder(world, fmt::format("RadialCount: {}, YCount: {}", c.radial, c.rings));
        cylinder.GenerateMesh();
        EXPECT_EQ(cylinder.Mesh->VertexCount(), c.vertices);
        EXPECT_TRUE(solid_checks::IsWatertight(*cylinder.Mesh));
        EXPECT_GT(solid_checks::SignedVolume(*cylinder.Mesh), 0.0f);
    }
}

TEST(CylinderMeshGeneratorMono, RingsReshapeWithTheirCaps) {
    TestWorld world;
    auto& cylinder = MakeCylinder(world, "RadialCount: 8, YCount: 4");
    cylinder.GenerateMesh();
    cylinder.SetRingRadius(0, 2.0f);
    cylinder.UpdateMesh();
    const auto& v = cylinder.Mesh->Vertices();
    // The side's 5 rings of 9 come first, then the top cap's 8 vertices, so the bottom cap starts
    // at 53.
    const size_t bottomCap = 5 * 9 + 8;
    EXPECT_NEAR(HorizontalDistance(v[0]), 2.0f, 1e-5f);
    EXPECT_NEAR(HorizontalDistance(v[bottomCap + 1]), 2.0f, 1e-5f) << "the bottom cap's rim follows ring 0";
    EXPECT_NEAR(HorizontalDistance(v[9]), 0.5f, 1e-5f);
    EXPECT_TRUE(solid_checks::IsWatertight(*cylinder.Mesh));

    cylinder.SetRingRadius(5, 9.0f);
    cylinder.SetRingRadius(-1, 9.0f);
    // Compares the component's array with the mesh's, which match after UpdateMesh, so a stray
    // write by either call would show up.
    EXPECT_EQ(cylinder.Vertices, v) << "rings outside 0..YCount are ignored";

    // The curve scales the configured radius of 0.5, not the ring's present one, so ring 0 returns
    // from 2 to 0.5 where the curve starts at 1.
    cylinder.ApplyCurveToEntireMesh(cylinder.TestCurve);
    EXPECT_NEAR(HorizontalDistance(cylinder.Mesh->Vertices()[0]), 0.5f, 1e-5f);
    EXPECT_NEAR(HorizontalDistance(cylinder.Mesh->Vertices()[4 * 9 + 3]), 0.0f, 1e-5f)
        << "a point at the top";

    // Targets are scaled from the shape as it stands, pointed top included, so a constant 1 gives
    // no distance. Applying that same curve, in contrast, widens the top again.
    cylinder.CalculateTargetVerticesFromCurve(AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(cylinder.GetCurrentTargetDistance(), 0.0f, 1e-6f) << "the shape is its own target";
    cylinder.ApplyCurveToEntireMesh(AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    EXPECT_NEAR(HorizontalDistance(cylinder.Mesh->Vertices()[4 * 9 + 3]), 0.5f, 1e-5f) << "restored";
    // The distance adds up one gap per ring: 0, 0.15625, 0.5, 0.84375 and 1 of the radius, 2.5 in
    // total.
    cylinder.CalculateTargetVerticesFromCurve(cylinder.TestCurve);
    // Rings at full radius 0.5, targets at 1, 0.84375, 0.5, 0.15625 and 0 of it.
    EXPECT_NEAR(cylinder.GetCurrentTargetDistance(), 0.5f * 2.5f, 1e-4f);
    cylinder.ApplyCurveToEntireMesh(cylinder.TestCurve);
    EXPECT_NEAR(cylinder.GetCurrentTargetDistance(), 0.0f, 1e-5f);
}

TEST(CylinderMeshGeneratorMono, RingLookupsAlongTheAxis) {
    TestWorld world;
    auto& cylinder = MakeCylinder(world, "YCount: 10, Height: 2");
    const struct {
        float at;
        int floor, ceil;
    } cases[] = {{-1.0f, 0, 0}, {0.0f, 5, 5}, {0.25f, 6, 7}, {1.0f, 10, 10}, {-1.5f, -3, -2}};
    // The position becomes (at / Height + 0.5) * YCount before rounding: 0.25 gives 6.25, so 6 and
    // 7. Results are not clamped, as -1.5 gives -2.5 and so -3 and -2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        EXPECT_EQ(cylinder.GetFloorRingIndexFromXInMeshSpace(c.at), c.floor);
        EXPECT_EQ(cylinder.GetCeilRingIndexFromYInMeshSpace(c.at), c.ceil);
    }
    cylinder.GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
    // World x = 3 is the object's own position, hence 0 in mesh space and the middle ring.
    EXPECT_EQ(cylinder.GetRoundedRingIndexFromX(3.0f), 5);
    cylinder.YCount = 0;
    EXPECT_EQ(cylinder.GetFloorRingIndexFromXInMeshSpace(0.5f), 0) << "no division by a zero ring count";
}

TEST(CylinderMeshGeneratorMono, RingCommandsReportAndStayInsideTheBuiltRings) {
    TestWorld world;
    auto& cylinder = MakeCylinder(world, "YCount: 4, TestRingX: 2");
    // Registered twice because the calls made before the build report the missing mesh twice
    // between them.
    world.ExpectError("Mesh is null!");
    world.ExpectError("Mesh is null!");
    cylinder.UpdateMesh();
    // Nothing built yet: the ring operations have no rings to touch.
    cylinder.SetRingRadius(0, 1.0f);
    cylinder.ApplyCurveToEntireMesh(cylinder.TestCurve);
    cylinder.CalculateTargetVerticesFromCurve(cylinder.TestCurve);
    EXPECT_EQ(cylinder.GetCurrentTargetDistance(), 0.0f);

    cylinder.GenerateMesh();
    // With height 1 and 4 ring steps, x = 2 maps to (2 + 0.5) * 4 = 10.
    world.ExpectError("Ring index for x = 2 is equal to 10 which is outside of [0,4] range");
    cylinder.TestRing();

    cylinder.YCount = 50;  // grown after the build
    cylinder.ApplyCurveToEntireMesh(AnimationCurve::Constant(0.0f, 1.0f, 2.0f));
    // Only 5 rings were built, so the loop must stop at those, whatever YCount now says. Index 4 *
    // 46 is the first vertex of the last one.
    EXPECT_NEAR(HorizontalDistance(cylinder.Mesh->Vertices()[4 * 46]), 1.0f, 1e-5f);
    cylinder.CalculateTargetVerticesFromCurve(cylinder.TestCurve);
    EXPECT_TRUE(std::isfinite(cylinder.GetCurrentTargetDistance()));

    cylinder.YCount = 0;
    // A ring's fraction is its index over YCount, which would be 0 / 0 here. Taken as 0 it reads
    // the curve's start value 3, and 3 * 0.5 gives the radius 1.5.
    cylinder.ApplyCurveToEntireMesh(AnimationCurve::Linear(0.0f, 3.0f, 1.0f, 1.0f));
    for (const Vector3& v : cylinder.Mesh->Vertices()) ASSERT_TRUE(std::isfinite(v.x));
    EXPECT_NEAR(HorizontalDistance(cylinder.Mesh->Vertices()[0]), 1.5f, 1e-5f) << "ring 0 at fraction 0";

    cylinder.TestPrintReferenceVertices();
    EXPECT_TRUE(world.Logged("(1.50, -0.50, 0.00)"));
}
