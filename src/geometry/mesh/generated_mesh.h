// What the mesh generators share: replacing a mesh they made and handing a mesh to a collider.
#pragma once

#include "engine/physics/collider.h"
#include "engine/ref/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace generated_mesh {

// Above this a generator refuses to build rather than allocate: an authored count gone wrong.
constexpr long long kMaxVertices = 4'000'000;

// Destroys at the frame's end in play and at once while the scene is edited; nothing for no mesh.
void Discard(engine::Mesh* mesh);

// A new mesh with every stream, submesh and the bounds of `mesh`, named "<name> (Instance)": a filter's own
// copy, so that editing it leaves the shared one alone.
engine::Mesh& InstanceOf(const engine::Mesh& mesh);

// A generator's own mesh: made and named on first use, then handed to the filter (if there is one).
void Own(engine::Ref<engine::Mesh>& mesh, const char* name, engine::MeshFilter* filter);

// A generator going away: its filter lets go of the mesh, and the mesh goes.
void Release(engine::Ref<engine::Mesh>& mesh, engine::MeshFilter* filter);

// The collider's triangles become every submesh of `mesh`.
void AssignToCollider(engine::MeshCollider& collider, const engine::Mesh& mesh);

}  // namespace generated_mesh
