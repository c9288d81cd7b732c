// Trigger and relay components over a real world: lifecycle moments, keys, timers, distance and relays.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "effects/triggers/distance_passed_trigger_controller.h"
#include "effects/triggers/game_flow_effects.h"
#include "effects/triggers/input_triggers.h"
#include "effects/triggers/lifecycle_triggers.h"
#include "effects/triggers/scene_event_relays.h"
#include "effects/triggers/timed_triggers.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

// The object is enabled four times (once at first, then three times in the loop) and disabled
// three times. The flag works differently on the two triggers: on EnableTrigger it adds the first
// enable to the count, 4 instead of 3, while on DisableTrigger it cuts the count to one of the
// three disables.
TEST(LifecycleTriggers, EnableAndDisableFireAsFlaggedAndNeverForQuitting) {
    const struct {
        bool firstFlag;
        int enables;   // after three disable-enable cycles
        int disables;  // three disables
    } cases[] = {{false, 3, 3}, {true, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("first flag {}", c.firstFlag));
        TestWorld world;
        GameObject& object = world.Create("Lamp");
        // Inactive while the components are added, so the flags are set and the counters attached
        // before the first enable happens.
        object.SetActive(false);
        auto& enable = object.AddComponent<EnableTrigger>();
        enable.TriggerOnFirstEnable = c.firstFlag;
        auto& disable = object.AddComponent<DisableTrigger>();
        disable.TriggerOnFirstDisable = c.firstFlag;
        const auto enables = Count(enable.OnEnableEvent);
        const auto disables = Count(disable.OnDisableEvent);
        object.SetActive(true);
        for (int i = 0; i < 3; ++i) {
            object.SetActive(false);
            object.SetActive(true);
        }
        EXPECT_EQ(*enables, c.enables);
        EXPECT_EQ(*disables, c.disables);
        // The loop leaves the object active, so shutting down still has an enabled DisableTrigger
        // to take down, and the count must stay as it was.
        world->Shutdown();
        EXPECT_EQ(*disables, c.disables) << "the disables of quitting fire nothing";
    }
}

// Three triggers cover the rule: one destroyed in the menu with the default setting, one destroyed
// in the menu with the gameplay limit lifted, and one destroyed after gameplay has begun.
TEST(LifecycleTriggers, DestroyFiresOnlyDuringGameplayUnlessAllowedAlways) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", R"(  - {name: InMenu, components: [DestroyTrigger]}
  - {name: Anywhere, components: [{DestroyTrigger: {_allowOnlyInGameplay: false}}]}
  - {name: InPlay, components: [DestroyTrigger]}
)"));
    // Looks the trigger up while its object still exists. The returned counter is read after the
    // object is gone, so the test keeps that and not the component.
    auto count = [&](const char* name) {
        return Count(world->FindObject(name)->GetComponent<DestroyTrigger>()->OnDestroyEvent);
    };
    const auto inMenu = count("InMenu"), anywhere = count("Anywhere"), inPlay = count("InPlay");
    Destroy(world->FindObject("InMenu"));
    Destroy(world->FindObject("Anywhere"));
    // Lets both destructions finish while the menu is still up. If they ran on into gameplay,
    // InMenu would be allowed to fire.
    world.Frame();
    GameplayManager::Instance()->GoToSetup();
    // An ASSERT, because the InPlay count says nothing about the rule unless gameplay has really
    // begun.
    ASSERT_TRUE(GameplayManager::Instance()->IsInGameplay());
    Destroy(world->FindObject("InPlay"));
    world.Frame();
    EXPECT_EQ(*inMenu, 0);
    EXPECT_EQ(*anywhere, 1);
    EXPECT_EQ(*inPlay, 1);
}

// Plain is left without any configured key and answers to Space. Chord wants F pressed while
// LeftShift is already down, so the order in which keys go down across frames matters here.
TEST(KeyboardSceneEventTrigger, FiresOncePerPressWhileTheListedKeysAreHeld) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Plain, components: [KeyboardSceneEventTrigger]}
  - {name: Chord, components: [{KeyboardSceneEventTrigger: {_keyCodePressed: F, _keyCodeDownList: [LeftShift]}}]}
)");
    const auto plain =
        Count(world->FindObject("Plain")->GetComponent<KeyboardSceneEventTrigger>()->OnTriggered);
    const auto chord =
        Count(world->FindObject("Chord")->GetComponent<KeyboardSceneEventTrigger>()->OnTriggered);
    Input& input = world->GetInput();
    input.KeyDown(Key::Space);
    world.RunFrames(3);
    EXPECT_EQ(*plain, 1) << "holding does not repeat";
    input.KeyUp(Key::Space);
    // A frame with Space up, so that the next KeyDown is a new press and not more of the old one.
    world.Frame();
    input.KeyDown(Key::Space);
    // Space and F go down in the same frame, and Plain still counts one: the total goes from 1 to
    // 2, not to 3.
    input.KeyDown(Key::F);
    world.Frame();
    EXPECT_EQ(*plain, 2);
    EXPECT_EQ(*chord, 0) << "F without shift held";
    input.KeyUp(Key::F);
    // Shift gets a frame of its own before F goes down again. The final count of 1 also shows that
    // shift alone sets nothing off.
    input.KeyDown(Key::LeftShift);
    world.Frame();
    input.KeyDown(Key::F);
    world.Frame();
    EXPECT_EQ(*chord, 1);
}

// Both cases wait 0.5 s, disable the component and wait 1 s more. The delay is left at its
// default, which has to lie between 0.5 s and 1.5 s for this to work: the disable must come before
// the event, and the uncancelled event must come before the count is read.
TEST(InvokeTimedTrigger, DisableCancelsOnlyWhatEnableScheduled) {
    const struct {
        bool invokeOnEnable;
        int fired;
    } cases[] = {{true, 0}, {false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("invoke on enable {}", c.invokeOnEnable));
        TestWorld world;
        GameObject& object = world.Create("Timer");
        // Kept inactive until InvokeOnEnable is set and the counter attached, as enabling is what
        // schedules the event in the first case.
        object.SetActive(false);
        auto& timer = object.AddComponent<InvokeTimedTrigger>();
        timer.InvokeOnEnable = c.invokeOnEnable;
        const auto fired = Count(timer.Event);
        object.SetActive(true);
        // Scheduled by a direct call instead of by enabling, so the later disable must leave it
        // pending and it fires once.
        if (!c.invokeOnEnable) timer.TriggerDelayedInvoke();
        world.RunSeconds(0.5f);
        timer.SetIsEnabled(false);
        world.RunSeconds(1.0f);
        EXPECT_EQ(*fired, c.fired);
    }
}

// The delay range has equal ends, which makes the random delay a fixed 0.5 s and the counts exact.
TEST(RepeatedRandomTimedEffect, FirstEventAtOnceThenAfterEachDelayAndLoopsStopTogether) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Blink, components: [{RepeatedRandomTimedEffect: {_loopDelayRange: [0.5, 0.5]}}]}
)");
    auto* effect = world->FindObject("Blink")->GetComponent<RepeatedRandomTimedEffect>();
    const auto fired = Count(effect->Event);
    effect->Execute();
    EXPECT_EQ(*fired, 1) << "an initial delay of 0 fires in the call";
    // A second Execute does not replace the first loop but runs beside it, which is why the count
    // below doubles.
    effect->Execute();
    // Slightly over 1 s, so that the events due at 1 s are surely in and those due at 1.5 s are
    // not.
    world.RunSeconds(1.05f);
    EXPECT_EQ(*fired, 6) << "two loops, each at 0, 0.5 and 1";
    // One Stop has to end both loops. Had they gone on, the next second would add the events at
    // 1.5 s and 2 s of each, four in all.
    effect->Stop();
    world.RunSeconds(1.0f);
    EXPECT_EQ(*fired, 6);
}

// The accumulated distance pays out while it is greater than the step, taking one step off each
// time: 5 gives 3, then 1, and stops. A step of zero or less pays nothing, though the distance
// still adds up; taking zero off repeatedly would never end.
TEST(DistancePassedTriggerController, CountsStepsCarriesTheRestAndSkipsUntrackedMoves) {
    const struct {
        float targetDistance;
        // Positions, not lengths: 5 and then 9 are moves of 5 and 4, so 9 in total.
        std::vector<float> moves;  // x positions, one per frame
        int fired;
        float left;
    } cases[] = {
        {2.0f, {5.0f}, 2, 1.0f},        // one long move fires twice
        {2.0f, {2.0f}, 0, 2.0f},        // exactly the step does not fire yet
        {2.0f, {2.0f, 2.5f}, 1, 0.5f},  // until more is added
        {0.0f, {5.0f, 9.0f}, 0, 9.0f},  // no step: nothing fires, nothing hangs
        {-1.0f, {3.0f}, 0, 3.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("step {} moves {}", c.targetDistance, c.moves.size()));
        TestWorld world;
        Transform& target = world.Create("Runner").GetTransform();
        auto& counter = world.Spawn<DistancePassedTriggerController>("Counter");
        counter.TargetTransform = &target;
        counter.TargetDistance = c.targetDistance;
        // With y scaled to 0 the climb to 7 adds nothing. Were it counted, the first move would
        // measure about 8.6 and fire four times instead of twice.
        counter.DistanceAxisScale = Vector3(1.0f, 0.0f, 1.0f);
        std::vector<Vector3> heard;
        counter.OnDistancePassed.AddListener(nullptr, [&](Vector3 at) { heard.push_back(at); });
        const auto scene = Count(counter.OnDistancePassedSceneEvent);
        // Run before the first move, with the runner still at its start, so the distance begins at
        // zero.
        world.Frame();
        for (float x : c.moves) {
            target.SetPosition({x, 7.0f, 0.0f});  // height is not counted
            world.Frame();
        }
        EXPECT_EQ(static_cast<int>(heard.size()), c.fired);
        EXPECT_EQ(*scene, c.fired);
        EXPECT_FLOAT_EQ(counter.CurrentDistance, c.left);
        if (!heard.empty()) {
            // The event carries the target's position in the frame of the raise, here the last x
            // in the list.
            EXPECT_EQ(heard.back().x, c.moves.back());
        }
    }
}

// Unlike a move made straight after switching on, a frame passes here first. That frame must add
// nothing for the 10 units covered while tracking was off, and the next move counts from z = 10.
TEST(DistancePassedTriggerController, TurningTrackingOffAndOnForgetsTheMoveMeanwhile) {
    TestWorld world;
    Transform& target = world.Create("Runner").GetTransform();
    auto& counter = world.Spawn<DistancePassedTriggerController>("Counter");
    counter.TargetTransform = &target;
    world.Frame();
    counter.SetCanTrack(false);
    target.SetPosition({0.0f, 0.0f, 10.0f});
    world.Frame();
    counter.SetCanTrack(true);
    world.Frame();
    EXPECT_EQ(counter.CurrentDistance, 0.0f);
    target.SetPosition({0.0f, 0.0f, 11.0f});
    world.Frame();
    EXPECT_FLOAT_EQ(counter.CurrentDistance, 1.0f);
}

// Three relays share one object: an ID sent through the controller, a bool split into two events,
// and a string checked against a list. Each is called directly, so no frame has to run.
TEST(SceneEventRelays, HubBoolAndStringConditionPassCallsOn) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Hub
    components:
      - GenericEventController
      - {GenericEventInvoker: {ID: Boom}}
      - SceneEventBoolEffect
      - {SceneEventStringConditionEffect: {AcceptableStringList: [Boom, Bang]}}
  - {name: Empty, components: [SceneEventStringConditionEffect]}
)");
    GameObject& hub = *world->FindObject("Hub");
    std::vector<std::string> ids;
    hub.GetComponent<GenericEventController>()->StringEvent.AddListener(
        nullptr, [&](std::string id) { ids.push_back(id); });
    // The scene gives the invoker an ID but no reference to the controller, and yet the ID must
    // arrive at the controller's StringEvent, exactly once.
    hub.GetComponent<GenericEventInvoker>()->Invoke();
    EXPECT_EQ(ids, std::vector<std::string>{"Boom"});
    EXPECT_EQ(GenericEventController::Instance(), hub.GetComponent<GenericEventController>());

    auto* relay = hub.GetComponent<SceneEventBoolEffect>();
    const auto yes = Count(relay->OnTrue), no = Count(relay->OnFalse);
    relay->Trigger(true);
    // Called twice against one call with true, so that swapped events would show up in the counts.
    relay->Trigger(false);
    relay->Trigger(false);
    EXPECT_EQ(*yes, 1);
    EXPECT_EQ(*no, 2);

    auto* condition = hub.GetComponent<SceneEventStringConditionEffect>();
    auto* empty = world->FindObject("Empty")->GetComponent<SceneEventStringConditionEffect>();
    const auto passed = Count(condition->BypassEvent), emptyPassed = Count(empty->BypassEvent);
    // Each string goes to both effects. On the hub just Boom and Bang are on the list, so two of
    // the four pass. The other effect has no list and lets none through.
    for (const char* id : {"Boom", "boom", "Bang", ""}) {
        condition->Trigger(id);
        empty->Trigger(id);
    }
    EXPECT_EQ(*passed, 2) << "exact, case-sensitive";
    EXPECT_EQ(*emptyPassed, 0);
}

// The two effects sit on the same object without any wiring between them in the scene. The loss
// goes by way of the game state, so it takes gameplay to be running for LoseGame to have any
// result.
TEST(GameFlowEffects, LoseGameReachesTheGameOverEffectOnlyDuringGameplayAndWhileEnabled) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu", R"(  - {name: Flow, components: [WinLoseGameEffect, GameOverEffect]}
)"));
    GameObject& flow = *world->FindObject("Flow");
    auto* ender = flow.GetComponent<WinLoseGameEffect>();
    const auto lost = Count(flow.GetComponent<GameOverEffect>()->OnGameOverEvent);
    ender->LoseGame();
    EXPECT_EQ(*lost, 0) << "not in gameplay";
    GameplayManager::Instance()->GoToSetup();
    ender->LoseGame();
    EXPECT_EQ(*lost, 1);
    // The loss itself ends gameplay, so another LoseGame needs the level to be started again
    // first.
    EXPECT_FALSE(GameplayManager::Instance()->IsInGameplay());

    // Disables the component alone. The object and its WinLoseGameEffect stay active and can still
    // end the game.
    flow.GetComponent<GameOverEffect>()->SetIsEnabled(false);
    world.RunFrames(3);
    GameplayManager::Instance()->DoResetLevelKeepScore();
    world.RunFrames(3);
    // Without this the last check could pass for the wrong reason: outside gameplay LoseGame does
    // nothing, whether or not the effect is listening.
    ASSERT_TRUE(GameplayManager::Instance()->IsInGameplay());
    ender->LoseGame();
    EXPECT_EQ(*lost, 1) << "a disabled effect hears nothing";
}
