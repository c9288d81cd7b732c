#include "geometry/mesh/mesh_combine_controller.h"

#include "engine/log/log.h"
#include "engine/math/matrix.h"
#include "engine/object/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(MeshCombineController, engine::Component) { OPERATIONS(CanCombine, Combine); }

namespace {

long long VertexTotal(const std::vector<engine::MeshFilter*>& filters) {
    long long total = 0;
    for (const engine::MeshFilter* filter : filters)
        if (filter->Mesh()) total += filter->Mesh()->VertexCount();
    return total;
}

}  // namespace

bool MeshCombineController::CanCombine() const {
    long long total = 0;
    for (const engine::MeshFilter* filter :
         GetGameObject().GetComponentsInChildren<engine::MeshFilter>(false)) {
        if (filter->Mesh()) total += filter->Mesh()->VertexCount();
        if (total > MAX_VERTEX_COUNT) return false;
    }
    return true;
}

void MeshCombineController::Combine(bool includeInactive) {
    const auto filters = GetGameObject().GetComponentsInChildren<engine::MeshFilter>(includeInactive);
    if (!CanCombine() || VertexTotal(filters) > MAX_VERTEX_COUNT) {
        engine::Log::Error("Cannot combine meshes", this);
        return;
    }
    engine::MeshFilter* own = GetComponent<engine::MeshFilter>();
    if (!own) {
        engine::Log::Error("Cannot combine meshes without a mesh filter on the object", this);
        return;
    }
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> indices;
    bool allNormals = true;
    bool allUvs = true;
    for (engine::MeshFilter* filter : filters) {
        // An empty filter has nothing to add.
        const engine::Mesh* mesh = filter->Mesh().Get();
        if (mesh) {
            const engine::Matrix4& toWorld = filter->GetTransform().LocalToWorld();
            const auto base = static_cast<uint32_t>(positions.size());
            for (const Vector3& p : mesh->Vertices())
                positions.push_back(engine::MultiplyPoint3x4(toWorld, p));
            allNormals &= mesh->Normals().size() == mesh->Vertices().size();
            allUvs &= mesh->Uv().size() == mesh->Vertices().size();
            if (allNormals)
                for (const Vector3& n : mesh->Normals())
                    normals.push_back(engine::Normalize(engine::MultiplyVector(toWorld, n)));
            if (allUvs) uvs.insert(uvs.end(), mesh->Uv().begin(), mesh->Uv().end());
            for (int s = 0; s < mesh->SubmeshCount(); ++s)
                for (const uint32_t index : mesh->Triangles(s)) indices.push_back(base + index);
        }
        filter->GetGameObject().SetActive(false);
    }
    engine::World& world = engine::World::Current();
    if (own->Mesh()) world.Destroy(own->Mesh().Get());
    engine::Mesh& combined = world.CreateAsset<engine::Mesh>();
    combined.SetName("Combined");
    combined.SetVertices(std::move(positions));
    if (allNormals) combined.SetNormals(std::move(normals));
    if (allUvs) combined.SetUv(std::move(uvs));
    combined.SetTriangles(std::move(indices));
    combined.RecalculateBounds();
    own->SetMesh(&combined);
    GetGameObject().SetActive(true);
}
