/*
 * Tests planes, boxes, rays and rectangles with shapes simple enough to work out by hand. Ray
 * queries return whether they hit and write a distance through a reference, and both are checked
 * on hits and misses. Boundary cases get their own rows, since boxes include their faces while
 * rectangles exclude their far edges.
 */
#include "engine/math/geometry.h"

#include <gtest/gtest.h>

#include "math_expect.h"

namespace engine {
namespace {

// The ground is the plane y = 1. Distances are in world units whatever the length of the given
// direction: (0, -2, 0) from y = 5 still gives 4. The slanted ray drops 2 while moving 2 sideways,
// so it travels 2.828.
TEST(Plane, RaycastGivesSignedDistances) {
    const Plane ground(kUp, Vector3{0, 1, 0});
    const struct {
        const char* what;
        Ray ray;
        bool hit;
        float enter;
    } cases[] = {
        {"down onto it", {{0, 5, 0}, {0, -2, 0}}, true, 4},
        {"slanted", {{0, 3, 0}, {1, -1, 0}}, true, 2.828427f},
        {"away from it", {{0, 5, 0}, kUp}, false, -4},
        {"from below", {{0, -1, 0}, kUp}, true, 2},
        {"parallel", {{0, 5, 0}, kRight}, false, 0},
        {"parallel inside", {{0, 1, 0}, kRight}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from 99 proves the call writes the distance on a miss too: negative when the
        // plane lies behind, 0 when parallel.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-5f);
    }
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_TRUE(Near(ground.ClosestPoint({3, 7, 4}), {3, 1, 4}));
    EXPECT_NEAR(ground.GetDistanceToPoint({3, -1, 4}), -2.0f, 1e-6f);
    // Point order decides which way the normal faces. Swapping the last two points would turn it
    // down.
    const Plane throughPoints(Vector3{0, 1, 0}, Vector3{0, 1, 1}, Vector3{1, 1, 0});
    EXPECT_TRUE(Near(throughPoints.normal, kUp));
    EXPECT_NEAR(throughPoints.distance, -1.0f, 1e-6f);
}

// A Bounds is built from centre and full size, so the second box spans z 3 to 5 and pushes the
// maximum z to 5.
TEST(Bounds, GrowsAndContains) {
    Bounds b({1, 1, 1}, kZero3);
    b.Encapsulate(Vector3{-1, 2, 0});
    b.Encapsulate(Bounds({0, 0, 4}, {2, 2, 2}));
    EXPECT_TRUE(Near(b.Min(), {-1, -1, 0}));
    EXPECT_TRUE(Near(b.Max(), {1, 2, 5}));
    EXPECT_TRUE(Near(b.Size(), {2, 3, 5}));
    EXPECT_TRUE(b.Contains({1, 2, 5})) << "faces are inside";
    EXPECT_FALSE(b.Contains({1, 2, 5.01f}));
    EXPECT_TRUE(Near(b.ClosestPoint({5, 0, -3}), {1, 0, 0}));
    EXPECT_TRUE(Near(b.ClosestPoint({0, 1, 1}), {0, 1, 1}));
    // The amount is added to the whole size, so each face moves out by half of it.
    b.Expand(2);
    EXPECT_TRUE(Near(b.Size(), {4, 5, 7}));

    const Bounds unit({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(unit.Intersects(Bounds({2, 0, 0}, {2, 2, 2}))) << "touching";
    EXPECT_FALSE(unit.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
    EXPECT_TRUE(unit.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}))) << "inside";
}

// The box spans z 9 to 11 and -1 to 1 across. The diagonal ray reaches x = -1 and z = 9 together
// after 9 steps of length 1.414, giving 12.728. Grazing an edge is a hit, and starting inside
// gives 0.
TEST(Bounds, IntersectRay) {
    const Bounds box({0, 0, 10}, {2, 2, 2});
    const struct {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    } cases[] = {
        {"straight on", {kZero3, kForward}, true, 9},
        {"from inside", {{0, 0, 10}, kBack}, true, 0},
        {"pointing away", {kZero3, kBack}, false, 0},
        {"passing beside", {{2, 0, 0}, kForward}, false, 0},
        {"along an edge", {{1, 1, 0}, kForward}, true, 9},
        {"diagonal through a corner edge", {{-10, 0, 0}, {1, 0, 1}}, true, 12.727922f},
        {"behind the box", {{0, 0, 20}, kForward}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float distance = 99;
        EXPECT_EQ(box.IntersectRay(c.ray, distance), c.hit);
        EXPECT_NEAR(distance, c.distance, 1e-4f);
    }
}

// The near edges belong to the rectangle and the far ones do not, so neighbours never both claim a
// point.
TEST(Rect, EdgesAndOverlap) {
    const Rect r{1, 2, 3, 4};
    EXPECT_EQ(r.Center(), (Vector2{2.5f, 4}));
    EXPECT_EQ(r.Max(), (Vector2{4, 6}));
    const struct {
        Vector2 point;
        bool inside;
    } points[] = {{{1, 2}, true}, {{2, 3}, true}, {{4, 3}, false}, {{2, 6}, false}, {{0.9f, 3}, false}};
    for (const auto& c : points) {
        EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
        // The same area written from the opposite corner must give the same answers, including
        // which edges count.
        EXPECT_EQ((Rect{4, 6, -3, -4}).Contains(c.point), c.inside) << "negative size";
    }
    EXPECT_EQ(Rect::FromMinMax({1, 2}, {4, 6}), r);
    EXPECT_TRUE((RectInt{0, 0, 2, 2}).Contains({1, 1}));
    EXPECT_FALSE((RectInt{0, 0, 2, 2}).Contains({2, 1}));
}

}  // namespace
}  // namespace engine
