/*
 * Applies a fixed health change to an entity entering the trigger, then raises an event and may
 * destroy its own object.
 */
#include "effects/relays/trigger_change_health_effect.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/world/world.h"

DESCRIBE(TriggerChangeHealthEffect, engine::Component) {
    FIELDS(_healthChange, _triggerColliderShouldHaveTag, _tag, _canDestroy, _canOnlyBeTriggeredOnce,
           _isTriggered, _collidedHealthControllerSet, OnHealthChange);
}

void TriggerChangeHealthEffect::TriggerEntered(engine::Collider& other) {
    if (_isTriggered && _canOnlyBeTriggeredOnce) return;
    HealthEntityController* health = other.GetGameObject().GetComponentInParent<HealthEntityController>();
    if (!health) return;
    // The tag is read from the controller's object, not the collider's, so an untagged child
    // collider of a tagged entity passes.
    if (_triggerColliderShouldHaveTag && !health->GetGameObject().CompareTag(_tag)) return;
    if (!_canOnlyBeTriggeredOnce) {
        auto& seen = _collidedHealthControllerSet;
        // An entity with two colliders enters twice, but its second entry finds the controller
        // listed and stops.
        if (std::find(seen.begin(), seen.end(), health) != seen.end()) return;
        seen.emplace_back(health);
    }
    health->ChangeHealth(_healthChange);
    OnHealthChange.Invoke();
    _isTriggered = true;
    if (_canDestroy) engine::Destroy(&GetGameObject());
}
