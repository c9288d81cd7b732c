// Safe events: one hold per listener, arity-dependent warnings, snapshots, and listeners that die.
#include <gtest/gtest.h>

#include "core/events/safe_event.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The three handlers share one counter: Hear and HearPair add 1, HearInt adds its argument, so a
// total tells how often and with what value they ran.
class Listener : public Component {
public:
    static void Describe(Type<Listener>& type);
    void Hear() { ++heard; }
    void HearInt(int value) { heard += value; }
    void HearPair(int, int) { ++heard; }
    int heard = 0;
};

DESCRIBE(Listener, Component) {}

// Not a Component, so removal is also tried with a listener that is no engine object.
struct Plain {
    void Hear(bool) { ++heard; }
    int heard = 0;
};

}  // namespace

// One listener and one log serve all the events below, so each expected number includes what the
// earlier steps left.
TEST(SafeEvent, RefusesDuplicatesAndWarnsByArity) {
    TestWorld world;
    auto& listener = world.Spawn<Listener>();

    SafeEvent<> none;
    EXPECT_TRUE(none.AddListener(&listener, &Listener::Hear));
    EXPECT_FALSE(none.AddListener(&listener, &Listener::Hear));
    none.Invoke();
    EXPECT_EQ(listener.heard, 1);
    // Without arguments a duplicate is refused silently; only the return value tells.
    EXPECT_EQ(world.CountLogged("Prevented"), 0);

    SafeEvent<int> one;
    one.AddListener(&listener, &Listener::HearInt);
    one.AddListener(&listener, &Listener::HearInt);
    EXPECT_EQ(world.CountLogged("Prevented adding duplicate listener."), 1);
    one.Invoke(10);
    // 1 from the first event plus a single 10; a second hold would have made it 21.
    EXPECT_EQ(listener.heard, 11);
    Plain plain;
    SafeEvent<bool> flag;
    EXPECT_FALSE(flag.RemoveListener(&plain, &Plain::Hear));
    EXPECT_EQ(world.CountLogged("Prevented removing non-existant listener."), 1);

    SafeEvent<int, int> two;
    two.AddListener(&listener, &Listener::HearPair);
    two.AddListener(&listener, &Listener::HearPair);
    // One warning from the one-argument event and one from this one.
    EXPECT_EQ(world.CountLogged("Prevented adding duplicate listener."), 2);
    EXPECT_TRUE(two.RemoveListener(&listener, &Listener::HearPair));
    EXPECT_FALSE(two.RemoveListener(&listener, &Listener::HearPair));
    SafeEvent<> silent;
    EXPECT_FALSE(silent.RemoveListener(&listener, &Listener::Hear));
    // Three removals have failed by now, but only the one-argument event logged its failure.
    EXPECT_EQ(world.CountLogged("Prevented removing non-existant listener."), 1);
    EXPECT_EQ(two.GetListenerCount(), 0);
}

TEST(SafeEvent, ClosuresAreDistinctAndOrderFollowsAdding) {
    TestWorld world;
    SafeEvent<int> event;
    std::vector<int> calls;
    // Every closure made here counts as a new listener, even with a tag used before, so the
    // returned identity is what removes it.
    const auto make = [&calls](int tag) { return [&calls, tag](int) { calls.push_back(tag); }; };
    const ListenerIdentity first = event.AddListener(nullptr, make(1));
    event.AddListener(nullptr, make(2));
    EXPECT_EQ(event.GetListenerCount(), 2);
    // Removing and adding again moves a listener to the end.
    event.RemoveListener(first);
    event.AddListener(nullptr, make(1));
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<int>{2, 1}));
}

// The first listener changes the event while it is being raised, by one removal and one addition;
// neither may affect the raise in progress.
TEST(SafeEvent, RaiseWalksTheListenersHeldWhenItBegan) {
    TestWorld world;
    SafeEvent<int> event;
    std::vector<std::string> calls;
    ListenerIdentity late;
    event.AddListener(nullptr, [&](int) {
        calls.push_back("remover");
        // The identity is assigned after this closure is added, so it has to be captured by
        // reference.
        event.RemoveListener(late);
        event.AddListener(nullptr, [&](int) { calls.push_back("added"); });
    });
    late = event.AddListener(nullptr, [&](int value) { calls.push_back("late " + std::to_string(value)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "late 7"}));
    calls.clear();
    event.Invoke(8);
    // The removal shows now, and the closure added by the first raise runs. This raise adds
    // another, which would wait for a third.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(SafeEvent, AFailingListenerEndsTheRaise) {
    TestWorld world;
    SafeEvent<> event;
    int after = 0;
    event.AddListener(nullptr, [] { throw std::runtime_error("listener failed"); });
    event.AddListener(nullptr, [&] { ++after; });
    // The exception reaches the caller of Invoke, and listeners further down the order are
    // skipped.
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

// The calls and the set of known listeners are separate: clearing the first silences the event,
// yet the listener still counts, is still refused as a duplicate and must be removed before the
// event is empty.
TEST(SafeEvent, ClearDelegateKeepsTheSet) {
    TestWorld world;
    auto& listener = world.Spawn<Listener>();
    SafeEvent<int> event;
    event.AddListener(&listener, &Listener::HearInt);
    event.ClearDelegate();
    event.Invoke(5);
    EXPECT_EQ(listener.heard, 0);
    EXPECT_EQ(event.GetListenerCount(), 1);
    EXPECT_FALSE(event.AddListener(&listener, &Listener::HearInt));
    EXPECT_TRUE(event.RemoveListener(&listener, &Listener::HearInt));
    EXPECT_TRUE(event.IsEmpty());
}

TEST(SafeEvent, DestroyedListenersAreNeverCalled) {
    TestWorld world;
    auto& doomed = world.Spawn<Listener>("Doomed");
    auto& kept = world.Spawn<Listener>("Kept");
    SafeEvent<int> event;
    event.AddListener(&doomed, &Listener::HearInt);
    event.AddListener(&kept, &Listener::HearInt);
    // This closure is tied to the game object rather than to its component, so both kinds of owner
    // are covered.
    event.AddListener(&doomed.GetGameObject(), [](int) { FAIL() << "closure of a destroyed object called"; });
    Destroy(doomed.GetGameObject());
    world.Frame();
    // Three were added; the component's handler and the object's closure went with the destroyed
    // object.
    EXPECT_EQ(event.GetListenerCount(), 1);
    event.Invoke(3);
    EXPECT_EQ(kept.heard, 3);
}
