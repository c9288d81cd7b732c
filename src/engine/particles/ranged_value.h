// Authored numbers and colours that are one value, a random pick between two, or shaped over a 0..1 time.
#pragma once

#include "engine/math/color.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

enum class RangedMode { Constant, Range };
ENUM_NAMES(RangedMode, Constant, Range)

// Written as a number (a constant), [min, max] (a random pick) or a map of its fields.
struct RangedValue {
    RangedMode mode = RangedMode::Constant;
    float min = 0.0f;  // the constant, or the low end
    float max = 0.0f;

    RangedValue() = default;
    RangedValue(float constant) : min(constant), max(constant) {}  // NOLINT(google-explicit-constructor)
    static RangedValue Between(float low, float high);

    // `t` is the normalised time (0..1) of the system or particle; `random` a per-pick value in 0..1.
    float Evaluate(float t, float random) const;
    // The largest value it can take, for bounds and capacity estimates.
    float Largest() const;
};

// Written as a colour (a constant), [low, high] (a random blend) or a map of its fields.
struct RangedColor {
    RangedMode mode = RangedMode::Constant;
    Color min = kWhite;
    Color max = kWhite;

    RangedColor() = default;
    RangedColor(Color constant) : min(constant), max(constant) {}  // NOLINT(google-explicit-constructor)
    static RangedColor Between(Color low, Color high);

    Color Evaluate(float t, float random) const;
};

Color Multiply(const Color& a, const Color& b);
Color Mix(const Color& a, const Color& b, float t);

template <>
struct Serializer<RangedValue> : PlainSerializer<RangedValue> {
    static std::string Name() { return "number or range"; }
    static void Read(RangedValue& value, const ContentNode& node, LoadContext& context);
    static Value Box(const RangedValue& value) { return value.min; }
    static bool Unbox(RangedValue& value, const Value& box);
};

template <>
struct Serializer<RangedColor> : PlainSerializer<RangedColor> {
    static std::string Name() { return "colour or range"; }
    static void Read(RangedColor& value, const ContentNode& node, LoadContext& context);
    static Value Box(const RangedColor& value) { return value.min; }
    static bool Unbox(RangedColor& value, const Value& box);
};

}  // namespace engine
