// What the mesh generators share: replacing a mesh they made and handing a mesh to a collider.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace generated_mesh {

// Above this a generator refuses to build rather than allocate: an authored count gone wrong.
constexpr long long kMaxVertices = 4'000'000;

// Destroys at the frame's end in play and at once while the scene is edited; nothing for no mesh.
void Discard(engine::Mesh* mesh);

// A new mesh with every stream, submesh and the bounds of `mesh`, named "<name> (Instance)": a filter's own
// copy, so that editing it leaves the shared one alone.
engine::Mesh& InstanceOf(const engine::Mesh& mesh);

// The collider's triangles become every submesh of `mesh`.
void AssignToCollider(engine::MeshCollider& collider, const engine::Mesh& mesh);

}  // namespace generated_mesh
