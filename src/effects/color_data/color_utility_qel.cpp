/*
 * Adjusts colours by converting them to hue, saturation and value, changing one part and
 * converting back. The span versions edit the caller's colours in place.
 */
#include "effects/color_data/color_utility_qel.h"

#include <cmath>

using engine::Color;

namespace {

// Puts back the alpha, which the trip through HSV does not carry.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

float ColorUtilityQel::HueDifferenceToColor(const Color& c, const Color& other) {
    return engine::RgbToHsv(other).h - engine::RgbToHsv(c).h;
}

float ColorUtilityQel::Saturation(const Color& c) { return engine::RgbToHsv(c).s; }

Color ColorUtilityQel::SetHSVValue(const Color& c, float value) {
    engine::ColorHsv hsv = engine::RgbToHsv(c);
    hsv.v = value;
    return WithAlpha(engine::HsvToRgb(hsv), c.a);
}

Color ColorUtilityQel::SetHSVSaturation(const Color& c, float value) {
    engine::ColorHsv hsv = engine::RgbToHsv(c);
    hsv.s = value;
    return WithAlpha(engine::HsvToRgb(hsv), c.a);
}

Color ColorUtilityQel::ShiftHueBy(const Color& c, float deltaHue) {
    engine::ColorHsv hsv = engine::RgbToHsv(c);
    const float shifted = hsv.h + deltaHue + 1.0f;
    // Taking off the floor wraps both ways: 0.9 shifted by 0.3 gives 2.2, then 0.2; 0.1 shifted by
    // -0.3 gives 0.8.
    hsv.h = shifted - std::floor(shifted);
    return WithAlpha(engine::HsvToRgb(hsv), c.a);
}

void ColorUtilityQel::SetColorAlpha(std::span<Color> colors, float a) {
    for (Color& c : colors) c.a = a;
}

void ColorUtilityQel::SetColorValue(std::span<Color> colors, float v) {
    for (Color& c : colors) c = SetHSVValue(c, v);
}

void ColorUtilityQel::SetColorSaturation(std::span<Color> colors, float s) {
    for (Color& c : colors) {
        // A grey has no real hue, so raising its saturation would tint it with an arbitrary one.
        if (Saturation(c) > 0.0f) c = SetHSVSaturation(c, s);
    }
}
