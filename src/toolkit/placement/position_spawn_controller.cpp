/*
 * Instantiates a prefab once per index at the positions its source supplies, and clears the group
 * by destroying the parent's children. The parent's child list is the only record of what was
 * spawned.
 */
#include "toolkit/placement/position_spawn_controller.h"

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

DESCRIBE(PositionSpawnController, engine::Component) {
    FIELDS(_transform, _prefab, _positionController, _spawnCount, _spawnOnEnable);
    OPERATIONS(Spawn, Despawn);
}

void PositionSpawnController::AuthoringReset() { _transform = &GetTransform(); }

void PositionSpawnController::Enabled() {
    if (_spawnOnEnable) Spawn();
}

void PositionSpawnController::Spawn() {
    engine::World& world = engine::World::Current();
    if (!world.IsPlaying()) return;
    // Earlier instances are kept, so spawning twice with a count of 10 leaves 20 unless Despawn
    // runs between. A count of 0 spawns nothing.
    for (int index = 0; index < _spawnCount; ++index)
        world.Instantiate(*_prefab, _positionController->GetPositionForIndex(index), engine::kIdentity,
                          _transform.Get());
}

void PositionSpawnController::Despawn() {
    engine::World& world = engine::World::Current();
    if (!world.IsPlaying()) return;
    const auto& children = _transform->Children();
    // Going backwards keeps the remaining indices valid even if a child leaves the list when
    // destroyed. The test precedes the decrement, so an empty list ends at once without the
    // unsigned index being used.
    for (size_t i = children.size(); i-- > 0;) world.Destroy(&children[i]->GetGameObject());
}
