/*
 * Checks the scalar helpers where float arithmetic tends to slip: quotients that land on an
 * integer, halves, values beyond int, ranges of zero width and angles at the wrap. Rounding and
 * interpolation are compared exactly, because a result one step off is already wrong there. Table
 * angles get a small tolerance, while the sweep after them holds WrapAngle strictly to its
 * half-open range.
 */
#include "engine/math/scalar.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Scalar, StaysInSinglePrecision) {
    // In doubles 10 / 0.02 is just above 500 and 0.1 * 10 just above 1.
    const float divisor = 0.02f;
    const float tenth = 0.1f;
    // Ceil turns the smallest excess into a whole step: carried in double, the quotient would give
    // 501 and the product 2.
    EXPECT_EQ(CeilToInt(10.0f / divisor), 500);
    EXPECT_EQ(CeilToInt(tenth * 10.0f), 1);
}

TEST(Scalar, RoundsHalvesToEvenAndSaturates) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const int max = std::numeric_limits<int>::max();
    const int min = std::numeric_limits<int>::min();
    const struct {
        float value;
        float even;
        // Halves go to the even neighbour, so 2.5 gives 2 and -2.5 gives -2. At 8388609, which is
        // 2^23 + 1, floats have no fraction bits, and adding 0.5 before a floor would give
        // 8388610. 3e9 exceeds int and clamps, while the float result stays as it is.
        int round, floor, ceil;
    } cases[] = {
        {0.5f, 0.0f, 0, 0, 1},
        {1.5f, 2.0f, 2, 1, 2},
        {2.5f, 2.0f, 2, 2, 3},
        {-0.5f, 0.0f, 0, -1, 0},
        {-1.5f, -2.0f, -2, -2, -1},
        {-2.5f, -2.0f, -2, -3, -2},
        {2.4f, 2.0f, 2, 2, 3},
        {2.6f, 3.0f, 3, 2, 3},
        {-2.6f, -3.0f, -3, -3, -2},
        {7.0f, 7.0f, 7, 7, 7},
        {8388609.0f, 8388609.0f, 8388609, 8388609, 8388609},
        {3e9f, 3e9f, max, max, max},
        {-3e9f, -3e9f, min, min, min},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.even);
        EXPECT_EQ(RoundToInt(c.value), c.round);
        EXPECT_EQ(FloorToInt(c.value), c.floor);
        EXPECT_EQ(CeilToInt(c.value), c.ceil);
    }
    // Converting NaN to int is undefined in C++, so the helpers have to choose 0 themselves.
    EXPECT_EQ(RoundToInt(nan), 0);
    EXPECT_EQ(FloorToInt(nan), 0);
}

TEST(Scalar, InterpolationClampsAndNeverOvershoots) {
    EXPECT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_EQ(InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    // Equal ends would divide zero by zero; the answer is 0, not NaN.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    EXPECT_EQ(MoveTowards(1.0f, 1.5f, 2.0f), 1.5f);
    EXPECT_EQ(MoveTowards(1.0f, -5.0f, 2.0f), -1.0f);
    EXPECT_EQ(Clamp01(-0.5f), 0.0f);
    EXPECT_EQ(Sign(0.0f), 1.0f);
    // Both zeros count as positive, so testing the sign bit alone would fail here.
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-3.0f), -1.0f);
}

TEST(Scalar, WrapsAngles) {
    const struct {
        const char* what;
        // DeltaAngle is the shorter signed turn: 350 to 10 crosses the wrap as +20, and 540
        // reduces to 180, which keeps its plus sign.
        float actual, expected;
    } cases[] = {
        {"WrapAngle(-90)", WrapAngle(-90.0f), 270.0f},
        {"WrapAngle(720)", WrapAngle(720.0f), 0.0f},
        {"WrapAngle(360)", WrapAngle(360.0f), 0.0f},
        // A tiny negative angle rounds to 360 itself unless kept in range.
        {"WrapAngle(-1e-6)", WrapAngle(-1e-6f), 0.0f},
        {"Repeat(7.5, 2)", Repeat(7.5f, 2.0f), 1.5f},
        {"Repeat(-0.5, 2)", Repeat(-0.5f, 2.0f), 1.5f},
        {"Repeat(3, 0)", Repeat(3.0f, 0.0f), 0.0f},
        {"DeltaAngle(350, 10)", DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle(10, 350)", DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle(0, 540)", DeltaAngle(0.0f, 540.0f), 180.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(c.actual, c.expected, 1e-4f);
    }
    for (float a = -1000.0f; a < 1000.0f; a += 0.37f) {
        const float w = WrapAngle(a);
        ASSERT_TRUE(w >= 0.0f && w < 360.0f) << a << " wraps to " << w;
    }
}

}  // namespace
}  // namespace engine
