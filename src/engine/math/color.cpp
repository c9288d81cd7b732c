/*
 * Converts colours between float channels, bytes, HSV and HTML text. Bytes are the common ground
 * for text: ParseHtmlColor builds a Color32 from hex digits or the name table and widens it with
 * ToColor, while ToHtmlRGB narrows through ToColor32 first. The functions keep no state and share
 * only the constant table of names.
 */
#include "engine/math/color.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/math/scalar.h"
#include "engine/math/text.h"

namespace engine {

namespace {

// Clamping comes first so that the cast cannot wrap: 1.5 gives 255, -0.1 gives 0 and 0.2 gives 51.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be lower case, because ParseHtmlColor lowers its input before comparing. Keep the
// array size equal to the number of entries: a larger one would add blank names, and empty text
// would then match as black.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", {255, 0, 0, 255}},       {"cyan", {0, 255, 255, 255}},        {"blue", {0, 0, 255, 255}},
    {"darkblue", {0, 0, 160, 255}},  {"lightblue", {173, 216, 230, 255}}, {"purple", {128, 0, 128, 255}},
    {"yellow", {255, 255, 0, 255}},  {"lime", {0, 255, 0, 255}},          {"fuchsia", {255, 0, 255, 255}},
    {"white", {255, 255, 255, 255}}, {"silver", {192, 192, 192, 255}},    {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"black", {0, 0, 0, 255}},           {"orange", {255, 165, 0, 255}},
    {"brown", {165, 42, 42, 255}},   {"maroon", {128, 0, 0, 255}},        {"green", {0, 128, 0, 255}},
    {"olive", {128, 128, 0, 255}},   {"navy", {0, 0, 128, 255}},          {"teal", {0, 128, 128, 255}},
    {"aqua", {0, 255, 255, 255}},    {"magenta", {255, 0, 255, 255}},
}};

std::optional<Color> ParseHex(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    std::array<int, 8> values{};
    for (size_t i = 0; i < digits.size(); ++i) {
        // Every digit is checked before any are combined, so one bad character rejects the whole
        // text.
        values[i] = HexDigit(digits[i]);
        if (values[i] < 0) return std::nullopt;
    }
    Color32 c;
    if (digits.size() == 3 || digits.size() == 4) {
        // One digit per channel stands for that digit twice: "F" is 0xFF.
        c = {static_cast<uint8_t>(values[0] * 17), static_cast<uint8_t>(values[1] * 17),
             static_cast<uint8_t>(values[2] * 17),
             static_cast<uint8_t>(digits.size() == 4 ? values[3] * 17 : 255)};
    } else {
        // Joins the i-th pair, high digit first: "A0" gives 10 * 16 + 0 = 160.
        const auto byte = [&](size_t i) {
            return static_cast<uint8_t>(values[i * 2] * 16 + values[i * 2 + 1]);
        };
        c = {byte(0), byte(1), byte(2), digits.size() == 8 ? byte(3) : uint8_t{255}};
    }
    return ToColor(c);
}

}  // namespace

Color32 ToColor32(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color ToColor(const Color32& c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color LerpUnclamped(const Color& a, const Color& b, float t) {
    // A t outside 0..1 extrapolates, so channels can leave 0..1: from 0 to 1 at t = 1.5 gives 1.5.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

ColorHsv RgbToHsv(const Color& c) {
    const float max = std::fmax(c.r, std::fmax(c.g, c.b));
    const float min = std::fmin(c.r, std::fmin(c.g, c.b));
    const float delta = max - min;
    ColorHsv hsv{0.0f, max > 0.0f ? delta / max : 0.0f, max};
    // Greys have no hue; returning here leaves it at 0 and avoids dividing by a zero delta.
    if (delta <= 0.0f) return hsv;
    float sixths = 0.0f;
    // The exact comparison works because max is a copy of one of the channels. The largest channel
    // picks the third of the colour wheel, and the other two give the offset from its centre.
    if (max == c.r) {
        sixths = (c.g - c.b) / delta;
    } else if (max == c.g) {
        sixths = 2.0f + (c.b - c.r) / delta;
    } else {
        sixths = 4.0f + (c.r - c.g) / delta;
    }
    // Wraps the negative hues between magenta and red: (1, 0, 0.5) gives -0.5 sixths, about -0.083
    // of a turn, which becomes about 0.917.
    hsv.h = Repeat(sixths / 6.0f, 1.0f);
    return hsv;
}

Color HsvToRgb(float h, float s, float v) {
    float sixths = Repeat(h, 1.0f) * 6.0f;
    // A hue just below 1 can round up to a whole turn.
    if (sixths >= 6.0f) sixths = 0.0f;
    // Within a sector one channel stays at v, one at the low value p, and the third falls (q) or
    // rises (t) with f. Hue 0.25 at full s and v gives 1.5 sixths: sector 1, f = 0.5, so the
    // result is (0.5, 1, 0).
    const int sector = static_cast<int>(sixths);
    const float f = sixths - static_cast<float>(sector);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

float Grayscale(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

std::optional<Color> ParseHtmlColor(std::string_view text) {
    // A leading "#" commits to hex: what follows is never looked up as a name, and "#" alone gives
    // nothing.
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    // Longer than any name in the table, so there is no point in making a lowered copy. Raise the
    // limit if a longer name is added.
    if (text.size() > 16) return std::nullopt;
    const std::string lower = ToLowerAscii(text);
    for (const auto& named : kNamedColors) {
        if (named.name == lower) return ToColor(named.color);
    }
    return std::nullopt;
}

std::string ToHtmlRGB(const Color& c) {
    // Alpha is dropped. Going through bytes keeps each channel at exactly two digits: (1, 0.2, 0)
    // gives "FF3300".
    const Color32 c32 = ToColor32(c);
    return fmt::format("{:02X}{:02X}{:02X}", c32.r, c32.g, c32.b);
}

}  // namespace engine
