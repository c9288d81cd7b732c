/*
 * Fixes the rotation conventions and checks that awkward input still gives usable results.
 * Rotations are mostly judged by what they do to vectors, because q and -q turn alike but differ
 * in their components. Exact comparison is kept for results that must be the identity, must stay
 * unchanged or must land on a target. Degenerate cases include zero vectors, opposite directions
 * and the zero quaternion.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/scalar.h"
#include "math_expect.h"

namespace engine {
namespace {

// Compares the squared length with 1, which needs no square root.
bool IsUnit(const Quaternion& q) { return std::fabs(Dot(q, q) - 1.0f) < 1e-5f; }

// Roll applies first, then pitch, then yaw. The combined rows would differ in another order: for
// (90, 90, 0) forward pitches to down and yaw leaves it there, whereas yawing first would end at
// right.
TEST(Quaternion, FollowsTheYawPitchAndOrderConventions) {
    const struct {
        const char* what;
        Vector3 euler, from, to;
    } cases[] = {
        {"+yaw turns forward right", {0, 90, 0}, kForward, kRight},
        {"+pitch noses down", {90, 0, 0}, kForward, kDown},
        {"+roll turns right up", {0, 0, 90}, kRight, kUp},
        {"pitch before yaw", {90, 90, 0}, kForward, kDown},
        {"roll before yaw", {0, 90, 90}, kUp, kForward},
        {"roll before pitch", {90, 0, 90}, kRight, kForward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Near(Rotate(Euler(c.euler), c.from), c.to));
    }
    EXPECT_TRUE(Near(Rotate(AngleAxis(90, kUp), kForward), kRight));
}

TEST(Quaternion, EulerAnglesReadBackInRange) {
    const Vector3 exact[] = {
        {0, 0, 0},      {10, 20, 30}, {350, 200, 10}, {45, 135, 300},    {80, 359, 1},
        {300, 90, 180}, {0, 270, 0},  {271, 5, 359},  {0, 359.9999f, 0}, {0.0001f, 0, 359.999f},
    };
    for (const Vector3& e : exact) {
        SCOPED_TRACE(fmt::format("({}, {}, {})", e.x, e.y, e.z));
        const Vector3 back = EulerAngles(Euler(e));
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
            // DeltaAngle measures round the circle, so 359.9999 read back as 0 is a tiny error and
            // not a whole turn.
            EXPECT_NEAR(DeltaAngle(back[axis], e[axis]), 0.0f, 2e-3f) << "axis " << axis;
        }
    }
    // These pitches stay short of straight up and down, so the three angles are unique and can be
    // compared one by one.
    for (const float x : {0.0f, 30.0f, 85.0f, 275.0f, 330.0f}) {
        for (float y = 0.0f; y < 360.0f; y += 37.5f) {
            for (float z = 0.0f; z < 360.0f; z += 52.5f) {
                const Vector3 back = EulerAngles(Euler(x, y, z));
                ASSERT_NEAR(DeltaAngle(back.x, x), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
                ASSERT_NEAR(DeltaAngle(back.y, y), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
                ASSERT_NEAR(DeltaAngle(back.z, z), 0.0f, 2e-3f) << x << ", " << y << ", " << z;
            }
        }
    }
    // Pitches past straight up or down, and straight up or down, read back as other angles for the same turn.
    const Vector3 equivalent[] = {{100, 30, 40}, {180, 0, 0}, {90, 30, 40}, {270, 10, 0}, {-90, 0, 25}};
    for (const Vector3& e : equivalent) {
        SCOPED_TRACE(fmt::format("({}, {}, {})", e.x, e.y, e.z));
        const Vector3 back = EulerAngles(Euler(e));
        EXPECT_TRUE(back.x < 90.001f || back.x > 269.999f);
        // Rebuilding a rotation from the angles read back must give the original turn.
        EXPECT_TRUE(SameTurn(Euler(back), Euler(e), 1e-3f));
    }
}

// Inputs need not be unit length or perpendicular. Forward is always honoured, and up only chooses
// the roll around it.
TEST(Quaternion, LookRotationSurvivesDegenerateInput) {
    const struct {
        const char* what;
        Vector3 forward, up;
    } cases[] = {
        {"plain", kForward, kUp},    {"right", kRight, kUp},
        {"tilted", {1, 2, 3}, kUp},  {"tilted up", {0, 1, 1}, {1, 1, 0}},
        {"along up", kUp, kUp},      {"against up", kDown, kUp},
        {"zero up", kRight, kZero3}, {"long", {0, 0, 50}, {0, 7, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Quaternion q = LookRotation(c.forward, c.up);
        ASSERT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(Rotate(q, kForward), Normalize(c.forward)));
        const Vector3 side = Cross(c.up, c.forward);
        // The side vector vanishes when up is zero or parallel to forward. No particular roll is
        // then expected, and normalising it would be meaningless.
        if (SqrMagnitude(side) > 1e-6f) {
            EXPECT_TRUE(Near(Rotate(q, kRight), Normalize(side)))
                << "up stays in the plane of forward and up";
        }
    }
    EXPECT_EQ(LookRotation(kZero3, kUp), kIdentity);
    EXPECT_EQ(LookRotation(kForward, kUp), kIdentity);
}

// Lengths do not matter, only directions: (1,1,0) and (0,1,1) have a cosine of 1 / 2, hence 60
// degrees. For opposite vectors the cross product is zero and gives no axis, yet the result must
// still be a valid half turn.
TEST(Quaternion, FromToRotationTakesTheShortestTurn) {
    const struct {
        Vector3 from, to;
        float degrees;
    } cases[] = {
        {kForward, kRight, 90},     {kForward, kBack, 180},         {kUp, kDown, 180},
        {kRight, kLeft, 180},       {{1, 2, 3}, {-1, -2, -3}, 180}, {{2, 0, 0}, {5, 0, 0}, 0},
        {{1, 1, 0}, {0, 1, 1}, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("({}, {}, {}) to ({}, {}, {})", c.from.x, c.from.y, c.from.z, c.to.x, c.to.y,
                                 c.to.z));
        const Quaternion q = FromToRotation(c.from, c.to);
        ASSERT_TRUE(IsUnit(q));
        EXPECT_TRUE(Near(Rotate(q, Normalize(c.from)), Normalize(c.to)));
        // The angle check rules out a rotation that reaches the target but adds a needless twist.
        EXPECT_NEAR(Angle(kIdentity, q), c.degrees, 1e-3f);
    }
    // A zero vector has no direction to turn from, so the answer is no turn.
    EXPECT_EQ(FromToRotation(kZero3, kUp), kIdentity);
    EXPECT_EQ(AngleAxis(45, kZero3), kIdentity);
}

// A quaternion of all zeros has no length to divide by. Normalize and Inverse return it unchanged,
// and rotating with it acts as the identity.
TEST(Quaternion, ZeroQuaternionIsHarmless) {
    const Quaternion zero{0, 0, 0, 0};
    EXPECT_EQ(Normalize(zero), zero);
    EXPECT_EQ(Inverse(zero), zero);
    EXPECT_EQ(Rotate(zero, Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_EQ(glm::mat4_cast(zero), glm::mat4(1.0f));
    EXPECT_EQ(EulerAngles(zero), kZero3);
}

// Equality compares components, so q and -q are unequal although the angle between them is exactly
// 0.
TEST(Quaternion, EqualityIsExactAndSignSensitive) {
    const Quaternion q = Euler(10, 20, 30);
    EXPECT_EQ(q, Euler(10, 20, 30));
    EXPECT_NE(q, -q);
    EXPECT_NE(q, Euler(10, 20, 30.01f));
    EXPECT_EQ(Angle(q, -q), 0.0f);
    EXPECT_TRUE(SameTurn(q, -q));
}

TEST(Quaternion, InterpolatesTheShortWayAndClamps) {
    const Quaternion from = kIdentity;
    const Quaternion to = Euler(0, 90, 0);
    // Both signs of the target are the same turn. Without flipping one end, blending towards -to
    // would go the long way round and miss 45 degrees.
    for (const Quaternion& end : {to, -to}) {
        EXPECT_TRUE(SameTurn(Slerp(from, end, 0.5f), Euler(0, 45, 0)));
        EXPECT_TRUE(SameTurn(Lerp(from, end, 0.5f), Euler(0, 45, 0)));
        EXPECT_TRUE(SameTurn(Slerp(from, end, 7.0f), to));
        EXPECT_TRUE(SameTurn(Lerp(from, end, -3.0f), from));
    }
    // The unclamped form extrapolates: twice a 90 degree turn is 180.
    EXPECT_TRUE(SameTurn(SlerpUnclamped(from, to, 2.0f), Euler(0, 180, 0)));
    EXPECT_TRUE(SameTurn(Slerp(from, to, 0.25f), Euler(0, 22.5f, 0)));
}

TEST(Quaternion, RotateTowardsStepsAndStops) {
    const Quaternion to = Euler(0, 90, 0);
    Quaternion q = kIdentity;
    int steps = 0;
    // The loop ends on exact equality, so the final step must return the target itself. The cap of
    // 100 stops it if that never happens.
    while (q != to && steps < 100) {
        q = RotateTowards(q, to, 20.0f);
        ++steps;
        // The first four steps give 20, 40, 60 and 80 degrees. The fifth has only 10 left, so it
        // is left out of this check.
        if (steps < 5) {
            EXPECT_NEAR(Angle(kIdentity, q), steps * 20.0f, 1e-3f);
        }
    }
    EXPECT_EQ(steps, 5) << "four steps of 20 degrees and a last short one land exactly";
}

TEST(Quaternion, InverseUndoesAndAngleMeasures) {
    const Quaternion q = Euler(33, 71, -12);
    EXPECT_TRUE(SameTurn(q * Inverse(q), kIdentity));
    EXPECT_TRUE(Near(Rotate(Inverse(q), Rotate(q, {1, 2, 3})), {1, 2, 3}));
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 70, 0)), 60.0f, 0.01f);
    // A roll of 270 is 90 the other way, and the shorter angle is reported.
    EXPECT_NEAR(Angle(kIdentity, Euler(0, 0, 270)), 90.0f, 0.01f);
    // For angles this small the cosine rounds to 1 in a float, so taking its arc cosine alone
    // would give 0.
    EXPECT_NEAR(Angle(Euler(0, 10, 0), Euler(0, 10.01f, 0)), 0.01f, 1e-3f);
}

}  // namespace
}  // namespace engine
