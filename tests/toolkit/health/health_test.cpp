// Health values and the zones that change them, on real triggers.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"
#include "toolkit/health/health_change_over_time.h"
#include "toolkit/health/health_entity_controller.h"

using namespace engine;

namespace {

// Attach one right after Entity() and before the next world.Frame(): the change raised when the
// entity starts is counted too, so a fresh entity already shows changed == 1 after its first
// frame. The listener holds this object's address, so a Counts must stay where it was built for as
// long as the entity can raise events.
struct Counts {
    explicit Counts(HealthEntityController& entity)
        : prevented(Count(entity.OnNegativeHealthChangePrevented)),
          notDead(Count(entity.OnHealthChangedNotDead)),
          changed(Count(entity.OnHealthChanged)),
          died(Count(entity.OnDied)) {
        // Added in the body, once reported has been constructed, because the callback writes into
        // it.
        entity.OnCurrentHealthChanged.AddListener(nullptr, [this](float current, float initial) {
            reported.push_back({current, initial});
        });
    }
    // These are shared counters, not numbers: *changed reads the live count, and a test that wants
    // a before value has to copy it into an int first.
    std::shared_ptr<int> prevented, notDead, changed, died;
    // Each pair is the current health, then the initial health, in the order the changes were
    // raised.
    std::vector<std::pair<float, float>> reported;
};

// Builds the entity from YAML so that its initial health is in place before it starts. The doubled
// braces are fmt escapes that leave the single braces YAML needs. The entity has not started on
// return; the next world.Frame() does that. The reference points into the world and ends with the
// object.
HealthEntityController& Entity(TestWorld& world, float health, const std::string& name = "Entity") {
    return *world
                .InstantiateYaml(fmt::format(R"(
name: {}
components:
  - HealthEntityController: {{_initialHealth: {}}}
)",
                                             name, health))
                .GetComponent<HealthEntityController>();
}

}  // namespace

// The changed count is the thread to follow for the second entity: 1 at start, 2 for the clamped
// +5, still 2 for the refused -1, 3 for +0.5 while locked, 4 for the -1 that lands, 5 for the
// fatal -10, and still 5 for damage after death.
TEST(HealthEntityController, ChangesClampLockAndRaiseInOrder) {
    TestWorld world;
    auto& zero = Entity(world, 0, "Zero");
    Counts zeroCounts(zero);
    world.Frame();
    EXPECT_EQ(*zeroCounts.changed, 1);
    EXPECT_EQ(*zeroCounts.died, 1) << "an initial health of 0 dies at start";
    EXPECT_EQ(zeroCounts.reported, (std::vector<std::pair<float, float>>{{0, 0}}));

    auto& entity = Entity(world, 3);
    Counts counts(entity);
    world.Frame();
    EXPECT_EQ(entity.CurrentHealth(), 3);
    // 3 + 5 is clamped back to 3, yet the change event is still raised; the count of 2 further
    // down depends on it.
    entity.ChangeHealth(5);
    EXPECT_EQ(entity.CurrentHealth(), 3) << "never above the initial health";
    entity.SetCanChangeHealth(false);
    entity.ChangeHealth(-1);
    EXPECT_EQ(*counts.prevented, 1);
    EXPECT_EQ(*counts.changed, 2) << "a refused change raises nothing else";
    entity.ChangeHealth(0.5f);
    EXPECT_EQ(*counts.changed, 3) << "healing still applies while locked";
    entity.SetCanChangeHealth(true);
    entity.ChangeHealth(-1);
    // Of the four changes so far, only the -1 that landed counts here: neither the start nor the
    // two heals raise this event.
    EXPECT_EQ(*counts.notDead, 1);
    // Health is 2 here, so 2 - 10 = -8 is clamped to 0, and listeners are told 0 rather than -8.
    entity.ChangeHealth(-10);
    EXPECT_EQ(entity.CurrentHealth(), 0);
    EXPECT_FALSE(entity.IsAlive());
    EXPECT_EQ(*counts.died, 1);
    EXPECT_EQ(*counts.notDead, 1) << "dying is not a change while alive";
    EXPECT_EQ(counts.reported.back(), (std::pair<float, float>{0, 3}));
    entity.ChangeHealth(-1);
    EXPECT_EQ(*counts.changed, 5) << "the dead take no damage";
    entity.Die();
    EXPECT_EQ(*counts.died, 2) << "Die on the dead raises again";
    entity.ChangeHealth(1);
    EXPECT_TRUE(entity.IsAlive()) << "healing revives";
}

// One entity is moved in and out of the zone by hand. With the zone's default settings it loses 1
// on entry and 1 for each further second inside, so 3 health lasts two seconds after it enters.
TEST(HealthChangeOverTime, TicksEntitiesInsideAndDropsTheDeadAndTheGone) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Zone
    components:
      - BoxCollider: {_isTrigger: true, _size: [4, 4, 4]}
      - HealthChangeOverTime: {}
)");
    auto* zone = world->FindObject("Zone")->GetComponent<HealthChangeOverTime>();
    auto& entity = Entity(world, 3);
    Counts counts(entity);
    // Moved away before it gets a collider, so it does not touch the zone while still at the
    // origin. The box is 4 wide and reaches 2 from its centre; z = 10 is well outside.
    entity.GetTransform().SetPosition({0, 0, 10});
    entity.GetGameObject().AddComponent<SphereCollider>();
    // A kinematic body takes part in trigger contacts but is not moved by gravity, so the entity
    // stays where the test puts it.
    entity.GetGameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    world.RunFrames(3);
    EXPECT_EQ(entity.CurrentHealth(), 3);

    // A few frames are run after each move so that physics can notice the new overlap before
    // anything is checked.
    entity.GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    EXPECT_EQ(entity.CurrentHealth(), 2) << "once at entry";
    EXPECT_TRUE(zone->Contains(entity));
    world.RunSeconds(1.0f);
    EXPECT_EQ(entity.CurrentHealth(), 1);
    world.RunSeconds(1.0f);
    EXPECT_EQ(entity.CurrentHealth(), 0);
    // Copied as a plain number, since the counter itself keeps moving. The two seconds that follow
    // would hold two more ticks.
    const int changes = *counts.changed;
    world.RunSeconds(2.0f);
    EXPECT_EQ(*counts.changed, changes) << "a dead entity inside hears nothing more";

    entity.GetTransform().SetPosition({0, 0, 10});
    world.RunFrames(3);
    EXPECT_FALSE(zone->Contains(entity));
    // Brings the dead entity back from 0 to 3. The 1.5 seconds after it are longer than one tick,
    // so an entity still registered would lose health here.
    entity.ChangeHealth(3);
    world.RunSeconds(1.5f);
    EXPECT_EQ(entity.CurrentHealth(), 3) << "nothing changes outside";

    // Created at the origin, inside the zone, with exactly as much health as the entry change
    // removes: 1 - 1 = 0.
    auto& frail = Entity(world, 1, "Frail");
    frail.GetGameObject().AddComponent<SphereCollider>();
    frail.GetGameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    world.RunFrames(3);
    EXPECT_FALSE(frail.IsAlive());
    EXPECT_FALSE(zone->Contains(frail)) << "killed by the entry change: never registered";

    entity.GetTransform().SetPosition({0, 0, 0});
    world.RunFrames(3);
    ASSERT_TRUE(zone->Contains(entity));
    // A count of 1 means the zone holds the returned entity and not the dead one, which still lies
    // inside the box.
    EXPECT_EQ(zone->RegisteredCount(), 1u);
    // Destroyed while registered, without leaving the zone first. The entity reference must not be
    // used from here on, so the check asks the zone for its count.
    world->Destroy(&entity.GetGameObject());
    world.RunSeconds(1.5f);
    EXPECT_EQ(zone->RegisteredCount(), 0u) << "a destroyed entity is dropped on its next tick";
}

// Both entities sit at the origin inside the zone and differ in their layer alone. Three frames
// are enough for the entry change but not for a second tick, so the one that passes the mask goes
// from 3 to 2.
TEST(HealthChangeOverTime, FiltersByLayer) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Zone
    components:
      - BoxCollider: {_isTrigger: true, _size: [4, 4, 4]}
      - HealthChangeOverTime: {_useLayerMask: true, _layerMask: [Default]}
)");
    auto& outsider = Entity(world, 3);
    // The layer is set before the collider is added, so the first contact is already judged by
    // layer 5.
    outsider.GetGameObject().SetLayer(5);
    outsider.GetGameObject().AddComponent<SphereCollider>();
    outsider.GetGameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& insider = Entity(world, 3, "Insider");
    insider.GetGameObject().AddComponent<SphereCollider>();
    insider.GetGameObject().AddComponent<Rigidbody>().SetIsKinematic(true);
    world.RunFrames(3);
    EXPECT_EQ(outsider.CurrentHealth(), 3);
    EXPECT_EQ(insider.CurrentHealth(), 2);
}
