// Finds free, grounded spots just outside the camera's view and announces them; its listeners spawn.
#pragma once

#include <array>

#include "core/events/safe_event.h"
#include "engine/content/layer_mask.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/render/camera.h"

// Made for a camera looking down with the screen's top toward +z: the ground is the plane y = 0.
class SpawnOutOfScreenController : public engine::Component {
public:
    static void Describe(engine::Type<SpawnOutOfScreenController>& type);

    void StartSpawning();
    void StopSpawning();
    // Rays through the pixel corners (0, 0), (0, height), (width, height), (width, 0).
    std::array<engine::Ray, 4> GetScreenEdgeRays();
    // The ray's point on the plane y = 0; its origin when it runs parallel to the plane.
    static engine::Vector3 GetRayPlaneYIntersection(const engine::Ray& ray);

    engine::Ref<engine::Camera> Camera;  // none: the scene's main camera on first use
    bool AlwaysDrawGizmos = true;
    engine::Color GizmoColor{1.0f, 0.0f, 0.0f, 1.0f};
    int SpawnAttemptPositionCount = 5;  // tries per period
    float SpawnDelayTime = 0.5f;        // seconds between periods
    bool CanSpawn = true;
    engine::LayerMask SpawnCheckLayerMask;
    float SpawnCheckRadius = 0.4f;
    float SpawnCheckUpOffset = 0.1f;
    float SpawnCheckGroundedOffset = 2.0f;
    float SpawnCheckEdgeDistance = 0.5f;

    SafeEvent<engine::Vector3> OnSpawnPositionReady;

private:
    // Each corner ray down to the ground and the ground edge to the next ray's point, in GizmoColor: on
    // every draw with AlwaysDrawGizmos, else only while selected.
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawEdges(engine::Overlay& overlay);
    engine::Routine SpawnCRT();
    void TrySpawnPositions();
};
