// Loads the level's baked navigation data when the level is set up and removes it afterwards.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"

class NavMeshSurfaceGameplayBehaviour : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<NavMeshSurfaceGameplayBehaviour>& type);

    // Adds the data of the level template's NavMeshDataModel, or of the first one in the scene; a missing
    // model (or level manager) is a logged failure that adds nothing.
    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    void ClearNavMeshData();

    bool GetNavMeshDataFromCurrentLevelData = false;
    bool ClearNavMeshOnStop = false;
};
