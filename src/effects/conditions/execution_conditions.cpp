/*
 * Decides whether something may run, by chance, by count or by elapsed time. IsValid gives the
 * answer and Consume records a use; the chance condition also rolls inside IsValid and holds that
 * roll.
 */
#include "effects/conditions/execution_conditions.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(ExecutionChanceSerializableCondition, SerializableConditionBase) { FIELDS(Chance); }

DESCRIBE(ExecutionConsumableCountSerializableCondition, SerializableIDConditionBase) {
    FIELDS(StartExecutionCount);
}

DESCRIBE(ExecutionModuloCountSerializableCondition, SerializableConditionBase) { FIELDS(Modulo); }

DESCRIBE(ExecutionTimeSinceLastCallSerializableCondition, SerializableConditionBase) {
    FIELDS(MinTimeSinceLastCall);
}

// Asking again repeats the held answer: with Chance 0.3 a roll of 0.6 stays invalid until Consume
// or Reset clears it.
bool ExecutionChanceSerializableCondition::IsValid() {
    if (_isReady) return _isNextChanceValid;
    _isReady = true;
    _isNextChanceValid = engine::World::Current().GetRandom().Range(0.0f, 1.0f) <= Chance;
    return _isNextChanceValid;
}

bool ExecutionModuloCountSerializableCondition::IsValid() {
    // Handled apart because a remainder by 0 is undefined. With Modulo 3 the line below is true at
    // counts 0, 3 and 6.
    if (Modulo == 0) return _currentExecutionCount == 0;
    return _currentExecutionCount % Modulo == 0;
}

bool ExecutionTimeSinceLastCallSerializableCondition::IsValid() {
    // After a use at 10 s with a minimum of 0.5, valid again from 10.5 s.
    return engine::Time::Now() >= _lastCallTime + MinTimeSinceLastCall;
}

void ExecutionTimeSinceLastCallSerializableCondition::Consume() { _lastCallTime = engine::Time::Now(); }

float ExecutionTimeSinceLastCallSerializableCondition::DateTimeNowTotalSeconds() {
    return ConvertToUnixTimestamp(std::time(nullptr));
}

float ExecutionTimeSinceLastCallSerializableCondition::ConvertToUnixTimestamp(std::time_t date) {
    // time_t already counts seconds from the epoch in UTC.
    return std::floor(static_cast<float>(date));
}
