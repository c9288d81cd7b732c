// Dents a mesh: every vertex inside a sphere is pushed out to just beyond its surface; the undented mesh can
// be put back.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class DeformMeshInsideSphereController : public engine::Component {
public:
    static void Describe(engine::Type<DeformMeshInsideSphereController>& type);

    // Takes the filter's mesh and gives the filter its own copy to deform; only once until ResetDeform.
    void Initialize();
    // spherePosition in the world; radius in the mesh's own space.
    void Deform(const engine::Vector3& spherePosition, float radius);
    // Gives the filter back its mesh from before the first dent; nothing before Initialize.
    void ResetDeform();
    void TestDeform();

    engine::Ref<engine::Transform> TestSphere;
    float TestSphereRadius = 1.0f;
    float RadiusOffset = 0.1f;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::Mesh> OriginalMesh;
    engine::Ref<engine::Mesh> DeformingMesh;
    std::vector<engine::Vector3> vertices;

private:
    void Started() override;
};
