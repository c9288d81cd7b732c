/*
 * Pins the static helpers of MeshUtilityQel to values that can be worked out by hand: circle
 * sampling, areas in 2D and 3D, a flat mesh built from an index list, and point-in-triangle
 * queries. Nearly everything is a direct call with literal input, so the tests share no state and
 * can run in any order. Only the mesh test creates a TestWorld, which also lets it announce the
 * error that a bad index list must raise.
 */
#include "geometry/mesh/mesh_utility_qel.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

TEST(MeshUtilityQel, CirclePoints) {
    // Both ends of the arc are sampled, so the step is 360 / (5 - 1) = 90 degrees and the fifth
    // point falls on the first again.
    const auto ring = MeshUtilityQel::GetPointsInCircleXY(1.0f, 5, 360.0f, 0.0f);
    const Vector3 expected[] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    ASSERT_EQ(ring.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(ring[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(ring[i].y, expected[i].y, 1e-5f);
    }
    EXPECT_TRUE(MeshUtilityQel::GetPointsInCircleXY(1.0f, 0, 360.0f, 0.0f).empty());
    EXPECT_TRUE(MeshUtilityQel::GetPointsInCircleXY(1.0f, -3, 360.0f, 0.0f).empty());
    // A single point has no interval to divide the arc by. It sits at the start angle: radius 2 at
    // 90 degrees gives (0, 2).
    const auto one = MeshUtilityQel::GetPointsInCircleXY(2.0f, 1, 360.0f, 90.0f);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_NEAR(one[0].x, 0.0f, 1e-5f);
    EXPECT_NEAR(one[0].y, 2.0f, 1e-5f);
}

TEST(MeshUtilityQel, AreasOfPolygonsTrianglesAndMeshes) {
    const std::vector<Vector3> square = {{0, 0, 5}, {1, 0, 5}, {1, 1, 5}, {0, 1, 5}};
    EXPECT_FLOAT_EQ(MeshUtilityQel::GetSurfaceSizeOfPolygonOnZ(square), 1.0f);
    // Reversing the outline flips the sign of its signed area; expecting 1 again shows that the
    // size comes back unsigned.
    EXPECT_FLOAT_EQ(MeshUtilityQel::GetSurfaceSizeOfPolygonOnZ({square.rbegin(), square.rend()}), 1.0f);
    EXPECT_FLOAT_EQ(MeshUtilityQel::GetSurfaceSizeOfPolygonOnZ({}), 0.0f);

    // All three corners lie on one line, where rounding could push a square root's argument below
    // zero and give NaN. The finite check names that case before the value is compared.
    const float degenerate = MeshUtilityQel::GetTriangleArea({0, 0, 0}, {1, 1, 1}, {3, 3, 3});
    EXPECT_TRUE(std::isfinite(degenerate));
    EXPECT_NEAR(degenerate, 0.0f, 1e-3f);
    EXPECT_NEAR(MeshUtilityQel::GetTriangleArea({0, 0, 0}, {3, 0, 0}, {0, 0, 4}), 6.0f, 1e-4f);
    // A needle about 20 long and a ten-millionth high: its area is 1.274e-6.
    EXPECT_NEAR(MeshUtilityQel::GetTriangleArea({-9.61477661f, 2.51384163f, -4.0725255f},
                                                {8.50261116f, 1.42661476f, 5.62034798f},
                                                {-2.9113431f, 2.11156774f, -0.486162424f}),
                1.274e-6f, 1e-6f);

    // An L-shaped outline in either turn: area 3.
    std::vector<Vector2> ell = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A 2 by 2 square less its 1 by 1 corner: 4 - 1 = 3.
    EXPECT_NEAR(MeshUtilityQel::CalculateArea2D(ell), 3.0f, 1e-4f);
    EXPECT_NEAR(MeshUtilityQel::CalculateArea2D({ell.rbegin(), ell.rend()}), 3.0f, 1e-4f);
    EXPECT_FLOAT_EQ(MeshUtilityQel::CalculateArea2D({{0, 0}, {1, 0}}), 0.0f);
    EXPECT_FLOAT_EQ(MeshUtilityQel::TriangleArea2D({0, 0}, {2, 0}, {0, 3}), 3.0f);
}

TEST(MeshUtilityQel, FlatMeshFromTriangles) {
    TestWorld world;
    const std::vector<Vector2> quad = {{0, 0}, {0, 2}, {3, 2}, {3, 0}};
    // The two triangles split a 3 by 2 rectangle along the diagonal from corner 0 to corner 2, so
    // the area is 3 + 3 = 6. The last argument becomes the z of each vertex.
    engine::Mesh& mesh = MeshUtilityQel::GenerateMeshFromTriangles(quad, {0, 1, 2, 0, 2, 3}, 4.0f);
    EXPECT_EQ(mesh.Name(), "MeshFromTriangles");
    ASSERT_EQ(mesh.VertexCount(), 4);
    EXPECT_EQ(mesh.Vertices()[2], Vector3(3, 2, 4));
    EXPECT_NEAR(MeshUtilityQel::GetMeshArea(mesh), 6.0f, 1e-4f);
    ASSERT_EQ(mesh.Normals().size(), 4u);
    // The absolute value accepts either facing, because only the axis of the normal matters here.
    for (const Vector3& n : mesh.Normals()) EXPECT_NEAR(std::abs(n.z), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(mesh.GetBounds().Max().z, 4.0f);
    EXPECT_TRUE(mesh.Uv().empty());
    // Without uv the tangents still lie in the plane, one unit vector per vertex.
    ASSERT_EQ(mesh.Tangents().size(), 4u);
    for (const engine::Vector4& t : mesh.Tangents()) {
        EXPECT_NEAR(glm::length(Vector3(t)), 1.0f, 1e-5f);
        EXPECT_NEAR(t.z, 0.0f, 1e-5f);
    }

    world.ExpectError("is outside the 4 vertices");
    // One index out of range drops the whole list: a mesh is still returned, but with no
    // triangles.
    engine::Mesh& bad = MeshUtilityQel::GenerateMeshFromTriangles(quad, {0, 1, -1}, 0.0f);
    EXPECT_EQ(bad.TriangleCount(0), 0);
}

TEST(MeshUtilityQel, PointsInTrianglesAndAreas) {
    const Vector2 a{0, 0}, b{2, 0}, c{0, 2};
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {
        {{0.5f, 0.5f}, true}, {{1, 1}, true}, {{0, 0}, true}, {{1.1f, 1.1f}, false}, {{-0.1f, 0}, false}};
    // Each point is tried with both windings of the triangle. Borders count as inside: (1, 1) lies
    // on the slanted side x + y = 2 and (0, 0) is a corner.
    for (const auto& c2 : cases) {
        SCOPED_TRACE(testing::Message() << c2.point.x << "," << c2.point.y);
        EXPECT_EQ(MeshUtilityQel::IsPointInTriangle2D(c2.point, a, b, c), c2.inside);
        EXPECT_EQ(MeshUtilityQel::IsPointInTriangle2D(c2.point, a, c, b), c2.inside);
    }
    // Collinear corners: the line is inside, nothing else.
    EXPECT_TRUE(MeshUtilityQel::IsPointInTriangle2D({5, 5}, {0, 0}, {1, 1}, {2, 2}));
    EXPECT_FALSE(MeshUtilityQel::IsPointInTriangle2D({5, 4}, {0, 0}, {1, 1}, {2, 2}));

    const std::vector<Vector2> square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(MeshUtilityQel::IsPositionInArea({1, 1}, square, {0, 1, 2, 0, 2, 3}));  // on the shared edge
    // The seventh index starts a triangle that is never completed, and it must be ignored rather
    // than read past.
    EXPECT_FALSE(MeshUtilityQel::IsPositionInArea({3, 1}, square, {0, 1, 2, 0, 2, 3, 1}));
    EXPECT_FALSE(MeshUtilityQel::IsPositionInArea({1, 1}, square, {0, 1}));
    // Index 7 is beyond the four points, so the lookup has to throw instead of reading outside the
    // vector.
    EXPECT_THROW(MeshUtilityQel::IsPositionInArea({9, 9}, square, {0, 1, 7}), std::out_of_range);
}
