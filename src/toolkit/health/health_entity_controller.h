// A clamped health value that tells scenes and code about every accepted change.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

// Dead while the current health is 0 or less; fills up to the initial health when it starts.
class HealthEntityController : public engine::Component {
public:
    static void Describe(engine::Type<HealthEntityController>& type);

    bool CanChangeHealth() const { return _canChangeHealth; }
    float InitialHealth() const { return _initialHealth; }
    float CurrentHealth() const { return _currentHealth; }
    bool IsAlive() const { return _currentHealth > 0.0f; }

    // The only writer of the current health. A negative offset is refused while changes are locked and
    // ignored on the dead; an offset of 0 is accepted and raises the events again.
    void ChangeHealth(float offset);
    void Die() { ChangeHealth(-_currentHealth); }
    void SetCanChangeHealth(bool value) { _canChangeHealth = value; }

    engine::SceneEvent<> OnNegativeHealthChangePrevented;
    engine::SceneEvent<> OnHealthChangedNotDead;
    engine::SceneEvent<> OnHealthChanged;
    engine::SceneEvent<> OnDied;
    SafeEvent<float, float> OnCurrentHealthChanged;  // (current, initial)

private:
    void Started() override;

    bool _canChangeHealth = true;
    float _initialHealth = 0.0f;  // the maximum and the starting health
    float _currentHealth = 0.0f;
};
