// Gameplay behaviours: pause policies, composites, the behaviour state machine and the event relay.
#include <gtest/gtest.h>

#include "core/flow/gameplay_behaviour_event_effect.h"
#include "core/flow/gameplay_behaviour_states.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Drives gameplay behaviours by hand and checks how Setup, Pause, Resume, Stop and Unsetup switch
// them and their updates on and off. Two probe classes count the calls that reach them, one for
// updates and one for shows and hides, and scenes written as YAML create them by name. Tests run
// frames between the lifecycle calls, so a counter's value shows which frames let an update
// through. Where a table drives a test with a world per row, the counters start again from zero
// for each row.
class Ticker : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(Type<Ticker>& type);
    void CustomUpdate() override { ++updates; }
    int updates = 0;
};

DESCRIBE(Ticker, GameplayBehaviourBaseUpdateable) {}

class ShowingState : public GameplayBehaviourBaseState {
public:
    static void Describe(Type<ShowingState>& type);
    void Show() override { ++shows; }
    void Hide() override { ++hides; }
    int shows = 0;
    int hides = 0;
};

DESCRIBE(ShowingState, GameplayBehaviourBaseState) {}

}  // namespace

TEST(GameplayBehaviour, DisableInPauseFollowsTheLifecycle) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: T, components: [{Ticker: {DisableInPause: true}}]}\n");
    Ticker& t = *FindFirst<Ticker>();
    world.Frame();
    EXPECT_FALSE(t.IsEnabled()) << "disabled when it starts";
    // The rows run on one object in order, so each starts from the state the row before left. The
    // last Setup shows that a Stop can be undone. The calls are inherited, and a pointer to a base
    // class member converts to a pointer to a Ticker member, so one column holds them all.
    const struct {
        void (Ticker::*call)();
        bool enabled;
        bool updating;
    } steps[] = {{&Ticker::Setup, true, true},
                 {&Ticker::Pause, false, false},
                 {&Ticker::Resume, true, true},
                 {&Ticker::Stop, false, false},
                 {&Ticker::Setup, true, true}};
    for (const auto& step : steps) {
        (t.*step.call)();
        EXPECT_EQ(t.IsEnabled(), step.enabled);
        EXPECT_EQ(t.IsUpdatingInGameplay(), step.updating);
    }
    // Unsetup takes an argument and does not fit the table's pointer type. The last row left the
    // object enabled, so the false below comes from this call.
    t.Unsetup(false);
    EXPECT_FALSE(t.IsEnabled());
}

TEST(GameplayBehaviour, OneSetUpBeforeItsFirstFrameStaysEnabled) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: T, components: [{Ticker: {DisableInPause: true}}]}\n");
    Ticker& t = *FindFirst<Ticker>();
    // No frame has run yet, so the object has not been disabled by its start as in the test above.
    // Starting in the next frame must not undo this Setup, and both frames count as updates.
    t.Setup();
    world.RunFrames(2);
    EXPECT_TRUE(t.IsEnabled());
    EXPECT_EQ(t.updates, 2);
}

TEST(GameplayBehaviour, UpdatesRunBetweenSetupAndStopAsTheFlagsSay) {
    // Each row holds the count after Setup and two frames, then after one more frame spent in a
    // pause. With ChangeInPause false the pause does not hold updates back, so 2 becomes 3.
    const struct {
        const char* fields;
        int afterTwoFrames;
        int afterPausedFrame;
    } cases[] = {
        {"{}", 2, 2},
        {"{WaitFrameBeforeUpdating: true}", 1, 1},
        {"{ChangeInPause: false}", 2, 3},
        {"{IsSelfUpdating: false}", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        world.LoadScene(std::string("objects:\n  - {name: T, components: [{Ticker: ") + c.fields + "}]}\n");
        Ticker& t = *FindFirst<Ticker>();
        world.Frame();
        EXPECT_EQ(t.updates, 0) << "idle until Setup";
        t.Setup();
        world.RunFrames(2);
        EXPECT_EQ(t.updates, c.afterTwoFrames);
        t.Pause();
        world.Frame();
        EXPECT_EQ(t.updates, c.afterPausedFrame);
        t.Stop();
        world.Frame();
        // Stop ends updates even where the pause let them through: the ChangeInPause row stays at
        // 3.
        EXPECT_EQ(t.updates, c.afterPausedFrame);
    }
}

TEST(GameplayBehaviour, AStopBeforeTheWaitedFrameDoesNotKeepTheUpdateOff) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: T, components: [{Ticker: {WaitFrameBeforeUpdating: true}}]}\n");
    Ticker& t = *FindFirst<Ticker>();
    t.Setup();
    // Setup and Stop fall in the same frame, before the waited frame has passed. The wait begun by
    // Setup still completes in the next frame and turns updating on.
    t.Stop();
    world.Frame();
    EXPECT_TRUE(t.IsUpdatingInGameplay());
}

TEST(GameplayBehaviour, ACompositeUpdatesItsChildrenOnlyWhenAllowed) {
    for (const bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        TestWorld world;
        // The child does not update itself, so a count above 0 can come only from the composite.
        // The flag is spliced between two raw strings because it changes with the loop.
        world.LoadScene(std::string(R"(objects:
  - name: C
    components:
      - GameplayBehaviourBaseUpdateableComposite: {AllowSelfUpdate: )") +
                        (allow ? "true" : "false") + R"(, GameplayBehaviourList: [Child]}
    children:
      - {name: Child, components: [{Ticker: {IsSelfUpdating: false}}]}
)");
        auto& composite = *FindFirst<GameplayBehaviourBaseUpdateableComposite>();
        Ticker& child = *FindFirst<Ticker>();
        composite.Setup();
        // Setup reaches the child in both rows, so the 0 updates expected without AllowSelfUpdate
        // come from the composite's flag and not from an idle child.
        EXPECT_TRUE(child.IsUpdatingInGameplay());
        world.RunFrames(2);
        EXPECT_EQ(child.updates, allow ? 2 : 0) << "the child's own flags are not consulted";
        composite.Pause();
        EXPECT_TRUE(composite.IsUpdatingInGameplay()) << "a pause reaches the children only";
        EXPECT_FALSE(child.IsUpdatingInGameplay());
    }
}

TEST(GameplayBehaviour, TheStateMachineWalksItsStates) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: M
    components:
      - GameplayBehaviourBaseStateMachine: {InitialState: A, StateList: [A, B]}
    children:
      - {name: A, components: [{ShowingState: {ID: a}}]}
      - {name: B, components: [{ShowingState: {ID: b}}]}
)");
    auto& machine = *FindFirst<GameplayBehaviourBaseStateMachine>();
    const auto states = FindAll<ShowingState>();
    // The test relies on A being found before B, the order in which the scene lists them.
    ShowingState& a = *states[0];
    ShowingState& b = *states[1];
    world.Frame();
    EXPECT_EQ(a.MyStateMachine.Get(), &machine);
    std::vector<std::string> heard;
    // The machine announces a null state when it is cleared, so the listener must test the pointer
    // before reading its ID.
    machine.OnStateChanged.AddListener(
        nullptr, [&](GameplayBehaviourBaseState* s) { heard.push_back(s ? s->ID : "none"); });
    machine.Setup();
    EXPECT_EQ(a.shows, 1);
    machine.ChangeToNextState();
    EXPECT_EQ(a.hides, 2) << "ending a state hides it twice";
    machine.ChangeToNextState();
    EXPECT_EQ(machine.CurrentState.Get(), &b) << "the last state stays";
    // A failed lookup leaves the current state alone, which is why the next request for "b" counts
    // as a change to the same state.
    world.ExpectError("GameplayBehaviourBaseStateMachine - state with id = \"c\" not found");
    machine.ChangeToStateWithID("c");
    world.ExpectError("GameplayBehaviourBaseStateMachine - Changing to the same state \"b\"");
    machine.ChangeToStateWithID("b");
    // One show came from the move out of A and one from the restart.
    EXPECT_EQ(b.shows, 2) << "the same state restarts";
    machine.Stop();
    EXPECT_EQ(machine.CurrentState.Get(), &b);
    machine.Unsetup(true);
    EXPECT_EQ(machine.CurrentState.Get(), nullptr);
    // Setup gives "a", the first move gives "b", the restart gives "b" again and Unsetup gives
    // "none". The move past the last state, the failed lookup and Stop announce nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b", "b", "none"}));
}

TEST(GameplayBehaviour, AnEmptyStateMachineHasNoNextState) {
    TestWorld world;
    auto& machine = world.Spawn<GameplayBehaviourBaseStateMachine>();
    machine.ChangeToNextState();
    EXPECT_EQ(machine.CurrentState.Get(), nullptr);
}

TEST(GameplayBehaviour, TheEventEffectRelaysEveryUnsetup) {
    TestWorld world;
    auto& effect = world.Spawn<GameplayBehaviourEventEffect>();
    const auto setups = Count(effect.OnSetup);
    const auto stops = Count(effect.OnStop);
    const auto unsetups = Count(effect.OnUnsetup);
    effect.Setup();
    effect.Pause();
    effect.Stop();
    // Two calls with different flags and no Setup between them are both passed on, so the count is
    // 2.
    effect.Unsetup(false);
    effect.Unsetup(true);
    EXPECT_EQ(*setups, 1);
    EXPECT_EQ(*stops, 1);
    EXPECT_EQ(*unsetups, 2);
}
