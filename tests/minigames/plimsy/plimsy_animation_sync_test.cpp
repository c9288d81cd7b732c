/*
 * Checks that the sync controller's Setup sets the random start time of the scene's idle
 * animations: off when they should run in step, on when they should not.
 */
#include "minigames/plimsy/plimsy_animation_sync_main_controller.h"

#include <gtest/gtest.h>

#include "effects/anim/play_animation_players.h"
#include "engine/world/world.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(PlimsyAnimationSync, RestartsEveryIdleAnimationInStepOrAtRandom) {
    for (const bool synced : {true, false}) {
        SCOPED_TRACE(synced);
        TestWorld world;
        // Both animations start with the opposite of the expected value, so a Setup that left them
        // alone would fail in either pass.
        world.LoadScene(fmt::format(R"(objects:
  - {{name: Sync, components: [{{PlimsyAnimationSyncMainController: {{_isSynced: {}}}}}]}}
  - {{name: Idle1, components: [{{PlayRandomAnimation: {{IsPlayTimeRandom: {}, ExecuteOnEnable: false}}}}]}}
  - {{name: Idle2, components: [{{PlayRandomAnimation: {{IsPlayTimeRandom: {}, ExecuteOnEnable: false}}}}]}}
)",
                                    synced, synced, synced));
        world->FindFirst<PlimsyAnimationSyncMainController>()->Setup();
        for (auto* idle : world->FindAll<PlayRandomAnimation>()) EXPECT_EQ(idle->IsPlayTimeRandom, !synced);
    }
}
