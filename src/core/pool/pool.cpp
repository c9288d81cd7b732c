/*
 * Reuses copies of templates instead of creating and destroying them. Spawning takes a waiting
 * copy or makes one, parents and places it, then names it after its template, activates it and
 * broadcasts the spawned message. Despawning finds the entry by that same name, broadcasts,
 * deactivates and queues the instance. The name is the only link between an instance and its
 * entry, so it must not change while the instance is out, and templates sharing a name share their
 * copies. A companion component despawns its object when the gameplay manager raises its unsetup
 * event.
 */
#include "core/pool/pool.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(Pool, engine::Component) { FIELDS(_myTransform); }

DESCRIBE(OnUnsetupDespawnToPool, engine::Component) {
    FIELDS(ReparentToPoolOnDespawn, _myTransform);
    OPERATIONS(OnUnsetup);
}

namespace {
// Copies `prefab` while it is inactive, so the copy starts inactive; the template's own state is restored.
engine::GameObject& CopyInactive(engine::GameObject& prefab, engine::Transform* parent) {
    const bool wasActive = prefab.ActiveSelf();
    prefab.SetActive(false);
    engine::GameObject& copy = engine::World::Current().Instantiate(prefab, parent);
    prefab.SetActive(wasActive);
    return copy;
}
}  // namespace

// Returns an instance that is still inactive, reused or fresh, so the caller can parent and
// position it before activation.
engine::Transform* Pool2ObjectData::Spawn(engine::Transform& prefab) {
    engine::Transform* instance = nullptr;
    // Waiting instances can be destroyed from elsewhere; each such one is dropped with an error
    // and the next is tried, until the queue runs out and a copy is made.
    while (!instance && !Despawned.empty()) {
        instance = Despawned.front().Get();
        Despawned.pop_front();
        if (!instance || instance->IsDestroying()) {
            instance = nullptr;
            engine::Log::Error("Error: Null instance dequeued for prefab " + prefab.Name(), &prefab);
        }
    }
    if (!instance) instance = &CopyInactive(prefab.GetGameObject(), nullptr).GetTransform();
    Spawned.insert(instance);
    return instance;
}

// Does not test for duplicates: queueing an instance twice would hand it to two users, so
// Pool::Despawn checks IsDespawned first.
void Pool2ObjectData::Despawn(engine::Transform& instance) {
    Spawned.erase(&instance);
    LastUsageTime = engine::Time::Now();
    Despawned.emplace_back(&instance);
    instance.GetGameObject().SetActive(false);
}

void Pool2ObjectData::SpawnToDespawned(engine::Transform& prefab, engine::Transform* parent) {
    LastUsageTime = engine::Time::Now();
    Despawned.emplace_back(&CopyInactive(prefab.GetGameObject(), parent).GetTransform());
}

// Unlike Spawn, this neither skips destroyed instances nor records the result in Spawned.
engine::Transform* Pool2ObjectData::DequeueDespawned() {
    if (Despawned.empty()) return nullptr;
    engine::Transform* front = Despawned.front().Get();
    Despawned.pop_front();
    return front;
}

void Pool2ObjectData::CacheTime() { LastUsageTime = engine::Time::Now(); }

// Walks the whole queue, so the cost of a despawn grows with the number of waiting instances.
bool Pool2ObjectData::IsDespawned(const engine::Transform& instance) const {
    return std::any_of(Despawned.begin(), Despawned.end(),
                       [&](const engine::Ref<engine::Transform>& ref) { return ref.Get() == &instance; });
}

Pool* Pool::Instance() {
    if (Pool* pool = FindSceneSingleton<Pool>()) return pool;
    Pool& made = engine::World::Current().CreateObject("Pool").AddComponent<Pool>();
    StoreSceneSingleton(&made);
    return &made;
}

void Pool::Created() {
    // The first pool registered stays the scene's pool; a later one does not replace it.
    if (!CachedSceneSingleton<Pool>()) StoreSceneSingleton(this);
    Initialize();
}

void Pool::Initialize() { _myTransform = &GetTransform(); }

void Pool::Destroyed() {
    _dataDictionary.clear();
    _dataDictionaryKeys.clear();
    auto& cache = engine::World::Current().Statics<SceneSingletonCache<Pool>>();
    // Cleared only when it names this pool, so destroying a second pool leaves the registered one
    // reachable.
    if (cache.instance.Get() == this) cache.instance.Reset();
}

// The key list gains a name only when its entry is new, so it holds no duplicates. The returned
// reference survives later insertions, because an unordered_map does not move its elements when it
// rehashes.
Pool2ObjectData& Pool::Entry(const std::string& key) {
    auto [at, added] = _dataDictionary.try_emplace(key);
    if (added) _dataDictionaryKeys.push_back(key);
    return at->second;
}

engine::Transform* Pool::Place(engine::Transform* instance, const std::string& key) {
    // A copy carries no copy suffix, so it finds its entry again.
    instance->GetGameObject().SetName(key);
    instance->GetGameObject().SetActive(true);
    // Sent last, so receivers run on an active object that already has its final name, parent and
    // position.
    instance->GetGameObject().BroadcastMessage(SPAWNED_MESSAGE_NAME);
    return instance;
}

engine::Transform* Pool::Spawn(engine::Transform& prefab) {
    const std::string key = prefab.Name();
    engine::Transform* instance = Entry(key).Spawn(prefab);
    instance->SetParent(_myTransform.Get(), true);
    return Place(instance, key);
}

engine::Transform* Pool::Spawn(engine::Transform& prefab, const engine::Vector3& position,
                               const engine::Quaternion& rotation, engine::Transform* newParent,
                               bool useTransform) {
    const std::string key = prefab.Name();
    engine::Transform* instance = Entry(key).Spawn(prefab);
    if (useTransform) {
        engine::Transform* parent = newParent ? newParent : _myTransform.Get();
        // An instance that went back to the pool with its old parent kept needs no reparenting
        // when spawned there again.
        if (instance->Parent() != parent) instance->SetParent(parent, true);
    }
    // Set after the parent, so the requested placement is what remains whatever the parent's own
    // transform.
    instance->SetPositionAndRotation(position, rotation);
    return Place(instance, key);
}

void Pool::Despawn(engine::Transform& instance, bool reparentToPool, bool isNormalDespawn) {
    Pool2ObjectData& entry = Entry(instance.Name());
    // A second despawn of the same instance ends here, before any message, so receivers do not
    // clean up twice.
    if (entry.IsDespawned(instance)) return;
    // Broadcast while the object is still active, before it is switched off and queued.
    instance.GetGameObject().BroadcastMessage(isNormalDespawn ? DESPAWNED_MESSAGE_NAME
                                                              : DESPAWNED_SILENT_MESSAGE_NAME);
    instance.GetGameObject().SetActive(false);
    entry.Despawn(instance);
    if (reparentToPool) instance.SetParent(_myTransform.Get(), true);
}

void Pool::SpawnToDespawned(engine::Transform& prefab, int count) {
    Pool2ObjectData& entry = Entry(prefab.Name());
    // The copies wait inactive under the pool and get no spawned message until they are handed
    // out. A count of 0 or less makes no copies, though the entry is still created.
    for (int i = 0; i < count; ++i) entry.SpawnToDespawned(prefab, _myTransform.Get());
}

engine::GameObject& Pool::SpawnUnpooled(engine::GameObject& prefab, engine::Transform* parent) {
    engine::GameObject& copy = engine::World::Current().Instantiate(prefab);
    copy.GetTransform().SetParent(parent ? parent : _myTransform.Get(), true);
    return copy;
}

engine::GameObject& Pool::SpawnUnpooled(engine::GameObject& prefab, const engine::Vector3& position,
                                        engine::Transform* parent, bool isActive) {
    // With isActive false the copy starts inactive, so it is parented and positioned before
    // anything activates it.
    engine::GameObject& copy =
        isActive ? engine::World::Current().Instantiate(prefab) : CopyInactive(prefab, nullptr);
    copy.GetTransform().SetParent(parent ? parent : _myTransform.Get(), true);
    copy.GetTransform().SetPosition(position);
    return copy;
}

void Pool::DestroyInstance(engine::Transform& instance) {
    // An instance the pool never handed out is simply destroyed.
    if (auto entry = _dataDictionary.find(instance.Name()); entry != _dataDictionary.end()) {
        // Forgotten before destruction, so Spawned keeps no reference to a dead instance. A
        // waiting instance stays in the queue, where Spawn discards it later.
        entry->second.Spawned.erase(&instance);
    }
    engine::Destroy(instance.GetGameObject());
}

void OnUnsetupDespawnToPool::Created() {
    _myTransform = &GetTransform();
    Must(GameplayManager::Instance()).OnUnsetup.AddListener(this, &OnUnsetupDespawnToPool::OnUnsetup);
}

void OnUnsetupDespawnToPool::Destroyed() {
    // During teardown the manager may already be gone, and then there is no subscription left to
    // remove.
    if (GameplayManager* manager = CachedSceneSingleton<GameplayManager>()) {
        manager->OnUnsetup.RemoveListener(this, &OnUnsetupDespawnToPool::OnUnsetup);
    }
}

void OnUnsetupDespawnToPool::OnUnsetup(bool /*isQuitting*/) {
    // Inactive objects are skipped, which covers those already waiting in the pool. For the rest,
    // the true argument selects the normal despawn message rather than the silent one.
    if (IsActiveAndEnabled()) Pool::Instance()->Despawn(*_myTransform, ReparentToPoolOnDespawn, true);
}
