/*
 * Drives a shark along a one-lane level and checks when grass and flower patches hold its
 * transform, belong to the static set of following patches and run their child controllers. Both
 * tests build a rig level, find a patch in the scene and advance frames until the shark reaches a
 * chosen z. The set is shared between patches, so the tests look at single members as well as at
 * its size.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/world/world.h"
#include "geometry/painting/world_space_uv_painting_controller.h"
#include "minigames/fennow/fennow_grass_patch_controller.h"
#include "minigames/fennow/fennow_rig.h"

using namespace engine;

namespace {

bool Following(FennowGrassPatchController& patch) {
    const auto& set = FennowGrassPatchController::Following();
    return std::count(set.begin(), set.end(), Ref<FennowGrassPatchController>(&patch)) == 1;
}

struct Parts {
    ParticleSystemPeriodicRotationController* bend;
    ParticleSystemPeriodicProximityKillController* kill;
    WorldSpaceUVPaintingController* paint;
};

// The kill pointer is null for a patch whose Grass child lacks that component, so callers must
// test it before use.
Parts PartsOf(FennowGrassPatchController& patch) {
    Transform& t = patch.GetTransform();
    return {t.Find("Grass")->GetGameObject().GetComponent<ParticleSystemPeriodicRotationController>(),
            t.Find("Grass")->GetGameObject().GetComponent<ParticleSystemPeriodicProximityKillController>(),
            t.Find("Ground")->GetGameObject().GetComponent<WorldSpaceUVPaintingController>()};
}

}  // namespace

TEST(FennowGrassPatch, FollowsTheSharkWhileItIsInsideAndStopsAtOnceWhenItLeaves) {
    for (const char* lane : {"_;g;_;_;_", "_;f;_;_;_"}) {
        SCOPED_TRACE(lane);
        // Index 2 is the piece letter, after the '_' and ';' of the first cell. Only the grass
        // lane expects a kill controller.
        const bool withKill = lane[2] == 'g';
        TestWorld world;
        FennowRig rig = StartFennowLevel(world, {.lane = lane, .speed = 4});
        auto& patch = *FindFirst<FennowGrassPatchController>();
        const Parts parts = PartsOf(patch);
        ASSERT_TRUE(parts.bend && parts.paint);
        EXPECT_EQ(parts.kill != nullptr, withKill);
        const auto entered = Count(patch.OnEnter);
        world.Frame();
        EXPECT_FALSE(patch.HasTransform());
        EXPECT_FALSE(Following(patch));
        EXPECT_FALSE(parts.bend->IsEnabled());
        EXPECT_FALSE(parts.paint->IsEnabled());

        RunUntilZ(world, rig, 4.0f);  // the patch spans z 2.1 to 5.9
        EXPECT_EQ(*entered, 1);
        EXPECT_TRUE(patch.HasTransform());
        EXPECT_TRUE(Following(patch));
        EXPECT_TRUE(parts.bend->IsEnabled());
        EXPECT_TRUE(parts.paint->IsEnabled());
        if (parts.kill) {
            EXPECT_TRUE(parts.kill->IsEnabled());
        }

        // By z 8 the shark's 1.2-long box ends at about 7.4, clear of the patch's far edge at 5.9.
        RunUntilZ(world, rig, 8.0f);
        EXPECT_FALSE(patch.HasTransform());
        EXPECT_FALSE(Following(patch));
        EXPECT_FALSE(parts.bend->IsEnabled());
        EXPECT_FALSE(parts.paint->IsEnabled());
        if (parts.kill) {
            EXPECT_FALSE(parts.kill->IsEnabled());
        }
        EXPECT_EQ(*entered, 1);
    }
}

TEST(FennowGrassPatch, OverlappingPatchesBothFollowAndADestroyedOneLeavesTheSet) {
    TestWorld world;
    FennowRig rig = StartFennowLevel(world, {.lane = "_;g;_;_;_", .speed = 4});
    auto& first = *FindFirst<FennowGrassPatchController>();
    // The copy sits 1 further on and spans about z 3.1 to 6.9, so z 4.5 lies inside both patches.
    GameObject& copy = Instantiate(first.GetGameObject(), first.GetTransform().Position() + Vector3(0, 0, 1),
                                   kIdentity, nullptr);
    auto& second = *copy.GetComponent<FennowGrassPatchController>();
    RunUntilZ(world, rig, 4.5f);
    EXPECT_TRUE(Following(first));
    EXPECT_TRUE(Following(second));
    EXPECT_EQ(FennowGrassPatchController::Following().size(), 2u);
    // The shark is still inside here, so the set has to lose the entry through the destruction
    // itself, not through the shark leaving.
    Destroy(&copy);
    world.Frame();
    EXPECT_EQ(FennowGrassPatchController::Following().size(), 1u);
    EXPECT_TRUE(Following(first));
    // The level's end takes the rest with it.
    rig.manager->GoToMenu();
    world.Frame();
    EXPECT_TRUE(FennowGrassPatchController::Following().empty());
}
