/*
 * Checks Vantic's gates and multiplier areas on real engine objects built from YAML. The first two
 * tests instantiate them alone, without a level, and read back the label text or the drawn number.
 * The last test starts a whole level through the rig, holds the player still and counts frames
 * until a timed gate costs the swarm a bee. Rows of a case table get a fresh TestWorld, so nothing
 * carries over from one row to the next.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_rig.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

// A multiplier label drops the sign, so -3 reads "x3", while an added zero falls on the minus side
// and reads "-0".
TEST(VanticGates, LabelsShowTheirNumbers) {
    const struct {
        const char* fields;
        const char* text;
    } cases[] = {
        {"_swarmCountNumber: 10", "+10"},
        {"_swarmCountNumber: -5", "-5"},
        {"_swarmCountNumber: 2, _isMultiplier: true", "x2"},
        {"_swarmCountNumber: -3, _isMultiplier: true", "x3"},
        {"_swarmCountNumber: 0", "-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        // Doubled braces come out of fmt as single ones, so the innermost pair becomes the YAML
        // map that holds the row's fields.
        GameObject& gate = world.InstantiateYaml(fmt::format(R"(
name: Gate
components: [{{VanticSwarmPickupController: {{{}}}}}]
children:
  - {{name: Label, components: [RichText, {{VanticSwarmPickupView: {{_controller: .., _text: .}}}}]}}
)",
                                                             c.fields));
        world.Frame();
        EXPECT_EQ(gate.GetComponentInChildren<RichText>()->GetText(), c.text);
    }
    TestWorld world;
    GameObject& area = world.InstantiateYaml(R"(
name: Area
components: [{VanticMultiplierAreaController: {_multiplierDisplayText: "5"}}]
children:
  - {name: Label, components: [RichText, {VanticMultiplierAreaView: {_controller: .., _text: .}}]}
)");
    world.Frame();
    EXPECT_EQ(area.GetComponentInChildren<RichText>()->GetText(), "X5");
}

TEST(VanticGates, RandomNumbersComeFromTheirRangeOrList) {
    TestWorld world;
    bool seen[10] = {};
    // With five equally likely values, 300 draws make a missed one practically impossible, so the
    // final check on `seen` does not flicker.
    for (int i = 0; i < 300; ++i) {
        GameObject& range = world.InstantiateYaml(
            "name: G\ncomponents: [{VanticSwarmPickupController: {_swarmCountNumberType: "
            "RandomFromRange}}]\n");
        // The number is read without running a frame, so it must be drawn by the time
        // InstantiateYaml returns.
        const int n = range.GetComponent<VanticSwarmPickupController>()->SwarmCountNumber();
        ASSERT_GE(n, 5);
        ASSERT_LE(n, 9) << "the range's end is excluded";
        // The two asserts above keep the index within 5 to 9, inside the ten slots.
        seen[n] = true;
        GameObject& list = world.InstantiateYaml(
            "name: L\ncomponents: [{VanticSwarmPickupController: {_swarmCountNumberType: RandomFromList, "
            "_randomNumberList: [25, 50]}}]\n");
        const int m = list.GetComponent<VanticSwarmPickupController>()->SwarmCountNumber();
        ASSERT_TRUE(m == 25 || m == 50) << m;
    }
    for (int n = 5; n <= 9; ++n) EXPECT_TRUE(seen[n]) << n;
}

TEST(VanticGates, ATimedGateDrainsTheSwarmInsideIt) {
    const struct {
        const char* fields;
        float firstAfter;  // seconds inside before the first bee goes
    } cases[] = {
        {"{}", 0.5f}, {"{_tickOnEnter: true}", 0.0f}, {"{_layerMask: [Pickup]}", -1.0f},  // never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        VanticRig rig = StartVanticLevel(world);
        // The level begins with one bee, so 49 more make the 50 that the loop below watches.
        rig.Swarm().ApplyOffset(49, false, false, nullptr);
        // A standing player stays inside the gate's box for the whole measurement.
        rig.Player().GetGameObject().GetComponent<GenericStraightRunnerMovementController>()->SetSpeed(0.0f);
        world.Frame();
        world.InstantiateYaml(fmt::format(R"(
name: Drain
layer: Zone
components:
  - BoxCollider: {{_isTrigger: true, _size: [4, 4, 4]}}
  - VanticSwarmPickupTimedController: {}
)",
                                          c.fields));
        int steps = 0;
        // The 120 steps are two seconds at 60 frames a second, which ends the wait for the row
        // whose layer mask leaves the player out.
        while (rig.Swarm().CurrentCount() == 50 && steps < 120) {
            world.Frame();
            ++steps;
        }
        if (c.firstAfter < 0.0f) {
            EXPECT_EQ(rig.Swarm().CurrentCount(), 50);
            continue;
        }
        EXPECT_EQ(rig.Swarm().CurrentCount(), 49);
        // The tolerance is three frames: a first loss due at 0.5 s may come between steps 27 and
        // 33.
        EXPECT_NEAR(steps / 60.0f, c.firstAfter, 0.05f);
    }
}
