// Fills a group with template instances at the positions of a position source.
#pragma once

#include "engine/object/component.h"
#include "toolkit/placement/position_controllers.h"

// Spawning and despawning act only while the game is playing.
class PositionSpawnController : public engine::Component {
public:
    static void Describe(engine::Type<PositionSpawnController>& type);

    // One instance per index 0 .. _spawnCount - 1, without rotation, under _transform.
    void Spawn();
    // Destroys every child of _transform, last to first.
    void Despawn();

private:
    void AuthoringReset() override;
    void Enabled() override;

    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _prefab;
    engine::Ref<PositionController> _positionController;
    int _spawnCount = 10;
    bool _spawnOnEnable = true;
};
