/*
 * Checks simplex noise from its tables up to its values: the source table, the effect of seeds,
 * the range of Evaluate, and the small helpers it exports. Apart from one reference value, the
 * tests rely on properties that any correct table and seed keep, such as being a permutation or
 * giving zero at lattice points.
 */
#include "geometry/noise/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using engine::Vector3;

TEST(SimplexNoise, SourceIsAPermutationRepeatedOnce) {
    // Sorting a copy proves the permutation: index i holds i for the whole table only if each
    // value from 0 to 255 occurs once.
    std::array<int, 256> sorted = Noise::Source;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 256; ++i) ASSERT_EQ(sorted[static_cast<size_t>(i)], i);
    EXPECT_EQ(Noise::Source[0], 151);
    EXPECT_EQ(Noise::Source[5], 15);
    // The seeded table holds the same 256 entries twice, so an index up to 511 finds its entry
    // without wrapping.
    const Noise seeded(0x01020304);
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(seeded.Permutation()[static_cast<size_t>(i)],
                  seeded.Permutation()[static_cast<size_t>(i + 256)]);
    std::array<int, 256> mixed{};
    std::copy_n(seeded.Permutation().begin(), 256, mixed.begin());
    std::sort(mixed.begin(), mixed.end());
    EXPECT_EQ(mixed, sorted) << "a seed still gives a permutation";
}

TEST(SimplexNoise, SeedsThatMixToTheSameByteAgree) {
    const Noise a;
    const Noise zero(0);
    const Noise b(0x00000104);  // 0x01 ^ 0x04 = 0x05
    const Noise c(0x05);
    const Noise d(0x06);
    int differ = 0;
    // Each differing pair adds 1. Seeds 5 and 6 may still agree at a few points, so 40 of the 50
    // are enough.
    for (int i = 0; i < 50; ++i) {
        const Vector3 p{0.37f * i, 0.11f * i - 3.0f, 1.9f - 0.23f * i};
        EXPECT_EQ(a.Evaluate(p), zero.Evaluate(p));
        EXPECT_EQ(b.Evaluate(p), c.Evaluate(p));
        differ += c.Evaluate(p) != d.Evaluate(p);
    }
    EXPECT_GT(differ, 40);
}

TEST(SimplexNoise, LatticeValuesAndRange) {
    const Noise noise;
    EXPECT_NEAR(noise.Evaluate({1.0f, 0.0f, 0.0f}), -0.7601f, 1e-4f);
    // The coordinates of each point add up to a multiple of 3, so the simplex skew of a third of
    // the sum is a whole number and the point lands on a lattice corner, where gradient noise is
    // zero. (1, 0, 0) above does not.
    for (const Vector3& p :
         {Vector3{0, 0, 0}, Vector3{1, 1, 1}, Vector3{2, 1, 0}, Vector3{3, 0, 0}, Vector3{5, 4, 0}})
        EXPECT_NEAR(noise.Evaluate(p), 0.0f, 1e-6f) << p.x << " " << p.y << " " << p.z;
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 4000; ++i) {
        const float v = noise.Evaluate({0.173f * i, std::sin(0.01f * i) * 7.0f, -0.071f * i});
        ASSERT_TRUE(std::isfinite(v));
        low = std::min(low, v);
        high = std::max(high, v);
    }
    // The upper and lower limits catch a wrong scale factor; the two checks after them catch noise
    // that is nearly flat.
    EXPECT_GE(low, -1.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, -0.5f);
    EXPECT_GT(high, 0.5f);
}

TEST(SimplexNoise, Helpers) {
    const struct {
        double x;
        // Negative whole numbers come out one lower, -2.0 as -3, so FastFloor cannot be swapped
        // for std::floor without changing results.
        int floor;
    } cases[] = {{2.5, 2}, {0.0, 0}, {-0.5, -1}, {-2.0, -3}, {-2.5, -3}};
    for (const auto& c : cases) EXPECT_EQ(Noise::FastFloor(c.x), c.floor) << c.x;
    // 1 * 2 - 1 * 3 + 0 * 4 = -1.
    EXPECT_EQ(Noise::Dot({1, -1, 0}, 2.0, 3.0, 4.0), -1.0);
    std::vector<uint8_t> bytes;
    // In two's complement -2 is 0xFFFFFFFE, and the lowest byte comes first.
    Noise::UnpackLittleUint32(-2, bytes);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
}
