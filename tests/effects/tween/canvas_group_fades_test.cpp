// Canvas-group alpha: the fade and whom it silences, the blink's block timing, the normalised mapping.
#include <gtest/gtest.h>

#include "effects/tween/canvas_group_fades.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"

using namespace engine;

// Panel fades 0 to 1 and Other 1 to 0, both in 1 s and linearly, so the alpha can be read straight
// off the time. Panel's list names itself and Other; Other lists nothing.
TEST(CanvasGroupAlphaFade, FadesAlongItsCurveSilencesTheListedFadesAndFollowsItsClock) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Panel
    components:
      - CanvasGroup
      - {CanvasGroupAlphaFade: {Duration: 1, AlphaCurve: {linear: [0, 0, 1, 1]}, AllFadesToStop: [., /Other]}}
  - name: Other
    components: [CanvasGroup, {CanvasGroupAlphaFade: {Duration: 1, AlphaCurve: {linear: [0, 1, 1, 0]}}}]
)");
    auto& fade = *world->FindObject("Panel")->GetComponent<CanvasGroupAlphaFade>();
    auto& other = *world->FindObject("Other")->GetComponent<CanvasGroupAlphaFade>();
    ASSERT_NE(fade.CanvasGroup.Get(), nullptr) << "filled from its own object";
    world.Frame(0.25f);
    fade.StartTween();
    other.StartTween();
    // A quarter of the way: Panel is at 0.25 and Other at 0.75.
    world.Frame(0.25f);
    EXPECT_FLOAT_EQ(fade.CanvasGroup->Alpha(), 0.25f);
    // Checked without a frame in between, so stopping the listed fades and writing the first alpha
    // of the new run both happen inside the call.
    fade.StartTween();
    EXPECT_FALSE(other.IsRoutineRunning("TweenCRT")) << "the listed fade is stopped and keeps its alpha";
    EXPECT_FLOAT_EQ(other.CanvasGroup->Alpha(), 0.75f);
    EXPECT_FLOAT_EQ(fade.CanvasGroup->Alpha(), 0.0f) << "listing itself restarts it";
    world.RunSeconds(1.1f);
    EXPECT_EQ(fade.CanvasGroup->Alpha(), 1.0f);

    // Other was stopped at 0.75 and now runs again on the unscaled clock. It is started twice in a
    // row and must still come to rest at its curve's end, 0.
    other.UseUnscaledTime = true;
    other.StartTween();
    other.StartTween();
    Time::SetScale(0.0f);
    world.RunSeconds(1.5f);
    EXPECT_EQ(other.CanvasGroup->Alpha(), 0.0f) << "unscaled, it ends while time stands still";
}

// Each block lasts Duration times its TotalDurationFactor, and OnTimeFactor is the visible part of
// a cycle. The second case gives 0.4 × 1 + 0.4 × 2 = 1.2 s, with the defaults supplying a factor
// of 1 and a visible half.
TEST(CanvasGroupBlink, BlinksEachBlocksCyclesAndEndsHidden) {
    const struct {
        const char* what;
        const char* blocks;
        float duration;
        float visibleShare;
        float length;
    } cases[] = {{"four quick cycles", "[{BlinkCount: 4, OnTimeFactor: 0.25}]", 1.0f, 0.25f, 1.0f},
                 {"two blocks", "[{}, {TotalDurationFactor: 2, BlinkCount: 2}]", 0.4f, 0.5f, 1.2f},
                 {"no cycles", "[{BlinkCount: 0}]", 1.0f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - name: Panel
    components: [CanvasGroup, {{CanvasGroupBlink: {{CanvasGroup: ., Duration: {}, BlinkDataList: {}}}}}]
)",
                                    c.duration, c.blocks));
        auto& blink = *world->FindObject("Panel")->GetComponent<CanvasGroupBlink>();
        blink.StartBlink();
        world.Frame(0.005f);
        int visible = 0;
        int frames = 0;
        // The limit of 1000 frames is 5 s, far beyond the longest case, so a blink that never
        // ended would fail the length check instead of hanging the test.
        for (; blink.IsRoutineRunning("BlinkCRT") && frames < 1000; ++frames) {
            world.Frame(0.005f);
            visible += blink.CanvasGroup->Alpha() == 1.0f ? 1 : 0;
        }
        EXPECT_NEAR(frames * 0.005f, c.length, 0.06f);
        // The blink without cycles is over before the loop, and a share of zero frames cannot be
        // computed.
        if (frames > 0) {
            EXPECT_NEAR(static_cast<float>(visible) / frames, c.visibleShare, 0.05f);
        }
        // A blink that ran ends hidden, while one without cycles leaves the alpha at the 1 it had.
        EXPECT_EQ(blink.CanvasGroup->Alpha(), c.length > 0.0f ? 0.0f : 1.0f);
    }
}

// The first block has begun with the default of 1 s when the duration becomes 2 s. It keeps its
// second, so the two blocks end at 3 s; had the change been ignored, they would end at 2 s.
TEST(CanvasGroupBlink, ANewDurationCountsFromTheNextBlockAndStopLeavesTheAlpha) {
    TestWorld world;
    GameObject& panel = world.Create("Panel");
    auto& blink = panel.AddComponent<CanvasGroupBlink>();
    blink.CanvasGroup = &panel.AddComponent<CanvasGroup>();
    blink.BlinkDataList = {BlinkData{}, BlinkData{}};
    blink.StartBlink();
    world.RunSeconds(0.2f);
    blink.SetDuration(2.0f);
    // Starts at the time already run, so that the total covers the blink from its beginning.
    float seconds = 0.2f;
    while (blink.IsRoutineRunning("BlinkCRT") && seconds < 5.0f) {
        world.Frame(0.01f);
        seconds += 0.01f;
    }
    EXPECT_NEAR(seconds, 3.0f, 0.05f) << "1 s for the first block, 2 s for the second";

    blink.SetGroupVisible(true);
    blink.StartBlink();
    // The duration is still 2 s, so the two blocks would take 4 s. The stop at 1.5 s and the check
    // at 3.5 s both fall inside that time, and an alpha still being driven could change between
    // them.
    world.RunSeconds(1.5f);
    blink.StopBlink();
    const float alpha = blink.CanvasGroup->Alpha();
    world.RunSeconds(2.0f);
    EXPECT_EQ(blink.CanvasGroup->Alpha(), alpha);
}

TEST(CanvasGroupNormalizedController, MapsTheFactorThroughItsCurveIntoTheRangeUnclamped) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Panel
    components: [CanvasGroup, {CanvasGroupNormalizedController: {ValueRange: [0.2, 0.8], ValueOnEnable: 0.5}}]
)");
    auto& mapped = *world->FindObject("Panel")->GetComponent<CanvasGroupNormalizedController>();
    EXPECT_FLOAT_EQ(mapped.CanvasGroup->Alpha(), 0.5f) << "set on enable";
    // The ends of the range: 0.2 + 0 × 0.6 = 0.2 and 0.2 + 1 × 0.6 = 0.8. This holds because the
    // default curve gives 0 at 0 and 1 at 1.
    for (const auto& [factor, alpha] : {std::pair{0.0f, 0.2f}, {1.0f, 0.8f}}) {
        mapped.UpdateValueByNormalizedFactor(factor);
        EXPECT_FLOAT_EQ(mapped.CanvasGroup->Alpha(), alpha);
    }
}
