// Solid arc bands about the object's y axis, between two radii, two heights and two angles, built while a
// designer edits the scene. GenerateArcModel rebuilds everything; GenerateArcModel2 keeps its mesh and
// buffers between runs.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/overlay.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class GenerateArcModel : public engine::Component {
public:
    static void Describe(engine::Type<GenerateArcModel>& type);

    // Builds a band of GetCountForAngles + 1 points per arc and hands it to the filter and the collider.
    // Refuses, with an error, a step or span that gives fewer than two points.
    void Generate();
    void CopyMeshToCollider();

    // Ceiling of the span over the step.
    static int GetCountForAngles(float startAngle, float endAngle, float degPerPoint);
    // C + 1 points from startAngle towards larger angles over |endAngle - startAngle|.
    static std::vector<engine::Vector3> GetArcVertices(float startAngle, float endAngle,
                                                       const engine::Vector3& center, float radius,
                                                       float degPerPoint);
    // count points into [startIndex, startIndex + count) and again right after them; count >= 2.
    static void GetArcVertices(std::vector<engine::Vector3>& vertices, int startIndex, int count,
                               int assignCount, float startAngle, float endAngle,
                               const engine::Vector3& center, float radius);
    // The eight runs: outer and inner at yStart, outer and inner at yEnd, each twice.
    static std::vector<engine::Vector3> GetArc3DVertices(float yStart, float yEnd, float startAngle,
                                                         float endAngle, const engine::Vector3& pos,
                                                         float innerRadius, float outerRadius,
                                                         float angleDegreesPerPoint);
    // The same runs of C points in place; vertices holds at least 8C.
    static void GetArc3DVertices(std::vector<engine::Vector3>& vertices, float yStart, float yEnd,
                                 float startAngle, float endAngle, const engine::Vector3& pos,
                                 float innerRadius, float outerRadius, float angleDegreesPerPoint);
    static void DrawArc(engine::Overlay& overlay, float startAngle, float endAngle,
                        const engine::Vector3& center, float radius, float degPerPoint);
    static void DrawArc3D(engine::Overlay& overlay, float yStart, float yEnd, float startAngle,
                          float endAngle, const engine::Vector3& pos, float innerRadius, float outerRadius,
                          float angleDegreesPerPoint);

    float YStart = -0.5f;
    float YEnd = 0.5f;
    float InnerRadius = 1.0f;
    float OuterRadius = 1.5f;
    float AngleDegreesPerPoint = 4.0f;
    float StartAngle = 0.0f;
    float EndAngle = 60.0f;
    bool GenerateCaps = true;
    bool GenerateUV = true;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshCollider> MeshCollider;

private:
    void AuthoringReset() override;
    void Enabled() override;
};

class GenerateArcModel2 : public engine::Component {
public:
    static void Describe(engine::Type<GenerateArcModel2>& type);

    // Builds a band of GetCountForAngles points per arc into the kept mesh; a new mesh only when the step
    // or the caps setting changed. Refuses, with an error, a span not above the step.
    void Generate();
    void CopyMeshToCollider();

    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshCollider> MeshCollider;
    float YStart = -0.5f;
    float YEnd = 0.5f;
    float InnerRadius = 1.0f;
    float OuterRadius = 1.5f;
    float AngleDegreesPerPoint = 4.0f;
    float StartAngle = 0.0f;
    float EndAngle = 60.0f;
    bool GenerateCaps = true;
    bool GenerateUV = true;

    const engine::Ref<engine::Mesh>& KeptMesh() const { return _mesh; }

private:
    void AuthoringReset() override;
    void Enabled() override;

    float _lastAngleDegreesPerPoint = -1.0f;
    bool _lastGenerateCaps = false;
    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Vector3> _normals;
    std::vector<uint32_t> _indices;
};
