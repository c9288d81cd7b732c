/*
 * Keeps track of objects made during a level so that they go with it. Each one registers itself
 * when created, in one of two sets chosen by its flag, and leaves that set when destroyed. Stop
 * empties the first set, Unsetup both. A manager has to exist before such an object is created.
 */
#include "core/flow/gameplay_registered_object.h"

#include "core/utilities/scene_singleton.h"
#include "engine/world/world.h"

DESCRIBE(GameplayRegisteredObjectManager, GameplayBehaviourBase) {}

DESCRIBE(GameplayRegisteredObject, engine::Component) { FIELDS(ShouldBeDestroyedOnStop, _isQuitting); }

GameplayRegisteredObjectManager* GameplayRegisteredObjectManager::Instance() {
    return FindSceneSingleton<GameplayRegisteredObjectManager>();
}

void GameplayRegisteredObjectManager::DestroyAll(
    std::unordered_set<engine::Ref<GameplayRegisteredObject>>& set) {
    for (const auto& member : set) {
        if (member) engine::Destroy(member->GetGameObject());
    }
    set.clear();
}

void GameplayRegisteredObjectManager::Stop() { DestroyAll(StopUnregisterObjectHashSet); }

void GameplayRegisteredObjectManager::Unsetup(bool /*isQuittingGameplay*/) {
    // A level can be unset without having been stopped, as GameplayManager::GoToMenu does, so the
    // stop set is emptied here too.
    DestroyAll(StopUnregisterObjectHashSet);
    DestroyAll(UnsetupUnregisterObjectHashSet);
}

void GameplayRegisteredObjectManager::Register(GameplayRegisteredObject& go) {
    (go.ShouldBeDestroyedOnStop ? StopUnregisterObjectHashSet : UnsetupUnregisterObjectHashSet).insert(&go);
}

void GameplayRegisteredObjectManager::Unregister(GameplayRegisteredObject& go) {
    // The flag has to be the same as when the object registered, or the wrong set is searched.
    auto& set = go.ShouldBeDestroyedOnStop ? StopUnregisterObjectHashSet : UnsetupUnregisterObjectHashSet;
    std::erase_if(
        set, [&](const engine::Ref<GameplayRegisteredObject>& member) { return member.Id() == go.Id(); });
}

void GameplayRegisteredObject::Created() {
    Must(GameplayRegisteredObjectManager::Instance()).Register(*this);
}

void GameplayRegisteredObject::Destroyed() {
    if (_isQuitting) return;
    if (GameplayRegisteredObjectManager* manager = GameplayRegisteredObjectManager::Instance())
        manager->Unregister(*this);
}
