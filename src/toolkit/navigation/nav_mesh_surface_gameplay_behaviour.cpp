/*
 * Finds a NavMeshDataModel during Setup, adds its data to the navigation system and clears that
 * system again on Unsetup, or already on Stop if asked.
 */
#include "toolkit/navigation/nav_mesh_surface_gameplay_behaviour.h"

#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "toolkit/navigation/nav_mesh_data_model.h"

DESCRIBE(NavMeshSurfaceGameplayBehaviour, GameplayBehaviourBase) {
    FIELDS(GetNavMeshDataFromCurrentLevelData, ClearNavMeshOnStop);
    OPERATIONS(ClearNavMeshData);
}

void NavMeshSurfaceGameplayBehaviour::Setup() {
    NavMeshDataModel* model = nullptr;
    if (GetNavMeshDataFromCurrentLevelData) {
        auto* level =
            dynamic_cast<LevelDataPrefabSerializable*>(Must(LevelManager::Instance()).CurrentLevelData);
        // Other kinds of level data make the cast null, and the model then stays null. The
        // component is read from the prefab itself, so no instance is needed.
        if (level && level->Prefab) model = level->Prefab->GetComponent<NavMeshDataModel>();
    } else {
        model = engine::FindFirst<NavMeshDataModel>();
    }
    engine::NavMesh::AddData(*Must(model).NavMeshData);
}

void NavMeshSurfaceGameplayBehaviour::Stop() {
    if (ClearNavMeshOnStop) ClearNavMeshData();
}

void NavMeshSurfaceGameplayBehaviour::Unsetup(bool /*isQuittingGameplay*/) { ClearNavMeshData(); }

// Removes all navigation data, including any that was added elsewhere.
void NavMeshSurfaceGameplayBehaviour::ClearNavMeshData() { engine::NavMesh::RemoveAllData(); }
