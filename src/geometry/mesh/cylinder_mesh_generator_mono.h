// A capped cylinder along local y out of stacked vertex rings, with the buffers kept to reshape it ring by
// ring: radii one at a time or from a profile curve, and the distance of the current shape to a target one.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/reflect/rect_serializer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class CylinderMeshGeneratorMono : public engine::Component {
public:
    static void Describe(engine::Type<CylinderMeshGeneratorMono>& type);

    // Replaces Mesh and every kept buffer.
    void GenerateMesh();
    // The ring's vertices (and its cap's, for an end ring) at newRadius from the axis; nothing outside
    // 0..YCount or the rings last built. The mesh is not touched.
    void SetRingRadius(int ringIndex, float newRadius);
    void UpdateMesh();
    void UpdateMeshCollider();
    // Every built ring at curve(j / YCount) times Radius, then UpdateMesh.
    void ApplyCurveToEntireMesh(const engine::AnimationCurve& curve);
    void CalculateTargetVerticesFromCurve(const engine::AnimationCurve& curve);
    // Summed over the rings that have both a target and a reference vertex.
    float GetCurrentTargetDistance() const;
    int GetFloorRingIndexFromXInMeshSpace(float x) const;
    int GetCeilRingIndexFromXInMeshSpace(float x) const;
    int GetFloorRingIndexFromYInMeshSpace(float y) const;
    int GetCeilRingIndexFromYInMeshSpace(float y) const;
    // For a cylinder laid along world x.
    int GetRoundedRingIndexFromX(float x) const;

    void TestRing();
    void TestApplyCurve();
    void TestCalculateTargetVertices();
    void TestPrintReferenceVertices();

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshCollider> MeshCollider;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Ref<engine::Mesh> Mesh;
    bool GenerateCaps = true;
    int RadialCount = 45;
    int YCount = 100;
    float Height = 1.0f;
    float Radius = 0.5f;
    bool InvertAroundNormals = false;
    bool InvertCapNormals = false;
    engine::Rect AroundUVRect{0.0f, 0.5f, 1.0f, 0.5f};
    engine::Rect TopCapUVRect{0.0f, 0.0f, 0.5f, 0.5f};
    engine::Rect BottomCapUVRect{0.5f, 0.0f, 0.5f, 0.5f};
    // Built by GenerateMesh and not saved: empty in a freshly loaded component.
    std::vector<engine::Vector3> Vertices;
    std::vector<std::vector<int>> RingVertexIndices;
    std::vector<engine::Vector3> VerticesDirectionsNormalized;
    std::vector<int> ReferenceEdgeVertexIndices;
    std::vector<engine::Vector3> TargetVertices;
    float TestRingX = 0.0f;
    float TestRadius = 0.0f;
    engine::AnimationCurve TestCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);

private:
    void AuthoringReset() override;
    // Ring j's place along the axis: j / YCount, 0 when YCount is 0.
    float RingFraction(int j) const;
    // The last ring both in 0..YCount and among those built; -1 when none is.
    int LastUsableRing() const;
    int RingIndex(float along, bool ceiling) const;
};
