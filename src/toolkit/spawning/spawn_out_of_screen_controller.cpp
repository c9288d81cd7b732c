/*
 * Runs a repeating timer that looks for a free spot just beyond the ground area the camera sees.
 * In a period with CanSpawn set, the screen's corner rays are cut with the plane y = 0, a random
 * point on one of the resulting edges is pushed outward, and physics queries test it for room and
 * for ground below. The first point that passes goes to OnSpawnPositionReady and ends the tries of
 * that period. The overlay drawing uses the same rays and ground points as the search.
 */
#include "toolkit/spawning/spawn_out_of_screen_controller.h"

#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/physics_world.h"
#include "engine/world/world.h"
#include "toolkit/camera/main_camera.h"

using engine::Ray;
using engine::Vector3;

DESCRIBE(SpawnOutOfScreenController, engine::Component) {
    FIELDS(Camera, AlwaysDrawGizmos, GizmoColor, SpawnAttemptPositionCount, SpawnDelayTime, CanSpawn,
           SpawnCheckLayerMask, SpawnCheckRadius, SpawnCheckUpOffset, SpawnCheckGroundedOffset,
           SpawnCheckEdgeDistance);
    OPERATIONS(StartSpawning, StopSpawning);
}

void SpawnOutOfScreenController::StartSpawning() {
    // Stopping first keeps a repeated call from leaving two loops running; it also restarts the
    // wait.
    StopRoutine("SpawnCRT");
    StartRoutine("SpawnCRT", SpawnCRT());
}

void SpawnOutOfScreenController::StopSpawning() { StopRoutine("SpawnCRT"); }

std::array<Ray, 4> SpawnOutOfScreenController::GetScreenEdgeRays() {
    if (!Camera) Camera = MainCamera();
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Vector2Int screen(input.ScreenWidth(), input.ScreenHeight());
    const auto w = static_cast<float>(screen.x);
    const auto h = static_cast<float>(screen.y);
    return {Camera->ScreenPointToRay({0, 0}, screen), Camera->ScreenPointToRay({0, h}, screen),
            Camera->ScreenPointToRay({w, h}, screen), Camera->ScreenPointToRay({w, 0}, screen)};
}

Vector3 SpawnOutOfScreenController::GetRayPlaneYIntersection(const Ray& ray) {
    if (ray.direction.y == 0.0f) return ray.origin;
    // Steps along the ray until y is 0, whatever the direction's length: origin (0, 10, 0) with
    // direction (0, -0.5, 0.5) gives a factor of -20 and the point (0, 0, 10).
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
}

void SpawnOutOfScreenController::DrawOverlay(engine::Overlay& overlay) {
    if (AlwaysDrawGizmos) DrawEdges(overlay);
}

void SpawnOutOfScreenController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!AlwaysDrawGizmos) DrawEdges(overlay);
}

void SpawnOutOfScreenController::DrawEdges(engine::Overlay& overlay) {
    if (!Camera && !MainCamera()) return;
    const std::array<Ray, 4> rays = GetScreenEdgeRays();
    std::array<Vector3, 4> ground;
    for (size_t i = 0; i < rays.size(); ++i) ground[i] = GetRayPlaneYIntersection(rays[i]);
    for (size_t i = 0; i < rays.size(); ++i) {
        overlay.DrawLine(rays[i].origin, ground[i], GizmoColor);
        overlay.DrawLine(ground[i], ground[(i + 1) % ground.size()], GizmoColor);
    }
}

engine::Routine SpawnOutOfScreenController::SpawnCRT() {
    while (true) {
        co_await engine::Seconds(SpawnDelayTime);
        // Clearing CanSpawn skips the search but keeps the loop alive, so setting it again needs
        // no new StartSpawning.
        if (CanSpawn) TrySpawnPositions();
    }
}

void SpawnOutOfScreenController::TrySpawnPositions() {
    const std::array<Ray, 4> rays = GetScreenEdgeRays();
    engine::Random& random = engine::World::Current().GetRandom();
    const engine::PhysicsWorld& physics = engine::PhysicsService::Current().Physics();
    const engine::QueryFilter filter{SpawnCheckLayerMask, engine::QueryTriggers::Ignore};
    for (int attempt = 0; attempt < SpawnAttemptPositionCount; ++attempt) {
        const int j = random.Range(0, 4);
        const Ray& first = rays[static_cast<size_t>(j)];
        const Ray& second = rays[static_cast<size_t>((j + 1) % 4)];
        // A corner ray that never meets the ground has no edge point.
        if (first.direction.y == 0.0f || second.direction.y == 0.0f) continue;
        const Vector3 a = GetRayPlaneYIntersection(first);
        const Vector3 b = GetRayPlaneYIntersection(second);
        const Vector3 edge = b - a;
        // The corner order makes this normal point out of the view: a left edge running toward +z,
        // (0, 0, 10), gives (-1, 0, 0).
        const Vector3 n = engine::Normalize(Vector3(-edge.z, 0.0f, edge.x));
        const Vector3 p = a + edge * random.Range(0.0f, 1.0f) + n * SpawnCheckEdgeDistance;
        // The sphere's lowest point stays SpawnCheckUpOffset above the edge point, so flat ground
        // on the checked layers does not count as an obstacle. With the defaults the centre is 0.5
        // above it.
        const Vector3 c(p.x, p.y + SpawnCheckUpOffset + SpawnCheckRadius, p.z);
        if (physics.OverlapSphereFirst(c, SpawnCheckRadius, filter)) continue;
        if (!physics.Raycast(c, Vector3(0.0f, -1.0f, 0.0f), SpawnCheckGroundedOffset, filter)) continue;
        // Listeners receive the sphere's centre, not the point on the ground.
        OnSpawnPositionReady.Invoke(c);
        return;
    }
}
