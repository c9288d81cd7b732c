/*
 * Runs the tube generator on a small road scene and checks the mesh it builds by counts, sampled
 * positions and geometry. MakePipe loads the scene into a TestWorld and hands back the generator,
 * which belongs to that world and must not outlive it. Tests then call Generate and read MyMesh.
 * SignedVolume and IsWatertight judge the capped tube as a solid, independently of how its
 * vertices are ordered in the buffer. The last test covers settings for which Generate reports an
 * error and leaves an empty mesh.
 */
#include "geometry/track/bezier_segment_pipe_mesh_generator.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A straight road from z = 0 to z = 3 with up normals, and a tube generator beside it.
BezierSegmentPipeMeshGenerator& MakePipe(TestWorld& world, const std::string& fields = "") {
    // Doubled braces come out of fmt as single ones, so the three around the placeholder leave one
    // pair holding the given fields, or an empty map. With control points evenly spaced at z = 0,
    // 1, 2 and 3 the cubic reduces to z = 3t, which lets the tests predict ring positions exactly.
    world.LoadScene(fmt::format(R"(objects:
  - name: Road
    components:
      - MeshFilter
      - BezierSegment3DMeshGenerator: {{BezierSegmentList: [S], author: [CalculateLength]}}
      - BezierSegmentPipeMeshGenerator: {{{}}}
    children:
      - name: S
        components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]
        children: [{{name: A}}, {{name: B, position: [0, 0, 1]}}, {{name: C, position: [0, 0, 2]}}, {{name: D, position: [0, 0, 3]}}]
)",
                                fields));
    return *world->FindFirst<BezierSegmentPipeMeshGenerator>();
}

// Twice... six times the signed volume: positive when the triangles face outward.
float SignedVolume(const engine::Mesh& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the triple product is six times its
    // signed volume. The sum is independent of where the origin lies just for a closed mesh, so
    // the result means little without IsWatertight.
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    float sum = 0.0f;
    for (size_t i = 0; i < t.size(); i += 3)
        sum += engine::Dot(v[t[i]], engine::Cross(v[t[i + 1]], v[t[i + 2]]));
    return sum / 6.0f;
}

// Every edge, with vertices joined by position, used once in each direction.
bool IsWatertight(const engine::Mesh& mesh) {
    // Positions are matched by exact float equality, so cap vertices that repeat a ring vertex
    // must have the very same coordinates to be joined.
    std::map<std::tuple<float, float, float>, int> ids;
    auto id = [&](uint32_t i) {
        const Vector3& p = mesh.Vertices()[i];
        return ids.try_emplace({p.x, p.y, p.z}, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const auto& t = mesh.Triangles();
    for (size_t i = 0; i < t.size(); i += 3) {
        // Edges are directed: a triangle 0, 1, 2 adds 0-1, 1-2 and 2-0. Neighbours with the same
        // winding cross a shared edge in opposite directions.
        for (int e = 0; e < 3; ++e) ++edges[{id(t[i + e]), id(t[i + (e + 1) % 3])}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // A count above one means overlapping or flipped triangles, and a missing reverse edge
        // means a hole. A mesh without triangles passes, so sizes need a check of their own.
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return true;
}

}  // namespace

TEST(BezierSegmentPipeMeshGenerator, LaysRingsAlongTheRoad) {
    TestWorld world;
    auto& pipe = MakePipe(world);
    ASSERT_TRUE(pipe.MyMeshFilter) << "found on its own object";
    pipe.Generate();
    const engine::Mesh& mesh = *pipe.MyMesh;
    // 100 rings of 6 vertices make 600, and 99 gaps of 6 quads with 6 indices each make 3564.
    EXPECT_EQ(mesh.VertexCount(), 600);
    EXPECT_EQ(mesh.Triangles().size(), 3564u);
    EXPECT_EQ(pipe.MyMeshFilter->Mesh(), pipe.MyMesh);
    for (int k : {0, 50, 99}) {
        const float z = 3.0f * static_cast<float>(k) / 99.0f;
        EXPECT_NEAR(mesh.Vertices()[k * 6].x, 0.2f, 1e-4f);
        EXPECT_NEAR(mesh.Vertices()[k * 6].z, z, 1e-3f);
        EXPECT_FLOAT_EQ(mesh.Uv()[k * 6 + 5].y, 1.0f);
    }
    // A second Generate must refill the same mesh object, so that whoever holds it sees the new
    // shape.
    const engine::Ref<engine::Mesh> first = pipe.MyMesh;
    pipe.Generate();
    EXPECT_EQ(pipe.MyMesh, first);

    pipe.RadialCount = 4;
    pipe.SampleCount = 2;
    pipe.Generate();
    // A sample count of 2 is raised to 3 and written back to the field, giving 3 rings of 4
    // vertices. Vertex 1 lies a quarter turn on from the first, which moves the 0.2 radius from x
    // to y.
    EXPECT_EQ(pipe.SampleCount, 3);
    EXPECT_EQ(pipe.MyMesh->VertexCount(), 12);
    EXPECT_NEAR(pipe.MyMesh->Vertices()[1].y, 0.2f, 1e-5f);
    EXPECT_NEAR(pipe.MyMesh->Vertices()[1].x, 0.0f, 1e-5f);
}

TEST(BezierSegmentPipeMeshGenerator, CappedTubeIsAClosedOutwardSolid) {
    for (int radial : {3, 6, 12}) {
        SCOPED_TRACE(radial);
        TestWorld world;
        auto& pipe = MakePipe(
            world, fmt::format("GenerateCaps: true, SampleCount: 10, RadialCount: {}, Radius: 0.5", radial));
        pipe.Generate();
        const engine::Mesh& mesh = *pipe.MyMesh;
        // Ten rings plus, for both ends together, two more rings' worth of vertices and 2 extra:
        // 38 for a radial count of 3. The caps add 6 indices per radial step, or 2 triangles.
        EXPECT_EQ(mesh.VertexCount(), 10 * radial + 2 * radial + 2);
        EXPECT_EQ(mesh.Triangles().size(), static_cast<size_t>(6 * 9 * radial + 6 * radial));
        EXPECT_TRUE(IsWatertight(mesh));
        // A regular n-gon of radius r has the area n/2 * r * r * sin(2 pi / n), here times the
        // length 3. For 12 sides that is 0.5 * 12 * 0.25 * 0.5 * 3 = 2.25. A positive match also
        // proves that the triangles face outward.
        const float prism = 0.5f * radial * 0.25f * std::sin(6.2831853f / radial) * 3.0f;
        EXPECT_NEAR(SignedVolume(mesh), prism, prism * 1e-3f);
    }
}

TEST(BezierSegmentPipeMeshGenerator, RefusesCountsAndRadiiThatCannotMakeATube) {
    // The huge sample count still fits a 32-bit int, but multiplied by 6 vertices per ring it no
    // longer does.
    const struct {
        const char* fields;
        const char* error;
    } cases[] = {{"RadialCount: 1", "RadialCount must be at least 2"},
                 {"RadialCount: 0", "RadialCount must be at least 2"},
                 {"SampleCount: 2000000000", "too large"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        auto& pipe = MakePipe(world, c.fields);
        world.ExpectError(c.error);
        pipe.Generate();
        EXPECT_EQ(pipe.MyMesh->VertexCount(), 0);
    }
    TestWorld world;
    auto& pipe = MakePipe(world);
    pipe.Radius = NAN;  // content refuses it; code may still set one
    world.ExpectError("Radius must be a finite number");
    pipe.Generate();
    EXPECT_EQ(pipe.MyMesh->VertexCount(), 0);
}
