/*
 * Builds a strip of terrain whose height varies along its length only. GenerateTerrain samples
 * noise at PointCount places, shapes it with two curves and makes a mesh with a top, two sides and
 * a flat bottom. The same samples go to the optional line renderer and, if CachePoints is set, to
 * Points. The finished mesh goes to the filter and collider where these are set.
 */
#include "geometry/noise/perlin_one_directional_terrain.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/noise.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector3;

DESCRIBE(PerlinOneDirectionalTerrain, engine::Component) {
    FIELDS(MeshFilter, LineRenderer, MeshCollider, Width, Length, PointCount, Amplitude, Offset,
           OffsetAfterScaleCurve, Frequency, FrequencyOffset, OffsetScaleCurve, ValueScalingCurve, LengthAxis,
           CachePoints, Points);
    AUTHOR(GenerateTerrain, CachePointsFromLineRenderer);
}

void PerlinOneDirectionalTerrain::GenerateTerrain() {
    // At least two points keep the division by n - 1 valid. The vertex count is worked out in 64
    // bits, so a large PointCount cannot overflow before the comparison.
    if (PointCount < 2 || 6LL * PointCount + 4 > generated_mesh::kMaxVertices) {
        engine::Log::Error("PointCount must be at least 2 and of a buildable size", this);
        return;
    }
    const auto n = static_cast<size_t>(PointCount);
    const float a = Width / 2.0f;
    std::vector<Vector3> line(n);
    // Holds the top pairs, a second copy of them for the sides, the pairs at height 0 and four
    // corners for the bottom. For n = 3 these start at 0, 6, 12 and 18. Separate copies keep the
    // normals of the top, sides and bottom from blending at the edges.
    std::vector<Vector3> v(6 * n + 4);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector3 along = LengthAxis * (t * Length);
        const float p =
            engine::PerlinNoise(FrequencyOffset + Frequency * (along.x + along.y + along.z), 0.0f);
        // The curve receives the size of the noise and the sign is put back afterwards, so -0.25
        // is looked up at 0.25 and lowers the ground.
        const float sign = p >= 0.0f ? 1.0f : -1.0f;
        // OffsetScaleCurve scales both Offset and the noise, whereas OffsetAfterScaleCurve stays
        // constant along the strip. With both curves giving 0.5, Offset 1, Amplitude 2, positive
        // noise and no later offset, h is 0.5 * (1 + 1) = 1.
        const float h = OffsetAfterScaleCurve +
                        OffsetScaleCurve.Evaluate(t) *
                            (Offset + ValueScalingCurve.Evaluate(std::fabs(p)) * sign * Amplitude);
        line[i] = {along.x, h, along.z};
        v[2 * i] = v[2 * n + 2 * i] = {-a, h, along.z};
        v[2 * i + 1] = v[2 * n + 2 * i + 1] = {a, h, along.z};
        v[4 * n + 2 * i] = {-a, 0.0f, along.z};
        v[4 * n + 2 * i + 1] = {a, 0.0f, along.z};
    }
    // The bottom is one quad, made from the first and last pairs at height 0.
    v[6 * n] = v[4 * n];
    v[6 * n + 1] = v[4 * n + 1];
    v[6 * n + 2] = v[6 * n - 2];
    v[6 * n + 3] = v[6 * n - 1];
    if (LineRenderer) LineRenderer->SetPositions(line);
    if (CachePoints) Points = line;

    std::vector<uint32_t> indices;
    // The top needs 6 indices per gap between points, the sides 12 and the bottom 6 in all: 18 *
    // (n - 1) + 6, or 42 for n = 3.
    indices.reserve(18 * n - 12);
    const auto N = static_cast<uint32_t>(n);
    for (uint32_t i = 0; i + 1 < N; ++i) {
        const uint32_t k = 2 * i;
        indices.insert(indices.end(), {k, k + 2, k + 1, k + 1, k + 2, k + 3});
    }
    for (uint32_t i = 0; i + 1 < N; ++i) {
        const uint32_t b = 2 * N + 2 * i;
        const uint32_t c = 4 * N + 2 * i;
        // The two sides use opposite windings so that they face away from each other.
        indices.insert(indices.end(), {b, c, b + 2, b + 2, c, c + 2});
        indices.insert(indices.end(), {b + 1, b + 3, c + 1, c + 1, b + 3, c + 3});
    }
    const uint32_t l = 6 * N + 4;
    indices.insert(indices.end(), {l - 4, l - 3, l - 2, l - 2, l - 3, l - 1});

    if (MeshFilter && MeshFilter->Mesh()) {
        // The earlier mesh is given up first and the filter emptied, so it does not go on
        // referring to a discarded mesh while the new one is built.
        generated_mesh::Discard(MeshFilter->Mesh().Get());
        MeshFilter->SetMesh({});
    }
    engine::Mesh& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetVertices(std::move(v));
    mesh.SetTriangles(std::move(indices));
    // Normals and bounds are derived from the vertices and triangles, so both must be set by now.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    mesh.SetName("Terrain_" + GetGameObject().Name());
    if (MeshFilter) MeshFilter->SetMesh(&mesh);
    if (MeshCollider) generated_mesh::AssignToCollider(*MeshCollider, mesh);
}

void PerlinOneDirectionalTerrain::CachePointsFromLineRenderer() {
    // Replaces Points whatever CachePoints says; without a line renderer the old points stay.
    if (LineRenderer) Points = LineRenderer->Positions();
}
