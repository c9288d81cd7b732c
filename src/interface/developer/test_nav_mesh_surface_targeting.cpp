/*
 * Sends an entity to the clicked ground point and reports how it fares. Tick turns a press into a
 * camera ray and passes the ground point to SetDestination without waiting for an outcome, which
 * shows up later through the events that Started hooked to the log. Both references are optional:
 * without the entity clicks do nothing, and without the view DebugSpeed is not updated.
 */
#include "interface/developer/test_nav_mesh_surface_targeting.h"

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/geometry.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"
#include "toolkit/camera/main_camera.h"
#include "toolkit/navigation/nav_mesh_agent_velocity_view.h"
#include "toolkit/navigation/nav_mesh_entity_controller.h"

DESCRIBE(TestNavMeshSurfaceTargeting, engine::Component) {
    FIELDS(_navMeshEntityController, _navMeshAgentVelocityView, DebugMoveFactor, DebugSpeed);
    OPERATIONS(SetMoveFactor);
}

void TestNavMeshSurfaceTargeting::Started() {
    if (NavMeshEntityController* entity = _navMeshEntityController.Get()) {
        entity->OnStartNavigation.AddListener(this, [this] { engine::Log::Info("OnStartNavigation", this); });
        entity->OnStartNavigationFailed.AddListener(
            this, [this] { engine::Log::Warning("OnStartNavigationFailed", this); });
        entity->OnReachDestinationPosition.AddListener(
            this, [this] { engine::Log::Info("OnReachDestinationPosition", this); });
        entity->OnReachDestinationRotation.AddListener(
            this, [this] { engine::Log::Info("OnReachDestinationRotation", this); });
    }
    if (NavMeshAgentVelocityView* view = _navMeshAgentVelocityView.Get())
        view->OnVelocityMagnitudeChanged.AddListener(this, [this](float speed) { DebugSpeed = speed; });
}

void TestNavMeshSurfaceTargeting::Tick() {
    NavMeshEntityController* entity = _navMeshEntityController.Get();
    const engine::Input& input = engine::World::Current().GetInput();
    if (!entity || !input.MouseButtonDown(0)) return;
    const engine::Camera* camera = MainCamera();
    // With no main camera there is no ray to cast, so the press is dropped and not kept for later.
    if (!camera) return;
    const engine::Ray ray =
        camera->ScreenPointToRay(input.MousePosition(), {input.ScreenWidth(), input.ScreenHeight()});
    // A ray along the ground never meets it.
    if (ray.direction.y == 0.0f) return;
    // Solves origin.y + t * direction.y = 0 for t. From (0, 10, 0) along (0, -0.5, 0.5), t is 20
    // and the point is (0, 0, 10). The direction need not have unit length, since its scale
    // cancels out.
    entity->SetDestination(ray.origin - ray.direction * (ray.origin.y / ray.direction.y));
}
