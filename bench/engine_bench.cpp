// The engine's core costs, each as items per second: compare them with TickFloor on the same machine.
#include <benchmark/benchmark.h>

#include "engine/log/log.h"
#include "engine/object/event.h"
#include "engine/world/world.h"

namespace {

using engine::Component;
using engine::Ref;
using engine::Transform;
using engine::Type;
using engine::Vector3;
using engine::World;

// Objects per benchmark in TickFloor, Tick and Routine. One iteration counts as this many items,
// so their rates read as objects per second and can be set side by side.
constexpr int kCount = 10000;

// The floor itself: a virtual call and one float addition, with no engine around them.
struct Mover {
    virtual ~Mover() = default;
    virtual void Move() = 0;
};
// Two kinds, interleaved, so that the call stays a real virtual call.
struct PlainMover : Mover {
    Vector3 position{0.0f};
    void Move() override { position.x += 0.01f; }
};
struct OtherMover : Mover {
    Vector3 position{0.0f};
    void Move() override { position.y += 0.01f; }
};

// Does the same addition as the movers above, but through the engine: the transform is looked up,
// its local position read, and the sum written back. The gap to TickFloor is the price of that
// path plus the frame around it.
class BenchMover : public Component {
public:
    static void Describe(Type<BenchMover>& type);

private:
    void Tick() override {
        Transform& transform = GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() + Vector3(0.01f, 0.0f, 0.0f));
    }
};
DESCRIBE(BenchMover, Component) {}

class BenchWaiter : public Component {
public:
    static void Describe(Type<BenchWaiter>& type);
    int resumes = 0;
    // The loop has no end, so a waiter stays suspended between frames and no routine has to be
    // started again while timing. The counter gives each resume a small visible effect.
    engine::Routine WaitForeverCRT() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame();
        }
    }
};
DESCRIBE(BenchWaiter, Component) {}

// Carries an integer, a float, a string, a vector and a reference, so that an instantiated object
// has fields of several kinds rather than plain numbers alone.
class BenchPart : public Component {
public:
    static void Describe(Type<BenchPart>& type);
    int _count = 3;
    float _speed = 2.0f;
    std::string _label = "part";
    Vector3 _offset{0.0f, 1.0f, 0.0f};
    Ref<Transform> _target;
};
DESCRIBE(BenchPart, Component) { FIELDS(_count, _speed, _label, _offset, _target); }

void QuietLog() { engine::Log::SetEcho(false); }

}  // namespace

static void TickFloor(benchmark::State& state) {
    std::vector<std::unique_ptr<Mover>> movers;
    for (int i = 0; i < kCount; ++i) {
        if (i % 2) {
            movers.push_back(std::make_unique<PlainMover>());
        } else {
            movers.push_back(std::make_unique<OtherMover>());
        }
    }
    for (auto _ : state) {
        for (auto& mover : movers) mover->Move();
        // Makes the compiler treat memory as read and changed here, so it cannot drop the
        // additions or fold those of several iterations into one.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(TickFloor);

static void Tick(benchmark::State& state) {
    QuietLog();
    World world;
    for (int i = 0; i < kCount; ++i) world.CreateObject("Mover").AddComponent<BenchMover>();
    // One frame at normal scale runs before the timed loop, which keeps first-frame work out of
    // the figures.
    world.Frame(1.0f / 60.0f);
    world.GetClock().SetScale(0.0f);  // no physics steps: the ticks alone
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(Tick);

static void Routine(benchmark::State& state) {
    QuietLog();
    World world;
    for (int i = 0; i < kCount; ++i) {
        auto& waiter = world.CreateObject("Waiter").AddComponent<BenchWaiter>();
        waiter.StartRoutine("Wait", waiter.WaitForeverCRT());
    }
    world.Frame(1.0f / 60.0f);
    world.GetClock().SetScale(0.0f);
    for (auto _ : state) world.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kCount);
}
BENCHMARK(Routine);

static void Event(benchmark::State& state) {
    QuietLog();
    World world;
    engine::Event<int> event;
    std::vector<BenchWaiter*> listeners;
    for (int i = 0; i < 8; ++i) {
        auto& listener = world.CreateObject("Listener").AddComponent<BenchWaiter>();
        // The closure refers to the component itself, not to the loop's local name, so it outlives
        // this turn of the loop. The world is declared before the event and so is destroyed after
        // it.
        event.Add(&listener, [&listener](int value) { listener.resumes += value; });
    }
    for (auto _ : state) event.Raise(1);
    // An item here is one Raise, which means eight listener calls, not one.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Event);

static void Instantiate(benchmark::State& state) {
    QuietLog();
    World world;
    engine::GameObject& original = world.CreateObject("Template");
    original.AddComponent<BenchPart>();
    // The template has four children with the same name, and the reference set below points at one
    // of them, inside the hierarchy being copied.
    for (int i = 0; i < 4; ++i) world.CreateObject("Child", &original.GetTransform());
    original.GetComponent<BenchPart>()->_target = world.FindObject("Child")->GetTransform();
    world.Frame(1.0f / 60.0f);  // the steady state: each type has shown which callbacks it uses
    for (auto _ : state) {
        engine::GameObject& copy = world.Instantiate(original);
        // Destroying the copy within the iteration keeps the world at a constant size however many
        // iterations run. The figure therefore covers making a copy and destroying it.
        world.DestroyImmediate(&copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Instantiate);
