// The boot scene hands over to the game scene, at once or once consent arrives.
#include <gtest/gtest.h>

#include "engine/reflect/type.h"
#include "publisher/quorvane_sirrel_consent_controller.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The order of the scene list matters: LoadScene(0) opens boot.yaml, and game.yaml comes after it
// as the scene that takes over. The consent pointer refers to a component of the boot scene, so it
// is for use only until that scene has been replaced.
struct Boot {
    explicit Boot(TestWorld& world) {
        world.WriteFile("bootgame/build.yaml",
                        "name: Boot\nversion: \"2.3\"\nscenes: [bootgame/boot.yaml, bootgame/game.yaml]\n");
        world.WriteFile("bootgame/boot.yaml",
                        "objects:\n  - {name: Boot, components: [QuorvaneSirrelConsentController]}\n");
        world.WriteFile("bootgame/game.yaml", "objects:\n  - {name: Game}\n");
        world->LoadScene(0);
        consent = FindFirst<QuorvaneSirrelConsentController>();
    }
    QuorvaneSirrelConsentController* consent = nullptr;
};

// Both halves are needed: a game scene loaded beside the boot scene does not count as a hand-over.
bool InGame(TestWorld& world) { return world->FindObject("Game") && !world->FindObject("Boot"); }

}  // namespace

TEST(QuorvaneSirrelConsentController, TheGameSceneReplacesTheBootSceneAsSoonAsItHasLoaded) {
    for (const bool consentFirst : {false, true}) {
        SCOPED_TRACE(consentFirst ? "consent before the load" : "no consent callback");
        TestWorld world(WorldOptions{.game = "bootgame"});
        Boot boot(world);
        ASSERT_NE(boot.consent, nullptr);
        if (consentFirst) boot.consent->OnConsentApplied();
        // Even early consent must not switch scenes inside the call; the change waits for a frame.
        EXPECT_FALSE(InGame(world));
        world.Frame();
        EXPECT_TRUE(InGame(world));
    }
}

TEST(QuorvaneSirrelConsentController, AHeldBackLoadActivatesOnceConsentIsApplied) {
    TestWorld world(WorldOptions{.game = "bootgame"});
    Boot boot(world);
    // A consent flow in front of the hand-over holds the load back.
    const FieldInfo* field = TypeOf<QuorvaneSirrelConsentController>().FindField("_allowSceneActivation");
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->set(boot.consent, Value(false)));
    world.RunFrames(5);
    EXPECT_FALSE(InGame(world));
    boot.consent->OnConsentApplied();
    world.RunFrames(2);
    EXPECT_TRUE(InGame(world));
}
