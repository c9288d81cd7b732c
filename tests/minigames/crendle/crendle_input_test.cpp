/*
 * Feeds presses and drags into the rig and checks how they turn the ring, and when the game
 * listens to them at all. A drag moves the ring, which carries the glasses parented to it. Setup,
 * pause, resume and the menu switch input on and off, setup with a delay.
 */
#include <gtest/gtest.h>

#include "engine/math/quaternion.h"
#include "minigames/crendle/crendle_input_manager.h"
#include "minigames/crendle/crendle_rig.h"
#include "toolkit/input/horizontal_position_input.h"

using namespace engine;

TEST(CrendleInput, ADragTurnsTheRingADegreeAPixel) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    world.RunSeconds(0.3f);
    Transform& ring = *rig.glasses->RingCenterTransform;
    const Vector3 glassBefore = rig.Glass(0).GetTransform().Position();
    world.RunSeconds(0.5f);
    EXPECT_LT(Angle(ring.Rotation(), Quaternion{1, 0, 0, 0}), 0.01f) << "no drag, no turn";
    world.Press({200, 400});
    // The press gets a frame of its own, so the drags that follow are measured from x = 200. Nine
    // steps of 10 pixels make 90 pixels, hence 90 degrees.
    world.Frame();
    for (int step = 1; step <= 9; ++step) {
        world.Drag({200.0f + 10.0f * step, 400});
        world.Frame();
    }
    world.Release({290, 400});
    world.RunSeconds(0.5f);
    EXPECT_NEAR(Angle(ring.Rotation(), AngleAxis(90.0f, kUp)), 0.0f, 0.1f);
    // The settled glass rides along: a quarter turn carries (2, 0, 0) to (0, 0, -2).
    const Vector3 glassAfter = rig.Glass(0).GetTransform().Position();
    EXPECT_NEAR(glassAfter.x, Rotate(AngleAxis(90.0f, kUp), glassBefore).x, 0.05f);
    EXPECT_NEAR(glassAfter.z, Rotate(AngleAxis(90.0f, kUp), glassBefore).z, 0.05f);
}

TEST(CrendleInput, ComesOnAQuarterSecondAfterSetupUnlessPausedFirst) {
    TestWorld world;
    CrendleRig rig = StartCrendleLevel(world);
    CrendleInputManager& input = *CrendleInputManager::Instance();
    input.SetCanUseInput(false);
    world.RunSeconds(0.1f);
    EXPECT_FALSE(input.CanUseInput());
    // The pause comes 0.1 s after setup, before the delayed enable at 0.25 s. Resume then enables
    // input at once, without a new delay.
    rig.manager->Pause();
    world.RunSeconds(0.5f);
    EXPECT_FALSE(input.CanUseInput()) << "the pending enable was cancelled";
    rig.manager->Resume();
    EXPECT_TRUE(input.CanUseInput());
    rig.manager->GoToMenu();
    EXPECT_FALSE(input.CanUseInput());
    rig.manager->GoToSetup();
    world.RunSeconds(0.2f);
    EXPECT_FALSE(input.CanUseInput());
    world.RunSeconds(0.1f);
    EXPECT_TRUE(input.CanUseInput());
}
