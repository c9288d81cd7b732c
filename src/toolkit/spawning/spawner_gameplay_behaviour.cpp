/*
 * Runs a timer that instantiates a template at SpawnTransform, records the instance in
 * InstanceList and announces it through OnSpawn. Setup fills the index bag and starts the timer,
 * Stop ends the timer but leaves the instances alone, and Unsetup also destroys what the list
 * still holds. An instance with an IDespawnable component gets a callback into Despawn, through
 * which it can leave both the list and the world.
 */
#include "toolkit/spawning/spawner_gameplay_behaviour.h"

#include <algorithm>
#include <numeric>

#include "core/utilities/list_utility_qel.h"
#include "engine/math/random.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "toolkit/spawning/despawnable.h"

using engine::GameObject;

DESCRIBE(SpawnerGameplayBehaviour, GameplayBehaviourBase) {
    FIELDS(Prefab, UsePrefabList, UseRandomPrefabListSampling, _indices, PrefabList, SpawnTransform,
           SpawnInitialDelay, SpawnPeriod, SpawnTransformParent, OnSpawn, AutoClean, AutoCleanEach,
           _autoCleanCurrentCount, InstanceList);
    OPERATIONS(Setup, Stop, Unsetup);
}

namespace {

float RandomIn(engine::Vector2 range) { return engine::World::Current().GetRandom().Range(range.x, range.y); }

}  // namespace

void SpawnerGameplayBehaviour::Setup() {
    _indices.resize(PrefabList.size());
    std::iota(_indices.begin(), _indices.end(), 0);
    // Routines outlive a disabled component: a second Setup must not run two timers.
    StopRoutine("SpawnCRT");
    StartRoutine("SpawnCRT", SpawnCRT());
}

void SpawnerGameplayBehaviour::Stop() { StopRoutine("SpawnCRT"); }

void SpawnerGameplayBehaviour::Unsetup(bool /*isQuittingGameplay*/) {
    StopRoutine("SpawnCRT");
    // An instance may have been destroyed elsewhere while its entry stayed, hence the test before
    // Destroy.
    for (const auto& instance : InstanceList)
        if (instance) engine::Destroy(*instance);
    InstanceList.clear();
}

void SpawnerGameplayBehaviour::Despawn(GameObject& instance) {
    std::erase_if(InstanceList, [&](const engine::Ref<GameObject>& held) { return held.Get() == &instance; });
    engine::Destroy(instance);
}

const GameObject* SpawnerGameplayBehaviour::ChooseTemplate() {
    if (!UsePrefabList) return Prefab.Get();
    if (PrefabList.empty()) return nullptr;
    const int count = static_cast<int>(PrefabList.size());
    int index = 0;
    if (UseRandomPrefabListSampling) {
        index = engine::World::Current().GetRandom().Range(0, count);
    } else {
        // The bag is refilled once it runs empty, so with three templates each appears once in
        // every three spawns, in random order.
        if (_indices.empty()) {
            _indices.resize(PrefabList.size());
            std::iota(_indices.begin(), _indices.end(), 0);
        }
        index = ListUtilityQel::RemoveAtRandomIndexAndReturn(_indices);
    }
    // The clamp covers a list that shrank after the bag was filled: index 3 with three templates
    // left becomes 2. A null entry counts as nothing to spawn and ends the timer.
    return PrefabList[static_cast<size_t>(std::clamp(index, 0, count - 1))].Get();
}

engine::Routine SpawnerGameplayBehaviour::SpawnCRT() {
    const float initialDelay = RandomIn(SpawnInitialDelay);
    if (initialDelay > 0.0f) co_await engine::Seconds(initialDelay);
    while (true) {
        const GameObject* original = ChooseTemplate();
        // An empty list (or no template) has nothing to spawn: the timer ends instead of failing forever.
        if (!original) co_return;
        GameObject& instance = engine::World::Current().Instantiate(
            *original, SpawnTransform->Position(), SpawnTransform->Rotation(), SpawnTransformParent.Get());
        if (auto* despawnable = instance.GetComponent<IDespawnable>())
            despawnable->Setup([self = engine::Ref<SpawnerGameplayBehaviour>(this)](GameObject& go) {
                // The callback can outlive the spawner, so it holds a reference and tests it
                // before use.
                if (self) self->Despawn(go);
            });
        InstanceList.emplace_back(&instance);
        OnSpawn.Invoke(engine::Ref<GameObject>(&instance));
        // The counter advances only while AutoClean is on, and an AutoCleanEach of 0 or less
        // cleans at each spawn.
        if (AutoClean && ++_autoCleanCurrentCount >= std::max(AutoCleanEach, 1)) {
            _autoCleanCurrentCount = 0;
            // Going backwards, an erase shifts only entries already visited.
            for (size_t i = InstanceList.size(); i-- > 0;)
                if (!InstanceList[i])
                    InstanceList.erase(InstanceList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        co_await engine::Seconds(RandomIn(SpawnPeriod));
    }
}
