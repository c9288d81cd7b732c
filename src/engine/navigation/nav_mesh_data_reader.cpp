// Baked navigation data in content, baked as it loads from the solid geometry of a template:
//
//   type: NavMeshData
//   geometry: zorbel/templates/arena.yaml    every box collider and meshed object of it and below
//   settings: {agentRadius: 0.3}             optional; the build settings' fields
//
// Triggers are left out: they are volumes that agents walk through, not floors or walls.
#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/physics/collider.h"
#include "engine/reflect/load_context.h"
#include "engine/reflect/serializer.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

void Collect(const GameObject& object, const Matrix4& rootFromWorld,
             std::vector<NavMeshBuildSource>& sources) {
    const Matrix4 placement = rootFromWorld * object.GetTransform().LocalToWorld();
    for (const BoxCollider* box : object.GetComponents<BoxCollider>()) {
        if (!box->IsTrigger())
            sources.push_back(NavMeshBuildSource::Box(placement, box->Center(), box->Size()));
    }
    if (const MeshFilter* filter = object.GetComponent<MeshFilter>(); filter && filter->Mesh()) {
        const Mesh& mesh = *filter->Mesh();
        for (int submesh = 0; submesh < mesh.SubmeshCount(); ++submesh)
            sources.push_back(NavMeshBuildSource::Mesh(placement, mesh.Vertices(), mesh.Triangles(submesh)));
    }
    for (const Transform* child : object.GetTransform().Children())
        Collect(child->GetGameObject(), rootFromWorld, sources);
}

Object* ReadNavMeshData(WorldBase& world, const std::string& path, const ContentNode& node,
                        LoadContext& context) {
    NavMeshBuildSettings settings;
    if (const ContentNode* found = node.Find("settings"))
        Serializer<NavMeshBuildSettings>::Read(settings, *found, context);
    const ContentNode* geometry = node.Find("geometry");
    if (!geometry || !geometry->IsScalar()) {
        context.Error(node, "navigation data names the template it is baked from in `geometry:`");
        return nullptr;
    }
    GameObject* root = world.GetContent().Template(geometry->Text(), &context);
    if (!root) return nullptr;
    std::vector<NavMeshBuildSource> sources;
    Collect(*root, glm::inverse(root->GetTransform().LocalToWorld()), sources);
    auto& data = world.CreateAsset<NavMeshData>();
    data.SetName(path);
    if (!data.Bake(sources, settings)) {
        context.Error(*geometry, fmt::format("{} holds nothing an agent can walk on ({} solid shapes)",
                                             geometry->Text(), sources.size()));
    }
    return &data;
}

const bool kNavMeshDataReader = [] {
    RegisterAssetReader("NavMeshData", &ReadNavMeshData);
    return true;
}();

}  // namespace
}  // namespace engine
