// Flat meshes filling the area between a 2D profile line and a floor line at MinY, optionally with the same
// outline for a 2D polygon collider; subclasses supply the profile.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "geometry/curves/animation_curve_segment.h"
#include "geometry/curves/bezier_segment.h"

class BaseHorizontalMeshGenerator : public engine::Component {
public:
    static void Describe(engine::Type<BaseHorizontalMeshGenerator>& type);

    void Generate();
    // Creates MyMesh and hands it to the filter when there is none.
    void PreGenerate();
    // Refuses, with an error, a profile of fewer than two points.
    void GenerateMesh(const std::vector<engine::Vector2>& pointList);
    // The profile, then the floor under its last and first points, as the collider's path 0.
    void PostGenerate(const std::vector<engine::Vector2>& pointList);

    engine::Ref<engine::MeshFilter> MyMeshFilter;
    bool UsePolygonCollider = false;
    engine::Ref<engine::PolygonCollider2D> MyPolygonCollider;
    float MinY = -10.0f;
    bool UseUVs = true;
    engine::Ref<engine::Mesh> MyMesh;

protected:
    void AuthoringReset() override;
    virtual std::vector<engine::Vector2> GeneratePointList_Internal() = 0;

private:
    void Destroyed() override;

    std::vector<engine::Vector3> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<engine::Vector2> _uvs;
};

class AnimationCurveHorizontalMeshGenerator : public BaseHorizontalMeshGenerator {
public:
    static void Describe(engine::Type<AnimationCurveHorizontalMeshGenerator>& type);

    engine::Ref<::AnimationCurveSegment> AnimationCurveSegment;

private:
    std::vector<engine::Vector2> GeneratePointList_Internal() override;
};

class BezierSegmentHorizontalMeshGenerator : public BaseHorizontalMeshGenerator {
public:
    static void Describe(engine::Type<BezierSegmentHorizontalMeshGenerator>& type);

    engine::Ref<::BezierSegment> BezierSegment;

private:
    void AuthoringReset() override;
    std::vector<engine::Vector2> GeneratePointList_Internal() override;
};
