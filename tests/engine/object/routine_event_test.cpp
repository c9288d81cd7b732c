// Routines, delayed calls and events in the cases that break engines: stopping, restarting and destroying
// from inside, listeners that destroy their raiser, failures.
#include <gtest/gtest.h>

#include "support/test_world.h"

using namespace engine;

namespace {

// The four flags act at the second step, when i is 1. By then the routine has waited once and been
// resumed by the world, so each misdeed happens from inside a resumed routine and not inside the
// StartRoutine call.
class Walker : public Component {
public:
    static void Describe(Type<Walker>& type);

    std::vector<std::string> steps;
    bool stopSelf = false;
    bool restartSelf = false;
    bool destroySelf = false;
    bool failOnSecond = false;

    // The label is taken by value because the coroutine keeps its own copy while it waits. A
    // reference to the caller's temporary string would dangle after the first co_await.
    Routine WalkCRT(std::string label, int count) {
        for (int i = 0; i < count; ++i) {
            steps.push_back(label + std::to_string(i));
            if (i == 1 && failOnSecond) throw std::runtime_error("stumbled");
            // Stopping does not cut the running step short: "a1 done" is still recorded, and the
            // routine ends at its next wait.
            if (i == 1 && stopSelf) StopRoutine("Walk");
            if (i == 1 && restartSelf) {
                // Cleared before the restart, since the new walk also reaches i == 1 and would
                // start yet another.
                restartSelf = false;
                StartRoutine("Walk", WalkCRT("again", 2));
            }
            if (i == 1 && destroySelf) Destroy(GetGameObject());
            steps.push_back(label + std::to_string(i) + " done");
            co_await NextFrame();
        }
    }
    Routine WaitCRT(float seconds) {
        co_await Seconds(seconds);
        steps.push_back("waited");
    }
};

DESCRIBE(Walker, Component) {}

// Raises an event to listeners that misbehave.
class Raiser : public Component {
public:
    static void Describe(Type<Raiser>& type);
    Event<int> OnValue;
};

DESCRIBE(Raiser, Component) {}

class Listener : public Component {
public:
    static void Describe(Type<Listener>& type);
    std::vector<int> heard;
    Ref<Raiser> raiser;
    bool destroyRaiser = false;
    bool removeSelf = false;
    bool fail = false;

    void Hear(int value) {
        // Recorded before anything else, so heard shows the delivery even when the listener
        // throws.
        heard.push_back(value);
        if (destroyRaiser) Destroy(raiser->GetGameObject());
        // The raiser may just have been destroyed on the line above, but it lasts until the
        // frame's end, so it can still be reached here.
        if (removeSelf) raiser->OnValue.Remove(this, &Listener::Hear);
        if (fail) throw std::runtime_error("deaf");
        if (value < 100) raiser->OnValue.Raise(value + 100);  // re-entrant, once
    }
};

DESCRIBE(Listener, Component) {}

}  // namespace

TEST(Routine, RunsToItsFirstWaitInsideTheStartCall) {
    TestWorld world;
    auto& walker = world.Spawn<Walker>();
    walker.StartRoutine("Walk", walker.WalkCRT("step", 3));
    EXPECT_EQ(walker.steps, (std::vector<std::string>{"step0", "step0 done"}));
    world.Frame();
    // Each resume adds two entries, the step and its "done".
    EXPECT_EQ(walker.steps.size(), 4u);
    World::Current().GetClock().SetScale(0);
    world.Frame();
    EXPECT_EQ(walker.steps.size(), 6u) << "a frame wait passes at time scale 0";
    // The third step also ends in a wait, so one more frame is needed for the routine to leave its
    // loop and finish.
    world.Frame();
    EXPECT_FALSE(walker.IsRoutineRunning("Walk"));
}

TEST(Routine, StopsRestartsAndDestroysItselfSafely) {
    struct Case {
        const char* name;
        // A pointer to member, so each row can name the one Walker flag it sets.
        bool Walker::*flag;
        std::vector<std::string> expected;
    };
    // In the restart row the new walk runs its first step inside StartRoutine, so "again0" lands
    // between "a1" and "a1 done". The old walk is not ended by a second one of the same name: in
    // the next frame "a2" still comes, ahead of "again1".
    const Case cases[] = {
        {"stop", &Walker::stopSelf, {"a0", "a0 done", "a1", "a1 done"}},
        {"restart",
         &Walker::restartSelf,
         {"a0", "a0 done", "a1", "again0", "again0 done", "a1 done", "a2", "a2 done", "again1",
          "again1 done"}},
        {"destroy", &Walker::destroySelf, {"a0", "a0 done", "a1", "a1 done"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& walker = world.Spawn<Walker>();
        Ref<Walker> ref(walker);
        walker.*(c.flag) = true;
        walker.StartRoutine("Walk", walker.WalkCRT("a", 3));
        // Copied while the walker surely exists; in the destroy case the reference dangles after
        // the frames below, and only the Ref can tell.
        const std::vector<std::string> before = walker.steps;
        world.RunFrames(4);
        const std::vector<std::string> steps = ref ? ref->steps : before;
        if (ref) {
            EXPECT_EQ(steps, c.expected);
        } else {
            // Only the destroy row may lose its walker; any other row that gets here fails by its
            // name.
            EXPECT_STREQ(c.name, "destroy");
        }
    }
}

TEST(Routine, EndsWithItsObjectButSurvivesDisabling) {
    TestWorld world;
    auto& walker = world.Spawn<Walker>();
    walker.StartRoutine("Walk", walker.WalkCRT("a", 10));
    // Disabling the component leaves its routine running, while deactivating the object further
    // down ends it.
    walker.SetIsEnabled(false);
    world.Frame();
    EXPECT_TRUE(walker.IsRoutineRunning("Walk"));
    walker.GetGameObject().SetActive(false);
    EXPECT_FALSE(walker.IsRoutineRunning("Walk"));
    walker.GetGameObject().SetActive(true);
    world.ExpectError("inactive");
    walker.GetGameObject().SetActive(false);
    // The call makes the coroutine, but its body has not begun, so a refused start leaves no step
    // behind.
    walker.StartRoutine("Walk", walker.WalkCRT("b", 1));
    // Two steps of two entries from the first walk, one at the start and one in the single frame.
    EXPECT_EQ(walker.steps.size(), 4u) << "nothing runs on an inactive object";
}

TEST(Routine, SecondsAreGameTimeAndZeroStillWaitsAFrame) {
    TestWorld world;
    auto& walker = world.Spawn<Walker>();
    walker.StartRoutine("Wait", walker.WaitCRT(0.0f));
    EXPECT_TRUE(walker.steps.empty());
    world.Frame();
    EXPECT_EQ(walker.steps.size(), 1u);
    walker.StartRoutine("Wait", walker.WaitCRT(0.5f));
    // 0.45 s falls short of the 0.5 s wait and 0.55 s in all passes it, which leaves room for the
    // length of a frame on either side.
    world.RunSeconds(0.45f);
    EXPECT_EQ(walker.steps.size(), 1u);
    world.RunSeconds(0.1f);
    EXPECT_EQ(walker.steps.size(), 2u);
}

TEST(Routine, AFailureEndsOnlyThatRoutine) {
    TestWorld world;
    world.ExpectError("stumbled");
    auto& walker = world.Spawn<Walker>();
    walker.failOnSecond = true;
    walker.StartRoutine("Walk", walker.WalkCRT("a", 5));
    walker.StartRoutine("Other", walker.WaitCRT(0.1f));
    world.RunFrames(10);
    // "a1 done" is missing because the throw cut that step short, while "waited" comes from the
    // other routine of the same component.
    EXPECT_EQ(walker.steps, (std::vector<std::string>{"a0", "a0 done", "a1", "waited"}));
    EXPECT_EQ(world->CaughtFailures(), 1);
}

TEST(DelayedCall, FiresAfterDisablingAndDiesWithItsComponent) {
    TestWorld world;
    auto& walker = world.Spawn<Walker>();
    int calls = 0;
    walker.CallLater("Ping", 0.1f, [&] { ++calls; });
    // A second call under a name already in use is added, not swapped in: both fire.
    walker.CallLater("Ping", 0.2f, [&] { ++calls; });
    // A routine would end here; delayed calls go on while the object is inactive.
    walker.GetGameObject().SetActive(false);
    world.RunSeconds(0.3f);
    EXPECT_EQ(calls, 2);
    walker.CallLater("Ping", 0.1f, [&] { ++calls; });
    walker.CancelCalls("Ping");
    walker.CallLater("Pong", 0.1f, [&] { ++calls; });
    Destroy(walker.GetGameObject());
    world.RunSeconds(0.3f);
    // Neither later call arrives: "Ping" was cancelled and "Pong" went with its component.
    EXPECT_EQ(calls, 2);
}

TEST(Event, ListenersThatMisbehave) {
    TestWorld world;
    auto& raiser = world.Spawn<Raiser>("Raiser");
    auto& first = world.Spawn<Listener>("First");
    auto& second = world.Spawn<Listener>("Second");
    for (Listener* listener : {&first, &second}) {
        listener->raiser = &raiser;
        EXPECT_TRUE(raiser.OnValue.Add(listener, &Listener::Hear));
    }
    EXPECT_FALSE(raiser.OnValue.Add(&first, &Listener::Hear)) << "a listener is its target and its function";

    // Re-entrant: each raise walks its own snapshot.
    raiser.OnValue.Raise(1);
    // First hears 1 and raises 101, which both hear; then second hears 1 and raises 101 again.
    // That gives first 1, 101, 101, and 101 stops there because it is not below 100.
    EXPECT_EQ(first.heard, (std::vector<int>{1, 101, 101}));

    // A listener that removes itself and destroys the raiser: the raise still completes.
    first.heard.clear();
    second.heard.clear();
    first.removeSelf = true;
    first.destroyRaiser = true;
    // 200 is above the limit in Hear, so nothing is raised again and each listener can hear it
    // once at most.
    raiser.OnValue.Raise(200);
    EXPECT_EQ(first.heard, (std::vector<int>{200}));
    // Second is still called, although first removed itself and destroyed the raiser during the
    // same raise.
    EXPECT_EQ(second.heard, (std::vector<int>{200}));
    EXPECT_FALSE(raiser.OnValue.Contains(&first, &Listener::Hear));

    // A failing listener ends the raise and reaches the raiser.
    second.fail = true;
    auto& late = world.Spawn<Listener>("Late");
    late.raiser = &raiser;
    raiser.OnValue.Add(&late, &Listener::Hear);
    EXPECT_THROW(raiser.OnValue.Raise(300), std::runtime_error);
    // Late was added after second, whose exception ended the raise before late's turn.
    EXPECT_TRUE(late.heard.empty());
}

TEST(Event, DestroyedListenersAreSkipped) {
    TestWorld world;
    auto& raiser = world.Spawn<Raiser>("Raiser");
    auto& listener = world.Spawn<Listener>("Listener");
    listener.raiser = &raiser;
    raiser.OnValue.Add(&listener, &Listener::Hear);
    Destroy(listener.GetGameObject());
    // Lets the listener really go before the raise.
    world.Frame();
    raiser.OnValue.Raise(500);  // would crash if the listener were called
    EXPECT_EQ(raiser.OnValue.Count(), 0u);
}

TEST(Event, CopiesStartEmptyWhileMovesKeepTheListeners) {
    struct Record {
        Event<int> onValue;
    };
    std::vector<int> heard;
    std::vector<Record> records(1);
    // No target, so the listener has no component whose end could remove it.
    records[0].onValue.Add(nullptr, [&](int v) { heard.push_back(v); });
    const Record copy = records[0];
    EXPECT_EQ(copy.onValue.Count(), 0u);
    // A vector moves its elements while growing only if their move cannot throw, and otherwise
    // copies those that can be copied. A copied Event would be empty, so this also fails if the
    // move stops being noexcept.
    for (int i = 0; i < 8; ++i) records.emplace_back();  // grows, moving the first record
    records[0].onValue.Raise(7);
    EXPECT_EQ(heard, (std::vector<int>{7}));
}
