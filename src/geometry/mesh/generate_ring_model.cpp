#include "geometry/mesh/generate_ring_model.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(GenerateRingModel, engine::Component) {
    FIELDS(MeshFilter, RadialCount, Thickness, Radius, StartAngle, EndAngle);
    AUTHOR(Generate);
}

void GenerateRingModel::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateRingModel::Generate() {
    if (RadialCount < 2 || RadialCount > generated_mesh::kMaxVertices / 2) {
        engine::Log::Error("RadialCount must be at least 2 and of a buildable size", this);
        return;
    }
    if (!MeshFilter) {
        engine::Log::Error("MeshFilter is not set", this);
        return;
    }
    if (MeshFilter->Mesh()) {
        generated_mesh::Discard(MeshFilter->Mesh().Get());
        MeshFilter->SetMesh({});
    }
    const auto n = static_cast<size_t>(RadialCount);
    std::vector<Vector3> vertices(2 * n);
    std::vector<Vector3> normals(2 * n);
    std::vector<Vector2> uvs(2 * n);
    for (size_t i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(n - 1);
        const float t = (StartAngle + (EndAngle - StartAngle) * a) * engine::kDeg2Rad;
        const Vector3 p{Radius * std::cos(t), 0.0f, Radius * std::sin(t)};
        vertices[i] = p + Vector3{0.0f, -Thickness / 2.0f, 0.0f};
        vertices[n + i] = p + Vector3{0.0f, Thickness / 2.0f, 0.0f};
        normals[i] = normals[n + i] = engine::Normalize(p);
        uvs[i] = {0.0f, a};
        uvs[n + i] = {1.0f, a};
    }
    std::vector<uint32_t> indices;
    indices.reserve(6 * (n - 1));
    for (uint32_t j = 0; j + 1 < n; ++j) {
        const auto u = static_cast<uint32_t>(n);
        indices.insert(indices.end(), {j, u + j, j + 1, j + 1, u + j, u + j + 1});
    }
    engine::Mesh& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetName("GenerateRingModel");
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(indices));
    mesh.SetNormals(std::move(normals));
    mesh.SetUv(std::move(uvs));
    mesh.RecalculateBounds();
    MeshFilter->SetMesh(&mesh);
}
