// The path of a curve track: Bezier segments chained into one path with a global t from 0 to 1, its flat
// road ribbon and its length table.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/curves/bezier_segment.h"

class BezierSegment3DMeshGenerator : public engine::Component {
public:
    static void Describe(engine::Type<BezierSegment3DMeshGenerator>& type);

    // Builds the ribbon and the length table, hands the mesh to the filter (and collider) and places the
    // start and end transforms. A mesh this generator built before is destroyed.
    void GenerateMesh();
    // The length table and TotalLength as GenerateMesh makes them, without a mesh.
    void CalculateLength();
    // Global t: the table picks the segment, and t inside the segment's interval is its own parameter.
    engine::Vector3 GetPositionForwardNormalForT(float t, engine::Vector3& normal,
                                                 engine::Vector3& forward) const;
    engine::Vector3 GetPositionForT(float t) const;
    engine::Vector3 GetPositionForwardNormalForTSegment(const BezierSegment& segment, float t,
                                                        engine::Vector3& normal,
                                                        engine::Vector3& forward) const;
    // At the point of global t, facing its forward with the normal as up.
    void PositionTransform(engine::Transform& transform, float t) const;
    // Destroys the filter's mesh (at once while authoring, at the frame's end in play) and clears the filter.
    void DestroyMesh();

    engine::Ref<engine::Transform> StartTransform;
    engine::Ref<engine::Transform> EndTransform;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::MeshCollider> MeshCollider;
    std::vector<engine::Ref<BezierSegment>> BezierSegmentList;
    float Width = 5.0f;
    int PointCount = 100;  // samples per segment, at least 2
    float UVPerUnit = 0.01f;
    engine::Ref<engine::Material> Material;
    bool HasGeneratedMesh = false;
    float TotalLength = 0.0f;
    std::vector<engine::Vector3> SegmentLengthTStartEndList;  // (length, tStart, tEnd) per segment
    bool CanDrawGizmos = true;
    bool CanDrawGizmosAlways = false;
    engine::Color GizmoColor{1.0f, 0.92f, 0.016f, 1.0f};
    float GizmoRadius = 0.5f;
    float GizmoT = 0.0f;
    float GizmoVectorLength = 5.0f;

private:
    // The mesh this generator built goes with it; one shared from its template stays.
    void Destroyed() override;
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawMarker(engine::Overlay& overlay) const;
    // False, with an error, when the segments or the sample count cannot make a ribbon.
    bool CanBuild() const;
    // Fills TotalLength and the table; points and frames go to the callback, sample by sample.
    template <class Sample>
    void Measure(Sample sample);

    engine::Ref<engine::Mesh> _generated;
};
