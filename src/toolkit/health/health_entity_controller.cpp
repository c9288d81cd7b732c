/*
 * Starting, healing, damage and dying all run through one clamped addition, which raises its
 * events in a fixed order with the death or damage event last.
 */
#include "toolkit/health/health_entity_controller.h"

#include <algorithm>

DESCRIBE(HealthEntityController, engine::Component) {
    FIELDS(_canChangeHealth, _initialHealth, _currentHealth, OnNegativeHealthChangePrevented,
           OnHealthChangedNotDead, OnHealthChanged, OnDied);
    OPERATIONS(ChangeHealth, Die, SetCanChangeHealth);
}

void HealthEntityController::Started() { ChangeHealth(_initialHealth); }

void HealthEntityController::ChangeHealth(float offset) {
    if (offset < 0.0f && !_canChangeHealth) {
        OnNegativeHealthChangePrevented.Invoke();
        return;
    }
    const float previous = _currentHealth;
    if (previous <= 0.0f && offset < 0.0f) return;
    // With an initial health of 100, 30 - 50 gives 0 and 90 + 25 gives 100. The inner max keeps
    // the upper bound from dropping below 0, which clamp requires.
    _currentHealth = std::clamp(previous + offset, 0.0f, std::max(_initialHealth, 0.0f));
    OnHealthChanged.Invoke();
    OnCurrentHealthChanged.Invoke(_currentHealth, _initialHealth);
    if (_currentHealth <= 0.0f)
        OnDied.Invoke();
    else if (previous > _currentHealth)
        OnHealthChangedNotDead.Invoke();
}
