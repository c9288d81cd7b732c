/*
 * Checks the vector helpers against results worked out by hand: the handedness of the axes,
 * normalising, projection and the other operations, and angles in degrees. The signs of cross
 * products and signed angles rest on the frame that the first test fixes. Results that come out
 * exactly are compared exactly, the others with a tolerance.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace engine {
namespace {

TEST(Vector, FrameIsLeftHanded) {
    EXPECT_EQ(Cross(kUp, kForward), kRight);
    EXPECT_EQ(Cross(kRight, kUp), kForward);
    EXPECT_EQ(Cross(kForward, kUp), kLeft);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kRight, kUp), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(kForward, kLeft, kUp), -90.0f);
    // Two dimensions need no axis: turning from +x to +y is positive, and Perpendicular turns the
    // same way.
    EXPECT_FLOAT_EQ(SignedAngle(Vector2{1, 0}, Vector2{0, 1}), 90.0f);
    EXPECT_EQ(Perpendicular(Vector2{1, 0}), (Vector2{0, 1}));
}

TEST(Vector, ZeroAndTinyVectorsNormaliseToZero) {
    EXPECT_EQ(Normalize(kZero3), kZero3);
    // A length of 1e-7 counts as zero, while the vector of about 2.3e-3 below must still reach
    // unit length, so the cut-off lies between them.
    EXPECT_EQ(Normalize(Vector3{1e-7f, 0, 0}), kZero3);
    EXPECT_EQ(Normalize(Vector2{0, 0}), kZero2);
    EXPECT_TRUE(Near(Normalize(Vector3{3, 0, 4}), {0.6f, 0, 0.8f}));
    EXPECT_FLOAT_EQ(Magnitude(Normalize(Vector3{1e-3f, 2e-3f, -5e-4f})), 1.0f);
    // A zero vector has no direction, and dividing by its length would give NaN, so the angle is 0
    // and the projection zero.
    EXPECT_EQ(Angle(kZero3, kUp), 0.0f);
    EXPECT_EQ(Project(kUp, kZero3), kZero3);
}

TEST(Vector, Operations) {
    const struct {
        const char* what;
        // The projection axis is 5 long, so its length must cancel out: the dot product is 15, and
        // 15 / 25 * 5 = 3. The two projections add up to the input (2, 3, 4).
        Vector3 actual, expected;
    } cases[] = {
        {"Project", Project({2, 3, 4}, {0, 5, 0}), {0, 3, 0}},
        {"ProjectOnPlane", ProjectOnPlane({2, 3, 4}, {0, 5, 0}), {2, 0, 4}},
        {"Reflect", Reflect({1, -1, 0}, kUp), {1, 1, 0}},
        {"Lerp below 0", Lerp(Vector3{0, 0, 0}, Vector3{2, 4, 6}, -1), {0, 0, 0}},
        {"Lerp above 1", Lerp(Vector3{0, 0, 0}, Vector3{2, 4, 6}, 3), {2, 4, 6}},
        {"LerpUnclamped", LerpUnclamped(Vector3{0, 0, 0}, Vector3{2, 4, 6}, 1.5f), {3, 6, 9}},
        {"MoveTowards short", MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}},
        {"MoveTowards past", MoveTowards({0, 0, 0}, {1, 1, 0}, 30), {1, 1, 0}},
        {"ClampMagnitude", ClampMagnitude({0, 10, 0}, 2), {0, 2, 0}},
        {"ClampMagnitude short", ClampMagnitude({0, 1, 0}, 2), {0, 1, 0}},
        {"Scale", Scale({1, 2, 3}, {4, 5, 6}), {4, 10, 18}},
        {"Min", Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3}},
        {"Max", Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(c.actual, c.expected));
    }
    EXPECT_FLOAT_EQ(Distance(Vector3{1, 1, 1}, Vector3{1, 4, 5}), 5.0f);
    EXPECT_FLOAT_EQ(Distance(Vector2{1, 1}, Vector2{4, 5}), 5.0f);
}

TEST(Vector, AnglesAreUnsignedDegrees) {
    const struct {
        Vector3 from, to;
        // In the last row the vectors are almost parallel; rounding can lift the cosine above 1,
        // where an unclamped acos gives NaN.
        float degrees;
    } cases[] = {
        {kForward, kForward, 0},   {kForward, kBack, 180},      {kForward, kUp, 90},
        {kForward, {1, 0, 1}, 45}, {{2, 0, 0}, {0, 0, -7}, 90}, {{1, 1, 1}, {1, 1, 1.0000001f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-3f);
        EXPECT_NEAR(Angle(c.to, c.from), c.degrees, 1e-3f);
    }
    // This is a turn of 45 degrees about up; the axis points down, so the sign flips.
    EXPECT_NEAR(SignedAngle(kForward, {1, 0, 1}, kDown), -45.0f, 1e-3f);
    EXPECT_NEAR(Angle(Vector2{1, 0}, Vector2{-1, 0}), 180.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
