// The typed values of the developer options: each holds a current value and its default, and may name a
// component field that a change is copied into.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/value.h"

namespace Quorvane::DeveloperOptions {

// A boxed value of another type than the property's.
class InvalidCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DeveloperOptionsDataSerializableBase {
public:
    static void Describe(engine::Type<DeveloperOptionsDataSerializableBase>& type);
    virtual ~DeveloperOptionsDataSerializableBase() = default;

    virtual void ResetToDefault() = 0;
    virtual engine::Value GetCurrentValueAsObject() const = 0;
    // Throws InvalidCastError, keeping the value, unless the box holds exactly the property's type.
    virtual void SetCurrentValueFromObject(const engine::Value& value) = 0;

    std::string ID;
    std::string TitleText;
    std::string DescriptionText;
    bool UseReflection = false;
    std::vector<std::string> ReflectionNamesList;  // the component type's name, then its public field's
};

template <class T>
class DeveloperOptionsDataSerializableValue : public DeveloperOptionsDataSerializableBase {
public:
    virtual void SetValue(T value) { CurrentValue = std::move(value); }
    void ResetToDefault() override { CurrentValue = DefaultValue; }
    engine::Value GetCurrentValueAsObject() const override { return engine::Value(CurrentValue); }
    void SetCurrentValueFromObject(const engine::Value& value) override {
        if (const T* held = value.As<T>()) {
            CurrentValue = *held;
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) {
            if (value.IsNone()) {
                CurrentValue.clear();
                return;
            }
        }
        throw InvalidCastError(std::string("Specified cast is not valid: a ") +
                               engine::ValueKindName(value.Kind()) + " for the option \"" + ID + "\"");
    }

    T CurrentValue{};
    T DefaultValue{};
};

namespace detail {
// Below the minimum gives the minimum, else above the maximum gives the maximum.
template <class S>
S Limit(S value, S minimum, S maximum) {
    if (value < minimum) return minimum;
    if (value > maximum) return maximum;
    return value;
}
}  // namespace detail

// Reset and boxed writes store their value unlimited; only SetValue clamps.
template <class T>
class DeveloperOptionsDataSerializableValueLimited : public DeveloperOptionsDataSerializableValue<T> {
public:
    void SetValue(T value) override { this->CurrentValue = LimitValue(value); }
    virtual T LimitValue(T value) const {
        if constexpr (std::is_arithmetic_v<T>) {
            return detail::Limit(value, MinimumValue, MaximumValue);
        } else {
            for (int i = 0; i < T::length(); ++i)
                value[i] = detail::Limit(value[i], MinimumValue[i], MaximumValue[i]);
            return value;
        }
    }

    T MinimumValue{};
    T MaximumValue{};
};

// A class's name and its base template cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define DEVOPS_LEAF(Name, Base, T)                      \
    class Name : public Base<T> {                       \
    public:                                             \
        static void Describe(engine::Type<Name>& type); \
    };
// NOLINTEND(bugprone-macro-parentheses)

DEVOPS_LEAF(DevOpsBool, DeveloperOptionsDataSerializableValue, bool)
DEVOPS_LEAF(DevOpsString, DeveloperOptionsDataSerializableValue, std::string)
DEVOPS_LEAF(DevOpsColor, DeveloperOptionsDataSerializableValue, engine::Color)
DEVOPS_LEAF(DevOpsFloat, DeveloperOptionsDataSerializableValue, float)
DEVOPS_LEAF(DevOpsInt, DeveloperOptionsDataSerializableValue, int)
DEVOPS_LEAF(DevOpsVector2, DeveloperOptionsDataSerializableValue, engine::Vector2)
DEVOPS_LEAF(DevOpsVector3, DeveloperOptionsDataSerializableValue, engine::Vector3)
DEVOPS_LEAF(DevOpsVector2Int, DeveloperOptionsDataSerializableValue, engine::Vector2Int)
DEVOPS_LEAF(DevOpsLimitedFloat, DeveloperOptionsDataSerializableValueLimited, float)
DEVOPS_LEAF(DevOpsLimitedInt, DeveloperOptionsDataSerializableValueLimited, int)
DEVOPS_LEAF(DevOpsLimitedVector2, DeveloperOptionsDataSerializableValueLimited, engine::Vector2)
DEVOPS_LEAF(DevOpsLimitedVector2Int, DeveloperOptionsDataSerializableValueLimited, engine::Vector2Int)
DEVOPS_LEAF(DevOpsLimitedVector3, DeveloperOptionsDataSerializableValueLimited, engine::Vector3)

#undef DEVOPS_LEAF

}  // namespace Quorvane::DeveloperOptions
