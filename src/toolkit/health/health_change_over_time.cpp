/*
 * Keeps a map of the entities that survived entering the trigger, each with its own countdown, and
 * changes their health from PhysicsTick when it runs out. Entry and exit both find the entity
 * through EntityOf, so the same layer filter and parent search decide who is added and who is
 * erased.
 */
#include "toolkit/health/health_change_over_time.h"

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"

DESCRIBE_RECORD(HealthChangeOverTime::EntityData) { FIELDS(Entity, CurrentDelay); }

DESCRIBE(HealthChangeOverTime, engine::Component) {
    FIELDS(_healthChangePerTick, _delayPerTick, _useLayerMask, _layerMask);
}

int HealthChangeOverTime::KeyOf(const HealthEntityController& entity) {
    return static_cast<int>(entity.Id().index);
}

bool HealthChangeOverTime::Contains(const HealthEntityController& entity) const {
    return _healthControllerDict.contains(KeyOf(entity));
}

HealthEntityController* HealthChangeOverTime::EntityOf(engine::Collider& other) const {
    if (_useLayerMask && !_layerMask.Contains(other.GetGameObject().Layer())) return nullptr;
    return other.GetComponentInParent<HealthEntityController>();
}

void HealthChangeOverTime::TriggerEntered(engine::Collider& other) {
    HealthEntityController* entity = EntityOf(other);
    if (!entity) return;
    entity->ChangeHealth(static_cast<float>(_healthChangePerTick));
    if (!entity->IsAlive()) return;
    // An entity already in the map keeps its entry, so a second collider entering does not restart
    // the countdown.
    _healthControllerDict.try_emplace(KeyOf(*entity), EntityData{entity, _delayPerTick});
}

void HealthChangeOverTime::TriggerExited(engine::Collider& other) {
    if (HealthEntityController* entity = EntityOf(other)) _healthControllerDict.erase(KeyOf(*entity));
}

void HealthChangeOverTime::PhysicsTick() {
    const float dt = engine::Time::Delta();
    for (auto& [key, data] : _healthControllerDict) {
        // The tick falls on the step that would go below zero, not the one that reaches it: a
        // delay of 1 with steps of 0.25 counts down to 0 in four steps and ticks on the fifth.
        if (data.CurrentDelay - dt >= 0.0f) {
            data.CurrentDelay -= dt;
            continue;
        }
        if (!data.Entity) {
            // Erasing here would invalidate the iterator of the running loop, so keys are
            // collected and erased after it.
            _keysToRemove.push_back(key);
            continue;
        }
        data.Entity->ChangeHealth(static_cast<float>(_healthChangePerTick));
        // A dead entity keeps its spent delay and is ticked again next step.
        if (data.Entity && data.Entity->IsAlive()) data.CurrentDelay = _delayPerTick;
    }
    for (int key : _keysToRemove) _healthControllerDict.erase(key);
    _keysToRemove.clear();
}
