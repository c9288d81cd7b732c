/*
 * Checks transform, projection and view matrices by sending known points through them. The camera
 * looks along +z, and depth runs from -1 at the near plane to 1 at the far plane.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace engine {
namespace {

// Scale applies first, then rotation, then translation: forward becomes length 2, turns to (2, 0,
// 0) and moves to (3, 2, 3). MultiplyVector leaves out the translation.
TEST(Matrix, PlacesPointsAndDirections) {
    const Matrix4 m = TRS({1, 2, 3}, Euler(0, 90, 0), {2, 2, 2});
    EXPECT_TRUE(Near(MultiplyPoint(m, kForward), {3, 2, 3}));
    EXPECT_TRUE(Near(MultiplyPoint3x4(m, kForward), {3, 2, 3}));
    EXPECT_TRUE(Near(MultiplyVector(m, kForward), {2, 0, 0}));
    EXPECT_TRUE(Near(MultiplyPoint(Inverse(m), {3, 2, 3}), kForward));
    EXPECT_TRUE(Near(MultiplyVector(Inverse(m), {2, 0, 0}), kForward));
}

TEST(Matrix, ProjectionsLookDownPlusZIntoGLDepth) {
    const Matrix4 perspective = Perspective(60.0f, 2.0f, 0.5f, 100.0f);
    const Matrix4 orthographic = Orthographic(-4, 4, -2, 2, 0.5f, 100.0f);
    for (const Matrix4& m : {perspective, orthographic}) {
        EXPECT_NEAR(MultiplyPoint(m, {0, 0, 0.5f}).z, -1.0f, 1e-5f) << "near plane";
        EXPECT_NEAR(MultiplyPoint(m, {0, 0, 100.0f}).z, 1.0f, 1e-4f) << "far plane";
        const Vector3 upRight = MultiplyPoint(m, {1, 1, 10});
        EXPECT_GT(upRight.x, 0.0f);
        EXPECT_GT(upRight.y, 0.0f);
        EXPECT_GT((m * Vector4(0, 0, 10, 1)).w, 0.0f);
    }
    // The top edge of a 60 degree view at distance d is d * tan(30).
    EXPECT_NEAR(MultiplyPoint(perspective, {0, 10 * 0.57735f, 10}).y, 1.0f, 1e-4f);
    // The aspect ratio of 2 doubles the half width, so the right edge at distance 10 is 20 *
    // tan(30).
    EXPECT_NEAR(MultiplyPoint(perspective, {20 * 0.57735f, 0, 10}).x, 1.0f, 1e-4f);
    EXPECT_NEAR(MultiplyPoint(orthographic, {4, -2, 7}).x, 1.0f, 1e-5f);
    EXPECT_NEAR(MultiplyPoint(orthographic, {4, -2, 7}).y, -1.0f, 1e-5f);
}

TEST(Matrix, LookAtPutsTheTargetAhead) {
    const Matrix4 view = LookAt({0, 0, -10}, kZero3);
    EXPECT_TRUE(Near(MultiplyPoint(view, kZero3), {0, 0, 10}));
    EXPECT_TRUE(Near(MultiplyPoint(view, {1, 0, 0}), {1, 0, 10}));
    // From the far side the camera faces -z, so world +x appears on its left.
    const Matrix4 behind = LookAt({0, 0, 10}, kZero3);
    EXPECT_TRUE(Near(MultiplyPoint(behind, {1, 0, 0}), {-1, 0, 10}));
    // Looking straight down is the case where the view direction runs along the vertical axis and
    // the sideways direction is hard to derive.
    const Matrix4 fromAbove = LookAt({0, 10, 0}, kZero3);
    EXPECT_TRUE(Near(MultiplyPoint(fromAbove, kZero3), {0, 0, 10}));
    // With no direction to look in, the view only translates, without rotating.
    EXPECT_TRUE(Near(MultiplyPoint(LookAt({1, 2, 3}, {1, 2, 3}), {1, 2, 4}), {0, 0, 1}))
        << "eye on the target";
}

}  // namespace
}  // namespace engine
