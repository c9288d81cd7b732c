// Ear clipping: triangles that fill a simple outline exactly, and refusals of the rest.
#include "engine/math/ear_clipping.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Twice the signed area of a triangle, positive when a, b, c run counter-clockwise with y up. For
// (0,0), (1,0), (0,1) it is 1.
float Area2(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Shoelace sum over the sides, with the modulo closing the last point back to the first. Dropping
// the sign makes both windings give the same area: kNotched is 16 - 6 = 10 either way.
float OutlineArea(const std::vector<Vector2>& p) {
    float twice = 0;
    for (size_t i = 0; i < p.size(); ++i)
        twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::abs(twice) * 0.5f;
}

// Takes a copy, so the shared outlines stay as they are while the winding flips.
std::vector<Vector2> Reversed(std::vector<Vector2> p) {
    std::reverse(p.begin(), p.end());
    return p;
}

const std::vector<Vector2> kComb = {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                                    {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
const std::vector<Vector2> kNotched = {{0, 0}, {4, 0}, {4, 4}, {3, 4}, {3, 1}, {1, 1}, {1, 4}, {0, 4}};

}  // namespace

// An accepted outline of n points gives n - 2 triangles, so the comb's 12 points give 10. A point
// on a straight side still counts: 5 points give 3. Refusal shows as an empty index list.
TEST(EarClipping, FillsSimpleOutlinesEitherWayAndRefusesDegenerateOnes) {
    const struct {
        const char* name;
        std::vector<Vector2> outline;
        size_t triangles;  // 0: refused
    } cases[] = {
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, 1},
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2},
        {"square clockwise", Reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 2},
        {"notched, concave", kNotched, 6},
        {"notched clockwise", Reversed(kNotched), 6},
        {"comb", kComb, 10},
        {"comb clockwise", Reversed(kComb), 10},
        {"point on a straight side", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}}, 3},
        {"two points", {{0, 0}, {1, 0}}, 0},
        {"all in a line", {{0, 0}, {1, 0}, {2, 0}}, 0},
        {"repeated point", {{0, 0}, {1, 0}, {1, 0}, {0, 1}}, 0},
        {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0},
        {"touching itself", {{0, 0}, {4, 0}, {4, 4}, {2, 0}, {0, 4}}, 0},
        {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> indices = EarClip(c.outline);
        // Must hold before the loop below, which reads the indices in threes.
        ASSERT_EQ(indices.size(), c.triangles * 3);
        float area = 0;
        for (size_t t = 0; t < indices.size(); t += 3) {
            // Each index is checked before it is used as a subscript.
            for (size_t k = 0; k < 3; ++k) ASSERT_LT(indices[t + k], c.outline.size());
            const float twice =
                Area2(c.outline[indices[t]], c.outline[indices[t + 1]], c.outline[indices[t + 2]]);
            // Triangles come out counter-clockwise even from a clockwise outline, and none may be
            // flat.
            EXPECT_GT(twice, 0.0f);
            area += twice * 0.5f;
        }
        // Refused rows are left out because their outline area can be non-zero or NaN while no
        // triangles were made.
        if (c.triangles > 0) {
            EXPECT_NEAR(area, OutlineArea(c.outline), 1e-4f);
        }
    }
}

TEST(EarClipping, SignedAreaTellsTheTurn) {
    // kNotched runs counter-clockwise, so its doubled area is +20, and reversing it gives -20.
    EXPECT_FLOAT_EQ(SignedArea2(kNotched), 2.0f * OutlineArea(kNotched));
    EXPECT_FLOAT_EQ(SignedArea2(Reversed(kNotched)), -2.0f * OutlineArea(kNotched));
    EXPECT_FLOAT_EQ(SignedArea2(std::vector<Vector2>{{0, 0}, {1, 1}}), 0.0f);
}
