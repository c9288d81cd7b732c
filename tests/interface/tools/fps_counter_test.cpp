/*
 * Checks the averaged frame rate at several time scales, the label and key that present it, and
 * the combo-key check of an editor bridge. Each test changes time, input or a field, and mostly
 * lets TestWorld run frames before it reads the public state of the component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "interface/tools/fps_counter.h"
#include "interface/tools/play_testing_holders.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(FPSCounter, AveragesTheRateAndSkipsPausedFrames) {
    const struct {
        float scale;
        float fps;
    } cases[] = {{1.0f, 60.0f}, {0.5f, 60.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        TestWorld world;
        auto& counter = world.Spawn<Quorvane::FPSCounter>("Counter");
        // Half speed must still read 60, so the rate does not follow the time scale. At scale 0
        // the result has to stay at 0, not turn into the infinity or NaN that dividing by a zero
        // time step would give.
        engine::Time::SetScale(c.scale);
        world.RunSeconds(2.0f);
        EXPECT_TRUE(std::isfinite(counter.FPS));
        EXPECT_NEAR(counter.FPS, c.fps, 0.05f);
    }
}

TEST(FPSDisplayUI, ColoursTheRateAndTogglesWithItsKey) {
    TestWorld world;
    auto& root = world.InstantiateYaml(R"(
name: Fps
components: [Canvas, FPSCounter, {FPSDisplayUI: {Canvas: ., Text: Label}}]
children: [{name: Label, components: [Text]}]
)");
    auto* counter = root.GetComponent<Quorvane::FPSCounter>();
    auto* label = root.GetTransform().Find("Label")->GetGameObject().GetComponent<engine::Text>();
    auto* display = root.GetComponent<FPSDisplayUI>();
    // With the counter disabled, its own update cannot overwrite the FPS values written by hand
    // below.
    counter->SetIsEnabled(false);
    const struct {
        float fps;
        const char* text;
        // The colour limits show in the values: 59.5 is already green while 59 is yellow, and 30
        // itself is red.
        engine::Color color;
    } cases[] = {{59.0f, "59.00", display->YellowColor},
                 {59.5f, "59.50", display->GreenColor},
                 {30.0f, "30.00", display->RedColor}};
    for (const auto& c : cases) {
        counter->FPS = c.fps;
        world.Frame();
        EXPECT_EQ(label->GetText(), c.text);
        EXPECT_EQ(label->GetColor(), c.color) << c.fps;
    }
    auto& input = world->GetInput();
    auto* canvas = root.GetComponent<engine::Canvas>();
    // The counter was disabled above, so the first press turns it on. The release gets a frame of
    // its own so that the next KeyDown counts as a new press.
    for (bool expected : {true, false}) {
        input.KeyDown(engine::Key::F12);
        world.Frame();
        input.KeyUp(engine::Key::F12);
        world.Frame();
        EXPECT_EQ(counter->IsEnabled(), expected);
        EXPECT_EQ(canvas->IsEnabled(), expected);
    }
}

TEST(GameplayManagerEditorTestBridge, NeedsItsComboKeyOnlyWhenAsked) {
    TestWorld world;
    auto& bridge = world.Spawn<GameplayManagerEditorTestBridge>("Bridge");
    EXPECT_FALSE(bridge.IsComboKeyValid());
    world->GetInput().KeyDown(engine::Key::LeftShift);
    world.Frame();
    EXPECT_TRUE(bridge.IsComboKeyValid());
    world->GetInput().KeyUp(engine::Key::LeftShift);
    world.Frame();
    // Shift is already released here, so the true result below can only come from this flag.
    bridge.UseComboKeyForActivation = false;
    EXPECT_TRUE(bridge.IsComboKeyValid());
}
