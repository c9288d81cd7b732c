#include "geometry/mesh/generated_mesh.h"

#include <memory>

#include "engine/world/world.h"

namespace generated_mesh {

void Discard(engine::Mesh* mesh) {
    if (!mesh) return;
    engine::World& world = engine::World::Current();
    if (world.IsPlaying()) {
        world.Destroy(mesh);
    } else {
        world.DestroyImmediate(mesh);
    }
}

void Own(engine::Ref<engine::Mesh>& mesh, const char* name, engine::MeshFilter* filter) {
    if (!mesh) {
        mesh = &engine::World::Current().CreateAsset<engine::Mesh>();
        mesh->SetName(name);
    }
    if (filter) filter->SetMesh(mesh);
}

void Release(engine::Ref<engine::Mesh>& mesh, engine::MeshFilter* filter) {
    if (filter) filter->SetMesh({});
    if (mesh) engine::Destroy(mesh.Get());
}

engine::Mesh& InstanceOf(const engine::Mesh& mesh) {
    engine::Mesh& copy = engine::World::Current().CreateAsset<engine::Mesh>();
    copy.SetName(mesh.Name() + " (Instance)");
    copy.SetVertices(mesh.Vertices());
    copy.SetNormals(mesh.Normals());
    copy.SetUv(mesh.Uv());
    copy.SetColors(mesh.Colors());
    copy.SetTangents(mesh.Tangents());
    for (int s = 0; s < mesh.SubmeshCount(); ++s) copy.SetTriangles(mesh.Triangles(s), s);
    copy.SetBounds(mesh.GetBounds());
    return copy;
}

void AssignToCollider(engine::MeshCollider& collider, const engine::Mesh& mesh) {
    auto shape = std::make_shared<engine::CollisionMesh>();
    shape->vertices = mesh.Vertices();
    for (int s = 0; s < mesh.SubmeshCount(); ++s) {
        const auto& indices = mesh.Triangles(s);
        shape->indices.insert(shape->indices.end(), indices.begin(), indices.end());
    }
    collider.SetMesh(std::move(shape));
}

}  // namespace generated_mesh
