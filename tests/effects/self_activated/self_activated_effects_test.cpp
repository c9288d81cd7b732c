// Self-activated effects fire at their own lifecycle point; the plain scene effects change state and place.
#include <gtest/gtest.h>

#include "core/flow/state_machine.h"
#include "effects/self_activated/effect_self_activated.h"
#include "effects/self_activated/scene_action_effects.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts the calls a scene event makes to it.
class SelfActivatedTally : public Component {
public:
    static void Describe(Type<SelfActivatedTally>& type);
    void Add() { ++count; }
    int count = 0;
};

// Scene events find Add by the name listed here; the scene below calls it as
// `SelfActivatedTally.Add`, so a rename has to be made in both places.
DESCRIBE(SelfActivatedTally, Component) { OPERATIONS(Add); }

}  // namespace

// Builds a fresh world for each trigger, so no count carries over from one case to the next.
TEST(EffectConditionEventBase, FiresAtItsOwnLifecyclePointOnly) {
    const struct {
        const char* trigger;
        // The counts are running totals. WhenEnabled reads 1, 1, 2, 2: loading enables once,
        // disabling adds nothing, enabling again adds one, destruction none. WhenDisabled ends at
        // 2 because destroying an enabled effect disables it as well.
        int counts[4];  // after loading, disabling, enabling again and destruction
    } cases[] = {{"WhenCreated", {1, 1, 1, 1}},
                 {"WhenStarted", {1, 1, 1, 1}},
                 {"WhenEnabled", {1, 1, 2, 2}},
                 {"WhenDisabled", {0, 1, 1, 2}},
                 {"WhenDestroyed", {0, 0, 0, 1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        TestWorld world;
        // The text goes through fmt::format, so braces meant for YAML are doubled; the one plain
        // pair takes the trigger name.
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Counter, components: [SelfActivatedTally]}}
  - name: Effect
    components:
      - EffectConditionEventBase:
          ActivationTriggerType: {}
          ConditionList: [{{type: ExecutionModuloCountSerializableCondition, Modulo: 2}}]
          Event: [{{target: /Counter, call: SelfActivatedTally.Add}}]
)",
                                    c.trigger));
        world.Frame();
        // The tally sits on an object of its own, so it can still be read after the effect's
        // object has been destroyed.
        const auto& tally = *world->FindObject("Counter")->GetComponent<SelfActivatedTally>();
        auto& effect = *world->FindObject("Effect")->GetComponent<EffectConditionEventBase>();
        // The condition must survive loading, yet it holds nothing back: with Modulo 2 in the
        // list, both the first and the second firing are counted.
        ASSERT_EQ(effect.ConditionList.size(), 1u) << "kept with its data";
        EXPECT_EQ(tally.count, c.counts[0]);
        effect.SetIsEnabled(false);
        EXPECT_EQ(tally.count, c.counts[1]);
        effect.SetIsEnabled(true);
        EXPECT_EQ(tally.count, c.counts[2]);
        // `effect` must not be used from here on; the last total is read from the tally only.
        Destroy(&effect.GetGameObject());
        world.Frame();
        EXPECT_EQ(tally.count, c.counts[3]);
    }
}

TEST(EffectSetTransformPosition, PlacesLocallyOrInTheWorldAndWithoutATargetDoesNothing) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Parent
    position: [10, 0, 0]
    children:
      - {name: Local, components: [{EffectSetTransformPosition: {PositionToSet: [1, 2, 3]}}]}
      - {name: World, components: [{EffectSetTransformPosition: {PositionToSet: [1, 2, 3], IsLocalPosition: false}}]}
  - name: Gone
  - {name: Orphan, components: [{EffectSetTransformPosition: {TransformToSet: /Gone, PositionToSet: [1, 2, 3]}}]}
)");
    GameObject& local = *world->FindObject("Local");
    GameObject& placed = *world->FindObject("World");
    local.GetComponent<EffectSetTransformPosition>()->Execute();
    placed.GetComponent<EffectSetTransformPosition>()->Execute();
    // The parent stands at x = 10, so a local x of 1 ends at 11 in the world, while the object
    // placed in world space ends at 1.
    EXPECT_EQ(local.GetTransform().Position(), (Vector3{11, 2, 3})) << "filled with its own transform";
    EXPECT_EQ(placed.GetTransform().Position(), (Vector3{1, 2, 3}));

    auto& orphan = *world->FindObject("Orphan")->GetComponent<EffectSetTransformPosition>();
    // The frame lets the destruction take effect before Execute, so the step meets a target that
    // was set and then lost. It must not fall back to its own transform, as a step whose target
    // was never set does.
    Destroy(world->FindObject("Gone"));
    world.Frame();
    orphan.Execute();
    EXPECT_EQ(orphan.GetTransform().Position(), (Vector3{0, 0, 0}));
}

TEST(EffectChangeGameState, ChangesTheMachineToItsState) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Machine
    components: [{StateMachine: {InitialState: Menu, States: [Menu, Play]}}]
    children:
      - {name: Menu, components: [GameStateMenu]}
      - {name: Play, components: [GameStateGameplay]}
  - {name: Button, components: [{EffectChangeGameState: {GameState: /Machine/Play}}]}
)");
    auto& machine = *world->FindObject("Machine")->GetComponent<StateMachine>();
    // The machine is initialised by hand before the button's effect asks it to change state.
    machine.Initialize();
    world->FindObject("Button")->GetComponent<EffectChangeGameState>()->Execute();
    // An ASSERT, because the next line dereferences the current state.
    ASSERT_NE(machine.GetCurrentState(), nullptr);
    EXPECT_EQ(machine.GetCurrentState()->GetGameObject().Name(), "Play");
}
