// Line and trail colours: a start and end pair, or a whole gradient that the ribbon follows.
#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Colour and alpha have separate keys. Alpha runs from 1 to 0.5 with no key in the middle, so
// halfway the colour is pure green with alpha 0.75.
Gradient RedGreenBlue() {
    Gradient gradient;
    gradient.SetKeys({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}, {{0, 0, 1, 1}, 1.0f}}, {{1, 0}, {0.5f, 1}});
    return gradient;
}

}  // namespace

TEST(LineRenderer, GradientSetsTheEndColoursAndIsDroppedByAPairOfColours) {
    TestWorld world;
    auto& line = world.Spawn<LineRenderer>("Line");
    line.SetColorGradient(RedGreenBlue());
    EXPECT_EQ(line.ColorGradient(), RedGreenBlue());
    EXPECT_EQ(line.StartColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(line.EndColor(), Color(0, 0, 1, 0.5f));

    // A pair replaces the whole gradient with two keys, so green is gone and the middle of black
    // and white, with alpha 1 to 0, is 0.5 in every channel.
    line.SetColors({0, 0, 0, 1}, {1, 1, 1, 0});
    const Gradient pair = line.ColorGradient();
    ASSERT_EQ(pair.ColorKeys().size(), 2u);
    EXPECT_EQ(pair.Evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f));

    auto& trail = world.Spawn<TrailRenderer>("Trail");
    trail.SetColorGradient(RedGreenBlue());
    EXPECT_EQ(trail.EndColor(), Color(0, 0, 1, 0.5f));
    EXPECT_EQ(trail.ColorGradient(), RedGreenBlue());
}

TEST(BuildRibbon, VertexColoursFollowTheGradientAlongThePoints) {
    Mesh mesh;
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    BuildRibbon(mesh, points, 0.1f, 0.1f, RedGreenBlue(), {0, 0, -10});
    const auto& colors = mesh.Colors();
    // Each point gives two vertices, so three points make six. Vertex 2 is the first of the middle
    // point, halfway along, and vertex 5 the last of the end point.
    ASSERT_EQ(colors.size(), 6u);
    EXPECT_EQ(colors[0], Color(1, 0, 0, 1));
    EXPECT_EQ(colors[2], Color(0, 1, 0, 0.75f));
    EXPECT_EQ(colors[5], Color(0, 0, 1, 0.5f));
}
