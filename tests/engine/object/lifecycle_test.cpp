// The lifecycle, searches, activation and destruction, seen by components that record what happens.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/object/world_time.h"
#include "engine/time/clock.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The list is a function-local static, so every probe writes to the same one and it outlives each
// TestWorld. A test that compares the whole journal has to clear it first, or entries from an
// earlier test would still be in it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class ProbeEarly : public Component {
public:
    static void Describe(Type<ProbeEarly>& type);
    int ticks = 0;
    // Records that a search found a ProbeLate while that component's own Created had still to run.
    bool sawLateBeforeCreated = false;

protected:
    void Created() override;
    void Started() override { Journal().push_back("early started"); }
    void Tick() override { ++ticks; }
};

class ProbeLate : public Component {
public:
    static void Describe(Type<ProbeLate>& type);
    bool created = false;

protected:
    void Created() override {
        created = true;
        Journal().push_back("late created");
    }
    void Enabled() override { Journal().push_back("late enabled"); }
    void Started() override { Journal().push_back("late started"); }
    void Disabled() override { Journal().push_back("late disabled"); }
    void Destroyed() override { Journal().push_back("late destroyed"); }
};

// Defined below ProbeLate because the body reads its created flag, which needs the complete class.
void ProbeEarly::Created() {
    Journal().push_back("early created");
    // Components whose creation has not run yet are already found.
    ProbeLate* late = FindFirst<ProbeLate>();
    // The null check comes first, so a world without a ProbeLate leaves the flag false.
    sawLateBeforeCreated = late && !late->created;
}

// The lower number runs first: -10 puts ProbeEarly ahead of ProbeLate at 10, whatever order their
// objects were made in.
DESCRIBE(ProbeEarly, Component) { PRIORITY(-10); }
DESCRIBE(ProbeLate, Component) { PRIORITY(10); }

// Makes and destroys objects from inside its tick, and fails on request in each callback.
class ProbeChurn : public Component {
public:
    static void Describe(Type<ProbeChurn>& type);
    std::string failIn;
    int ticks = 0;
    bool spawnOnTick = false;
    // A Ref rather than a pointer, so that it tests false once the victim is gone and later ticks
    // leave it alone.
    Ref<GameObject> victim;

protected:
    void Created() override { Fail("Created"); }
    void Enabled() override { Fail("Enabled"); }
    void Started() override { Fail("Started"); }
    // The tick is counted before Fail can throw, so a failing tick still counts, but it spawns and
    // destroys nothing.
    void Tick() override {
        ++ticks;
        Fail("Tick");
        if (spawnOnTick) {
            // The new probe keeps spawnOnTick false, so the population grows by one for each tick
            // of the spawner instead of doubling.
            World::Current().CreateObject("Spawned").AddComponent<ProbeChurn>();
            if (victim) Destroy(victim.Get());
        }
    }
    void LateTick() override { Fail("LateTick"); }
    void PhysicsTick() override { Fail("PhysicsTick"); }
    void Disabled() override { Fail("Disabled"); }
    void Destroyed() override { Fail("Destroyed"); }

private:
    void Fail(const char* where) {
        // The exchange is reached only when the name matches, so other callbacks leave the flag
        // untouched, and a probe throws at most once. With failIn set to "Tick" and three frames,
        // the first tick throws and the next two return here.
        if (failIn != where || std::exchange(failed, true)) return;
        throw std::runtime_error(std::string("boom in ") + where);
    }
    bool failed = false;
};

DESCRIBE(ProbeChurn, Component) {}

// Adds nothing of its own; it is there so that a search for ProbeChurn has a derived type to
// match.
class ProbeChurnChild : public ProbeChurn {
public:
    static void Describe(Type<ProbeChurnChild>& type);
};

DESCRIBE(ProbeChurnChild, ProbeChurn) {}

// Adds up the game time each callback sees.
class ProbeClock : public Component {
public:
    static void Describe(Type<ProbeClock>& type);
    double frameTime = 0.0;
    double physicsTime = 0.0;
    // Both callbacks read the same call, so the test depends on Time::Delta giving the frame's
    // time in Tick and the step's time in PhysicsTick.
    void Tick() override { frameTime += Time::Delta(); }
    void PhysicsTick() override { physicsTime += Time::Delta(); }
};

DESCRIBE(ProbeClock, Component) {}

}  // namespace

TEST(Lifecycle, LoadsInPhasesInPriorityOrder) {
    Journal().clear();
    TestWorld world;
    // ProbeLate is listed first on purpose: the order of the file alone would put "late created"
    // at the front of the journal.
    world.LoadScene(R"(
objects:
  - name: A
    components: [ProbeLate]
  - name: B
    components: [ProbeEarly]
)");
    const std::vector<std::string> expected = {"early created", "late created", "late enabled",
                                               "early started", "late started"};
    EXPECT_EQ(Journal(), expected);
    auto* early = FindFirst<ProbeEarly>();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->sawLateBeforeCreated);
    // Loading has already run Started, but the first Tick belongs to the first frame.
    EXPECT_EQ(early->ticks, 0);
    world.RunFrames(3);
    EXPECT_EQ(early->ticks, 3);
}

TEST(Lifecycle, ActivationRunsCallbacksBeforeReturning) {
    Journal().clear();
    TestWorld world;
    GameObject& parent = world.Create("Parent");
    // Switched off before the child exists, so the component is added under an inactive parent and
    // its creation is held back until the parent is activated.
    parent.SetActive(false);
    GameObject& child = world.Create("Child", &parent);
    child.AddComponent<ProbeLate>();
    EXPECT_TRUE(Journal().empty()) << "nothing runs under an inactive parent";
    EXPECT_EQ(FindFirst<ProbeLate>(), nullptr) << "searches see active objects only";

    parent.SetActive(true);
    // Created and Enabled run inside SetActive, while Started waits for the next frame and so is
    // missing here.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late created", "late enabled"}));
    world.Frame();
    parent.SetActive(false);
    parent.SetActive(true);
    world.Frame();
    // The second activation adds only "late disabled" and "late enabled": Created and Started are
    // not repeated for a component that has had them.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"late created", "late enabled", "late started",
                                                   "late disabled", "late enabled"}));
    // Taken before Destroy, because the searches after it no longer return the component.
    Ref<ProbeLate> late(FindFirst<ProbeLate>());
    Destroy(parent);
    EXPECT_TRUE(late) << "memory and Refs last until the frame's end";
    EXPECT_EQ(FindFirst<ProbeLate>(), nullptr) << "but searches skip the doomed";
    world.Frame();
    EXPECT_EQ(Journal().back(), "late destroyed");
    EXPECT_EQ(FindFirst<ProbeLate>(), nullptr);
}

TEST(Lifecycle, ObjectsMadeAndDestroyedWhileTheEngineWalksThem) {
    TestWorld world;
    auto& spawner = world.Spawn<ProbeChurn>("Spawner");
    spawner.spawnOnTick = true;
    auto& victim = world.Spawn<ProbeChurn>("Victim");
    spawner.victim = &victim.GetGameObject();
    Ref<ProbeChurn> victimRef(victim);
    world.Frame();
    EXPECT_FALSE(victimRef) << "destroyed at the frame's end";
    world.RunFrames(6);
    // One tick from Frame and six from RunFrames.
    EXPECT_EQ(spawner.ticks, 7);
    // One object made a frame; each ticks from the frame after it was made.
    const auto all = World::Current().FindAll<ProbeChurn>();
    // The spawner and the seven objects it made; the victim is no longer listed.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.back()->ticks, 0);
    // With the victim gone, index 1 is the oldest spawned object: made in frame 1, it ticked in
    // frames 2 to 7.
    EXPECT_EQ(all[1]->ticks, 6);
}

TEST(Lifecycle, AFailureInAnyCallbackIsLoggedAndTheFrameGoesOn) {
    for (const char* where :
         {"Created", "Enabled", "Started", "Tick", "LateTick", "PhysicsTick", "Disabled", "Destroyed"}) {
        SCOPED_TRACE(where);
        TestWorld world;
        world.ExpectError(std::string("boom in ") + where);
        GameObject& object = world.Create("Failing");
        // Inactive while the component is added, so failIn is in place before any callback can
        // run. Otherwise the "Created" case could pass its moment before the name was set.
        object.SetActive(false);
        object.AddComponent<ProbeChurn>().failIn = where;
        auto& bystander = world.Spawn<ProbeEarly>("Bystander");
        object.SetActive(true);
        world.RunFrames(3);
        Destroy(object);
        world.Frame();
        // The bystander ticks in the three frames and in the one after Destroy, hence 4.
        EXPECT_EQ(bystander.ticks, 4) << "the others still tick";
        // One failure in every case, since the probe throws once however often the callback is
        // called. "Disabled" and "Destroyed" are reached only by the Destroy and the frame above,
        // so the count is taken last.
        EXPECT_EQ(world->CaughtFailures(), 1);
        EXPECT_TRUE(std::any_of(world.Log().begin(), world.Log().end(), [](const LogLine& line) {
            return line.level == LogLevel::Exception && line.context == "Failing:ProbeChurn";
        })) << "the failure names the object's path";
    }
}

TEST(Lifecycle, RefsTurnFalseAndThrowWhenUsedEmpty) {
    TestWorld world;
    Ref<GameObject> ref(world.Create("Short-lived"));
    EXPECT_TRUE(ref);
    // An empty Ref throws from its arrow operator, before Name could be called on nothing.
    EXPECT_THROW(Ref<GameObject>()->Name(), EmptyReference);
    Destroy(ref.Get());
    EXPECT_TRUE(ref) << "until the frame's end";
    world.Frame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Name(), EmptyReference);
    // A new object in the same slot does not revive the old Ref.
    world.Create("Newcomer");
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, FindAllListsEveryMatchingTypeInCreationOrder) {
    TestWorld world;
    std::vector<Component*> made;
    for (int i = 0; i < 9; ++i) {
        GameObject& object = world.Create("Probe" + std::to_string(i));
        // Indexes 1, 4 and 7 get the derived type, the other six the base.
        made.push_back(i % 3 == 1 ? static_cast<Component*>(&object.AddComponent<ProbeChurnChild>())
                                  : &object.AddComponent<ProbeChurn>());
    }
    // The last use of made[3]: after the frame its component is gone, and the pointer must not be
    // followed.
    Destroy(made[3]->GetGameObject());
    made[5]->GetGameObject().SetActive(false);
    world.Frame();
    // Index 3 is destroyed and index 5 inactive; the derived probes stand among the others by age,
    // not grouped by type.
    const std::vector<Component*> expected = {made[0], made[1], made[2], made[4], made[6], made[7], made[8]};
    const auto all = World::Current().FindAll<ProbeChurn>();
    EXPECT_EQ(std::vector<Component*>(all.begin(), all.end()), expected);
    // Neither 3 nor 5 was of the derived type, so all three of its probes remain.
    EXPECT_EQ(World::Current().FindAll<ProbeChurnChild>().size(), 3u);
}

// The fixed steps take all of a frame's game time, however slow the frame, so what moves in physics steps
// keeps pace with what moves each frame: the clock's cap on a frame is the only limit. Slowed time slows
// both alike: it makes the steps fewer, not each step shorter as well.
TEST(Lifecycle, PhysicsStepsKeepPaceWithTheFrameAtAnyFrameRateAndTimeScale) {
    for (const float scale : {1.0f, 0.25f, 0.1f}) {
        for (const float frame : {1.0f / 60.0f, 0.05f, 0.25f, 2.0f / 3.0f, 5.0f}) {
            SCOPED_TRACE(fmt::format("frames of {} s at a time scale of {}", frame, scale));
            TestWorld world;
            world->GetClock().SetScale(scale);
            auto& probe = world.Spawn<ProbeClock>("Clock");
            world.RunFrames(30, frame);
            // Guards the next check, which two sums of zero would satisfy.
            EXPECT_GT(probe.frameTime, 0.0);
            // Game time shorter than a whole step waits for a later frame, so the two sums may
            // differ by up to one step.
            EXPECT_NEAR(probe.physicsTime, probe.frameTime, world->GetClock().FixedStep());
        }
    }
}
