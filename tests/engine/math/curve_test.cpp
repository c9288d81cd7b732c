/*
 * Pins down how keyframe curves are evaluated and how their keys are stored. A key lists time,
 * value, incoming tangent and outgoing tangent. The tests cover the held ends, curves with too few
 * or coinciding keys, the shape between keys, and sorted insertion. Exact comparisons mark places
 * where rounding is not acceptable.
 */
#include "engine/math/curve.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AnimationCurve, HoldsEndsAndHitsTheLastKeyExactly) {
    const struct {
        const char* what;
        AnimationCurve curve;
    } cases[] = {
        {"linear", AnimationCurve::Linear(0, 0, 1, 1)},
        {"ease", AnimationCurve::EaseInOut(0.1f, 0.3f, 1.7f, 0.9f)},
        {"constant", AnimationCurve::Constant(0, 2, 0.7f)},
        {"steep tangents",
         AnimationCurve{{0, 0.1f, 0, 9.3f}, {0.37f, 0.77f, -4.1f, 3}, {1.3f, 0.3f, 7.7f, 0}}},
        {"keys out of order", AnimationCurve{{2.1f, 5.3f, 0, 0}, {-1, 2, 1, 1}, {0.7f, 0.1f, -2, 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Relies on the keys being stored in time order. In the out-of-order row the front key
        // must be the one at -1 and the back key the one at 2.1.
        const auto& keys = c.curve.Keys();
        const Keyframe& first = keys.front();
        const Keyframe& last = keys.back();
        // The ends must be exact, so that a finished animation rests on its final value. Keys in
        // between may differ by rounding.
        EXPECT_EQ(c.curve.Evaluate(last.time), last.value);
        EXPECT_EQ(c.curve.Evaluate(first.time), first.value);
        EXPECT_EQ(c.curve.Evaluate(last.time + 10), last.value);
        EXPECT_EQ(c.curve.Evaluate(first.time - 10), first.value);
        for (const Keyframe& key : keys) EXPECT_NEAR(c.curve.Evaluate(key.time), key.value, 1e-6f);
        // Continuous up to the last key.
        EXPECT_NEAR(c.curve.Evaluate(std::nextafter(last.time, first.time)), last.value, 1e-4f);
    }
}

// An empty curve gives 0 and a single key gives its value at any time, whatever its tangents. When
// all keys share one time the last one wins, even for earlier times.
TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    const AnimationCurve single{{1, 4, 3, 3}};
    for (const float t : {-5.0f, 1.0f, 9.0f}) EXPECT_EQ(single.Evaluate(t), 4.0f);
    const AnimationCurve sameTime{{1, 2, 0, 0}, {1, 6, 0, 0}};
    for (const float t : {0.0f, 1.0f, 2.0f}) EXPECT_EQ(sameTime.Evaluate(t), 6.0f) << "at " << t;
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 5).Evaluate(0.5f), 5.0f);
    // Keys sharing a time inside the curve jump without dividing by zero.
    const AnimationCurve step{{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 0, 0}};
    EXPECT_EQ(step.Evaluate(0.999f), 0.0f);
    // At the shared time the later key applies, so the value is already 1.
    EXPECT_EQ(step.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(step.Evaluate(1.5f), 1.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve held{{0, 3, 0, inf}, {1, 5, inf, 0}};
    EXPECT_EQ(held.Evaluate(0.9f), 3.0f) << "infinite tangents hold the value";
}

TEST(AnimationCurve, ShapesSegments) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-6f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 10);
    EXPECT_NEAR(ease.Evaluate(0.5f), 5.0f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.1f), 1.0f) << "slow start";
    EXPECT_GT(ease.Evaluate(0.9f), 9.0f) << "slow end";
    // Leaving at slope 8 and arriving at slope -8 lifts the cubic to 0.5 + 1 + 1 = 2.5 halfway,
    // well above both keys.
    const AnimationCurve overshoot{{0, 0, 0, 8}, {1, 1, -8, 0}};
    float highest = 0;
    for (float t = 0; t <= 1; t += 0.01f) highest = std::fmax(highest, overshoot.Evaluate(t));
    EXPECT_GT(highest, 1.2f) << "tangents may carry the curve past its keys";
}

// AddKey returns the index where the key landed. With times 0, 1, 2, 3 stored, a second key at 2
// goes to index 3, behind its equal, so insertion order is kept among ties.
TEST(AnimationCurve, KeepsKeysSorted) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 1);
    EXPECT_EQ(curve.AddKey(2, 20), 1);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 25), 3) << "after the key at the same time";
    ASSERT_EQ(curve.Length(), 5);
    const float values[] = {0, 10, 20, 25, 30};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(curve.Keys()[static_cast<size_t>(i)].value, values[i]);
}

}  // namespace
}  // namespace engine
