// A tube of constant radius along a Catmull-Rom path through scene transforms, optionally capped, with the
// path's sampled frames on the debug overlay.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class CatmullRomSegmentMeshGenerator : public engine::Component {
public:
    static constexpr int MinSampleCount = 3;
    static constexpr int MinSegmentPointCount = 3;

    static void Describe(engine::Type<CatmullRomSegmentMeshGenerator>& type);

    void Generate();
    // Creates MyMesh when missing and hands it to the filter.
    void PreGenerate();
    // Refuses, with an error, too few or missing transforms, a RadialCount below 2 or a tube too large.
    void GenerateMesh();

    engine::Ref<engine::MeshFilter> MyMeshFilter;
    std::vector<engine::Ref<engine::Transform>> SegmentPoints;
    int SampleCount = 100;
    int RadialCount = 6;
    float Radius = 0.2f;
    bool GenerateCaps = false;
    bool OverrideUpVectors = false;
    engine::Vector3 FirstUp{0.0f, 1.0f, 0.0f};
    engine::Vector3 LastUp{0.0f, -1.0f, 0.0f};
    bool DrawGizmos = true;
    engine::Color GizmoCurvePositionColor = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Color GizmoCurveRightColor = engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color GizmoCurveForwardColor = engine::Color{0.0f, 0.0f, 1.0f, 1.0f};
    engine::Color GizmoCurveUpColor = engine::Color{0.0f, 1.0f, 0.0f, 1.0f};
    float GizmoRightScale = 1.0f;
    float GizmoForwardScale = 1.0f;
    float GizmoUpScale = 1.0f;
    engine::Ref<engine::Mesh> MyMesh;

protected:
    void AuthoringReset() override;

private:
    void Destroyed() override;
    void DrawOverlay(engine::Overlay& overlay) override;
    // Positions, forwards and rights of SampleCount samples; ups are cross(forward, right).
    void Sample(std::vector<engine::Vector3>& positions, std::vector<engine::Vector3>& forwards,
                std::vector<engine::Vector3>& rights) const;

    std::vector<engine::Vector3> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _normals;
};
