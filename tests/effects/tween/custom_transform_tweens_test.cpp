// One-shot transform tweens: starts, offsets, overlapping runs, Euler spins, overshoot and reversal.
#include <gtest/gtest.h>

#include "effects/tween/custom_transform_tweens.h"
#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Builds a box at (1, 0, 0) carrying one tween of type T, with its settings given as YAML text.
// The world owns the object, so the reference is good for as long as the box lives there.
template <class T>
T& SpawnTween(TestWorld& world, const std::string& fields) {
    // In the format string the outer doubled braces come out as the literal braces of the YAML
    // mapping, and the inner pair takes the fields.
    GameObject& object = world.InstantiateYaml(fmt::format(
        "name: Box\nposition: [1, 0, 0]\ncomponents:\n  - {}: {{{}}}\n", TypeOf<T>().Name(), fields));
    // A frame's time, for the frame in which a run starts.
    world.Frame(0.125f);
    return *object.GetComponent<T>();
}

Vector3 Position(Component& tween) { return tween.GetTransform().Position(); }

}  // namespace

// A run takes 0.5 s by default, so two frames of 0.125 s are half of it: from (1, 0, 0) to (0, 2,
// 0) that is (0.5, 1, 0).
TEST(CustomPositionTween, MovesFromWhereItIsOrByAnOffsetAndOverlappingRunsEndOnTheLaterOne) {
    TestWorld world;
    auto& move =
        SpawnTween<CustomPositionTween>(world, "EndPosition: [0, 2, 0], Curve: {linear: [0, 0, 1, 1]}");
    ASSERT_EQ(move.TransformToTween.Get(), &move.GetTransform()) << "its own transform when added";
    move.Tween();
    world.RunFrames(2, 0.125f);
    EXPECT_EQ(Position(move), (Vector3{0.5f, 1.0f, 0.0f}));
    move.Tween();  // from (0.5, 1, 0), beside the first run
    // The first run is now at its end, (0, 2, 0), and the second half way there from (0.5, 1, 0),
    // which is (0.25, 1.5, 0). Both write in the same frame.
    world.RunFrames(2, 0.125f);
    EXPECT_EQ(Position(move), (Vector3{0.25f, 1.5f, 0.0f})) << "the later run writes last";
    world.RunFrames(3, 0.125f);
    EXPECT_EQ(Position(move), (Vector3{0.0f, 2.0f, 0.0f}));
    EXPECT_FALSE(move.IsRoutineRunning("TweenCRT"));

    auto& lift =
        SpawnTween<CustomPositionTween>(world, "UseEndStartDeltaAsOffset: true, EndPosition: [0, 1, 0]");
    // As an offset, the end is worked out anew from each start, so two runs climb to 1 and then to
    // 2.
    for (const float y : {1.0f, 2.0f}) {
        lift.Tween();
        world.RunSeconds(0.6f);
        EXPECT_EQ(Position(lift), (Vector3{1.0f, y, 0.0f}));
    }
    lift.Tween();
    world.Frame(0.125f);
    // Stopped a quarter of the way through, and the wait that follows is longer than the rest of
    // the run.
    lift.StopTween();
    const Vector3 stopped = Position(lift);
    world.RunSeconds(0.6f);
    EXPECT_EQ(Position(lift), stopped) << "stopped where it was";
}

// A quarter of a 360 degree turn is 90 degrees when the angles themselves are blended. As
// rotations, 0 and 360 degrees are the same, so the short way has nothing to turn.
TEST(CustomRotationTween, EulerModeSpinsAndTheDefaultTakesTheShortWay) {
    const struct {
        bool euler;
        float yawAtQuarter;  // degrees, after a quarter of the run
    } cases[] = {{true, 90.0f}, {false, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.euler ? "Euler" : "short way");
        TestWorld world;
        auto& turn = SpawnTween<CustomRotationTween>(
            world,
            fmt::format("Duration: 1, UseRotationEuler: {}, EndRotationEuler: [0, 360, 0], Curve: {{linear: "
                        "[0, 0, 1, 1]}}",
                        c.euler));
        turn.Tween();
        world.RunFrames(2, 0.125f);
        EXPECT_NEAR(EulerAngles(turn.GetTransform().Rotation()).y, c.yawAtQuarter, 1e-3f);
    }
}

// At half time the curve is at its key of 1.2, and 1 + 1.2 × (2 - 1) = 2.2. The blend must
// therefore not be limited to the range between start and end.
TEST(CustomScaleTween, OvershootsWithItsCurveReversesAndEndsExactly) {
    TestWorld world;
    auto& grow = SpawnTween<CustomScaleTween>(
        world, "StartScale: [1, 1, 1], EndScale: [2, 2, 2], Curve: [[0, 0], [0.5, 1.2], [1, 1]]");
    grow.Tween();
    world.RunFrames(2, 0.125f);
    EXPECT_NEAR(grow.GetTransform().LocalScale().x, 2.2f, 1e-5f) << "20 % past the end";
    world.RunFrames(3, 0.125f);
    EXPECT_EQ(grow.GetTransform().LocalScale(), Vector3{2.0f});

    // Reversed, the run ends on StartScale. The check comes before any frame, so the call itself
    // must write that value.
    auto& reverse =
        SpawnTween<CustomScaleTween>(world, "StartScale: [1, 1, 1], ShouldReverse: true, Duration: 0");
    reverse.Tween();
    EXPECT_EQ(reverse.GetTransform().LocalScale(), Vector3{1.0f}) << "no duration: the end at once, reversed";
}

// The tween sits on its own box and moves another object. Destroying that object does not take the
// component with it, so the run has to notice the loss and end by itself.
TEST(CustomPositionTween, ATargetDestroyedMidRunIsLeftAlone) {
    TestWorld world;
    GameObject& target = world.Create("Target");
    auto& move = SpawnTween<CustomPositionTween>(world, "EndPosition: [0, 2, 0]");
    move.TransformToTween = &target.GetTransform();
    move.Tween();
    world.Frame(0.125f);
    Destroy(&target);
    world.RunSeconds(1.0f);
    EXPECT_FALSE(move.IsRoutineRunning("TweenCRT"));
}
