/*
 * Pushes the vertices of a mesh out of a sphere, one dent on top of another. Started or the first
 * Deform goes through Initialize, which gives the filter a copy and reads the original's vertices
 * into a list. Later dents edit that list and upload it whole, so they add up until ResetDeform.
 */
#include "geometry/mesh/deform_mesh_inside_sphere_controller.h"

#include <cmath>

#include "engine/log/log.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector3;

DESCRIBE(DeformMeshInsideSphereController, engine::Component) {
    FIELDS(TestSphere, TestSphereRadius, RadiusOffset, MeshFilter, OriginalMesh, DeformingMesh, vertices);
    OPERATIONS(Initialize, ResetDeform);
    AUTHOR(TestDeform);
}

void DeformMeshInsideSphereController::Started() { Initialize(); }

void DeformMeshInsideSphereController::Initialize() {
    if (DeformingMesh) return;
    if (!MeshFilter || !MeshFilter->Mesh()) {
        engine::Log::Error("DeformMeshInsideSphereController needs a mesh filter holding a mesh", this);
        return;
    }
    OriginalMesh = MeshFilter->Mesh();
    engine::Mesh& own = generated_mesh::InstanceOf(*OriginalMesh);
    DeformingMesh = &own;
    MeshFilter->SetMesh(DeformingMesh);
    vertices = OriginalMesh->Vertices();
}

void DeformMeshInsideSphereController::Deform(const Vector3& spherePosition, float radius) {
    Initialize();
    if (!DeformingMesh) return;
    // The vertices are in the mesh's own space, so the world centre is brought there before
    // distances are taken.
    const Vector3 c = MeshFilter->GetTransform().InverseTransformPoint(spherePosition);
    bool moved = false;
    for (Vector3& v : vertices) {
        const Vector3 d = c - v;
        const float squared = engine::Dot(d, d);
        if (squared >= radius * radius) continue;
        // d points at the centre, so subtracting moves the vertex away from it: at distance 0.4 in
        // radius 1 with offset 0.1 it moves 0.7 and ends at 1.1.
        v -= engine::Normalize(d) * (radius - std::sqrt(squared) + RadiusOffset);
        moved = true;
    }
    if (!moved) return;
    DeformingMesh->SetVertices(vertices);
    DeformingMesh->RecalculateNormals();
    DeformingMesh->RecalculateBounds();
}

void DeformMeshInsideSphereController::ResetDeform() {
    if (!DeformingMesh) return;
    if (MeshFilter) MeshFilter->SetMesh(OriginalMesh);
    // Emptying this lets the next Initialize take a new copy and read the vertices afresh, without
    // the old dents.
    DeformingMesh = {};
}

void DeformMeshInsideSphereController::TestDeform() {
    if (!TestSphere) {
        engine::Log::Error("TestSphere is not set", this);
        return;
    }
    Deform(TestSphere->Position(), TestSphereRadius * TestSphere->LocalScale().x);
}
