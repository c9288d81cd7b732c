// GradientUtilityQel: making, copying and reversing colour gradients, and a hue key to sort them by.
#pragma once

#include "engine/math/gradient.h"

class GradientUtilityQel {
public:
    // Two colour keys, c0 at `startingValue` and c1 at `endingValue`; opaque.
    static engine::Gradient GradFromColors(const engine::Color& c0, const engine::Color& c1,
                                           float startingValue, float endingValue);
    static engine::Gradient Clone(const engine::Gradient& g);
    // Every key at time t moves to 1 - t, in place.
    static void Reverse(engine::Gradient& g);
    // Reverses `g` itself and returns it.
    static engine::Gradient& ReverseToNew(engine::Gradient& g);
    // The hue at 0 when the hue rises from 0 to 1, else -1 minus the hue at 1: negative exactly for a
    // gradient that does not rise in hue, and then in (-2, -1].
    static float LowestGradientHue(const engine::Gradient& g);
};
