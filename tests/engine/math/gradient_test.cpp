/*
 * Exercises a gradient whose colour and alpha are held in separate key lists. Keys are set
 * together, sorted by time, then sampled in blending or stepping mode. The last test checks the
 * key limits and that a refused call leaves the gradient as it was.
 */
#include "engine/math/gradient.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Gradient, StartsOpaqueWhite) {
    const Gradient g;
    EXPECT_EQ(g.ColorKeys().size(), 2u);
    EXPECT_EQ(g.AlphaKeys().size(), 2u);
    for (const float t : {-1.0f, 0.0f, 0.3f, 1.0f, 2.0f}) EXPECT_EQ(g.Evaluate(t), kWhite) << t;
}

TEST(Gradient, SortsKeysAndBlendsOrSteps) {
    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    const Color green{0, 1, 0, 1};
    Gradient g;
    // Alpha keys list alpha before time, so alpha falls from 1 at time 0 to 0 at time 0.8. Both
    // lists are given out of order on purpose.
    g.SetKeys({{blue, 1.0f}, {red, 0.2f}, {green, 0.6f}}, {{0.0f, 0.8f}, {1.0f, 0.0f}});
    ASSERT_EQ(g.ColorKeys().size(), 3u);
    EXPECT_EQ(g.ColorKeys()[0].time, 0.2f);
    EXPECT_EQ(g.ColorKeys()[1].time, 0.6f);
    EXPECT_EQ(g.AlphaKeys()[0].time, 0.0f);

    // Blend at 0.1 is still before the first colour key, so it is plain red, while alpha is 1 -
    // 0.1 / 0.8 = 0.875. Fixed takes the first key at or after the time: at 0.4 that is green from
    // 0.6 and alpha 0 from 0.8. Past the last key, its value holds.
    const struct {
        GradientMode mode;
        float t;
        Color expected;
    } cases[] = {
        {GradientMode::Blend, -1.0f, {1, 0, 0, 1}},         {GradientMode::Blend, 0.1f, {1, 0, 0, 0.875f}},
        {GradientMode::Blend, 0.4f, {0.5f, 0.5f, 0, 0.5f}}, {GradientMode::Blend, 0.8f, {0, 0.5f, 0.5f, 0}},
        {GradientMode::Blend, 5.0f, {0, 0, 1, 0}},          {GradientMode::Fixed, 0.1f, {1, 0, 0, 0}},
        {GradientMode::Fixed, 0.2f, {1, 0, 0, 0}},          {GradientMode::Fixed, 0.4f, {0, 1, 0, 0}},
        {GradientMode::Fixed, 0.9f, {0, 0, 1, 0}},          {GradientMode::Fixed, 0.0f, {1, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.mode == GradientMode::Blend ? "blend" : "fixed") << " at " << c.t);
        g.SetMode(c.mode);
        const Color actual = g.Evaluate(c.t);
        EXPECT_NEAR(actual.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(actual.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(actual.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(actual.a, c.expected.a, 1e-5f);
    }
}

TEST(Gradient, RejectsTooManyOrNoKeys) {
    Gradient g;
    const std::vector<GradientColorKey> nine(9, GradientColorKey{kBlack, 0.5f});
    const std::vector<GradientAlphaKey> one{{0.5f, 0.0f}};
    EXPECT_THROW(g.SetKeys(nine, one), std::invalid_argument);
    EXPECT_THROW(g.SetKeys({{kBlack, 0}}, {}), std::invalid_argument);
    EXPECT_EQ(g, Gradient()) << "a rejected set changes nothing";
    // Eight keys are the most a list may hold, and keys may share a time.
    g.SetKeys(std::vector<GradientColorKey>(8, GradientColorKey{kBlack, 0.5f}), one);
    EXPECT_EQ(g.Evaluate(0.7f), (Color{0, 0, 0, 0.5f}));
}

}  // namespace
}  // namespace engine
