// The lane runner's movement: sideways moves clamped to the range, the forward step, and what it reports.
#include <gtest/gtest.h>

#include <cmath>

#include "core/safe_event_count.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

namespace {

// Moves a kinematic runner sideways and forwards and checks both its position and the normalized x
// it reports. MakeRunner fills the placeholder in this content with extra fields and returns the
// controller. A test records the reports, calls Move, and runs frames so that the physics steps
// can take what Move left over. Sideways moves work without Setup and after Stop, while the
// forward run lasts from Setup to Stop.
constexpr const char* kRunner = R"(
name: Runner
components:
  - Rigidbody: {_isKinematic: true, _useGravity: false}
  - SphereCollider: {_radius: 0.5}
  - GenericStraightRunnerMovementController: {_rigidbody: ., _transform: .%s}
)";

// Extra fields go inside the component's braces right after _transform, so a non-empty string must
// begin with a comma, as in ", _moveFactor: 2".
GenericStraightRunnerMovementController& MakeRunner(TestWorld& world, const std::string& fields = "") {
    std::string yaml = kRunner;
    yaml.replace(yaml.find("%s"), 2, fields);
    return *world.InstantiateYaml(yaml).GetComponent<GenericStraightRunnerMovementController>();
}

}  // namespace

// Reports are x's place in the range: with -2 to 2, x = 0.5 gives 2.5 / 4 = 0.625. In the fourth
// case -1 takes 0.5 at once, the following 0.5 cancels the half still waiting and so reports
// nothing, and -5 is clamped to end at -2.
TEST(GenericStraightRunnerMovement, SidewaysMovesClampAndReportOnlyChanges) {
    const struct {
        const char* fields;
        float moves[3];
        float x;
        std::vector<float> heard;
    } cases[] = {
        {"", {3, 1, 0}, 2, {0.625f, 0.75f, 0.875f, 1.0f}},
        {"", {0, 0, 0}, 0, {}},
        {"", {0.25f, 0.25f, 0.5f}, 1, {0.5625f, 0.625f, 0.75f}},
        {"", {-1, 0.5f, -5}, -2, {0.375f, 0.25f, 0.125f, 0.0f}},
        {", _moveFactor: 2", {0.5f, 0.5f, 0}, 2, {0.625f, 0.75f, 0.875f, 1.0f}},
        {", _xRange: [0, 4]", {-1, 1, 0}, 1, {0.125f, 0.25f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        auto& runner = MakeRunner(world, c.fields);
        const auto heard = Record(runner.OnXPositionChangedNormalized);
        for (const float move : c.moves) runner.Move(move);
        // Moves made before a physics step share one allowance of 0.5. In the first case Move(3)
        // uses it up at once and the rest waits for the steps.
        EXPECT_LE(std::abs(runner.PositionX()), 0.5f) << "at once only what one step may take";
        world.RunFrames(10);
        EXPECT_EQ(runner.PositionX(), c.x);
        EXPECT_EQ(*heard, c.heard);
        EXPECT_EQ(runner.GetTransform().Position().x, c.x) << "the transform follows the body after a step";
    }
}

// However long the frame, a long sideways move goes by physics steps of at most 0.5, each one checked for
// contacts, as it would at a high frame rate; Stop drops what is left of it.
TEST(GenericStraightRunnerMovement, ALongMoveGoesByStepsWhateverTheFrame) {
    for (const float frame : {1.0f / 60.0f, 0.25f, 2.0f / 3.0f}) {
        SCOPED_TRACE(frame);
        TestWorld world;
        auto& runner = MakeRunner(world);
        // Brings the runner to the left edge before recording, so that the next move crosses the
        // whole range: 4 units in steps of 0.5 make 8 reports, from 0.125 up to 1.
        runner.Move(-2);
        world.RunFrames(10);
        ASSERT_EQ(runner.PositionX(), -2.0f);
        const auto heard = Record(runner.OnXPositionChangedNormalized);
        runner.Move(4);
        for (int i = 0; i < 10; ++i) world.Frame(frame);
        EXPECT_EQ(runner.PositionX(), 2.0f);
        ASSERT_EQ(heard->size(), 8u);
        for (size_t i = 0; i < heard->size(); ++i) EXPECT_FLOAT_EQ((*heard)[i], 0.125f * (i + 1));

        // The first 0.5 is taken inside Move, from 2 to 1.5; Stop then discards the other 3.5.
        runner.Move(-4);
        runner.Stop();
        world.RunFrames(10);
        EXPECT_EQ(runner.PositionX(), 1.5f) << "only the part taken at once";
    }
}

TEST(GenericStraightRunnerMovement, RunsForwardFromSetupUntilStop) {
    TestWorld world;
    auto& runner = MakeRunner(world);
    world.RunSeconds(0.5f);
    EXPECT_EQ(runner.PositionZ(), 0.0f) << "still before Setup";

    // Only 0.5 of this move is taken before Setup. The runner still reaches 2 afterwards, so Setup
    // keeps the waiting part even though it reports the middle of the range.
    runner.Move(2);
    const auto heard = Record(runner.OnXPositionChangedNormalized);
    runner.Setup();
    EXPECT_EQ(*heard, std::vector<float>{0.5f}) << "0.5 whatever the x";
    world.RunSeconds(1);
    EXPECT_NEAR(runner.PositionZ(), 5.0f, 0.11f) << "5 units a second";
    EXPECT_EQ(runner.PositionX(), 2.0f);

    runner.SetSpeed(runner.Speed() + 5);
    const float z = runner.PositionZ();
    world.RunSeconds(1);
    // The tolerance grows with the speed, because one physics step more or less within the
    // measured second covers twice the distance at 10 units a second.
    EXPECT_NEAR(runner.PositionZ() - z, 10.0f, 0.21f);

    runner.Stop();
    world.Frame();
    const float stopped = runner.PositionZ();
    runner.Move(-4);
    world.RunSeconds(0.5f);
    EXPECT_EQ(runner.PositionZ(), stopped);
    EXPECT_EQ(runner.PositionX(), -2.0f) << "sideways moves work after Stop";
    EXPECT_EQ(runner.PositionXNormalized(), 0.0f);
}

// A sideways move between physics steps and the forward step both build on the position just written.
TEST(GenericStraightRunnerMovement, SidewaysAndForwardMovesAddUp) {
    TestWorld world;
    auto& runner = MakeRunner(world);
    runner.Setup();
    // Each move is far below the 0.5 allowance and is taken at once. If the forward step wrote
    // back an older x, some of the sixty moves would be lost and the sum would fall short of 0.6.
    for (int frame = 0; frame < 60; ++frame) {
        runner.Move(0.01f);
        world.Frame();
    }
    EXPECT_NEAR(runner.PositionX(), 0.6f, 1e-4f);
    EXPECT_NEAR(runner.PositionZ(), 5.0f, 0.11f);
    EXPECT_EQ(runner.GetTransform().Position().z, runner.PositionZ());
}
