// RectangleSpreadingMeshController: a flat slab whose rectangular outline a brush pushes outward toward a
// fixed limit outline, rebuilt as a top fan, a rim and side walls after every change.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

// The outline holds n vertices per side, side by side (corners twice); the mesh has 20n - 15 vertices: the
// top centre, the raised outline, then the rim's lower and upper edges with two vertices per segment.
class RectangleSpreadingMeshController : public engine::Component {
public:
    enum class JoystickType {
        ClosestVertexByAngle,
        ClosestVertexByAngle_ClosestNeighbourByDistance,
        ClosestVertexByDistanceWithinAngle
    };
    FRIEND_ENUM_NAMES(JoystickType, ClosestVertexByAngle, ClosestVertexByAngle_ClosestNeighbourByDistance,
                      ClosestVertexByDistanceWithinAngle)

    static void Describe(engine::Type<RectangleSpreadingMeshController>& type);

    // Fewer than 3 vertices per side build 2.
    void GenerateMesh(const engine::Vector3& localCenter, const engine::Vector3& localExtents,
                      int verticesPerSide);
    void GenerateMeshWithDefaultParameters();
    void RegenerateMesh();
    void ClearMesh();
    // One brush application in local space: outline vertices within the radius move toward their limits.
    void UpdateMesh(const engine::Vector3& localSpreadPosition, float brushRadius, float brushStrength,
                    const engine::AnimationCurve& brushFalloffCurve);
    void UpdateMeshWithDefaultParameters(const engine::Vector3& localSpreadPosition);
    // The brush placed by CurrentJoystickType from a drag.
    void UpdateMeshWithDefaultParameters(const engine::Vector3& currentPosition,
                                         const engine::Vector3& pressPosition);

    const std::vector<engine::Vector3>& Outline() const { return _implicitVertices; }
    const std::vector<engine::Vector3>& OutlineLimits() const { return _implicitVerticesLimits; }

    engine::Ref<engine::MeshFilter> MyMeshFilter;
    float Height = 0.1f;
    engine::Vector3 LocalExtentLimits{2.0f, 0.0f, 2.0f};  // half extents of the limit rectangle
    engine::Ref<engine::Mesh> MyMesh;
    engine::Vector3 DebugLocalCenter{0.0f};
    engine::Vector3 DebugLocalExtents{2.0f, 0.0f, 2.0f};
    int DebugVerticesPerSide = 4;
    float DebugBrushRadius = 1.0f;
    float DebugBrushStrength = 0.1f;
    engine::AnimationCurve DebugBrushAnimationCurveFalloff{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
    SafeEvent<> OnAllVerticesMovedToLimit;
    engine::Vector3 DebugSpreadDirection{0.0f};
    JoystickType CurrentJoystickType = JoystickType::ClosestVertexByAngle;
    float JoystickClosestVertexByAngleDistanceReduction = 0.1f;
    float JoystickClosestVertexByDistanceWithinAngleRange = 10.0f;  // degrees

private:
    void AuthoringReset() override;
    void Destroyed() override;
    void DrawOverlay(engine::Overlay& overlay) override;

    void FillOutline(std::vector<engine::Vector3>& outline, const engine::Vector3& extents) const;

    std::vector<engine::Vector3> _vertices;
    std::vector<int> _indices;
    std::vector<engine::Vector2> _uvs;
    engine::Vector3 _localCenter{0.0f};
    engine::Vector3 _localExtents{0.0f};
    int _verticesPerSide = 0;
    std::vector<engine::Vector3> _implicitVertices;
    std::vector<engine::Vector3> _implicitVerticesLimits;
};
