// The endless loops: ping-pong and saw-tooth scale, pulsing alpha, the on-off blink and the blend-shape loop.
#include <gtest/gtest.h>

#include "effects/tween/repeatable_tweens.h"
#include "effects/tween/repetable_tween_skinned_mesh_renderer_blend_shape_effect.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"

using namespace engine;

// With the default Duration, one pass takes 0.25 s, which is two of these frames. The mirrored
// loop therefore repeats every four frames and the unmirrored one every two. A new default would
// break the table, since the test sets no Duration.
TEST(RepeatableScaleTween, MirroredLoopsPingPongAndUnmirroredOnesJumpBack) {
    // Eighth-second frames keep t exact, so a pass ends on a frame.
    const struct {
        bool mirrored;
        // The unmirrored row never shows 1.2: at frame 2 the pass is complete, so t has already
        // wrapped to 0 and the scale is back at 1.0. The mirrored row does reach 1.2, because
        // there the end of a pass is the turning point.
        float at[7];  // scale after 0 .. 6 frames
    } cases[] = {{true, {1.0f, 1.1f, 1.2f, 1.1f, 1.0f, 1.1f, 1.2f}},
                 {false, {1.0f, 1.1f, 1.0f, 1.1f, 1.0f, 1.1f, 1.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mirrored ? "mirrored" : "unmirrored");
        TestWorld world;
        auto& tween = world.Spawn<RepeatableScaleTween>("Coin");
        tween.TargetTransform = &tween.GetTransform();
        tween.EndScale = Vector3{1.2f};
        // With a linear curve the eased value equals t, so half a pass gives 1 + 0.5 * 0.2 = 1.1.
        tween.Curve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        tween.UseMirroredSampling = c.mirrored;
        // This makes 0.125 the current frame length before the loop starts, so a first step that
        // reads the frame time gets the same length as the later ones.
        world.Frame(0.125f);
        tween.StartScaling();
        for (int frame = 0; frame < 7; ++frame) {
            SCOPED_TRACE(frame);
            // The check comes before the frame is run, so index 0 reads the scale that
            // StartScaling wrote by itself.
            EXPECT_NEAR(tween.GetTransform().LocalScale().x, c.at[frame], 1e-5f);
            world.Frame(0.125f);
        }
        EXPECT_TRUE(tween.IsRoutineRunning("CRT")) << "a loop never ends by itself";
    }
}

// The rows separate the two settings: the clock decides whether the scale moves while the game is
// paused, and StopOnDisable decides what disabling leaves behind. The last row uses the unscaled
// clock, so its standstill comes from the zero duration and not from the pause.
TEST(RepeatableScaleTween, StopsOnDisableOnlyWhenAskedAndFollowsItsClock) {
    const struct {
        const char* what;
        float duration;
        bool scaled;
        bool stopOnDisable;
        bool movesWhilePaused;
    } cases[] = {{"scaled, paused", 0.25f, true, false, false},
                 {"unscaled, paused", 0.25f, false, false, true},
                 {"unscaled, stopped on disable", 0.25f, false, true, true},
                 {"no duration holds the start", 0.0f, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        auto& tween = world.Spawn<RepeatableScaleTween>("Coin");
        tween.TargetTransform = &tween.GetTransform();
        tween.StartScale = Vector3{1.0f};
        tween.EndScale = Vector3{2.0f};
        tween.Duration = c.duration;
        tween.UseScaledTime = c.scaled;
        tween.StopOnDisable = c.stopOnDisable;
        tween.StartOnEnable = true;
        // The component was spawned enabled before StartOnEnable was set, so it has to be switched
        // off and on again to get an enable that sees the flag.
        tween.SetIsEnabled(false);
        tween.SetIsEnabled(true);
        ASSERT_TRUE(tween.IsRoutineRunning("CRT")) << "started on enable";
        Time::SetScale(0.0f);
        // 0.1 s is less than the 0.25 s pass, so a loop on the unscaled clock is caught between
        // its ends and its scale differs from 1.
        world.RunSeconds(0.1f);
        const float scale = tween.GetTransform().LocalScale().x;
        EXPECT_EQ(scale != 1.0f, c.movesWhilePaused);
        tween.SetIsEnabled(false);
        // Without StopOnDisable the routine outlives the disable and the scale keeps its last
        // value. With it, the routine ends and the scale goes back to StartScale, which is 1.
        EXPECT_EQ(tween.IsRoutineRunning("CRT"), !c.stopOnDisable);
        EXPECT_EQ(tween.GetTransform().LocalScale().x, c.stopOnDisable ? 1.0f : scale);
    }
}

TEST(RepeatableImageAlphaTween, PulsesKeepingTheColourAndRestoresOnDisableOnlyWhenAsked) {
    for (const bool stopOnDisable : {false, true}) {
        SCOPED_TRACE(stopOnDisable ? "stops on disable" : "keeps going");
        TestWorld world;
        // The text goes through fmt, so doubled braces come out as single YAML braces and the lone
        // pair takes the stopOnDisable value as true or false.
        world.LoadScene(fmt::format(R"(
objects:
  - name: Glow
    components:
      - RectTransform
      - {{Image: {{_color: [0.2, 0.4, 0.6, 1]}}}}
      - {{RepeatableImageAlphaTween: {{StartEndAlphaValue: [0.5, 1], Duration: 0.5, StopOnDisable: {}}}}}
)",
                                    stopOnDisable));
        auto* tween = world->FindObject("Glow")->GetComponent<RepeatableImageAlphaTween>();
        ASSERT_NE(tween->Image.Get(), nullptr) << "filled from its own object when added";
        tween->StartTween();
        // No frame has run since StartTween, so the start alpha is written inside the call. It
        // replaces the loaded alpha of 1 and leaves red, green and blue as they were.
        EXPECT_EQ(tween->Image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
        // 0.3 s is 0.6 of the 0.5 s pass, so the alpha lies strictly between 0.5 and 1.
        world.RunSeconds(0.3f);
        const float alpha = tween->Image->GetColor().a;
        EXPECT_GT(alpha, 0.5f);
        EXPECT_LT(alpha, 1.0f);
        tween->SetIsEnabled(false);
        const Color after = tween->Image->GetColor();
        EXPECT_EQ(after, (Color{0.2f, 0.4f, 0.6f, stopOnDisable ? 0.5f : alpha}));
    }
}

TEST(RepeatableGameObjectActivationTween, ShowsItsShareOfTheTimeStartingVisibleAndStopsWhereItIs) {
    TestWorld world;
    GameObject& light = world.Create("Light");
    // The loop runs on an object of its own, so switching Light off does not deactivate the object
    // that carries the component.
    auto& blink = world.Spawn<RepeatableGameObjectActivationTween>("Blink");
    blink.ObjectToActivate = &light;
    blink.OnTime = 0.2f;
    blink.OffTime = 0.8f;
    // Light is hidden first, so that its being visible after the start can only come from
    // StartScaling.
    light.SetActive(false);
    blink.StartScaling();
    EXPECT_TRUE(light.ActiveSelf()) << "starts visible";
    int shown = 0;
    const int frames = 600;
    for (int i = 0; i < frames; ++i) {
        world.Frame();
        shown += light.ActiveSelf() ? 1 : 0;
    }
    // The expected share is 0.2 / (0.2 + 0.8) = 0.2, about 120 of the 600 frames. The tolerance of
    // 0.02 allows 12 frames for switches that fall between frames.
    EXPECT_NEAR(static_cast<float>(shown) / frames, 0.2f, 0.02f);
    const bool state = light.ActiveSelf();
    blink.StopScaling();
    world.RunSeconds(1.0f);
    EXPECT_EQ(light.ActiveSelf(), state);
}

namespace {

// Builds a strip whose loop drives blend shape 0 between 10 and 90, with the caller's YAML fields
// spliced in last. The loop is already running on return, because instantiating the object enables
// it. The world owns the object, so the reference must not outlive it.
RepetableTweenSkinnedMeshRendererBlendShapeEffect& SpawnBlendLoop(TestWorld& world,
                                                                  const std::string& fields) {
    GameObject& strip = world.InstantiateYaml(fmt::format(R"(name: Strip
components:
  - {{SkinnedMeshRenderer: {{_model: common/models/bending_strip.gltf, _meshIndex: 0, _blendShapeWeights: [0]}}}}
  - RepetableTweenSkinnedMeshRendererBlendShapeEffect: {{_skinnedMeshRenderer: ., _startEndValue: [10, 90], {}}}
)",
                                                          fields));
    return *strip.GetComponent<RepetableTweenSkinnedMeshRendererBlendShapeEffect>();
}

float Weight(RepetableTweenSkinnedMeshRendererBlendShapeEffect& loop) {
    return loop.GetGameObject().GetComponent<SkinnedMeshRenderer>()->BlendShapeWeight(0);
}

}  // namespace

// The default duration is 0.5 s, so 0.25 s is half a pass: 10 + 0.5 * 80 = 50. The frame lengths
// are chosen to land on such points, and changing one shifts the weights expected after it.
TEST(RepetableTweenSkinnedMeshRendererBlendShapeEffect, LoopsAsASawToothAndSnapsToTheStartWhenStopped) {
    TestWorld world;
    // The loop's first step takes its length from the frame that was current when it started, so
    // this frame has to be 0.25 s long as well.
    world.Frame(0.25f);
    auto& loop = SpawnBlendLoop(world, "_randomTimeStart: false, _curve: {linear: [0, 0, 1, 1]}");
    ASSERT_TRUE(loop.IsRoutineRunning("CRT")) << "enabling starts it";
    EXPECT_EQ(Weight(loop), 10.0f);
    world.Frame(0.25f);
    EXPECT_NEAR(Weight(loop), 50.0f, 1e-4f);
    world.Frame(0.25f);
    EXPECT_NEAR(Weight(loop), 10.0f, 1e-4f) << "never mirrored";
    // The weight shown in a frame reflects the length of the frame before it. That was 0.25 s,
    // half a pass, so the weight is 50 and not the 30 that this frame's own 0.125 s would give.
    world.Frame(0.125f);
    EXPECT_NEAR(Weight(loop), 50.0f, 1e-4f);
    loop.StopTween();
    EXPECT_EQ(Weight(loop), 10.0f);
    EXPECT_FALSE(loop.IsRoutineRunning("CRT"));
    loop.StartTween();
    // The frame current at the restart was 0.125 s long, a quarter of a pass, which gives 10 +
    // 0.25 * 80 = 30.
    world.Frame(0.125f);
    EXPECT_NEAR(Weight(loop), 30.0f, 1e-4f) << "restarted from the start";
    loop.SetIsEnabled(false);
    EXPECT_EQ(Weight(loop), 10.0f) << "disabling stops it";
    EXPECT_FALSE(loop.IsRoutineRunning("CRT"));
}

TEST(RepetableTweenSkinnedMeshRendererBlendShapeEffect, SyncedRestartsStayInStepAndRandomOnesDoNot) {
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "random start" : "synced");
        TestWorld world;
        auto& a = SpawnBlendLoop(world, "_duration: 1");
        auto& b = SpawnBlendLoop(world, "_duration: 1");
        world.RunSeconds(0.3f);
        // Both loops are restarted after the flag is set, so the comparison below concerns starts
        // made under the new setting.
        a.SetRandomTimeStart(random);
        b.SetRandomTimeStart(random);
        a.StartTween();
        b.StartTween();
        world.RunSeconds(0.2f);
        // The weights are compared exactly: two synced loops have the same phase and compute the
        // same float, while random starts give them different phases.
        EXPECT_EQ(Weight(a) == Weight(b), !random);
    }
}

// Without a positive duration there is no phase to compute, so the loop stays alive and holds the
// start value of 10 instead of ending.
TEST(RepetableTweenSkinnedMeshRendererBlendShapeEffect, ANonPositiveDurationHoldsTheStartWeight) {
    for (const char* duration : {"0", "-1"}) {
        SCOPED_TRACE(duration);
        TestWorld world;
        auto& loop = SpawnBlendLoop(world, fmt::format("_duration: {}", duration));
        world.RunSeconds(0.5f);
        EXPECT_EQ(Weight(loop), 10.0f);
        EXPECT_TRUE(loop.IsRoutineRunning("CRT"));
    }
}
