// The scene singleton look-up: a per-world cached instance, found again in the scene once it is gone.
#pragma once

#include "engine/ref/ref.h"
#include "engine/world/world.h"

template <class T>
struct SceneSingletonCache {
    engine::Ref<T> instance;
};

// The cached instance while it lives; otherwise the first one found in the scene (then cached), or null.
template <class T>
T* FindSceneSingleton() {
    auto& cache = engine::World::Current().Statics<SceneSingletonCache<T>>();
    if (T* cached = cache.instance.Get(); cached && !cached->IsDestroying()) return cached;
    cache.instance = engine::FindFirst<T>();
    return cache.instance.Get();
}

// The cached instance while it lives, without searching.
template <class T>
T* CachedSceneSingleton() {
    T* cached = engine::World::Current().Statics<SceneSingletonCache<T>>().instance.Get();
    return cached && !cached->IsDestroying() ? cached : nullptr;
}

template <class T>
void StoreSceneSingleton(T* instance) {
    engine::World::Current().Statics<SceneSingletonCache<T>>().instance = instance;
}

// A singleton that the caller cannot go on without: a missing one fails like an empty reference, which the
// engine reports at its callback boundary.
template <class T>
T& Must(T* instance) {
    if (!instance) throw engine::EmptyReference("the scene has no " + engine::TypeOf<T>().Name());
    return *instance;
}
