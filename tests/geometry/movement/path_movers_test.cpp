/*
 * Drives targets along a path of straight segments and along a chain of Bezier curves, and
 * compares where they end up with distances worked out by hand. The movers never touch a transform
 * directly: they hand positions and rotations to an AbstractMovementControllable, and
 * PathMoverTarget copies these onto its own transform for the tests to read. Setup has to come
 * before time is run, and both movers clear CanUpdate once the end is reached.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "geometry/movement/curve_aligned_movement_controller.h"
#include "geometry/movement/linear_path_controller.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

// A target that shows what it is given on its own transform.
class PathMoverTarget : public AbstractMovementControllable {
public:
    static void Describe(engine::Type<PathMoverTarget>& type);
    void SetPosition(const Vector3& position) override { GetTransform().SetPosition(position); }
    void SetRotation(const engine::Quaternion& rotation) override { GetTransform().SetRotation(rotation); }
};

// The target has no fields to load, so the body is empty; the scenes name the type as a component.
DESCRIBE(PathMoverTarget, AbstractMovementControllable) {}

namespace {

// Compares each component separately, so a failure shows which axis is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace

TEST(LinearPathSampler, PointsByDistanceAlongTheSegments) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Path
    components: [{LinearPathSampler: {TransformList: [A, B, C]}}, {LinearPathController: {LinearPathSampler: ., Controllable: /Target}}]
    children: [{name: A, position: [0, 0, 0]}, {name: B, position: [3, 0, 0]}, {name: C, position: [3, 0, 4]}]
  - {name: Target, components: [PathMoverTarget]}
)");
    auto& path = *world->FindFirst<LinearPathSampler>();
    // The lookups below use the lengths measured here: 3 from A to B plus 4 from B to C makes 7.
    path.CalculateLength();
    EXPECT_FLOAT_EQ(path.TotalLength, 7.0f);
    // Length 5 uses up the 3 units of the first segment and goes 2 into the second, giving (3, 0,
    // 2). Length 9 is past the end and stays at C with the last direction. The lengths are out of
    // order, so a lookup cannot lean on the one before it.
    const struct {
        float length;
        Vector3 position, forward;
    } cases[] = {{5, {3, 0, 2}, {0, 0, 1}},
                 {7, {3, 0, 4}, {0, 0, 1}},
                 {9, {3, 0, 4}, {0, 0, 1}},
                 {1, {1, 0, 0}, {1, 0, 0}},
                 {0, {0, 0, 0}, {1, 0, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        Vector3 position;
        Vector3 forward;
        path.GetPositionForwardFromLength(c.length, position, forward);
        ExpectNear(position, c.position);
        ExpectNear(forward, c.forward);
    }

    auto& mover = *world->FindFirst<LinearPathController>();
    auto& target = world->FindObject("Target")->GetTransform();
    mover.Setup();
    // After 0.5 s the target still faces along the first segment, so it has covered at most 3 of
    // the 7 units. At 1.45 s it must have covered all of them.
    world.RunSeconds(0.5f);
    ExpectNear(target.Forward(), {1, 0, 0});
    world.RunSeconds(0.95f);
    ExpectNear(target.Position(), {3, 0, 4});
    ExpectNear(target.Forward(), {0, 0, 1});
    world.Frame();
    EXPECT_FALSE(mover.CanUpdate);

    // A single point makes no segment. The position is that point, and the forward vector is zero
    // rather than the NaN that normalising a zero vector could give.
    path.TransformList.resize(1);
    path.CalculateLength();
    Vector3 position;
    Vector3 forward;
    path.GetPositionForwardFromLength(2.0f, position, forward);
    ExpectNear(position, {0, 0, 0});
    ExpectNear(forward, {0, 0, 0});
}

TEST(CurveAlignedMovementController, AdvancesInEachModeAndKeepsOffsets) {
    const struct {
        const char* mode;
        float seconds;
        float z;
        float tolerance;  // within a segment, t by segment length is only near the distance
    } cases[] = {{"TSpeed", 2.0f, 20.0f, 0.0f},
                 {"TDistance", 2.0f, 20.0f, 1.5f},
                 {"PresampledDistance", 2.0f, 20.0f, 0.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        TestWorld world;
        // Both curves run straight along z, 10 and 40 units long, so sideways offsets show
        // directly as world x and y. The control points of S1 are unevenly spaced, so equal steps
        // in t are not equal distances there.
        world.LoadScene(fmt::format(R"(objects:
  - name: Road
    components:
      - BezierSegment3DMeshGenerator: {{BezierSegmentList: [S0, S1]}}
      - CurveAlignedMovementController: {{MeshGenerator: ., Controllable: /Target, UpdateMode: {}}}
    children:
      - name: S0
        components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]
        children: [{{name: A, position: [0, 0, 0]}}, {{name: B, position: [0, 0, 3]}}, {{name: C, position: [0, 0, 7]}}, {{name: D, position: [0, 0, 10]}}]
      - name: S1
        components: [{{BezierSegment: {{SegmentPoints: [E, F, G, H]}}}}]
        children: [{{name: E, position: [0, 0, 10]}}, {{name: F, position: [0, 0, 20]}}, {{name: G, position: [0, 0, 40]}}, {{name: H, position: [0, 0, 50]}}]
  - {{name: Target, components: [PathMoverTarget]}}
)",
                                    c.mode));
        auto& mover = *world->FindFirst<CurveAlignedMovementController>();
        auto& target = world->FindObject("Target")->GetTransform();
        mover.Setup();
        // The curve is 50 long and the expected 20 units in 2 s mean a speed of 10, hence 10 / 50
        // = 0.2 of the whole parameter range per second.
        EXPECT_NEAR(mover.TSpeed, 0.2f, 1e-3f);
        mover.YCurrent = 1.0f;
        mover.MoveDeltaXLocal(1.0f);
        world.RunSeconds(c.seconds);
        EXPECT_NEAR(target.Position().y, 1.0f, 1e-3f);
        EXPECT_NEAR(target.Position().x, 2.0f, 1e-3f);
        if (std::string(c.mode) == "TSpeed") {
            // This mode advances the parameter evenly, so the parameter is checked instead of the
            // distance: 0.2 * 2 s = 0.4.
            EXPECT_NEAR(mover.TCurrent, 0.4f, 0.01f);
        } else {
            // Twenty units are 10 into S1, or t = 0.25 by length. The curve at that t is at z =
            // 19.06, which is why TDistance needs the wide tolerance while presampling comes
            // closer.
            EXPECT_NEAR(target.Position().z, c.z, c.tolerance);
        }
        // Six seconds in total is more than the 5 s the curve takes, so the mover must have
        // stopped exactly at its end.
        world.RunSeconds(4.0f);
        EXPECT_FALSE(mover.CanUpdate);
        EXPECT_NEAR(target.Position().z, 50.0f, 0.01f);
    }
}
