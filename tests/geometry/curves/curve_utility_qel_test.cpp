/*
 * Exercises the static functions of CurveUtilityQel for linear, Bezier and Catmull-Rom paths:
 * single points, directions, resampling, length estimates, subdivision and gizmo drawing. A path
 * is a list of points or transforms, and many calls pick a place on it by a segment index and a t
 * within that segment. Refused input shows up as a thrown std::invalid_argument, as a logged
 * message with nothing drawn, or as an empty list, depending on the function. Tests that need
 * transforms or the log create a TestWorld; the others work on plain vectors with answers that can
 * be worked out by hand.
 */
#include "geometry/curves/curve_utility_qel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/math/quaternion.h"
#include "engine/object/overlay.h"
#include "support/test_world.h"

using engine::Overlay;
using engine::Vector3;
using Points = CurveUtilityQel::Points;
using testing_support::TestWorld;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Returns an empty string when nothing is thrown, which matches none of the expected texts, so a
// call that wrongly succeeds fails its check. Other exception types are not caught here and reach
// the test framework.
std::string ThrownText(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "";
}

const Points kLine3 = {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}};

}  // namespace

TEST(CurveUtilityQel, AutoTangentBezierPassesThroughEveryPoint) {
    ExpectNear(CurveUtilityQel::BezierCubic(kLine3, 0.0f, 0, 1.0f), {0, 0, 0});
    // The handles of segment 0 lie at x = 1 and x = 9, so at t = 0.5 x = 0.375 * 1 + 0.375 * 9 +
    // 0.125 * 10 = 5.
    ExpectNear(CurveUtilityQel::BezierCubic(kLine3, 0.5f, 0, 1.0f), {5, 0, 0});
    ExpectNear(CurveUtilityQel::BezierCubic(kLine3, 1.0f, 0, 1.0f), {10, 0, 0});
    const Points tangents = CurveUtilityQel::BezierCubicPrecalculateTangents(kLine3, 1.0f);
    // There are two handles per segment, 2 * (3 - 1) = 4, in path order: after point 0, before
    // point 1, after point 1, before point 2. With a factor of 1 each lies one unit from its
    // point, so point 1 at x = 10 has handles at 9 and 11.
    ASSERT_EQ(tangents.size(), 4u);
    ExpectNear(tangents[0], {1, 0, 0});
    ExpectNear(tangents[1], {9, 0, 0});
    ExpectNear(tangents[2], {11, 0, 0});
    ExpectNear(tangents[3], {19, 0, 0});

    // A bent path keeps its direction through the inner point.
    const Points bent = {{0, 0, 0}, {5, 0, 5}, {10, 0, 0}, {15, 0, 8}};
    // Only the inner points 1 and 2 have a segment on both sides. The end of segment s - 1 is
    // compared with the start of segment s; for unit directions a dot product above 0.99 means
    // they differ by less than about 8 degrees.
    for (int s = 1; s < 3; ++s) {
        Vector3 arriving;
        Vector3 leaving;
        CurveUtilityQel::BezierCubic(arriving, bent, 0.999f, s - 1, 2.0f);
        CurveUtilityQel::BezierCubic(leaving, bent, 0.001f, s, 2.0f);
        EXPECT_GT(engine::Dot(arriving, leaving), 0.99f) << "at point " << s;
    }
}

TEST(CurveUtilityQel, RefusesBadArgumentsWithFixedTexts) {
    const Points one = {{0, 0, 0}};
    // Three points make segments 0 and 1, so index 2 is the first past the end. The Catmull-Rom
    // texts carry the point count, t and segment index, as in "3 1.5 0", so changing a case's
    // input changes its message too.
    const struct {
        const char* what;
        std::function<void()> call;
        std::string message;
    } cases[] = {
        {"bezier past the last segment", [] { CurveUtilityQel::BezierCubic(kLine3, 0.5f, 2, 1.0f); },
         "Invalid input data."},
        {"bezier negative segment", [] { CurveUtilityQel::BezierCubic(kLine3, 0.5f, -1, 1.0f); },
         "Invalid input data."},
        {"linear one point", [&] { CurveUtilityQel::Linear(one, 0.5f, 0); }, "Invalid input data."},
        {"tangents of one point", [&] { CurveUtilityQel::BezierCubicPrecalculateTangents(one, 1.0f); },
         "Invalid argument: positions must not be null, and with at least 2 elements"},
        {"bezier length zero samples", [] { CurveUtilityQel::BezierCubicLengthEstimate(kLine3, 0, 1.0f); },
         "Invalid argument: samplesPerSegment, must be greater than 0"},
        {"bezier length one point", [&] { CurveUtilityQel::BezierCubicLengthEstimate(one, 2, 1.0f); },
         "Invalid input data."},
        {"catmull-rom t past 1", [] { CurveUtilityQel::CatmullRomCubic(kLine3, 1.5f, 0); },
         "Invalid input data: 3 1.5 0"},
        {"catmull-rom t below 0", [] { CurveUtilityQel::CatmullRomCubic(kLine3, -0.25f, 1); },
         "Invalid input data: 3 -0.25 1"},
        {"catmull-rom length zero samples", [] { CurveUtilityQel::CatmullRomLengthEstimate(kLine3, 0); },
         "Invalid argument: samplesPerSegment, must be greater than 0"},
        {"four points from three", [] { CurveUtilityQel::BezierCubicFrom4Array(kLine3, 0.5f); },
         "Invalid input data."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ThrownText(c.call), c.message);
    }
}

TEST(CurveUtilityQel, LinearPointsAndForwards) {
    const Points path = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1, 0, 2}};
    ExpectNear(CurveUtilityQel::Linear(path, 0.0f, 1), path[1]);
    ExpectNear(CurveUtilityQel::Linear(path, 1.0f, 1), path[2]);
    Vector3 forward;
    CurveUtilityQel::Linear(forward, path, 0.5f, 2);
    ExpectNear(forward, {0, 0, 1});
    CurveUtilityQel::Linear(forward, path, 0.5f, 1);
    ExpectNear(forward, {1, 0, 0});
    // Three steps of length 1 add up to 3. A single point has length 0 here, whereas Linear
    // refuses a path of one point.
    EXPECT_FLOAT_EQ(CurveUtilityQel::LinearLengthEstimate(path), 3.0f);
    EXPECT_FLOAT_EQ(CurveUtilityQel::LinearLengthEstimate({{4, 0, 0}}), 0.0f);
}

TEST(CurveUtilityQel, ResamplingStopsShortOfTheEndAndStaysOnThePath) {
    Points forwards;
    const Points samples = CurveUtilityQel::LinearPrecalculatePositions(forwards, kLine3, 4);
    ASSERT_EQ(samples.size(), 4u);
    // Sample i lies at i * 2 / 4 segments along the path: 0, 0.5, 1 and 1.5, which is x = 0, 5, 10
    // and 15. The end at x = 20 is not among them.
    ExpectNear(samples[0], {0, 0, 0});
    ExpectNear(samples[1], {5, 0, 0});
    ExpectNear(samples[2], {10, 0, 0});
    ExpectNear(samples[3], {15, 0, 0});
    // A count of zero or below returns an empty list and does not throw.
    EXPECT_TRUE(CurveUtilityQel::LinearPrecalculatePositions(forwards, kLine3, 0).empty());
    EXPECT_TRUE(CurveUtilityQel::LinearPrecalculatePositions(forwards, kLine3, -5).empty());
    // The points are 10 apart, yet two samples give 5, which is the chord from t = 0 to t = 0.5
    // alone. The stretch after the last sample is not counted.
    EXPECT_FLOAT_EQ(CurveUtilityQel::BezierCubicLengthEstimate({{0, 0, 0}, {10, 0, 0}}, 2, 1.0f), 5.0f);

    // Fewer samples than segments still land on the path at i (n - 1) / count.
    const Points zigzag = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}, {2, 0, 2}, {3, 0, 2}, {3, 0, 3}};
    // All four counts are below the path's six segments, so samples skip whole segments: with
    // count 4, sample 3 lies at 3 * 6 / 4 = 4.5, midway through segment 4. The bounds allow 0.5
    // around the path's 0..3 range, since a curve may bulge past its points.
    for (int count : {1, 2, 3, 4}) {
        SCOPED_TRACE(count);
        const Points linear = CurveUtilityQel::LinearPrecalculatePositions(forwards, zigzag, count);
        const Points bezier = CurveUtilityQel::BezierCubicPrecalculatePositions(zigzag, count, 0.3f);
        const Points rom = CurveUtilityQel::CatmullRomPrecalculatePositions(zigzag, count);
        for (const auto* list : {&linear, &bezier, &rom}) {
            for (const Vector3& p : *list) {
                EXPECT_TRUE(p.x >= -0.5f && p.x <= 3.5f && p.z >= -0.5f && p.z <= 3.5f) << p.x << " " << p.z;
            }
        }
        // Unlike the linear resampling, Catmull-Rom includes the end point, provided there are at
        // least two samples to span the path.
        if (count > 1) ExpectNear(rom.back(), zigzag.back());
    }
}

TEST(CurveUtilityQel, FourPointCurveForwardNormalAndSplit) {
    TestWorld world;
    // The first two points coincide, so the derivative at t = 0, 3 * (P1 - P0), is zero and gives
    // no direction. This is the case that needs the chord instead.
    const Vector3 spots[] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 2}, {0, 0, 3}};
    CurveUtilityQel::Transforms transforms;
    for (const Vector3& spot : spots) {
        auto& node = world.Create("Node");
        node.GetTransform().SetPosition(spot);
        transforms.emplace_back(&node.GetTransform());
    }
    Vector3 forward;
    Vector3 normal;
    CurveUtilityQel::BezierCubicFrom4Array(forward, normal, transforms, 0.0f);
    ExpectNear(forward, {0, 0, 1});  // P1 on P0: the chord P3 - P0
    for (float t : {0.0f, 0.3f, 1.0f}) {
        CurveUtilityQel::BezierCubicFrom4Array(forward, normal, transforms, t);
        ExpectNear(normal, {0, 1, 0});
    }

    // Control points one unit apart give a constant speed of 3, so a distance of 2 is 2/3 in t
    // wherever it is measured. The result is the step in t; the starting t is not added to it.
    const Points straight = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    for (float t : {0.0f, 0.4f, 1.0f})
        EXPECT_NEAR(CurveUtilityQel::BezierGetTForDistanceOffset(straight, t, 2), 2.0f / 3, 1e-5f);

    // Halving repeatedly gives {0, 0.5}, {0.5, 1}, {1, 0.5}, then {0.25, 0.75}, {0.75, 0.75}, then
    // {0.5, 0.75}. The seven points are two cubics of four that share the middle one.
    const Points split = CurveUtilityQel::BezierSubdivide({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, 0.5f);
    const Points expected = {{0, 0, 0},         {0, 0.5f, 0}, {0.25f, 0.75f, 0}, {0.5f, 0.75f, 0},
                             {0.75f, 0.75f, 0}, {1, 0.5f, 0}, {1, 0, 0}};
    ASSERT_EQ(split.size(), expected.size());
    for (size_t i = 0; i < split.size(); ++i) ExpectNear(split[i], expected[i]);
    // t is held to 1 here, so 1.5 gives the end point. Without that the formula would run on to
    // {3, -1.5, 0}. The Catmull-Rom list call throws for such a t instead.
    ExpectNear(CurveUtilityQel::BezierQuadratic({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 1.5f), {2, 0, 0});
}

TEST(CurveUtilityQel, CatmullRomRunsThroughItsPoints) {
    const Vector3 a{-3, 1, 0}, b{0, 0, 0}, c{2, 0, 1}, d{9, 4, 4};
    // The curve covers only the stretch between the inner points b and c; a and d shape it but are
    // not reached.
    ExpectNear(CurveUtilityQel::CatmullRomCubic(a, b, c, d, 0.0f), b);
    ExpectNear(CurveUtilityQel::CatmullRomCubic(a, b, c, d, 1.0f), c);
    const Points two = {{0, 0, 0}, {4, 0, 3}};
    // Two points have no outer neighbours, and the curve between them is the straight 3-4-5 line
    // of length 5.
    EXPECT_NEAR(CurveUtilityQel::CatmullRomLengthEstimate(two, 20), 5.0f, 1e-3f);

    const Points five = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {4, 0, 2}, {4, 0, 4}};
    const Points samples = CurveUtilityQel::CatmullRomPrecalculatePositions(five, 9);
    ASSERT_EQ(samples.size(), 9u);
    // Nine samples over four segments are 4 / 8 = 0.5 of a segment apart, so the even ones land on
    // the points and sample 1 is the middle of segment 0.
    for (int i = 0; i < 5; ++i) ExpectNear(samples[2 * i], five[i]);
    ExpectNear(samples[1], CurveUtilityQel::CatmullRomCubic(five, 0.5f, 0));
    const Points first = CurveUtilityQel::CatmullRomPrecalculatePositions(five, 1);
    ASSERT_EQ(first.size(), 1u);
    ExpectNear(first[0], five[0]);
}

TEST(CurveUtilityQel, CatmullRomRightsFollowTheTransforms) {
    TestWorld world;
    CurveUtilityQel::Transforms transforms;
    for (int i = 0; i < 2; ++i) {
        auto& node = world.Create("Node");
        node.GetTransform().SetPosition({0, 0, 2.0f * i});
        node.GetTransform().SetRotation(engine::Euler(0, 90.0f * i, 0));
        transforms.emplace_back(&node.GetTransform());
    }
    Points forwards;
    Points rights;
    // Three samples cover the start, the middle and the end. The path is straight, so the turning
    // rights can only come from the node rotations: yaw 0 gives +x, halfway gives 45 degrees and
    // yaw 90 gives -z.
    const Points points = CurveUtilityQel::CatmullRomPrecalculatePositions(forwards, rights, transforms, 3);
    ASSERT_EQ(rights.size(), 3u);
    ExpectNear(rights[0], {1, 0, 0});
    ExpectNear(rights[1], engine::Euler(0, 45, 0) * engine::kRight);
    ExpectNear(rights[2], {0, 0, -1});
    ExpectNear(points[2], {0, 0, 2});
}

TEST(CurveUtilityQel, DrawsOnTheOverlayAndRestoresItsColour) {
    TestWorld world;
    const Points five = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {4, 0, 2}, {4, 0, 4}};
    const engine::Color before{0.2f, 0.3f, 0.4f, 1.0f};
    Overlay whole;
    whole.SetColor(before);
    CurveUtilityQel::GizmosDrawCatmullRomCubic(whole, five, 0.25f);
    EXPECT_EQ(whole.Shapes().size(), 4u * 3u);  // t = 0, 0.25, 0.5, 0.75 per segment
    EXPECT_EQ(whole.Shapes()[0].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(whole.CurrentColor(), before);

    Overlay half;
    // A completion of 0.5 draws two of the four segments, with three shapes for each as in the
    // full drawing.
    CurveUtilityQel::GizmosDrawCatmullRomCubicIncomplete(half, five, engine::kWhite, 0.5f, 0.25f);
    EXPECT_EQ(half.Shapes().size(), 2u * 3u);

    // Collects the output of the refused draws, so the one emptiness check further down covers all
    // the calls that log instead of throwing.
    Overlay none;
    CurveUtilityQel::GizmosDrawCatmullRomCubicIncomplete(none, five, engine::kWhite, -0.1f, 0.25f);
    EXPECT_TRUE(world.Logged("Completion is less than 0"));
    // Four-point drawing with three points warns instead of reading past the list.
    CurveUtilityQel::GizmosDrawBezier(none, kLine3, engine::kWhite, 0.1f);
    CurveUtilityQel::GizmosDrawBezierForward(none, {{0, 0, 0}, {1, 0, 0}}, engine::kWhite, 0.1f, 1.0f);
    // One entry comes from the three-point call and one from the two-point call. GizmosDrawLinear
    // throws this same condition as an exception instead of logging it.
    EXPECT_EQ(world.CountLogged("pathNodes, must not be null, and longer than 1 element"), 2);
    EXPECT_TRUE(none.Shapes().empty());

    EXPECT_EQ(ThrownText([&] {
                  CurveUtilityQel::GizmosDrawLinear(none, {{0, 0, 0}});
              }),
              "Invalid argument: pathNodes, must not be null, and longer than 1 element");
    EXPECT_EQ(ThrownText([&] { CurveUtilityQel::GizmosDrawBezierCubic(none, kLine3, 0.0f, 1.0f); }),
              "Invalid argument: sample rate, must be greater than 0");
    // The text reads as 2 points, t = 0, segment 1: a single segment is drawn between the inner
    // two of four points, and two points have only segment 0.
    EXPECT_EQ(ThrownText([&] {
                  CurveUtilityQel::GizmosDrawCatmullRomCubicSingleSegment(none, {{0, 0, 0}, {1, 0, 0}},
                                                                          engine::kWhite, 0.1f);
              }),
              "Invalid input data: 2 0 1");

    Overlay bezier;
    CurveUtilityQel::GizmosDrawBezierCubic(bezier, kLine3, 0.5f, 1.0f);
    EXPECT_EQ(bezier.Shapes().size(), 2u * 3u);  // t = 0.5, 1, 1.5 per segment
    Overlay linear;
    CurveUtilityQel::GizmosDrawLinear(linear, five);
    EXPECT_EQ(linear.CountOf(Overlay::ShapeKind::Line), 4);
}
