/*
 * Copies the controller's path corners into the line renderer each time a walk starts.
 */
#include "toolkit/navigation/nav_mesh_entity_path_drawer.h"

#include "engine/object/ref_serializer.h"
#include "engine/render/line_renderer.h"
#include "toolkit/navigation/nav_mesh_entity_controller.h"

DESCRIBE(NavMeshEntityPathDrawer, engine::Component) { FIELDS(_navMeshEntityController, _lineRenderer); }

void NavMeshEntityPathDrawer::Started() {
    // Raised after the path is calculated, so GetPath already returns the new corners; failed
    // starts leave the line alone.
    _navMeshEntityController->OnStartNavigation.AddListener(this, &NavMeshEntityPathDrawer::DrawPath);
}

void NavMeshEntityPathDrawer::DrawPath() { _lineRenderer->SetPositions(_navMeshEntityController->GetPath()); }
