// A mesh typed in as a list of points with texture coordinates and a list of indices.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class GenerateMeshFromPoints : public engine::Component {
public:
    struct PointData {
        static void Describe(engine::Type<PointData>& type);
        engine::Vector3 Position{0.0f};
        engine::Vector2 Uv{0.0f};
    };

    static void Describe(engine::Type<GenerateMeshFromPoints>& type);

    // A new mesh for the filter; indices naming a missing point leave it without triangles, with an error.
    void Generate();

    std::vector<PointData> PointList;
    std::vector<int> Indices;
    engine::Ref<engine::MeshFilter> MeshFilter;

private:
    void AuthoringReset() override;
};
