// Spawns template instances at a spawn point on a random timer for the length of a level, and cleans them
// up with the level.
#pragma once

#include <vector>

#include "core/events/scene_events.h"
#include "core/flow/gameplay_behaviour_base.h"

class SpawnerGameplayBehaviour : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<SpawnerGameplayBehaviour>& type);

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;
    // Removes `instance` from the list and destroys it; handed to instances that can despawn themselves.
    void Despawn(engine::GameObject& instance);

    engine::Ref<engine::GameObject> Prefab;
    bool UsePrefabList = false;
    bool UseRandomPrefabListSampling = true;  // a uniform pick; false: a shuffle bag
    std::vector<engine::Ref<engine::GameObject>> PrefabList;
    engine::Ref<engine::Transform> SpawnTransform;
    engine::Vector2 SpawnInitialDelay{0.0f, 0.0f};  // seconds, minimum and maximum
    engine::Vector2 SpawnPeriod{3.0f, 3.0f};        // seconds, minimum and maximum
    engine::Ref<engine::Transform> SpawnTransformParent;
    SceneEventGameObject OnSpawn;
    bool AutoClean = false;  // drop destroyed instances from the list every AutoCleanEach spawns
    int AutoCleanEach = 10;
    std::vector<engine::Ref<engine::GameObject>> InstanceList;

private:
    engine::Routine SpawnCRT();
    // Null when there is nothing to spawn.
    const engine::GameObject* ChooseTemplate();

    std::vector<int> _indices;
    int _autoCleanCurrentCount = 0;
};
