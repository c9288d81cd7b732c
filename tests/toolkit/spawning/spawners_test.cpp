// The spawners: one instance on demand, a timed spawner with its pick and clean-up, the endless scatter
// along an axis, and the search for free spots outside the view.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/test_world.h"
#include "toolkit/spawning/despawnable.h"
#include "toolkit/spawning/position_based_spawner_behaviour.h"
#include "toolkit/spawning/spawn_object_behaviour.h"
#include "toolkit/spawning/spawn_out_of_screen_controller.h"
#include "toolkit/spawning/spawner_gameplay_behaviour.h"

using namespace engine;

// An instance that despawns itself when asked.
class DespawnProbe : public Component, public IDespawnable {
public:
    // The description below has an empty body, as the probe has no fields for a file to set.
    // Templates name it by type alone, as in [DespawnProbe].
    static void Describe(Type<DespawnProbe>& type);
    // Keeps the action the spawner passes in. ExecuteDespawn calls it without a check, so Setup
    // has to come first.
    void Setup(DespawnAction despawnAction) override { _despawn = std::move(despawnAction); }
    void ExecuteDespawn() override { _despawn(GetGameObject()); }

private:
    DespawnAction _despawn;
};
DESCRIBE(DespawnProbe, Component) {}

namespace {

// Writes a template file and returns the template loaded from it. The components text is pasted in
// as a YAML list. The file is named after the template, so names must differ within one world; the
// tests also tell instances apart by that name.
GameObject& Template(TestWorld& world, const std::string& name, const std::string& components = "[]") {
    world.WriteFile("tests/" + name + ".yaml", fmt::format("name: {}\ncomponents: {}\n", name, components));
    return *world->GetContent().Template("tests/" + name + ".yaml");
}

// A destroyed object appears as "-" instead of being skipped, so positions in the result match
// positions in the list and leftover dead references stay visible.
std::vector<std::string> Names(const std::vector<Ref<GameObject>>& list) {
    std::vector<std::string> names;
    for (const auto& object : list) names.push_back(object ? object->Name() : "-");
    return names;
}

}  // namespace

TEST(SpawnObjectBehaviour, PlacesTheInstanceByItsRoot) {
    TestWorld world;
    GameObject& piece = Template(world, "Piece");
    // The pose is set on the template itself, so that an instance spawned without a root has a
    // recognisable place to inherit.
    piece.GetTransform().SetPosition({1, 2, 3});
    auto& spawner = world.Spawn<SpawnObjectBehaviour>("Spawner");
    // The error is announced before the call that raises it; afterwards the log confirms that it
    // did occur.
    world.ExpectError("Prefab to instantiate is null");
    spawner.Execute();
    EXPECT_TRUE(world.Logged("Prefab to instantiate is null"));

    spawner.PrefabToInstantiate = &piece;
    spawner.Execute();
    GameObject* loose = world->FindObject("Piece");
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->GetTransform().Position(), Vector3(1, 2, 3)) << "its own pose without a root";
    EXPECT_EQ(loose->GetTransform().Parent(), nullptr);

    Transform& root = world.Create("Root").GetTransform();
    root.SetPosition({10, 0, 0});
    root.SetLocalScale({2, 2, 2});
    spawner.RootTransform = &root;
    // The same offset is used twice, first as local and then as world. The root sits at x = 10
    // with scale 2, so the local offset gives (10, 0, 0 + 2 * 1). The world offset is taken as the
    // position itself, (0, 0, 1), without adding the root's position. Both instances are children
    // of the root.
    spawner.PositionOffset = {0, 0, 1};
    spawner.Execute();
    spawner.IsPositionOffsetLocal = false;
    spawner.Execute();
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(root.Child(0)->Position(), Vector3(10, 0, 2));
    EXPECT_EQ(root.Child(1)->Position(), Vector3(0, 0, 1));
}

TEST(SpawnerGameplayBehaviour, SpawnsOnItsTimerUntilStopAndCleansUp) {
    TestWorld world;
    auto& spawner = world.Spawn<SpawnerGameplayBehaviour>("Spawner");
    spawner.Prefab = &Template(world, "Piece");
    spawner.SpawnTransform = &world.Create("Point").GetTransform();
    spawner.SpawnTransform->SetPosition({0, 0, 5});
    spawner.SpawnTransformParent = &world.Create("Parent").GetTransform();
    // Equal minimum and maximum make the drawn period exactly one second, so spawns can be
    // counted.
    spawner.SpawnPeriod = {1, 1};
    const auto spawned = Count(spawner.OnSpawn);
    spawner.Setup();
    EXPECT_EQ(*spawned, 1) << "no initial delay spawns at Setup";
    EXPECT_EQ(spawner.InstanceList[0]->GetTransform().Position(), Vector3(0, 0, 5));
    EXPECT_EQ(spawner.InstanceList[0]->GetTransform().Parent(), spawner.SpawnTransformParent.Get());
    // Spawns fall at 0, 1 and 2 s, which makes three. The extra 0.05 s keeps the end of the run
    // clear of a spawn moment.
    world.RunSeconds(2.05f);
    EXPECT_EQ(*spawned, 3);
    spawner.Setup();  // again, while the first timer runs: still one timer
    // The second Setup spawns a fourth instance at once and a fifth one second later. Had the
    // first timer kept running, its spawn due at 3 s would have made six.
    world.RunSeconds(1.05f);
    EXPECT_EQ(*spawned, 5);
    spawner.Stop();
    world.RunSeconds(3);
    EXPECT_EQ(*spawned, 5);

    // One instance is destroyed behind the spawner's back, so Unsetup has to cope with a dead
    // reference in its list.
    Destroy(*spawner.InstanceList[0]);
    world.Frame();
    spawner.Unsetup(false);
    world.Frame();
    EXPECT_TRUE(spawner.InstanceList.empty());
    // The parent being empty shows that the instances were destroyed and not merely dropped from
    // the list.
    EXPECT_EQ(spawner.SpawnTransformParent->ChildCount(), 0u);
}

TEST(SpawnerGameplayBehaviour, ShuffleBagUsesEachTemplateOncePerRound) {
    TestWorld world;
    auto& spawner = world.Spawn<SpawnerGameplayBehaviour>("Spawner");
    spawner.UsePrefabList = true;
    // With random sampling off, templates are drawn from a bag that is refilled once it is empty.
    spawner.UseRandomPrefabListSampling = false;
    spawner.PrefabList = {&Template(world, "A"), &Template(world, "B"), &Template(world, "C")};
    spawner.SpawnTransform = &world.Create("Point").GetTransform();
    spawner.SpawnPeriod = {0.1f, 0.1f};
    spawner.Setup();
    // With a period of 0.1 s, spawns fall at 0, 0.1 and so on up to 0.8 s: nine instances, or
    // three full rounds of three templates.
    world.RunSeconds(0.85f);
    spawner.Stop();
    ASSERT_EQ(spawner.InstanceList.size(), 9u);
    const auto names = Names(spawner.InstanceList);
    for (size_t round = 0; round < 3; ++round) {
        std::map<std::string, int> seen;
        // The list is in spawning order, so each slice of three is one round. Counting by name
        // leaves the order inside a round free.
        for (size_t i = 0; i < 3; ++i) ++seen[names[round * 3 + i]];
        EXPECT_EQ(seen, (std::map<std::string, int>{{"A", 1}, {"B", 1}, {"C", 1}})) << "round " << round;
    }
}

TEST(SpawnerGameplayBehaviour, DelaysDespawnsAndAutoCleans) {
    TestWorld world;
    auto& spawner = world.Spawn<SpawnerGameplayBehaviour>("Spawner");
    spawner.Prefab = &Template(world, "Probe", "[DespawnProbe]");
    spawner.SpawnTransform = &world.Create("Point").GetTransform();
    spawner.SpawnInitialDelay = {0.5f, 0.5f};
    spawner.SpawnPeriod = {0.5f, 0.5f};
    spawner.AutoClean = true;
    // Counted in spawns: the second, the fourth and so on remove dead references from the list.
    spawner.AutoCleanEach = 2;
    spawner.Setup();
    EXPECT_TRUE(spawner.InstanceList.empty()) << "waits the initial delay";
    world.RunSeconds(0.55f);
    ASSERT_EQ(spawner.InstanceList.size(), 1u);

    GameObject& first = *spawner.InstanceList[0];
    // Goes through the action the spawner handed to the probe. The list entry goes at once, while
    // the object is looked for only after the next frame.
    first.GetComponent<DespawnProbe>()->ExecuteDespawn();
    EXPECT_TRUE(spawner.InstanceList.empty()) << "a despawned instance leaves the list";
    world.Frame();
    EXPECT_FALSE(world->FindObject("Probe"));

    world.RunSeconds(0.5f);
    ASSERT_EQ(spawner.InstanceList.size(), 1u);
    // A direct Destroy bypasses the despawn action, so the dead reference stays in the list until
    // a cleaning spawn comes along.
    Destroy(*spawner.InstanceList[0]);
    // Covers the third and fourth spawns, at about 1.5 and 2 s. The fourth one cleans; without it
    // the names would be "-", "Probe", "Probe".
    world.RunSeconds(1.0f);
    EXPECT_EQ(Names(spawner.InstanceList), (std::vector<std::string>{"Probe", "Probe"}))
        << "every second spawn drops the destroyed";
}

TEST(SpawnerGameplayBehaviour, RandomPickDrawsFromTheWholeList) {
    TestWorld world;
    auto& spawner = world.Spawn<SpawnerGameplayBehaviour>("Spawner");
    spawner.UsePrefabList = true;
    spawner.PrefabList = {&Template(world, "A"), &Template(world, "B")};
    spawner.SpawnTransform = &world.Create("Point").GetTransform();
    // Over 6 s the longest period gives 40 spawns and the shortest 120, besides the one at Setup.
    // These are the limits checked below.
    spawner.SpawnPeriod = {0.05f, 0.15f};
    spawner.Setup();
    world.RunSeconds(6);
    spawner.Stop();
    std::map<std::string, int> seen;
    for (const auto& name : Names(spawner.InstanceList)) ++seen[name];
    EXPECT_GT(spawner.InstanceList.size(), 40u) << "periods drawn between 0.05 and 0.15 s";
    EXPECT_LT(spawner.InstanceList.size(), 121u);
    // Some sixty spawns are expected, about thirty of each template, so a limit of ten leaves wide
    // room for chance while still catching a pick that favours one entry.
    EXPECT_GT(seen["A"], 10);
    EXPECT_GT(seen["B"], 10);
}

// An empty list has nothing to spawn: the timer ends quietly instead of failing every period.
TEST(SpawnerGameplayBehaviour, EmptyListSpawnsNothing) {
    TestWorld world;
    auto& spawner = world.Spawn<SpawnerGameplayBehaviour>("Spawner");
    spawner.UsePrefabList = true;
    spawner.SpawnTransform = &world.Create("Point").GetTransform();
    // Covers both ways of picking: true selects random sampling, false the bag.
    for (const bool bag : {true, false}) {
        spawner.UseRandomPrefabListSampling = bag;
        spawner.Setup();
        world.RunSeconds(4);
        EXPECT_TRUE(spawner.InstanceList.empty());
        // The name must match the one the spawner runs its timer under, otherwise this check would
        // pass without proving anything.
        EXPECT_FALSE(spawner.IsRoutineRunning("SpawnCRT"));
    }
}

// Relies on the spawner's default ranges: only the templates and the target are set. The limits
// below are those defaults seen from outside.
TEST(PositionBasedSpawnerBehaviour, FillsTheLineAheadOfTheTarget) {
    TestWorld world;
    auto& spawner = world.Spawn<PositionBasedSpawnerBehaviour>("Scenery");
    spawner.PrefabList = {&Template(world, "Tree"), &Template(world, "Rock")};
    Transform& target = world.Create("Runner").GetTransform();
    spawner.TargetTransform = &target;
    spawner.Setup();
    // The line is filled over 50 units in gaps of 5 to 10, which takes between 50 / 10 = 5 and 50
    // / 5 = 10 instances.
    ASSERT_GE(spawner.InstanceList.size(), 5u);
    EXPECT_LE(spawner.InstanceList.size(), 10u);
    EXPECT_GE(spawner.LastAxisPosition, 50.0f);
    // The first instance stands one gap beyond 50, so the walk starts there and the first
    // difference obeys the same limits as the rest.
    float lastZ = 50.0f;
    for (const auto& instance : spawner.InstanceList) {
        const Vector3 p = instance->GetTransform().Position();
        EXPECT_GE(p.z - lastZ, 5.0f);
        EXPECT_LE(p.z - lastZ, 10.0f);
        EXPECT_GE(p.y, 15.0f);
        EXPECT_LE(p.y, 25.0f);
        EXPECT_LE(std::abs(p.x), 15.0f);
        EXPECT_EQ(instance->GetTransform().Parent(), &spawner.GetTransform());
        lastZ = p.z;
    }

    const size_t filled = spawner.InstanceList.size();
    // The first fill stops within one gap of 50, so before 60. A target at 40 requires the line to
    // reach 40 + 50 = 90, which cannot be met without new instances.
    target.SetPosition({0, 0, 40});
    world.Frame();
    EXPECT_GT(spawner.InstanceList.size(), filled);
    EXPECT_GE(spawner.LastAxisPosition, 90.0f);

    spawner.Unsetup(false);
    world.Frame();
    EXPECT_TRUE(spawner.InstanceList.empty());
    EXPECT_EQ(spawner.GetTransform().ChildCount(), 0u);
}

// Axes that advance the line by less than the gap, or not at all, and gaps that are not positive, still
// end the fill; an empty list leaves at once.
TEST(PositionBasedSpawnerBehaviour, EveryAxisAndRangeEndsTheFill) {
    // A fill that failed to advance would hang in Setup or in the frame, not fail an expectation.
    // Reaching the checks is therefore part of what each case tests.
    const struct {
        const char* name;
        Vector3 axis;
        Vector2 gaps;
        // The smallest advance per instance that the case allows for. It sets the upper limit on
        // the count, also where the gaps themselves are zero or negative.
        float minGap;
        bool withTemplates;
    } cases[] = {
        {"zero axis", {0, 0, 0}, {5, 10}, 5, true},
        {"unit diagonal", {0.707f, 0, 0.707f}, {5, 10}, 5, true},
        {"short axis", {0, 0, 0.1f}, {5, 10}, 5, true},
        {"gaps not positive", {0, 0, 1}, {0, -3}, 1, true},
        {"no templates", {0, 0, 1}, {5, 10}, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& spawner = world.Spawn<PositionBasedSpawnerBehaviour>("Scenery");
        if (c.withTemplates) spawner.PrefabList = {&Template(world, "Tree")};
        spawner.TargetPositionAxisMultiplier = c.axis;
        spawner.AxisOffsetRange = c.gaps;
        Transform& target = world.Create("Runner").GetTransform();
        spawner.TargetTransform = &target;
        spawner.Setup();
        target.SetPosition({0, 0, 100});
        world.Frame();
        // The axis scales the target's position per component before the length is taken. With the
        // target at z = 100, the zero axis gives 0 + 50, the short axis 10 + 50 and the diagonal
        // about 70.7 + 50.
        const float ahead = glm::length(target.Position() * c.axis) + 50;
        // One more than the division gives, for the instance that carries the line past its end.
        // The short axis allows 60 / 5 + 1 = 13.
        EXPECT_LE(spawner.InstanceList.size(), static_cast<size_t>(ahead / c.minGap) + 1);
        if (c.withTemplates) {
            EXPECT_GE(spawner.LastAxisPosition, ahead) << "filled ahead of the target";
        } else {
            EXPECT_TRUE(spawner.InstanceList.empty());
        }
    }
}

TEST(SpawnOutOfScreenController, AnnouncesOnlyFreeGroundedSpots) {
    const struct {
        const char* name;
        bool ground;
        bool blocker;
        int announced;
    } cases[] = {
        {"free ground", true, false, 2},
        {"no ground", false, false, 0},
        {"blocked everywhere", true, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // The camera hangs 20 above the ground and looks straight down, so its view covers a
        // rectangle around the origin. The objects appended below continue this list and need the
        // same two-space indentation.
        std::string yaml = R"(
objects:
  - name: Camera
    tag: MainCamera
    position: [0, 20, 0]
    rotation: [90, 0, 0]
    components: [Camera]
  - name: Spawner
    components: [SpawnOutOfScreenController]
)";
        // The top of the ground is at y = 0, and its 400 units leave plenty of floor outside the
        // view.
        if (c.ground)
            yaml +=
                "  - {name: Ground, position: [0, -0.5, 0], components: [{BoxCollider: {_size: [400, 1, "
                "400]}}]}\n";
        // Spans y = 0.5 to 1.5 over the whole ground, so it is in the way of a test sphere at
        // height 0.5 wherever that is placed.
        if (c.blocker)
            yaml +=
                "  - {name: Cloud, position: [0, 1, 0], components: [{BoxCollider: {_size: [400, 1, "
                "400]}}]}\n";
        world.LoadScene(yaml);
        auto& spawner = *FindFirst<SpawnOutOfScreenController>();
        std::vector<Vector3> spots;
        // The listener writes to spots by reference, so nothing may be announced after this pass
        // of the loop ends; StopSpawning below sees to that.
        spawner.OnSpawnPositionReady.AddListener(nullptr, [&](Vector3 p) { spots.push_back(p); });
        spawner.StartSpawning();
        world.RunSeconds(0.45f);
        EXPECT_TRUE(spots.empty()) << "waits a period first";
        // Now 1.05 s in total. Nothing by 0.45 s and two announcements by now fits a period of
        // about half a second.
        world.RunSeconds(0.6f);
        EXPECT_EQ(spots.size(), static_cast<size_t>(c.announced));

        // Each spot lies outside the ground rectangle the view covers, at the test sphere's height.
        const auto rays = spawner.GetScreenEdgeRays();
        // Rays 0 and 2 belong to opposite corners of the view, so their ground points give the
        // smallest and largest x and z of the rectangle.
        const Vector3 low = SpawnOutOfScreenController::GetRayPlaneYIntersection(rays[0]);
        const Vector3 high = SpawnOutOfScreenController::GetRayPlaneYIntersection(rays[2]);
        for (const Vector3& p : spots) {
            EXPECT_NEAR(p.y, 0.5f, 1e-4f);
            // The rectangle is shrunk by 0.4 on each side, so a spot just within the edge of the
            // view is still accepted.
            const bool inside =
                p.x > low.x + 0.4f && p.x < high.x - 0.4f && p.z > low.z + 0.4f && p.z < high.z - 0.4f;
            EXPECT_FALSE(inside) << p.x << "," << p.z;
        }
        spawner.StopSpawning();
        world.RunSeconds(1);
        EXPECT_EQ(spots.size(), static_cast<size_t>(c.announced));
    }
}

TEST(SpawnOutOfScreenController, GroundPointOfARay) {
    // Falling 10 units at one unit down per unit forward moves the point 10 along z.
    EXPECT_EQ(SpawnOutOfScreenController::GetRayPlaneYIntersection(Ray({0, 10, 0}, {0, -1, 1})),
              Vector3(0, 0, 10));
    // With no vertical direction there is no distance to divide out, hence the fallback to the
    // origin.
    EXPECT_EQ(SpawnOutOfScreenController::GetRayPlaneYIntersection(Ray({1, 10, 2}, {1, 0, 0})),
              Vector3(1, 10, 2))
        << "a ray parallel to the ground gives its origin";
}
