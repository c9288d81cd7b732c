// Authored numbers and colours that are one value, a random pick between two, or shaped over a 0..1 time.
#pragma once

#include "engine/math/color.h"
#include "engine/reflect/math_serializers.h"
#include "engine/reflect/serializer.h"
#include "engine/reflect/type.h"

namespace engine {

// Constant: min. Range: a pick between min and max. Curve: the curve at t (times `scale`). CurveRange: a pick
// between the two curves at t. For colours the curves are gradients.
enum class RangedMode { Constant, Range, Curve, CurveRange };
ENUM_NAMES(RangedMode, Constant, Range, Curve, CurveRange)

// Written as a number (a constant), [min, max] (a random pick) or a map of its fields; a map with `curve`
// (and `curveMax`) takes the curve modes unless it names another.
struct RangedValue {
    RangedMode mode = RangedMode::Constant;
    float min = 0.0f;  // the constant, or the low end
    float max = 0.0f;
    AnimationCurve curve;
    AnimationCurve curveMax;
    float scale = 1.0f;  // multiplies the curves

    RangedValue() = default;
    RangedValue(float constant) : min(constant), max(constant) {}  // NOLINT(google-explicit-constructor)
    static RangedValue Between(float low, float high);
    static RangedValue Of(AnimationCurve shape, float scale = 1.0f);

    // `t` is the normalised time (0..1) of the system or particle; `random` a per-pick value in 0..1.
    float Evaluate(float t, float random) const;
};

// Written as a colour (a constant), [low, high] (a random blend), a map of its fields, or a map with
// `gradient` (and `gradientMax`).
struct RangedColor {
    RangedMode mode = RangedMode::Constant;
    Color min = kWhite;
    Color max = kWhite;
    Gradient gradient;
    Gradient gradientMax;

    RangedColor() = default;
    RangedColor(Color constant) : min(constant), max(constant) {}  // NOLINT(google-explicit-constructor)
    static RangedColor Between(Color low, Color high);
    static RangedColor Of(Gradient shape);

    Color Evaluate(float t, float random) const;
};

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
