// CustomLineRenderer: a polyline drawn as a flat ribbon mesh of its own, shown by the object's mesh renderer.
#pragma once

#include <span>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

// Vertex i is point i pushed to one side, vertex n + i the same point pushed to the other (n points in
// use). The buffers keep a capacity of spare zero entries, which reach the mesh as empty triangles.
class CustomLineRenderer : public engine::Component {
public:
    static void Describe(engine::Type<CustomLineRenderer>& type);

    int PositionCount() const { return PointCount; }
    // The mesh renderer's own sorting order, read and written through; 0 and ignored without one.
    int SortingOrder() const { return MeshRenderer ? MeshRenderer->SortingOrder() : 0; }
    void SetSortingOrder(int order) {
        if (MeshRenderer) MeshRenderer->SetSortingOrder(order);
    }

    // Sets PointCount and resizes the buffers; the mesh is not rebuilt.
    void SetVertexCount(int count);
    void Clear();
    void AddPosition(const engine::Vector3& position);
    // The side vector is kept only while UseRight.
    void AddPosition(const engine::Vector3& position, const engine::Vector3& right);
    // Smooths the SmoothCount points before index, then rebuilds the ribbon.
    void SetPosition(int index, const engine::Vector3& position);
    // Copies the points in use into path (as many as fit) and returns PointCount.
    int GetPositions(std::span<engine::Vector3> path) const;
    // Keeps the newest count points; with texture by length the kept part keeps its texture position.
    void ClearToLastCount(int count);
    void UpdateMesh();
    void RebuildMeshColors();

    engine::Ref<engine::MeshFilter> MyMeshFilter;
    bool UseRight = false;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    bool UseWidthCurve = false;
    engine::AnimationCurve WidthCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    bool SetUVByLength = false;
    float UVLengthScale = 0.5f;  // texture units per unit of length
    float UVYScale = 0.5f;       // the texture's v extent across the ribbon
    engine::Color StartColor = engine::kWhite;
    engine::Color EndColor = engine::kWhite;
    bool UseGradient = false;
    engine::Gradient Gradient;
    bool ShouldReverseIndices = false;
    int SmoothCount = 0;
    bool ForceYOffsetToZero = false;
    bool ForceDirectionToForward = false;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    int PointCount = 0;
    float AccumulatedUVLength = 0.0f;  // u of the first point when texture coordinates follow the length
    SafeEvent<engine::Mesh*> OnBeforeClearMesh;

    const std::vector<engine::Vector3>& Points() const { return _points; }
    const engine::Ref<engine::Mesh>& GeneratedMesh() const { return _generatedMesh; }

private:
    void Created() override;
    void Destroyed() override;
    void AuthoringReset() override;

    engine::Color ColorAt(float t) const;
    void ResizeBuffers(int capacity);

    engine::Ref<engine::Mesh> _generatedMesh;
    std::vector<engine::Vector3> _points;
    std::vector<engine::Vector3> _vertices;
    std::vector<engine::Vector2> _uvs;
    std::vector<engine::Color> _colors;
    std::vector<int> _indices;
    std::vector<engine::Vector3> _right;
};
