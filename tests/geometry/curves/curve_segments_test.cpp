/*
 * Loads three kinds of curve segment component from scene text and checks their positions,
 * directions, sampled point lists and gizmo shapes. SegmentScene writes the scene for the Bezier
 * and Catmull-Rom tests, while the profile test spells out its own. Each test then edits fields on
 * the live component between calls, so later checks rest on the edits before them. Where a call is
 * meant to log an error, the world is told to expect it first.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "engine/object/overlay.h"
#include "geometry/curves/animation_curve_segment.h"
#include "geometry/curves/bezier_segment.h"
#include "geometry/curves/catmull_rom_segment.h"
#include "support/test_world.h"

using engine::Overlay;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A segment object with children P0.. at the given places, named in the segment's list.
std::string SegmentScene(const std::string& type, const std::vector<Vector3>& places) {
    // The same index names the child and its entry in the list, so the list keeps the order of
    // places. Two places give the list "P0, P1".
    std::string refs;
    std::string children;
    for (size_t i = 0; i < places.size(); ++i) {
        refs += (i ? ", P" : "P") + std::to_string(i);
        // Doubled braces print as single ones, so place {0, 0, 1} at index 1 becomes "- {name: P1,
        // position: [0, 0, 1]}". The six leading spaces nest the entry under "children:".
        children += fmt::format("      - {{name: P{}, position: [{}, {}, {}]}}\n", i, places[i].x,
                                places[i].y, places[i].z);
    }
    return fmt::format(
        "objects:\n  - name: Segment\n    components:\n      - {}: {{SegmentPoints: [{}]}}\n"
        "    children:\n{}",
        type, refs, children);
}

}  // namespace

TEST(BezierSegment, LoadsFromASceneAndFollowsItsControlTransforms) {
    TestWorld world;
    world.LoadScene(SegmentScene("BezierSegment", {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
    auto& segment = *world->FindFirst<BezierSegment>();
    ASSERT_EQ(segment.SegmentPoints.size(), 4u);
    Vector3 normal;
    Vector3 forward;
    // At t = 0.5 the cubic weights are 1/8, 3/8, 3/8 and 1/8, so z = 0.375 * 1 + 0.375 * 2 + 0.125
    // * 3 = 1.5.
    ExpectNear(segment.GetPosition(0.5f, normal, forward), {0, 0, 1.5f});
    ExpectNear(forward, {0, 0, 1});
    ExpectNear(normal, {0, 1, 0});
    segment.SampleCount = 3;
    const auto flat = segment.GetPoints2D();
    ASSERT_EQ(flat.size(), 3u);
    // The curve runs along z only, and the 2D points keep just x and y, so each one is the origin.
    for (const auto& p : flat) EXPECT_EQ(p, engine::Vector2(0, 0));

    // Moving a control transform changes the curve at once.
    segment.SegmentPoints[3]->SetPosition({0, 6, 3});
    EXPECT_GT(segment.GetPosition(1.0f).y, 5.9f);

    // Counts on either side of the accepted range, 2 to 1000000, log an error and return an empty
    // list.
    segment.SampleCount = 1;
    world.ExpectError("SampleCount must be at least 2");
    EXPECT_TRUE(segment.GetPoints3D().empty());
    segment.SampleCount = 2'000'000'000;
    world.ExpectError("SampleCount must be at most 1000000");
    EXPECT_TRUE(segment.GetPoints2D().empty());

    Overlay overlay;
    // A step of 0 would never move t forward. Drawing raises it to 0.001 and writes that back to
    // the field, which makes about 1000 steps from 0 to 1, close to three lines for each.
    segment.GizmoSampleRate = 0.0f;
    overlay.DrawFrom(segment);
    EXPECT_FLOAT_EQ(segment.GizmoSampleRate, 0.001f);
    EXPECT_EQ(overlay.CountOf(Overlay::ShapeKind::WireSphere), 1);
    EXPECT_GT(overlay.CountOf(Overlay::ShapeKind::Line), 2900);
}

TEST(CatmullRomSegment, ChoosesTheSegmentUnderT) {
    const std::vector<Vector3> five = {{0, 0, 0}, {1, 0, 2}, {3, 0, 2}, {4, 0, 5}, {6, 1, 5}};
    TestWorld world;
    world.LoadScene(SegmentScene("CatmullRomSegment", five));
    auto& segment = *world->FindFirst<CatmullRomSegment>();
    // Five points make four segments, so each takes a quarter of t: 0.25 falls on point 1, 0.5 on
    // point 2 and 1.0 on point 4.
    ExpectNear(segment.GetPosition(0.25f), five[1]);
    ExpectNear(segment.GetPosition(0.5f), five[2]);
    ExpectNear(segment.GetPosition(1.0f), five[4]);
    ExpectNear(segment.GetPosition(-0.5f), five[0]);  // before the start reads as the start

    Overlay overlay;
    overlay.DrawFrom(segment);
    EXPECT_EQ(overlay.CountOf(Overlay::ShapeKind::Line), 100 * 3 - 1);
    segment.DrawGizmosAlways = false;
    Overlay unselected;
    unselected.DrawFrom(segment);
    EXPECT_TRUE(unselected.Shapes().empty());
    // A count of 1 is raised to 3 and stored. The line count is three per sample less one, here 8.
    // The overlay can be reused because the unselected draw left it empty.
    segment.GizmoSampleCount = 1;
    unselected.DrawFrom(segment, true);
    EXPECT_EQ(segment.GizmoSampleCount, 3);
    EXPECT_EQ(unselected.CountOf(Overlay::ShapeKind::Line), 3 * 3 - 1);
}

TEST(CatmullRomSegment, FramesForShortPaths) {
    TestWorld world;
    world.LoadScene(SegmentScene("CatmullRomSegment", {{0, 0, 0}, {0, 0, 4}, {4, 0, 4}}));
    auto& three = *world->FindFirst<CatmullRomSegment>();
    three.SegmentPoints[1]->SetRotation(engine::Euler(0, 0, 60));
    ExpectNear(three.GetPosition(0.5f), {0, 0, 4});
    Vector3 forward;
    Vector3 normal;
    // Three points make two segments, so t = 0.25 is halfway from point 0, unrotated, to point 1,
    // rolled by 60 degrees. The normal is therefore rolled by 30.
    three.GetPositionForwardNormal(0.25f, forward, normal);
    ExpectNear(normal, engine::Euler(0, 0, 30) * engine::kUp);

    // With one point left there is no path to follow, so position and frame come from that point's
    // own transform for any t. A yaw of 90 degrees turns forward from +z to +x and leaves up
    // alone.
    three.SegmentPoints.resize(1);
    three.SegmentPoints[0]->SetRotation(engine::Euler(0, 90, 0));
    for (float t : {0.0f, 0.7f}) {
        ExpectNear(three.GetPositionForwardNormal(t, forward, normal), {0, 0, 0});
        ExpectNear(forward, {1, 0, 0});
        ExpectNear(normal, {0, 1, 0});
    }
    three.SegmentPoints.clear();
    ExpectNear(three.GetPosition(0.3f), {0, 0, 0});
    // forward still holds {1, 0, 0} from the loop, so the zero checked next shows that the call
    // writes its output for an empty list too.
    ExpectNear(three.GetPositionForwardNormal(0.3f, forward, normal), {0, 0, 0});
    ExpectNear(forward, {0, 0, 0});
}

TEST(AnimationCurveSegment, ProfileStaysBetweenItsOffsets) {
    TestWorld world;
    world.LoadScene(
        "objects:\n  - {name: Profile, position: [1, 2, 0], components: [AnimationCurveSegment]}\n");
    auto& segment = *world->FindFirst<AnimationCurveSegment>();
    ASSERT_EQ(segment.MyTransform.Get(), &segment.GetTransform()) << "filled from its own object";
    // From the object at {1, 2, 0} the profile spans 10 units each way: x = 1 + 10 t and y = 2 +
    // 10 value, both inputs held to 0..1. So t = 0.3 with value 0.5 gives {4, 7, 0}, value 2 reads
    // as 1 and gives y = 12, and t = 1.5 with value -1 gives {11, 2, 0}.
    const struct {
        float value;
        float t;
        Vector3 expected;
    } cases[] = {{0.5f, 0.3f, {4, 7, 0}}, {2.0f, 0.5f, {6, 12, 0}}, {-1.0f, 1.5f, {11, 2, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        segment.Curve = engine::AnimationCurve::Constant(0.0f, 1.0f, c.value);
        ExpectNear(segment.TtoPosition(c.t), c.expected);
    }
    segment.SampleCount = 11;
    const auto points = segment.GetPoints();
    ASSERT_EQ(points.size(), 11u);
    EXPECT_FLOAT_EQ(points.back().x, 11.0f);
    segment.SampleCount = 2'000'000'000;
    world.ExpectError("SampleCount must be at most 1000000");
    EXPECT_TRUE(segment.GetPoints().empty());

    Overlay overlay;
    segment.GizmoSampleRate = 0.25f;
    overlay.DrawFrom(segment);
    // A step of 0.25 splits the curve into 4 lines, and two single lines are drawn besides.
    EXPECT_EQ(overlay.CountOf(Overlay::ShapeKind::Line), 4 + 1 + 1);
    EXPECT_EQ(overlay.CurrentColor(), engine::kWhite);
}
