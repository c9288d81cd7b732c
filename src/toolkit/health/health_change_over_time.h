// A trigger zone that changes the health of every entity inside it on entry and then at a fixed period.
#pragma once

#include <map>
#include <vector>

#include "engine/content/layer_mask.h"
#include "toolkit/health/health_entity_controller.h"

namespace engine {
class Collider;
}

// Needs a trigger collider on its object. An entity with several colliders is changed once per entering
// collider and leaves with the first that exits.
class HealthChangeOverTime : public engine::Component {
public:
    // One entity inside the zone.
    struct EntityData {
        static void Describe(engine::Type<EntityData>& type);
        engine::Ref<HealthEntityController> Entity;
        float CurrentDelay = 0.0f;  // seconds left until the next tick
    };

    static void Describe(engine::Type<HealthChangeOverTime>& type);

    bool Contains(const HealthEntityController& entity) const;
    size_t RegisteredCount() const { return _healthControllerDict.size(); }

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    void PhysicsTick() override;
    HealthEntityController* EntityOf(engine::Collider& other) const;
    static int KeyOf(const HealthEntityController& entity);

    int _healthChangePerTick = -1;  // negative damages, positive heals
    float _delayPerTick = 1.0f;     // seconds
    bool _useLayerMask = false;
    engine::LayerMask _layerMask;
    std::map<int, EntityData> _healthControllerDict;  // by the entity's instance id
    std::vector<int> _keysToRemove;
};
