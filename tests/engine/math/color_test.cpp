/*
 * Checks colour parsing, byte and HSV conversion, and arithmetic against hand-worked values. Table
 * rows run through one loop, with a trace naming the row that failed. Results that end in bytes or
 * text are compared exactly, while most float results go through a per-channel tolerance helper.
 */
#include "engine/math/color.h"

#include <cmath>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares each channel on its own, so one bad channel cannot hide behind three good ones. A NaN
// channel makes its comparison false and therefore fails.
testing::AssertionResult NearColor(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a << ") is not ("
           << expected.r << ", " << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

// Short forms double each digit: in "#f0a" the last digit becomes 0xAA, which is 170, and in
// "#F008" the alpha becomes 0x88, which is 136. Without alpha digits the colour is opaque. Names
// ignore case.
TEST(Color, ParsesHtmlColors) {
    const struct {
        const char* text;
        Color32 color;
    } valid[] = {
        {"#F00", {255, 0, 0, 255}},
        {"#f0a", {255, 0, 170, 255}},
        {"#F008", {255, 0, 0, 136}},
        {"#00ff00", {0, 255, 0, 255}},
        {"#12AB34CD", {0x12, 0xAB, 0x34, 0xCD}},
        {"#abCDef", {0xAB, 0xCD, 0xEF, 255}},
        {"red", {255, 0, 0, 255}},
        {"Red", {255, 0, 0, 255}},
        {"darkblue", {0, 0, 160, 255}},
        {"lightblue", {173, 216, 230, 255}},
        {"grey", {128, 128, 128, 255}},
        {"gray", {128, 128, 128, 255}},
        {"orange", {255, 165, 0, 255}},
        {"magenta", {255, 0, 255, 255}},
        {"aqua", {0, 255, 255, 255}},
        {"teal", {0, 128, 128, 255}},
    };
    for (const auto& c : valid) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseHtmlColor(c.text);
        // Stops here on a refused text, because the next line dereferences the result.
        ASSERT_TRUE(parsed);
        EXPECT_EQ(ToColor32(*parsed), c.color);
    }
    // Only 3, 4, 6 or 8 digits are accepted. "#-12" and "#0x1234" have a valid length, so only a
    // check of each character refuses them; a lenient number parser could let them in.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "#FFF ", " red",
                             "FF0000", "reddish", "#-12", "#0x1234"}) {
        EXPECT_FALSE(ParseHtmlColor(text)) << '"' << text << '"';
    }
}

TEST(Color, WritesHtmlColors) {
    EXPECT_EQ(ToHtmlRGB(*ParseHtmlColor("#12ab34cd")), "12AB34");
    // 0.5 * 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(ToHtmlRGB(Color{2.0f, -1.0f, 0.5f, 1.0f}), "FF0080") << "clamped and rounded";
}

TEST(Color, ConvertsBytesBothWays) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and never end the loop.
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<uint8_t>(i);
        const Color32 c{b, b, b, b};
        ASSERT_EQ(ToColor32(ToColor(c)), c) << i;
    }
    EXPECT_EQ(ToColor32(Color{1.5f, -0.5f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
}

// Hue is a fraction of a turn. For (0.2, 0.4, 0.3) the largest channel gives v = 0.4, the spread
// gives s = 0.2 / 0.4 = 0.5, and h = (2 + 0.1 / 0.2) / 6 = 0.41667. Greys have no hue and report
// 0.
TEST(Color, ConvertsHsvBothWays) {
    const struct {
        Color rgb;
        ColorHsv hsv;
    } cases[] = {
        {{1, 0, 0, 1}, {0, 1, 1}},        {{0, 1, 0, 1}, {1.0f / 3, 1, 1}},
        {{0, 0, 1, 1}, {2.0f / 3, 1, 1}}, {{1, 1, 0, 1}, {1.0f / 6, 1, 1}},
        {{1, 0, 1, 1}, {5.0f / 6, 1, 1}}, {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f}},
        {{0, 0, 0, 1}, {0, 0, 0}},        {{0.2f, 0.4f, 0.3f, 1}, {0.41666667f, 0.5f, 0.4f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToHtmlRGB(c.rgb));
        const ColorHsv hsv = RgbToHsv(c.rgb);
        EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5f);
        EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5f);
        EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5f);
        EXPECT_TRUE(NearColor(HsvToRgb(c.hsv), c.rgb));
    }
    // A hue a hair below a whole turn is red, not magenta.
    EXPECT_TRUE(NearColor(HsvToRgb(0.99999997f, 1, 1), {1, 0, 0, 1}, 1e-4f));
    EXPECT_TRUE(NearColor(HsvToRgb(1.0f, 1, 1), {1, 0, 0, 1}));
}

TEST(Color, ArithmeticAndCurves) {
    const Color a{0.2f, 0.4f, 0.6f, 1.0f};
    const Color b{0.6f, 0.2f, 0.0f, 0.0f};
    EXPECT_TRUE(NearColor(a + b, {0.8f, 0.6f, 0.6f, 1.0f}));
    // Arithmetic does not clamp: negative channels and channels above one survive, and alpha is
    // treated like the rest.
    EXPECT_TRUE(NearColor(a - b, {-0.4f, 0.2f, 0.6f, 1.0f}));
    EXPECT_TRUE(NearColor(a * b, {0.12f, 0.08f, 0.0f, 0.0f}));
    EXPECT_TRUE(NearColor(a * 2.0f, {0.4f, 0.8f, 1.2f, 2.0f}));
    EXPECT_TRUE(NearColor(Lerp(a, b, 0.5f), {0.4f, 0.3f, 0.3f, 0.5f}));
    // The blend factor is clamped to 0..1, and the ends must be returned bit for bit, hence the
    // exact comparison.
    EXPECT_EQ(Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Lerp(a, b, -3.0f), a);
    EXPECT_NEAR(Grayscale(kWhite), 1.0f, 1e-6f);
    EXPECT_NEAR(Grayscale({0, 1, 0, 1}), 0.587f, 1e-6f);
}

}  // namespace
}  // namespace engine
