// Linear RGBA colour with components in 0..1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    friend bool operator==(const Color&, const Color&) = default;

    // Component-wise; alpha takes part like the others.
    friend Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend Color operator*(float s, const Color& c) { return c * s; }
    friend Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
};

inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// 8 bits per channel, as in pixels and vertex colours.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    friend bool operator==(const Color32&, const Color32&) = default;
};

// Channels clamped to 0..1 and rounded to the nearest step.
Color32 ToColor32(const Color& c);
Color ToColor(const Color32& c);

// t is clamped to 0..1.
Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

// Hue, saturation and value, each in 0..1 (a hue of 1 is red again).
struct ColorHsv {
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
};
ColorHsv RgbToHsv(const Color& c);
// Alpha is 1.
Color HsvToRgb(float h, float s, float v);
inline Color HsvToRgb(const ColorHsv& hsv) { return HsvToRgb(hsv.h, hsv.s, hsv.v); }

// Perceived brightness (luma weights), 0..1.
float Grayscale(const Color& c);

// "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" in any case, or a common colour name ("red", "darkblue", "grey",
// ...); nothing for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);
// "RRGGBB", upper case, without "#".
std::string ToHtmlRGB(const Color& c);

}  // namespace engine
