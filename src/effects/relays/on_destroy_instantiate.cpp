/*
 * Places a copy of Prefab at the position of its object as that object is destroyed.
 */
#include "effects/relays/on_destroy_instantiate.h"

#include "engine/object/scene.h"
#include "engine/world/world.h"

DESCRIBE(OnDestroyInstantiate, engine::Component) { FIELDS(Prefab); }

void OnDestroyInstantiate::Destroyed() {
    engine::World& world = engine::World::Current();
    const engine::Scene* scene = GetGameObject().GetScene();
    // An object without a scene skips the loaded test, so for it just the shutdown test applies.
    if (world.IsShuttingDown() || (scene && !scene->IsLoaded())) return;
    world.Instantiate(*Prefab, GetTransform().Position(), engine::Quaternion(1, 0, 0, 0));
}
