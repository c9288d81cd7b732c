// Pushes every vertex of the object's mesh outward along its position by simplex noise taken at the vertex
// and the object's place, so that the mesh wobbles as the object moves.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/noise/noise.h"

class Mesh3DNoise : public engine::Component {
public:
    static void Describe(engine::Type<Mesh3DNoise>& type);

    engine::Ref<engine::Transform> Transform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    float MeshScale = 1.0f;
    float NoiseScale = 1.0f;
    float PositionScale = 1.0f;
    float Depth = 0.0f;
    // The object's own copy of the filter's mesh, taken at start.
    engine::Ref<engine::Mesh> Mesh;

private:
    void AuthoringReset() override;
    void Started() override;
    void Tick() override;

    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector3> _verticesCopy;
    Noise _noise{0};
    int _verticesLength = 0;
};
