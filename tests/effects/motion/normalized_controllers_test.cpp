// Normalized controllers and trail feedback: a value through a curve onto a scale or text size, and trails.
#include <gtest/gtest.h>

#include "effects/motion/normalized_controllers.h"
#include "effects/scene/trail_controllers.h"
#include "engine/time/clock.h"
#include "support/test_world.h"

using namespace engine;

TEST(ScaleNormalizedController, MapsThroughTheCurveUnclampedAndAppliesTheEnableValue) {
    TestWorld world;
    world.LoadScene(
        "objects:\n  - {name: Bar, components: [{ScaleNormalizedController: {ValueOnEnable: 1}}]}\n");
    auto& controller = *world->FindObject("Bar")->GetComponent<ScaleNormalizedController>();
    // The scene gives no Transform, so the component must fall back to the one on its own object.
    EXPECT_EQ(controller.Transform.Get(), &controller.GetTransform());
    EXPECT_NEAR(controller.GetTransform().LocalScale().x, 1.5f, 1e-5f) << "enabled at ValueOnEnable";
    // The results follow 1 + 0.5 * curve value: 0.5 gives 1.25 and 0 gives 1. Curve values of 2
    // and -1 lie outside 0 to 1 and must pass through unclamped, as scales 2 and 0.5.
    const struct {
        AnimationCurve curve;
        float t, scale;
    } cases[] = {
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 1.25f},
        {AnimationCurve::EaseInOut(0, 0, 1, 1), 0.0f, 1.0f},
        {AnimationCurve::Constant(0, 1, 2), 0.5f, 2.0f},
        {AnimationCurve::Linear(0, 0, 1, -1), 1.0f, 0.5f},
    };
    for (const auto& c : cases) {
        controller.Curve = c.curve;
        controller.UpdateValueByNormalizedFactor(c.t);
        // The distance to a uniform vector checks all three axes at once.
        EXPECT_NEAR(glm::distance(controller.GetTransform().LocalScale(), Vector3(c.scale)), 0.0f, 1e-5f)
            << c.t;
    }
}

TEST(RichTextSizeNormalizedController, FindsItsLabelAndSizesIt) {
    TestWorld world;
    world.LoadScene(
        "objects:\n"
        "  - name: Score\n"
        "    components: [{RichTextSizeNormalizedController: {SetValueOnEnable: false}}]\n"
        "    children: [{name: Label, components: [RichText]}]\n");
    auto& controller = *world->FindObject("Score")->GetComponent<RichTextSizeNormalizedController>();
    // The text sits on a child, not on the controller's own object, and no field names it, so the
    // controller has to search below itself.
    RichText* label = world->FindObject("Label")->GetComponent<RichText>();
    ASSERT_EQ(controller.Text.Get(), label);
    EXPECT_EQ(label->Size(), 36.0f) << "left alone when enabled";
    controller.UpdateValueByNormalizedFactor(0.5f);
    EXPECT_NEAR(label->Size(), 62.5f, 1e-4f);
    // The value is applied at the moment of enabling, so SetValueOnEnable is changed while the
    // controller is off and takes effect when it comes back on.
    controller.SetIsEnabled(false);
    controller.SetValueOnEnable = true;
    controller.SetIsEnabled(true);
    EXPECT_NEAR(label->Size(), 50.0f, 1e-4f);
}

TEST(TrailEmissionController, BlinksTheTrailInScaledTimeWhileEnabled) {
    TestWorld world;
    world.LoadScene(
        "objects:\n"
        "  - {name: Comet, components: [TrailRenderer, {TrailEmissionController: {TimeEnabled: 0.5, "
        "TimeDisabled: 0.25}}]}\n");
    GameObject& comet = *world->FindObject("Comet");
    auto& trail = *comet.GetComponent<TrailRenderer>();
    auto& blink = *comet.GetComponent<TrailEmissionController>();
    EXPECT_TRUE(trail.Emitting());
    // The trail is on for 0.5 s and off for 0.25 s. The checks fall at 0.4 s (on), 0.6 s (off) and
    // 0.85 s (on again), each well away from a switch.
    world.RunSeconds(0.4f);
    EXPECT_TRUE(trail.Emitting());
    // Counted while the trail is still emitting. The object never moves, so the extra point
    // expected below must come from the stop itself.
    const size_t points = trail.PointCount();
    world.RunSeconds(0.2f);
    EXPECT_FALSE(trail.Emitting());
    EXPECT_GE(trail.PointCount(), points + 1) << "a point laid as emission stops";
    world.RunSeconds(0.25f);
    EXPECT_TRUE(trail.Emitting());
    // At scale 0 no game time passes, so half a second of frames must not use up the running 0.5 s
    // of emission.
    world->GetClock().SetScale(0);
    world.RunSeconds(0.5f);
    EXPECT_TRUE(trail.Emitting()) << "paused with the game";
    world->GetClock().SetScale(1);
    // Disabled in the middle of an emitting phase: the blinking ends and the trail is left on,
    // even over a time that would have held several switches.
    blink.SetIsEnabled(false);
    world.RunSeconds(1.0f);
    EXPECT_TRUE(trail.Emitting()) << "stopped while emitting";
}

TEST(TrailGradientColorController, PulsesTheStartAlphaFromTheTopOfTheRange) {
    TestWorld world;
    world.LoadScene(
        "objects:\n"
        "  - {name: Comet, components: [TrailRenderer, {TrailGradientColorController: {AlphaRange: [0.2, "
        "0.8], "
        "SinePeriod: 1}}]}\n");
    GameObject& comet = *world->FindObject("Comet");
    auto& trail = *comet.GetComponent<TrailRenderer>();
    auto& pulse = *comet.GetComponent<TrailGradientColorController>();
    // One default frame is 1/60 s, which lowers alpha only from 0.8 to about 0.798, inside the
    // tolerance.
    world.Frame();
    EXPECT_NEAR(trail.StartColor().a, 0.8f, 0.01f);
    // Together with the frame above this makes 0.5 s, half of the 1 s period, where alpha is at
    // its lowest.
    world.RunSeconds(0.5f - 1.0f / 60);
    EXPECT_NEAR(trail.StartColor().a, 0.2f, 0.01f);
    EXPECT_EQ(trail.StartColor().r, 1.0f) << "the colour stays";
    // Switching off and on at the low end shows the restart: a pulse that kept its phase would
    // still be near 0.2 on the next frame.
    pulse.SetIsEnabled(false);
    pulse.SetIsEnabled(true);
    world.Frame();
    EXPECT_NEAR(trail.StartColor().a, 0.8f, 0.01f) << "enabling starts over";

    pulse.SinePeriod = 0;
    world.Frame();
    EXPECT_EQ(pulse.SinePeriod, 0.01f);
    // A frame is longer than the corrected period of 0.01 s, so the phase can be anywhere and only
    // the lower bound is checked. A NaN would fail this comparison as well.
    EXPECT_GE(trail.StartColor().a, 0.2f - 1e-4f);
}
