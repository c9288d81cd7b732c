// A closed pie slice of a cylinder, from +x towards -z, for the object's filter or for any caller.
#pragma once

#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class GenerateCylinderSliceMesh : public engine::Component {
public:
    // The name of every slice mesh, and the mark of the meshes this component may destroy.
    static constexpr const char* CustomMeshName = "CustomMesh";

    static void Describe(engine::Type<GenerateCylinderSliceMesh>& type);

    void TestGenerateMesh();
    // Destroys the filter's slice mesh, if it holds one, and puts a new slice in its place.
    void GenerateMyMesh(float radius, float height, float angleSpan);
    void DestroyMesh();

    // Only a mesh named CustomMeshName is destroyed.
    static void DestroyOldMesh(engine::MeshFilter* meshFilter);
    static engine::Mesh* GenerateMesh(float degreesPerVertex, float radius, float height, float angleSpan);
    // A new slice with its centre on the axis at heights 0 and height; no texture coordinates. Null, with an
    // error, for a step that is not above 0, values that are not finite or a step too fine to build.
    static engine::Mesh* GenerateMesh(float degreesPerVertex, float radius, float height, float angleSpan,
                                      float startAngle);

    engine::Ref<engine::MeshFilter> MeshFilter;
    float TestDegreesPerVertex = 5.0f;
    float TestRadius = 1.0f;
    float TestHeight = 1.0f;
    float TestAngleSpan = 330.0f;

private:
    void AuthoringReset() override;
};
