/*
 * Makes one copy of a template per Execute call; whether a root is set decides between the
 * template's own pose and a computed position under that root.
 */
#include "toolkit/spawning/spawn_object_behaviour.h"

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/world/world.h"

DESCRIBE(SpawnObjectBehaviour, engine::Component) {
    FIELDS(PrefabToInstantiate, RootTransform, PositionOffset, IsPositionOffsetLocal);
    OPERATIONS(Execute);
}

void SpawnObjectBehaviour::Execute() {
    if (!PrefabToInstantiate) {
        engine::Log::Error("Prefab to instantiate is null", &GetGameObject());
        return;
    }
    if (!RootTransform) {
        engine::Instantiate(*PrefabToInstantiate);
        return;
    }
    // With IsPositionOffsetLocal off, the offset is itself the world position, yet the instance
    // still becomes a child of the root.
    const engine::Vector3 position =
        IsPositionOffsetLocal ? RootTransform->TransformPoint(PositionOffset) : PositionOffset;
    engine::World::Current().Instantiate(*PrefabToInstantiate, position, engine::kIdentity,
                                         RootTransform.Get());
}
