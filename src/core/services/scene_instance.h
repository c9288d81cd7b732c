// The cached scene search behind the managers' Instance getters; the cache belongs to the world.
#pragma once

#include "engine/object/ref.h"
#include "engine/object/world.h"

template <class T>
struct SceneInstanceCache {
    engine::Ref<T> instance;
};

// The stored instance (a destroyed one counts as none), without searching.
template <class T>
engine::Ref<T>& StoredInstance() {
    return engine::World::Current().Statics<SceneInstanceCache<T>>().instance;
}

// The stored instance, else the first one found in the scene, stored; null when the scene has none.
template <class T>
T* FindSceneInstance() {
    engine::Ref<T>& stored = StoredInstance<T>();
    if (!stored) stored = engine::FindFirst<T>();
    return stored.Get();
}
