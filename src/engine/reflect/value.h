// A boxed value: what a scene binding passes, a developer option holds, or a message carries.
#pragma once

#include <string>
#include <variant>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ref/object.h"

namespace engine {

enum class ValueKind { None, Bool, Int, Float, String, Vector2, Vector3, Color, Object, Vector2Int };

struct Value {
    std::variant<std::monostate, bool, int, float, std::string, Vector2, Vector3, Color, ObjectId, Vector2Int>
        data;

    Value() = default;
    template <class T>
    requires std::is_constructible_v<decltype(data), T> Value(T value)
        : data(std::move(value)) {}                       // NOLINT(google-explicit-constructor)
    Value(const char* text) : data(std::string(text)) {}  // NOLINT(google-explicit-constructor)

    ValueKind Kind() const { return static_cast<ValueKind>(data.index()); }
    bool IsNone() const { return data.index() == 0; }
    template <class T>
    const T* As() const {
        return std::get_if<T>(&data);
    }
};

const char* ValueKindName(ValueKind kind);

}  // namespace engine
