// The state machine: registration, refused changes, nested changes and the states' own notifications.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Gives the tests a second state type beside GameStateMenu, which they need because a machine
// takes no two states of one type, and counts the frames that reach it.
class CountingState : public State {
public:
    static void Describe(Type<CountingState>& type);
    void OnStateUpdate(float) override { ++updates; }
    int updates = 0;
};

DESCRIBE(CountingState, State) {}

// The pointers own nothing and point into the loaded scene, so they must not be used after the
// TestWorld they came from.
struct Machine {
    StateMachine* machine;
    State* a;
    State* b;
};

// A plain machine with a GameStateMenu "A" (own ID "first") and a CountingState "B".
Machine MakeMachine(TestWorld& world, const std::string& fields = "") {
    // The extra fields are pasted inside the braces of StateMachine, so a caller's text has to
    // start with a comma, as in ", UpdateMachineInMonoUpdate: false". Loading does not start the
    // machine: tests call Initialize themselves and can attach listeners before it.
    world.LoadScene(R"(objects:
  - name: Machine
    components:
      - StateMachine: {InitialState: A, States: [A, B])" +
                    fields + R"(}
    children:
      - {name: A, components: [{GameStateMenu: {_id: first, ObjectToActivate: ../Lamp}}]}
      - {name: B, components: [CountingState]}
      - {name: Lamp, active: false}
)");
    auto* machine = FindFirst<StateMachine>();
    return {machine, FindFirst<GameStateMenu>(), FindFirst<CountingState>()};
}

}  // namespace

// No Initialize call is needed here, unlike with the plain machine: loading the scene is enough
// for GameLogic to have a current state. Nothing has been left yet, so the last state is null.
TEST(StateMachine, GameLogicEntersItsInitialStateWhileCreated) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml());
    GameLogic* logic = GameLogic::Instance();
    ASSERT_NE(logic, nullptr);
    EXPECT_NE(dynamic_cast<GameStateMenu*>(logic->GetCurrentState()), nullptr);
    EXPECT_EQ(logic->GetLastState(), nullptr);
    EXPECT_EQ(logic->GetCurrentState()->ID(), "GameStateMenu");
}

TEST(StateMachine, RefusesChangesToTheCurrentStateAndToNoState) {
    TestWorld world;
    Machine m = MakeMachine(world);
    m.machine->Initialize();
    // Counting begins after Initialize has already started A, so the 0 expected below means that
    // the refused change did not start it again.
    const auto started = Count(m.a->OnStart);
    int changes = 0;
    m.machine->OnStateChanged.AddListener(nullptr, [&](State*, State*) { ++changes; });
    m.machine->ChangeState(m.a);
    // The message names the state by its type, not by its object name "A" or its ID "first".
    EXPECT_TRUE(world.Logged("Discarded attempt to change to the same state: GameStateMenu"));
    world.ExpectError("Refused to change from GameStateMenu to no state");
    // The cast picks the State pointer overload by name, as ChangeState also takes a string ID.
    m.machine->ChangeState(static_cast<State*>(nullptr));
    EXPECT_EQ(m.machine->GetCurrentState(), m.a);
    EXPECT_EQ(*started, 0);
    EXPECT_EQ(changes, 0);
}

// The ID lookup respects case, so "first" is found and "First" is not. The type lookup wants the
// exact type: State is the base of both registered states and still matches neither, for
// ChangeState and for GetState alike.
TEST(StateMachine, LooksStatesUpByIdAndExactType) {
    TestWorld world;
    Machine m = MakeMachine(world);
    m.machine->Initialize();
    m.machine->ChangeState(std::string("CountingState"));  // an empty ID is the type's full name
    EXPECT_EQ(m.machine->GetCurrentState(), m.b);
    m.machine->ChangeState(std::string("first"));
    EXPECT_EQ(m.machine->GetCurrentState(), m.a);
    // Expected errors are announced before the call that logs them.
    world.ExpectError("No State with ID \"First\"");
    m.machine->ChangeState(std::string("First"));
    world.ExpectError("No State of type State");
    m.machine->ChangeState<State>();
    m.machine->ChangeState<CountingState>();
    EXPECT_EQ(m.machine->GetCurrentState(), m.b);
    EXPECT_EQ(m.machine->GetState<CountingState>(), m.b);
    EXPECT_EQ(m.machine->GetState<State>(), nullptr);
}

TEST(StateMachine, ANestedChangeIsReportedTwiceToPostChangeListeners) {
    TestWorld world;
    // With the reset turned off, Initialize leaves the machine without a current state, so the
    // first change below is reported as coming from "none".
    Machine m = MakeMachine(world, ", ResetToInitialStateInInitialize: false");
    m.machine->Initialize();
    EXPECT_EQ(m.machine->GetCurrentState(), nullptr);
    std::vector<std::string> heard;
    const auto name = [](State* s) { return s ? s->ID() : std::string("none"); };
    m.machine->OnStateChanged.AddListener(nullptr, [&](State* last, State* now) {
        heard.push_back("first " + name(last) + ">" + name(now));
        // Changes state from inside a notification, while the outer change has still to reach the
        // second listener and the post-change listener.
        if (now == m.a) m.machine->ChangeState(m.b);
    });
    m.machine->OnStateChanged.AddListener(
        nullptr, [&](State* last, State* now) { heard.push_back("second " + name(last) + ">" + name(now)); });
    m.machine->OnPostStateChanged.AddListener(
        nullptr, [&](State* last, State* now) { heard.push_back("post " + name(last) + ">" + name(now)); });
    // The nested change runs to its end inside the first listener, its post-change report
    // included, and only then does the outer one go on. The second listener therefore hears
    // first>CountingState before none>first. The outer post-change report gives the states as they
    // now stand, not those of its own change, so the same pair comes twice and such listeners must
    // bear the repeat.
    m.machine->ChangeState(m.a);
    const std::vector<std::string> expected = {"first none>first",           "first first>CountingState",
                                               "second first>CountingState", "post first>CountingState",
                                               "second none>first",          "post first>CountingState"};
    EXPECT_EQ(heard, expected);
}

TEST(StateMachine, AStateLeftInItsFirstFrameStillRaisesTheFrameAfterStart) {
    TestWorld world;
    Machine m = MakeMachine(world);
    // These counters are attached before Initialize because the start of A is raised within it.
    const auto started = Count(m.a->OnStart);
    const auto ended = Count(m.a->OnEnd);
    const auto nextFrame = Count(m.a->OnFrameAfterStart);
    m.machine->Initialize();
    // FindObject does not return the inactive Lamp, so a result other than null shows that A has
    // switched it on.
    EXPECT_NE(world->FindObject("Lamp"), nullptr) << "the state's object is active while it is current";
    // No frame has run since A started, so its frame-after-start notification is still pending
    // when it is left. It is not dropped: the next frame raises it once, after OnEnd.
    m.machine->ChangeState(m.b);
    EXPECT_EQ(world->FindObject("Lamp"), nullptr);
    EXPECT_EQ(*started, 1);
    EXPECT_EQ(*ended, 1);
    EXPECT_EQ(*nextFrame, 0);
    world.Frame();
    EXPECT_EQ(*nextFrame, 1);
}

TEST(StateMachine, ForwardsTheFrameOnlyWhenAsked) {
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward);
        TestWorld world;
        Machine m = MakeMachine(world, forward ? "" : ", UpdateMachineInMonoUpdate: false");
        m.machine->Initialize();
        // B is entered before the frames run, so each of the three can count: 3 updates when the
        // machine forwards its frame, 0 when the field turns that off.
        m.machine->ChangeState(m.b);
        world.RunFrames(3);
        EXPECT_EQ(static_cast<CountingState*>(m.b)->updates, forward ? 3 : 0);
    }
}

TEST(StateMachine, TwoStatesOfOneTypeStopTheRegistration) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Machine
    components:
      - StateMachine: {InitialState: A, States: [A, B]}
    children:
      - {name: A, components: [GameStateMenu]}
      - {name: B, components: [GameStateMenu]}
)");
    auto* machine = FindFirst<StateMachine>();
    // The registration throws before the initial state is entered, so the machine is left with no
    // current state instead of a half-started A.
    EXPECT_THROW(machine->Initialize(), std::invalid_argument);
    EXPECT_EQ(machine->GetCurrentState(), nullptr);
}
