// Point-in-area tests over triangulated polygons.
#include <gtest/gtest.h>

#include "geometry/mesh/mesh_utility_qel.h"

using engine::Vector2;

TEST(MeshUtilityQel, FindsPointsInsideAnyTriangleEdgesIncluded) {
    // Two triangles making the unit square, the second wound the other way.
    const std::vector<Vector2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<int> both = {0, 1, 2, 0, 3, 2, 1};
    const struct {
        Vector2 point;
        std::vector<int> indices;
        bool inside;
    } cases[] = {
        {{0.5f, 0.25f}, both, true},    {{0.25f, 0.75f}, both, true},      {{1, 0.5f}, both, true},
        {{0, 0}, both, true},           {{1.5f, 0.5f}, both, false},       {{0.25f, 0.75f}, {0, 1, 2}, false},
        {{0.5f, 0.25f}, {0, 1}, false}, {{0.5f, 0.25f}, {0, 1, 9}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.point.x << ", " << c.point.y << " over " << c.indices.size());
        EXPECT_EQ(MeshUtilityQel::IsPositionInArea(c.point, square, c.indices), c.inside);
    }
}
