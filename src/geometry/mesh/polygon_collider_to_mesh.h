// Turns a 2D polygon collider's outline into a flat fill, a closed prism of the fill for a 3D collider and a
// thick outline band around the shape, so that a level shape drawn once gets its visible and solid meshes.
#pragma once

#include "engine/object/component.h"
#include "engine/physics/collider.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class PolygonColliderToMesh : public engine::Component {
public:
    static void Describe(engine::Type<PolygonColliderToMesh>& type);

    // Builds what is switched on from path 0; nothing without a collider or a path.
    void CreateMesh();

    engine::Ref<engine::PolygonCollider2D> PolygonCollider;
    bool UseFill = true;
    engine::Ref<engine::MeshFilter> MeshFilterFill;
    bool UseMeshColliderFill = false;
    engine::Ref<engine::MeshCollider> MeshColliderFill;
    float OutlineZMin = -2.5f;
    float OutlineZMax = 0.0f;
    bool UseOutline = false;
    engine::Ref<engine::MeshFilter> MeshFilterOutline;
    bool UseMeshColliderOutline = false;
    engine::Ref<engine::MeshCollider> MeshColliderOutline;
    float MaxMergeVertexDist = 3.0f;
    float OutlineThickness = 0.5f;
    float ZThickness = 1.0f;
    bool CreateMeshOnEnable = false;

private:
    void AuthoringReset() override;
    void Enabled() override;
};
