/*
 * Checks how a chain of Bezier segments becomes a flat road mesh, and how a t from 0 to 1 along
 * the whole road maps to a point. RoadScene writes a scene as text, a TestWorld loads it, and the
 * tests work on the generator found there. GenerateMesh fills the mesh, the total length and a
 * table of each segment's share. Position queries read that table, so their answers change once
 * generation has run.
 */
#include "geometry/track/bezier_segment_3d_mesh_generator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/overlay.h"
#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A road of straight segments along +z, each from z[i] to z[i + 1], shifted by `origin`.
std::string RoadScene(const std::vector<float>& z, Vector3 origin = Vector3{0.0f},
                      const std::string& extra = "") {
    std::string segments;
    std::string list;
    for (size_t i = 0; i + 1 < z.size(); ++i) {
        std::string points;
        std::string refs;
        for (int k = 0; k < 4; ++k) {
            // Control points at even thirds make a straight cubic Bezier run at constant speed, so
            // a quarter of t is a quarter of the length.
            const float at = z[i] + (z[i + 1] - z[i]) * static_cast<float>(k) / 3.0f;
            points += fmt::format("          - {{name: P{}, position: [{}, {}, {}]}}\n", k, origin.x,
                                  origin.y, origin.z + at);
            refs += (k ? ", P" : "P") + std::to_string(k);
        }
        segments += fmt::format(
            "      - name: S{}\n        components: [{{BezierSegment: {{SegmentPoints: [{}]}}}}]\n"
            "        children:\n{}",
            i, refs, points);
        list += (i ? ", S" : "S") + std::to_string(i);
    }
    // Doubled braces come out of fmt as single ones. The extra text lands inside the component's
    // braces right after the list, so it has to begin with a comma. Start and End exist in each
    // scene but are linked only if the extra text names them.
    return fmt::format(
        "objects:\n  - name: Road\n    components:\n      - MeshFilter\n"
        "      - BezierSegment3DMeshGenerator: {{MeshFilter: ., BezierSegmentList: [{}]{}}}\n"
        "    children:\n{}      - {{name: Start}}\n      - {{name: End}}\n",
        list, extra, segments);
}

}  // namespace

TEST(BezierSegment3DMeshGenerator, BuildsAnUpFacingRibbonAndItsLengthTable) {
    TestWorld world;
    world.LoadScene(RoadScene({0, 3}, Vector3{0.0f}, ", StartTransform: Start, EndTransform: End"));
    auto& road = *world->FindFirst<BezierSegment3DMeshGenerator>();
    auto material = &world->CreateAsset<engine::Material>();
    road.Material = material;
    road.GenerateMesh();

    EXPECT_TRUE(road.HasGeneratedMesh);
    engine::Mesh& mesh = *road.MeshFilter->Mesh().Get();
    EXPECT_EQ(mesh.Name(), "BezierSegment3D");
    // 100 points with a left and a right vertex each give 200 vertices; the 99 quads between them
    // take 6 indices each, 594 in all.
    ASSERT_EQ(mesh.VertexCount(), 200);
    EXPECT_EQ(mesh.Triangles().size(), 594u);
    ExpectNear(mesh.Vertices()[0], {-2.5f, 0, 0});
    ExpectNear(mesh.Vertices()[1], {2.5f, 0, 0});
    ExpectNear(mesh.Vertices()[199], {2.5f, 0, 3});
    // The first texture coordinate is the distance along the road, not a fraction of it; the
    // second is 1 on the right edge.
    EXPECT_NEAR(mesh.Uv()[198].x, 3.0f, 1e-3f);
    EXPECT_EQ(mesh.Uv()[199].y, 1.0f);
    for (const Vector3& n : mesh.Normals()) ExpectNear(n, {0, 1, 0});
    const auto& tris = mesh.Triangles();
    for (size_t i = 0; i < tris.size(); i += 3) {
        const Vector3 a = mesh.Vertices()[tris[i]], b = mesh.Vertices()[tris[i + 1]],
                      c = mesh.Vertices()[tris[i + 2]];
        EXPECT_GT(engine::Cross(b - a, c - a).y, 0.0f) << "triangle " << i / 3 << " faces up";
    }
    EXPECT_NEAR(road.TotalLength, 3.0f, 1e-3f);
    ASSERT_EQ(road.SegmentLengthTStartEndList.size(), 1u);
    // An entry holds the segment's length, then its start and end as fractions of the whole road.
    EXPECT_EQ(road.SegmentLengthTStartEndList[0].z, 1.0f);
    const engine::Vector4 st = material->GetVector("_MainTex_ST");
    EXPECT_NEAR(st.x, 0.03f, 1e-4f);
    EXPECT_EQ(st.y, 1.0f);
    // Generation moves the linked End object to the road's last point.
    ExpectNear(world->FindObject("Road")->GetTransform().Find("End")->Position(), {0, 0, 3});

    // A second generation replaces the road's own mesh.
    const engine::Ref<engine::Mesh> first = road.MeshFilter->Mesh();
    road.GenerateMesh();
    world.Frame();
    // Once a frame has run, the replaced mesh is destroyed and the old reference tests false.
    EXPECT_FALSE(first);
    EXPECT_TRUE(road.MeshFilter->Mesh());

    road.DestroyMesh();
    EXPECT_FALSE(road.MeshFilter->Mesh());
    // A repeated call finds no mesh and has to cope with that.
    road.DestroyMesh();
}

TEST(BezierSegment3DMeshGenerator, GlobalTFollowsSegmentLengths) {
    TestWorld world;
    world.LoadScene(RoadScene({0, 3, 9}));
    auto& road = *world->FindFirst<BezierSegment3DMeshGenerator>();
    Vector3 normal;
    Vector3 forward;
    ExpectNear(road.GetPositionForwardNormalForT(0.5f, normal, forward),
               {0, 0, 1.5f});  // no table: segment 0
    road.GenerateMesh();
    ASSERT_EQ(road.SegmentLengthTStartEndList.size(), 2u);
    ExpectNear(road.SegmentLengthTStartEndList[0], {3, 0, 1.0f / 3});
    ExpectNear(road.SegmentLengthTStartEndList[1], {6, 1.0f / 3, 1});
    // Half of the total 9 is 4.5, which lies in segment 1: the local t is (0.5 - 1/3) / (2/3) =
    // 0.25, and 3 + 0.25 * 6 = 4.5. A t of 1.7 is clamped to the road's end.
    ExpectNear(road.GetPositionForT(0.5f), {0, 0, 4.5f});
    ExpectNear(road.GetPositionForT(1.7f), {0, 0, 9});
    ExpectNear(road.GetPositionForT(0.0f), {0, 0, 0});

    const auto table = road.SegmentLengthTStartEndList;
    const float total = road.TotalLength;
    // Calculating again replaces the table's entries instead of adding to them.
    road.CalculateLength();
    EXPECT_EQ(road.SegmentLengthTStartEndList, table);
    EXPECT_EQ(road.TotalLength, total);

    TestWorld moved;
    moved.LoadScene(RoadScene({0, 3, 9}, {40, -7, 12}));
    auto& elsewhere = *moved->FindFirst<BezierSegment3DMeshGenerator>();
    elsewhere.CalculateLength();
    // Moving the road must not change its length, apart from float rounding at larger coordinates.
    EXPECT_NEAR(elsewhere.TotalLength, total, 1e-3f);

    engine::Overlay overlay;
    overlay.DrawFrom(road);
    EXPECT_TRUE(overlay.Shapes().empty()) << "only when selected";
    overlay.DrawFrom(road, true);
    EXPECT_EQ(overlay.CountOf(engine::Overlay::ShapeKind::WireSphere), 1);
}

TEST(BezierSegment3DMeshGenerator, DegenerateRoadsStayFinite) {
    TestWorld world;
    world.LoadScene(RoadScene({0, 0, 0}));  // every control point in one place
    auto& road = *world->FindFirst<BezierSegment3DMeshGenerator>();
    road.GenerateMesh();
    // A total of 0 cannot serve as a divisor for the segment shares, yet the table and the
    // positions must stay finite.
    EXPECT_EQ(road.TotalLength, 0.0f);
    for (const Vector3& entry : road.SegmentLengthTStartEndList) {
        EXPECT_TRUE(std::isfinite(entry.y) && std::isfinite(entry.z));
    }
    for (const Vector3& v : road.MeshFilter->Mesh()->Vertices()) EXPECT_TRUE(std::isfinite(v.x + v.y + v.z));
    EXPECT_TRUE(std::isfinite(road.GetPositionForT(0.2f).z));

    // Each case sets both fields, so the last one is refused for its width alone. Two billion
    // points would need four billion vertices, more than a 32-bit int holds.
    const struct {
        int pointCount;
        float width;
        const char* error;
    } refused[] = {{1, 5.0f, "PointCount must be at least 2"},
                   {-4, 5.0f, "PointCount must be at least 2"},
                   {2'000'000'000, 5.0f, "PointCount is too large"},
                   {10, NAN, "Width must be a finite number"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.error);
        const engine::Ref<engine::Mesh> before = road.MeshFilter->Mesh();
        road.PointCount = c.pointCount;
        road.Width = c.width;
        world.ExpectError(c.error);
        road.GenerateMesh();
        // Refused settings leave the current mesh in place.
        EXPECT_EQ(road.MeshFilter->Mesh(), before);
    }
}

TEST(BezierSegment3DMeshGenerator, GeneratesFromAnAuthorList) {
    TestWorld world;
    // Listing GenerateMesh under author makes it run while the scene loads, with no call from the
    // test. Five points give 10 vertices.
    world.LoadScene(RoadScene({0, 4}, Vector3{0.0f}, ", Width: 2, PointCount: 5, author: [GenerateMesh]"));
    auto& road = *world->FindFirst<BezierSegment3DMeshGenerator>();
    ASSERT_TRUE(road.MeshFilter->Mesh());
    EXPECT_EQ(road.MeshFilter->Mesh()->VertexCount(), 10);
    EXPECT_NEAR(road.TotalLength, 4.0f, 1e-3f);
}
