/*
 * Samples two noise functions over a wide area and checks range, continuity and repeatability,
 * then tries whole coordinates and non-finite input. PerlinNoise stays within 0 to 1, while
 * GradientNoise is centred on 0.
 */
#include "engine/math/noise.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Noise, IsSmoothBoundedAndRepeatable) {
    float lowest = 1.0f;
    float highest = 0.0f;
    float lowest3 = 0.0f;
    float highest3 = 0.0f;
    // The uneven steps land at many different positions between whole coordinates. ASSERT stops at
    // the first bad sample instead of reporting thousands.
    for (float x = -300.0f; x < 300.0f; x += 1.37f) {
        for (float y = -20.0f; y < 20.0f; y += 0.71f) {
            const float n = PerlinNoise(x, y);
            ASSERT_TRUE(n >= 0.0f && n <= 1.0f) << x << ", " << y;
            ASSERT_EQ(n, PerlinNoise(x, y));
            ASSERT_LT(std::fabs(PerlinNoise(x + 0.001f, y) - n), 0.01f) << "smooth at " << x << ", " << y;
            lowest = std::fmin(lowest, n);
            highest = std::fmax(highest, n);

            const float n3 = GradientNoise(x, y, 0.5f * x);
            ASSERT_TRUE(n3 >= -1.1f && n3 <= 1.1f) << x << ", " << y;
            ASSERT_LT(std::fabs(GradientNoise(x, y + 0.001f, 0.5f * x) - n3), 0.02f);
            lowest3 = std::fmin(lowest3, n3);
            highest3 = std::fmax(highest3, n3);
        }
    }
    // A constant 0.5 would pass the checks above, so the extremes must also show real variation.
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    EXPECT_LT(lowest3, -0.5f);
    EXPECT_GT(highest3, 0.5f);
}

TEST(Noise, LatticePointsAndOddInput) {
    // At whole coordinates the noise sits exactly at its midpoint, for negative and large values
    // too.
    for (const float x : {0.0f, 3.0f, -7.0f, 255.0f, 256.0f, 1e6f}) {
        EXPECT_EQ(PerlinNoise(x, -x), 0.5f) << x;
        EXPECT_EQ(GradientNoise(x, 2.0f, -x), 0.0f) << x;
    }
    EXPECT_FLOAT_EQ(PerlinNoise(0.3f, 0.6f), PerlinNoise(256.3f, -255.4f)) << "repeats every 256";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // 3e38 is finite but far too large for an integer, so a plain cast to find the cell would be
    // undefined.
    for (const float odd : {nan, inf, -inf, 3e38f}) {
        const float n = PerlinNoise(odd, 0.5f);
        EXPECT_TRUE(n >= 0.0f && n <= 1.0f) << odd;
        EXPECT_TRUE(std::isfinite(GradientNoise(odd, 0.5f, odd))) << odd;
    }
}

}  // namespace
}  // namespace engine
