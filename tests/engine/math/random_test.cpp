/*
 * Holds the random generator to exact bits for given seeds, integer ranges that leave out their
 * upper end, float ranges that include both ends, and points, directions and rotations of the
 * right length. Each generator has a fixed seed, so a failure repeats on the next run. Each draw
 * moves the generator on, so adding, dropping or reordering draws inside a test changes what its
 * later checks see.
 */
#include "engine/math/random.h"

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Random, SequenceIsFixedBySeedAndState) {
    // Saves and replays depend on these exact numbers: the generator is xorshift128.
    Random seeded(42);
    for (const uint32_t expected : {0x5483035eu, 0x09b6734fu, 0x72eda6bbu, 0x34ec17aau}) {
        EXPECT_EQ(seeded.NextBits(), expected);
    }
    Random zero(0);
    EXPECT_EQ(zero.NextBits(), 0xdd524f0eu);
    // Adding 2^32 leaves the low 32 bits equal to 42, so a seed cut to 32 bits would repeat the
    // first number of seed 42.
    Random wide(42 + (uint64_t{1} << 32));
    EXPECT_NE(wide.NextBits(), 0x5483035eu) << "the high word of a 64-bit seed counts";

    Random a(7);
    Random b(7);
    Random other(8);
    std::vector<float> fromA, fromB, fromOther;
    for (int i = 0; i < 100; ++i) {
        fromA.push_back(a.Range(-5.0f, 5.0f) + static_cast<float>(a.Range(0, 1000)));
        fromB.push_back(b.Range(-5.0f, 5.0f) + static_cast<float>(b.Range(0, 1000)));
        fromOther.push_back(other.Range(-5.0f, 5.0f) + static_cast<float>(other.Range(0, 1000)));
    }
    EXPECT_EQ(fromA, fromB);
    EXPECT_NE(fromA, fromOther);
}

TEST(Random, IntRangesExcludeTheUpperEnd) {
    const struct {
        int min, max;
        // The exact set a range may yield. The first argument is included even when it is the
        // larger, so {5, 2} gives 3, 4 and 5, and equal ends give that one value.
        std::set<int> all;
    } cases[] = {
        {0, 3, {0, 1, 2}}, {-2, 1, {-2, -1, 0}}, {5, 5, {5}}, {5, 2, {3, 4, 5}},  // reversed: (max, min]
        {7, 8, {7}},
    };
    Random random(3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        // With at most three possible values, 500 draws practically cannot miss one, so comparing
        // sets catches both strays and gaps.
        for (int i = 0; i < 500; ++i) seen.insert(random.Range(c.min, c.max));
        EXPECT_EQ(seen, c.all);
    }
    const int lowest = std::numeric_limits<int>::min();
    const int highest = std::numeric_limits<int>::max();
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 2^32 - 1, too wide for an int, so a width computed as a signed max - min
        // would overflow.
        const int v = random.Range(lowest, highest);
        ASSERT_LT(v, highest);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive) << "the full int span is covered";
}

TEST(Random, FloatRangesReachBothEnds) {
    Random random(196);
    const float min = 0.1f;
    const float max = 0.7f;
    bool reachedMin = false;
    bool reachedMax = false;
    // About one draw in 16.7 million lands on each end; this seed reaches both within a million draws.
    for (int i = 0; i < 1'000'000 && !(reachedMin && reachedMax); ++i) {
        const float v = random.Range(min, max);
        if (v < min || v > max) FAIL() << v << " is outside the range";
        reachedMin |= v == min;
        reachedMax |= v == max;
    }
    EXPECT_TRUE(reachedMin);
    EXPECT_TRUE(reachedMax);
    EXPECT_EQ(random.Range(3.5f, 3.5f), 3.5f);
    for (int i = 0; i < 100; ++i) {
        // The ends are reversed; draws must still fall between them.
        const float v = random.Range(2.0f, -2.0f);
        ASSERT_TRUE(v >= -2.0f && v <= 2.0f) << v;
    }
}

TEST(Random, ShapesAndColours) {
    Random random(5);
    Vector3 sphereSum{0.0f};
    for (int i = 0; i < 2000; ++i) {
        const Vector3 inside = random.InsideUnitSphere();
        ASSERT_LE(SqrMagnitude(inside), 1.0f);
        const Vector3 on = random.OnUnitSphere();
        ASSERT_NEAR(Magnitude(on), 1.0f, 1e-5f);
        sphereSum += on;
        ASSERT_LE(SqrMagnitude(random.InsideUnitCircle()), 1.0f);
        const Quaternion q = random.RotationUniform();
        ASSERT_NEAR(Dot(q, q), 1.0f, 1e-5f);
    }
    // The mean of 2000 independent unit vectors is about 1 / sqrt(2000) = 0.022 long, so 0.1
    // leaves room for chance but not for a lean to one side.
    EXPECT_LT(Magnitude(sphereSum) / 2000.0f, 0.1f) << "directions spread evenly";
}

}  // namespace
}  // namespace engine
