// The scene-wide object pool: copies of templates handed out and taken back, keyed by the template's name.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

// The instances of one template name: those handed out and those waiting, oldest first.
class Pool2ObjectData {
public:
    // The oldest waiting instance that still exists, else a fresh copy made while the template is inactive.
    engine::Transform* Spawn(engine::Transform& prefab);
    void Despawn(engine::Transform& instance);
    // A copy under `parent`, queued for later.
    void SpawnToDespawned(engine::Transform& prefab, engine::Transform* parent);
    engine::Transform* DequeueDespawned();
    void CacheTime();
    bool IsDespawned(const engine::Transform& instance) const;

    float LastUsageTime = 0.0f;
    std::unordered_set<engine::Ref<engine::Transform>> Spawned;
    std::deque<engine::Ref<engine::Transform>> Despawned;
};

class Pool : public engine::Component {
public:
    static constexpr std::string_view SPAWNED_MESSAGE_NAME = "OnSpawned";
    static constexpr std::string_view DESPAWNED_MESSAGE_NAME = "OnDespawned";
    static constexpr std::string_view DESPAWNED_SILENT_MESSAGE_NAME = "OnDespawnedSilent";

    static void Describe(engine::Type<Pool>& type);

    // The scene's pool; made on a new object "Pool" when the scene has none.
    static Pool* Instance();

    engine::Transform* MyTransform() const { return _myTransform.Get(); }

    engine::Transform* Spawn(engine::Transform& prefab);
    // With `useTransform` cleared the instance keeps its parent; only its world placement is set.
    engine::Transform* Spawn(engine::Transform& prefab, const engine::Vector3& position,
                             const engine::Quaternion& rotation, engine::Transform* newParent,
                             bool useTransform);
    // An instance that is already waiting is left as it is, so it is never handed out twice.
    void Despawn(engine::Transform& instance, bool reparentToPool, bool isNormalDespawn);
    void SpawnToDespawned(engine::Transform& prefab, int count);
    // Copies the pool does not track.
    engine::GameObject& SpawnUnpooled(engine::GameObject& prefab, engine::Transform* parent);
    engine::GameObject& SpawnUnpooled(engine::GameObject& prefab, const engine::Vector3& position,
                                      engine::Transform* parent, bool isActive);
    void DestroyInstance(engine::Transform& instance);
    void Initialize();

private:
    void Created() override;
    void Destroyed() override;
    Pool2ObjectData& Entry(const std::string& key);
    engine::Transform* Place(engine::Transform* instance, const std::string& key);

    engine::Ref<engine::Transform> _myTransform;
    std::unordered_map<std::string, Pool2ObjectData> _dataDictionary;
    std::vector<std::string> _dataDictionaryKeys;
};

// Returns its own object to the pool whenever a level is cleared.
class OnUnsetupDespawnToPool : public engine::Component {
public:
    static void Describe(engine::Type<OnUnsetupDespawnToPool>& type);

    void OnUnsetup(bool isQuitting);

    bool ReparentToPoolOnDespawn = true;

private:
    void Created() override;
    void Destroyed() override;

    engine::Ref<engine::Transform> _myTransform;
};
