// What a spawned instance implements to be handed its spawner's despawn operation.
#pragma once

#include <functional>

namespace engine {
class GameObject;
}

class IDespawnable {
public:
    using DespawnAction = std::function<void(engine::GameObject&)>;
    virtual ~IDespawnable() = default;
    virtual void Setup(DespawnAction despawnAction) = 0;
    virtual void ExecuteDespawn() = 0;
};
