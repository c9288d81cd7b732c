// The execution conditions: by chance, a limited number of times, every n-th time, or at a minimum interval.
#pragma once

#include <ctime>
#include <optional>

#include "effects/sequence/serializable_condition_base.h"

// Valid with probability Chance; the roll is kept until consumed or reset.
class ExecutionChanceSerializableCondition : public SerializableConditionBase {
public:
    static void Describe(engine::Type<ExecutionChanceSerializableCondition>& type);

    bool IsValid() override;
    void Consume() override { _isReady = false; }
    void Reset() override { _isReady = false; }

    float Chance = 0.5f;

private:
    bool _isNextChanceValid = false;
    bool _isReady = false;
};

// Valid while uses remain of StartExecutionCount.
class ExecutionConsumableCountSerializableCondition : public SerializableIDConditionBase {
public:
    static void Describe(engine::Type<ExecutionConsumableCountSerializableCondition>& type);

    bool IsValid() override { return Count() > 0; }
    // The count may go below 0.
    void Consume() override { _currentExecutionCount = Count() - 1; }
    void Reset() override { _currentExecutionCount = StartExecutionCount; }

    int StartExecutionCount = 1;

private:
    // Unset until first used, so an authored StartExecutionCount is the starting count.
    int Count() {
        if (!_currentExecutionCount) Reset();
        return *_currentExecutionCount;
    }

    std::optional<int> _currentExecutionCount;
};

// Valid on the first use and then after every Modulo-th consumption; a Modulo of 0 only at count 0.
class ExecutionModuloCountSerializableCondition : public SerializableConditionBase {
public:
    static void Describe(engine::Type<ExecutionModuloCountSerializableCondition>& type);

    bool IsValid() override;
    void Consume() override { ++_currentExecutionCount; }
    void Reset() override { _currentExecutionCount = 0; }

    int Modulo = 1;

private:
    int _currentExecutionCount = 0;
};

// Valid once MinTimeSinceLastCall seconds of game time have passed since the last consumption (or 0).
class ExecutionTimeSinceLastCallSerializableCondition : public SerializableConditionBase {
public:
    static void Describe(engine::Type<ExecutionTimeSinceLastCallSerializableCondition>& type);

    bool IsValid() override;
    void Consume() override;
    void Reset() override { _lastCallTime = 0.0f; }

    // Whole seconds since 1970-01-01 00:00:00 UTC, now or at `date`.
    static float DateTimeNowTotalSeconds();
    static float ConvertToUnixTimestamp(std::time_t date);

    float MinTimeSinceLastCall = 0.1f;  // seconds of scaled game time

private:
    float _lastCallTime = 0.0f;
};
