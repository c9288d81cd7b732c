/*
 * Checks how the swarm's count and its bee objects move together, or apart, when gates, obstacles
 * and sideways movement act on it. The tests start a level through the rig and then call
 * ApplyOffset, Pickup or the spread controller directly instead of steering the player into
 * something. The count is only a number and may pass the limit on objects, which is 200 unless a
 * test sets another. A level starts with one bee unless `_initialCount` says otherwise, so an
 * offset of n - 1 prepares a count of n.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/object/overlay.h"
#include "engine/physics/collider.h"
#include "minigames/vantic/vantic_player_swarm_position_controller.h"
#include "minigames/vantic/vantic_rig.h"
#include "minigames/vantic/vantic_swarm_element_controller.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"

using namespace engine;

namespace {

// Skips empty entries, so the result is the number of bees that still exist and not merely the
// length of the list.
int LiveBees(VanticPlayerSwarmMainController& swarm) {
    int live = 0;
    for (const auto& bee : swarm.SpawnList()) live += bee ? 1 : 0;
    return live;
}

}  // namespace

TEST(VanticSwarm, GatesChangeTheCountAndAtMostTheLimitOfBees) {
    // 2,000,000,000 x 3 is 6,000,000,000 and 2,000,000,000 + 900,000,000 is 2,900,000,000. Both
    // exceed the int maximum of 2,147,483,647, so the last two rows expect exactly that maximum.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        int start, offset;
        bool multiply;
        int count, bees, overLimit, dirty;
    } cases[] = {
        {150, 2, true, 300, 200, 1, 1},    // 50 new bees in slots 150 to 199
        {300, 10, false, 310, 200, 1, 0},  // no new bee object
        {300, -50, false, 250, 200, 0, 0},
        {210, -20, false, 190, 190, 0, 0},  // min(210, 200) - 190 leave
        {40, 0, true, 0, 0, 0, 0},
        {2000000000, 3, true, kMax, 200, 1, 0},  // saturates instead of wrapping to a loss
        {2000000000, 900000000, false, kMax, 200, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", c.start, c.multiply ? "x" : "+", c.offset));
        TestWorld world;
        VanticRig rig = StartVanticLevel(world);
        VanticPlayerSwarmMainController& swarm = rig.Swarm();
        // The starting count is set before the counters below are attached, so they hear only the
        // change under test.
        swarm.ApplyOffset(c.start - 1, false, false, nullptr);
        const auto overLimit = Count(swarm.OnBeeSpawnedOverLimit);
        const auto dirty = Count(swarm.OnBeesChangedPositionDirty);
        const auto lost = Count(swarm.OnLoseAllSwarmElementsAlways);
        swarm.ApplyOffset(c.offset, c.multiply, false, nullptr);
        world.Frame();
        EXPECT_EQ(swarm.CurrentCount(), c.count);
        EXPECT_EQ(LiveBees(swarm), c.bees);
        // The event comes once per change, not once per surplus bee: 150 x 2 asks for 100 more
        // than the limit and still raises it once.
        EXPECT_EQ(*overLimit, c.overLimit);
        // Only the first row adds bee objects, and only there is the dirty event expected; losses
        // and changes above the limit leave it silent.
        EXPECT_EQ(*dirty, c.dirty);
        EXPECT_EQ(*lost, c.count == 0 ? 1 : 0);
    }
}

TEST(VanticSwarm, AnInitialCountAboveTheLimitSpawnsOnlyTheLimit) {
    TestWorld world;
    // The count comes from the swarm's own field here, so this covers spawning at the start and
    // not the path through ApplyOffset.
    VanticRig rig = StartVanticLevel(world, {.swarm = "_initialCount: 500"});
    world.Frame();
    EXPECT_EQ(rig.Swarm().CurrentCount(), 500);
    EXPECT_EQ(LiveBees(rig.Swarm()), 200);
}

TEST(VanticSwarm, BeesWithNowhereToFlyAreDespawned) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world);
    // The gate asks for attach points but lists none, so the four bees it takes have no target.
    GameObject& gate = world.InstantiateYaml(R"(
name: Catch
components: [{VanticSwarmPickupController: {_swarmCountNumber: -4, _useAttachPoints: true}}]
)");
    auto* pickup = gate.GetComponent<VanticSwarmPickupController>();
    rig.Swarm().ApplyOffset(9, false, false, nullptr);
    rig.Swarm().Pickup(pickup);
    world.Frame();
    // 1 + 9 - 4 = 6. The list length is checked as well, so the lost bees may not stay behind as
    // empty entries.
    EXPECT_EQ(rig.Swarm().CurrentCount(), 6);
    EXPECT_EQ(LiveBees(rig.Swarm()), 6);
    EXPECT_EQ(static_cast<int>(rig.Swarm().SpawnList().size()), 6);
}

TEST(VanticSwarm, SecondGateWithinTheDebounceChangesNothing) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world);
    GameObject& gates = world.InstantiateYaml(R"(
name: Gates
children:
  - {name: A, components: [{VanticSwarmPickupController: {_swarmCountNumber: 10}}]}
  - {name: B, components: [{VanticSwarmPickupController: {_swarmCountNumber: 20}}]}
)");
    auto list = gates.GetComponentsInChildren<VanticSwarmPickupController>();
    world.Frame();
    rig.Swarm().Pickup(list[0]);
    // This comes in the same frame as the first pickup and is ignored: 1 + 10 = 11, not 31.
    rig.Swarm().Pickup(list[1]);
    EXPECT_EQ(rig.Swarm().CurrentCount(), 11);
    world.Frame();
    // One frame later the same gate counts, 11 + 20 = 31, so an ignored gate is not used up.
    rig.Swarm().Pickup(list[1]);
    EXPECT_EQ(rig.Swarm().CurrentCount(), 31);
}

TEST(VanticSwarm, ObstacleBoundsKillTheBeesInsideAndCutTheCount) {
    TestWorld world;
    VanticRig rig = StartVanticLevel(world, {.swarm = "_useObstacleBounds: true"});
    // Counts 300 while only 200 objects exist, so the cut below also has to remove the surplus
    // that has no bee.
    rig.Swarm().ApplyOffset(299, false, false, nullptr);
    world.Frame();
    const float x = rig.Body().Position().x;
    // A narrow wall through the middle of the formation.
    GameObject& wall = world.InstantiateYaml(fmt::format(R"(
name: Wall
position: [{}, 1.5, 0]
components:
  - BoxCollider: {{_isTrigger: true, _size: [0.5, 4, 1]}}
  - VanticSwarmPickupController: {{_swarmCountNumber: -10, _isObstacle: true}}
)",
                                                         x));
    const auto hits = Count(rig.Swarm().OnObstacleHit);
    rig.Swarm().Pickup(wall.GetComponent<VanticSwarmPickupController>());
    world.Frame();
    const int left = LiveBees(rig.Swarm());
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 200);
    // The bees left set the count, and the gate's own -10 plays no part: if the wall killed 30 of
    // the 200, the count would be 170 and not 290.
    EXPECT_EQ(rig.Swarm().CurrentCount(), left);
    EXPECT_EQ(*hits, 0);
    for (const auto& bee : rig.Swarm().SpawnList()) {
        const float bx = bee->MyTransform()->Position().x;
        // The wall is 0.5 wide, so its faces lie 0.25 to either side of the body's x, and a
        // survivor must be beyond one of them.
        EXPECT_TRUE(bx < x - 0.25f || bx > x + 0.25f) << bx;
    }
}

TEST(VanticSwarm, SpreadFollowsTheSidewaysPositionAndSizesTheCollider) {
    TestWorld world;
    // A limit of 230 against the prefab's 220 spread positions leaves ten bees without one.
    VanticRig rig = StartVanticLevel(world, {.swarm = "_spawnCountLimit: 230"});
    world.Frame();
    auto* capsule = rig.Player().GetGameObject().GetComponent<CapsuleCollider>();
    auto* spread = rig.Player().GetGameObject().GetComponent<VanticPlayerSwarmPositionController>();
    // One bee: all at one x gives the offset, 0.1.
    spread->OnXPositionChangedNormalized(1.0f);
    EXPECT_FLOAT_EQ(capsule->Radius(), 0.1f);
    // More bees than cached spread positions: those past them keep to their slots, the others spread and
    // the width is clamped to 2.
    rig.Swarm().ApplyOffset(229, false, false, nullptr);
    world.RunSeconds(0.5f);
    // Zero is the middle of the lane, where the formation is unspread and each bee sits in its
    // starting slot.
    spread->OnXPositionChangedNormalized(0.0f);
    const auto& bees = rig.Swarm().SpawnList();
    ASSERT_EQ(bees.size(), 230u);
    for (const auto& bee : bees) EXPECT_EQ(bee->MyTransform()->LocalPosition(), bee->StartingLocalPosition());
    spread->OnXPositionChangedNormalized(1.0f);
    EXPECT_FLOAT_EQ(capsule->Radius(), 2.0f);
    // Index 219 is the last with a spread position; 220 to 229 must stay where they started.
    EXPECT_NE(bees[219]->MyTransform()->LocalPosition(), bees[219]->StartingLocalPosition());
    for (size_t i = 220; i < bees.size(); ++i)
        EXPECT_EQ(bees[i]->MyTransform()->LocalPosition(), bees[i]->StartingLocalPosition()) << i;
    // The positions must be ordered by distance from the centre, ties allowed. Comparing squared
    // lengths gives the same order without a square root.
    const auto& cached = spread->CachedPositions();
    for (size_t i = 1; i < cached.size(); ++i)
        EXPECT_LE(glm::dot(cached[i - 1], cached[i - 1]), glm::dot(cached[i], cached[i]));
    // The overlay: a cube at each spread position under the bee root, darkest nearest the centre; and the
    // reach of each bee's wander.
    Overlay overlay;
    overlay.DrawFrom(*spread);
    ASSERT_EQ(overlay.CountOf(Overlay::ShapeKind::WireBox), 220);
    // Spread positions are local to the bee root, so they are turned into world space before being
    // compared with the drawn cubes.
    const Transform& root = *rig.Swarm().SwarmElementRootTransform();
    EXPECT_LT(Distance(overlay.Shapes()[5].from, root.TransformPoint(cached[5])), 1e-5f);
    EXPECT_EQ(overlay.Shapes()[0].color, Color(0, 0, 0, 1));
    // The grey rises with the index: 110 of 220 gives 0.5.
    EXPECT_EQ(overlay.Shapes()[110].color, Color(0.5f, 0.5f, 0.5f, 1));
    // Without the clear, the next count would still include the shapes drawn for the spread.
    overlay.Clear();
    overlay.DrawFrom(*bees[0]);
    ASSERT_EQ(overlay.CountOf(Overlay::ShapeKind::WireSphere), 1);
    EXPECT_FLOAT_EQ(overlay.Shapes()[0].radius, 0.1f);
}
