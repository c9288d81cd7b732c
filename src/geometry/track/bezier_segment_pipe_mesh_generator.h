// A tube of polygonal cross-section, optionally capped, along the road path of the ribbon generator on the
// same object.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/track/bezier_segment_3d_mesh_generator.h"

class BezierSegmentPipeMeshGenerator : public engine::Component {
public:
    static constexpr int MinSampleCount = 3;

    static void Describe(engine::Type<BezierSegmentPipeMeshGenerator>& type);

    void Generate();
    // Creates MyMesh when missing and hands it to the filter.
    void PreGenerate();
    // Refuses, with an error, counts or a radius that cannot make a tube.
    void GenerateMesh();

    engine::Ref<BezierSegment3DMeshGenerator> BezierMeshGenerator;
    engine::Ref<engine::MeshFilter> MyMeshFilter;
    int SampleCount = 100;  // rings, raised to MinSampleCount
    int RadialCount = 6;    // vertices per ring
    float Radius = 0.2f;
    bool GenerateCaps = false;
    bool OverrideUpVectors = false;
    engine::Vector3 FirstUp{0.0f, 1.0f, 0.0f};
    engine::Vector3 LastUp{0.0f, -1.0f, 0.0f};
    engine::Ref<engine::Mesh> MyMesh;

private:
    void AuthoringReset() override;
    void Destroyed() override;

    // Kept between runs, reallocated only when the layout's size changes.
    std::vector<engine::Vector3> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _normals;
};
