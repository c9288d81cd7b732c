// Curves and gradients in content.
//
//   _curve: {easeInOut: [0, 0, 1, 1]}          also linear: [t0, v0, t1, v1] and constant: [t0, t1, v]
//   _curve: [[0, 0], [0.5, 1.2], [1, 1]]        keys [time, value] with straight tangents,
//   _curve: [[0, 0, 0, 2], [1, 1, 0, 0]]        or [time, value, inTangent, outTangent]
//   _fade: ["#ffffff", "#ffffff00"]             colours spread evenly, or
//   _fade: {colors: [["#ff0000", 0], ["#0000ff", 1]], alphas: [[1, 0], [0, 1]], mode: Fixed}
#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/reflect/serializer.h"

namespace engine {

ENUM_NAMES(GradientMode, Blend, Fixed)

template <>
struct Serializer<AnimationCurve> : PlainSerializer<AnimationCurve> {
    static std::string Name() { return "curve"; }
    static void Read(AnimationCurve& value, const ContentNode& node, LoadContext& context);
};

template <>
struct Serializer<Gradient> : PlainSerializer<Gradient> {
    static std::string Name() { return "gradient"; }
    static void Read(Gradient& value, const ContentNode& node, LoadContext& context);
};

}  // namespace engine
