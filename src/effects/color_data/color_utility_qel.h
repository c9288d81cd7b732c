// ColorUtilityQel: colour adjustments in hue, saturation and value (each 0..1); results keep the alpha.
#pragma once

#include <span>

#include "engine/math/color.h"

class ColorUtilityQel {
public:
    // Hue of `other` minus hue of `c`, unwrapped: in (-1, 1).
    static float HueDifferenceToColor(const engine::Color& c, const engine::Color& other);
    static float Saturation(const engine::Color& c);
    static engine::Color SetHSVValue(const engine::Color& c, float value);
    static engine::Color SetHSVSaturation(const engine::Color& c, float value);
    // The hue wrapped into [0, 1).
    static engine::Color ShiftHueBy(const engine::Color& c, float deltaHue);
    static void SetColorAlpha(std::span<engine::Color> colors, float a);
    static void SetColorValue(std::span<engine::Color> colors, float v);
    // Greys (saturation 0) stay grey.
    static void SetColorSaturation(std::span<engine::Color> colors, float s);
};
