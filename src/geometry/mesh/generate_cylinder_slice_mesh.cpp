/*
 * Builds a closed cylinder slice from a top fan, a bottom fan and a strip of side quads, and swaps
 * it into a filter. GenerateMesh does the building and depends on no component, while
 * GenerateMyMesh first clears the old slice through DestroyOldMesh. Slices are recognised by their
 * name alone, so the name set at the end of GenerateMesh is what allows a later run to destroy
 * them.
 */
#include "geometry/mesh/generate_cylinder_slice_mesh.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector3;

DESCRIBE(GenerateCylinderSliceMesh, engine::Component) {
    FIELDS(MeshFilter, TestDegreesPerVertex, TestRadius, TestHeight, TestAngleSpan);
    AUTHOR(TestGenerateMesh, DestroyMesh);
}

void GenerateCylinderSliceMesh::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateCylinderSliceMesh::TestGenerateMesh() { GenerateMyMesh(TestRadius, TestHeight, TestAngleSpan); }

void GenerateCylinderSliceMesh::GenerateMyMesh(float radius, float height, float angleSpan) {
    if (!MeshFilter) {
        engine::Log::Error("MeshFilter is not set", this);
        return;
    }
    DestroyOldMesh(MeshFilter.Get());
    // Refused values give null here, so the filter is then left without a mesh.
    MeshFilter->SetMesh(GenerateMesh(TestDegreesPerVertex, radius, height, angleSpan, 0.0f));
}

void GenerateCylinderSliceMesh::DestroyMesh() { DestroyOldMesh(MeshFilter.Get()); }

void GenerateCylinderSliceMesh::DestroyOldMesh(engine::MeshFilter* meshFilter) {
    if (!meshFilter) return;
    engine::Mesh* mesh = meshFilter->Mesh().Get();
    // The name test spares a mesh that was put in the filter by other means.
    if (mesh && mesh->Name() == CustomMeshName) generated_mesh::Discard(mesh);
}

engine::Mesh* GenerateCylinderSliceMesh::GenerateMesh(float degreesPerVertex, float radius, float height,
                                                      float angleSpan) {
    return GenerateMesh(degreesPerVertex, radius, height, angleSpan, 0.0f);
}

engine::Mesh* GenerateCylinderSliceMesh::GenerateMesh(float degreesPerVertex, float radius, float height,
                                                      float angleSpan, float startAngle) {
    const float d = degreesPerVertex;
    const float span = angleSpan;
    if (!(d > 0.0f) || !std::isfinite(d) || !std::isfinite(span) || !std::isfinite(startAngle) ||
        !std::isfinite(radius) || !std::isfinite(height)) {
        engine::Log::Error("A cylinder slice needs a degrees-per-vertex step above 0 and finite sizes");
        return nullptr;
    }
    // A span below one step still gets one whole piece; otherwise a last, shorter piece takes up
    // the remainder. Span 12 at step 5 gives 3 steps and the angles 0, 5, 10 and 12.
    const double steps = d > span ? 1.0 : std::ceil(static_cast<double>(span) / d);
    if (4.0 * (steps + 1.0) + 10.0 > generated_mesh::kMaxVertices) {
        engine::Log::Error("The degrees-per-vertex step is too fine for a cylinder slice");
        return nullptr;
    }
    const auto m = static_cast<size_t>(steps) + 1;
    std::vector<float> angles(m);
    angles[0] = startAngle;
    for (size_t k = 0; k + 2 < m; ++k) angles[k + 1] = angles[k] + d;
    // Set from the span itself, so the slice ends exactly there whatever the remainder or the
    // rounding of the sums.
    angles[m - 1] = startAngle + span;
    auto rim = [&](size_t k, float y) {
        const float t = angles[k] * engine::kDeg2Rad;
        return Vector3{radius * std::cos(t), y, -radius * std::sin(t)};
    };
    std::vector<Vector3> v;
    v.reserve(4 * m + 10);
    for (const float y : {height, 0.0f}) {
        v.push_back({0.0f, y, 0.0f});
        for (size_t k = 0; k < m; ++k) v.push_back(rim(k, y));
    }
    // The side strips hold centre, first rim point twice, the other rim points, last one twice,
    // centre. The doubled points keep the flat walls and the curved side from sharing normals.
    for (const float y : {height, 0.0f}) {
        v.push_back({0.0f, y, 0.0f});
        v.push_back(rim(0, y));
        for (size_t k = 0; k < m; ++k) v.push_back(rim(k, y));
        v.push_back(rim(m - 1, y));
        v.push_back({0.0f, y, 0.0f});
    }
    std::vector<uint32_t> indices;
    indices.reserve(12 * m);
    const auto M = static_cast<uint32_t>(m);
    for (uint32_t j = 1; j < M; ++j) indices.insert(indices.end(), {j, j + 1, 0});
    // The bottom fan winds the opposite way to the top one, so that it faces down.
    for (uint32_t k = 1; k < M; ++k) indices.insert(indices.end(), {M + 1 + k, M + 1, M + 2 + k});
    for (uint32_t k = 0; k <= M + 2; ++k) {
        // These two quads would lie between the doubled rim points and have no width.
        if (k == 1 || k == M + 1) continue;
        // The fans take 2(M + 1) vertices and each strip M + 4, so the top strip starts at 2M + 2
        // and the bottom one at 3M + 6.
        const uint32_t t = 2 * M + 2 + k;
        const uint32_t b = 3 * M + 6 + k;
        indices.insert(indices.end(), {t, b, t + 1, b, b + 1, t + 1});
    }
    engine::Mesh& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetVertices(std::move(v));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateNormals();
    mesh.SetName(CustomMeshName);
    return &mesh;
}
