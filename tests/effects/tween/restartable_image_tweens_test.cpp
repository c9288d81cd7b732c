// The image fades: alpha keeps the image's own colour, colour ends exactly, both restart and stop.
#include <gtest/gtest.h>

#include "effects/tween/restartable_image_tweens.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"

using namespace engine;

TEST(RestartableImageAlphaTween, FadesAlphaKeepingTheImagesColourAndRestartsFromTheStart) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Flash
    components: [RectTransform, {Image: {_color: [0.2, 0.4, 0.6, 0.9]}},
                 {RestartableImageAlphaTween: {StartEndAlphaValue: [1, 0.5], Curve: {linear: [0, 0, 1, 2]}}}]
)");
    auto* tween = world->FindObject("Flash")->GetComponent<RestartableImageAlphaTween>();
    ASSERT_NE(tween->Image.Get(), nullptr) << "filled from its own object when added";
    tween->StartTween();
    EXPECT_EQ(tween->Image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 1.0f}));
    world.RunSeconds(0.1f);
    const float midway = tween->Image->GetColor().a;
    EXPECT_LT(midway, 1.0f);
    EXPECT_GE(midway, 0.5f) << "the curve is clamped to 1";
    // The second start replaces the running fade and writes the start alpha before any frame runs.
    tween->StartTween();
    EXPECT_EQ(tween->Image->GetColor().a, 1.0f);
    world.RunSeconds(0.3f);
    EXPECT_EQ(tween->Image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    EXPECT_FALSE(tween->IsRoutineRunning("CRT"));
}

// Game time stands still in every row, so a fade can finish only through the unscaled clock or by
// having no duration at all.
TEST(RestartableImageColorTween, EndsExactlyStopsWhereItIsAndFollowsItsClock) {
    const struct {
        const char* what;
        float duration;
        bool scaled;
        bool disableMidway;
        bool endsWhilePaused;
    } cases[] = {{"zero duration", 0.0f, true, false, true},
                 {"scaled while paused", 0.25f, true, false, false},
                 {"unscaled while paused", 0.25f, false, false, true},
                 {"disabled midway", 0.25f, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        GameObject& flash = world.Create("Flash");
        auto& image = flash.AddComponent<Image>();
        auto& tween = flash.AddComponent<RestartableImageColorTween>();
        tween.Image = &image;
        tween.Duration = c.duration;
        tween.UseScaledTime = c.scaled;
        tween.EndColor = Color{1.0f, 0.0f, 0.0f, 0.5f};
        Time::SetScale(0.0f);
        tween.StartTween();
        if (c.disableMidway) {
            // 0.1 s is well inside the 0.25 s fade, so the disable catches it between its two
            // colours.
            world.RunSeconds(0.1f);
            tween.SetIsEnabled(false);
        }
        // Half a second is twice the fade's length, so a fade that was still running would have
        // reached EndColor by now.
        world.RunSeconds(0.5f);
        EXPECT_EQ(image.GetColor() == tween.EndColor, c.endsWhilePaused);
        if (c.disableMidway) {
            // Being away from StartColor as well shows that the fade had moved before it was
            // stopped and that stopping did not reset it.
            EXPECT_NE(image.GetColor(), tween.StartColor) << "the colour stays where it was";
        }
    }
}
