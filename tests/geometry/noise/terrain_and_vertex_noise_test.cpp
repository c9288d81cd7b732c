/*
 * Tests a terrain strip raised by noise and a component that pushes mesh vertices outwards by
 * noise. The terrain writes one set of points to a mesh, a collider and a line renderer when
 * GenerateTerrain is called, while Mesh3DNoise does its work during a frame. In both cases the
 * tests also follow who owns a mesh: the terrain replaces its earlier one, and the noise works on
 * a copy so that a shared mesh stays as it was.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/primitives.h"
#include "engine/world/world.h"
#include "geometry/noise/mesh_3d_noise.h"
#include "geometry/noise/perlin_one_directional_terrain.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

PerlinOneDirectionalTerrain& MakeTerrain(TestWorld& world, const std::string& fields = "") {
    world.LoadScene(fmt::format(R"(objects:
  - name: Ground
    components:
      - MeshFilter
      - MeshCollider
      - LineRenderer
      - PerlinOneDirectionalTerrain: {{MeshFilter: ., LineRenderer: ., MeshCollider: .{}}}
)",
                                fields.empty() ? "" : ", " + fields));
    return *world->FindFirst<PerlinOneDirectionalTerrain>();
}

}  // namespace

TEST(PerlinOneDirectionalTerrain, StripFacesOutwardAlongItsLine) {
    TestWorld world;
    // Lifted so that every height is above the bottom.
    auto& terrain = MakeTerrain(world, "OffsetAfterScaleCurve: 3");
    terrain.GenerateTerrain();
    const engine::Mesh& mesh = *terrain.MeshFilter->Mesh();
    EXPECT_EQ(mesh.Name(), "Terrain_Ground");
    EXPECT_EQ(mesh.VertexCount(), 604);
    EXPECT_EQ(mesh.Triangles().size(), 1788u);
    EXPECT_EQ(terrain.MeshCollider->Mesh()->indices.size(), 1788u);
    ASSERT_EQ(terrain.Points.size(), 100u);
    EXPECT_EQ(terrain.LineRenderer->Positions(), terrain.Points);
    EXPECT_FLOAT_EQ(terrain.Points[99].z, 100.0f);
    float spread = 0.0f;
    // Heights are measured against the middle point, so a flat strip would give 0 whatever its
    // offset.
    for (const Vector3& p : terrain.Points) spread = std::max(spread, std::fabs(p.y - terrain.Points[50].y));
    EXPECT_GT(spread, 0.05f) << "the noise varies along the strip";

    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    // Roughly the middle of the strip: half of the lift of 3 in y and half of the length of 100 in
    // z.
    const Vector3 centre{0.0f, 1.5f, 50.0f};
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = engine::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        const Vector3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
        // Along the face's main axis it points away from the strip's inside.
        int axis = 0;
        // Only the largest component of the face direction is compared. A full dot product would
        // fail near the ends, where the middle lies 50 away in z: a top slope of 0.1 would add 5
        // and outweigh the 1.5 in y.
        for (int a = 1; a < 3; ++a)
            if (std::fabs(face[a]) > std::fabs(face[axis])) axis = a;
        ASSERT_GT(face[axis] * (mid[axis] - centre[axis]), 0.0f) << "triangle " << i / 3;
    }
}

TEST(PerlinOneDirectionalTerrain, ReplacesItsMeshAndKeepsPointsWhenAsked) {
    TestWorld world;
    auto& terrain = MakeTerrain(world, "PointCount: 4");
    terrain.GenerateTerrain();
    const engine::Ref<engine::Mesh> first = terrain.MeshFilter->Mesh();
    const auto points = terrain.Points;
    // With caching off, the larger amplitude reaches the line renderer but Points keeps the old
    // heights, until CachePointsFromLineRenderer copies them over.
    terrain.CachePoints = false;
    terrain.Amplitude = 5.0f;
    terrain.GenerateTerrain();
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(terrain.Points, points);
    terrain.CachePointsFromLineRenderer();
    EXPECT_EQ(terrain.Points, terrain.LineRenderer->Positions());
    EXPECT_NE(terrain.Points, points);

    terrain.PointCount = 1;
    world.ExpectError("PointCount must be at least 2");
    terrain.GenerateTerrain();
    // The refused call leaves the mesh of 4 points in place. Its 28 vertices and the 604 for 100
    // points both fit 6 * points + 4.
    EXPECT_EQ(terrain.MeshFilter->Mesh()->VertexCount(), 28);
}

TEST(Mesh3DNoise, PushesVerticesOutAlongTheirPositionsOnAnOwnCopy) {
    TestWorld world;
    engine::GameObject& ball = world.Create("Ball");
    auto& filter = ball.AddComponent<engine::MeshFilter>();
    engine::Mesh& shared = world->CreateAsset<engine::Mesh>();
    shared = engine::Primitives::Sphere(1.0f, 8);
    filter.SetMesh(&shared);
    // A copy, taken before any frame runs, because the comparisons need the positions as they were
    // before the noise.
    const std::vector<Vector3> before = shared.Vertices();
    auto& noise = ball.AddComponent<Mesh3DNoise>();
    noise.MeshFilter = &filter;
    noise.Depth = 0.5f;
    // The first frame makes the component's own mesh and puts it into the filter.
    world.Frame();
    ASSERT_TRUE(noise.Mesh);
    EXPECT_NE(noise.Mesh.Get(), &shared);
    EXPECT_EQ(filter.Mesh(), noise.Mesh);
    EXPECT_EQ(shared.Vertices(), before) << "the shared mesh is left alone";
    // A reference, not a copy: the last loop reads it again after another frame, so it relies on
    // the component updating this same mesh in place.
    const auto& after = noise.Mesh->Vertices();
    for (size_t i = 0; i < before.size(); ++i) {
        // At depth 0.5 a vertex may move out to at most 1 + 0.5 = 1.5 times its distance and never
        // inwards. The lower limit on the divisor avoids dividing by zero for a vertex at the
        // centre, which is then skipped.
        const float factor = engine::Magnitude(after[i]) / std::max(engine::Magnitude(before[i]), 1e-6f);
        if (engine::Magnitude(before[i]) < 1e-6f) continue;
        ASSERT_GE(factor, 1.0f - 1e-4f);
        ASSERT_LE(factor, 1.5f + 1e-4f);
        ASSERT_GT(engine::Dot(after[i], before[i]), 0.0f);
    }

    // Depth 0 removes the noise and leaves the scale alone. Getting exactly twice the original
    // positions shows that each update starts from those and does not build on the frame before.
    noise.Depth = 0.0f;
    noise.MeshScale = 2.0f;
    world.Frame();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_LT(engine::Distance(after[i], before[i] * 2.0f), 1e-5f);
}
