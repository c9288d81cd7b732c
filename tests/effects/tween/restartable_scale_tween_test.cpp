// The scale pulse: restarts from curve time 0, ends exactly at the base scale, and follows its clock.
#include <gtest/gtest.h>

#include "effects/tween/restartable_scale_tween.h"
#include "engine/object/world_time.h"
#include "support/test_world.h"

using namespace engine;

// BaseScale is 2, so the final scale cannot be mistaken for the default scale of 1.
TEST(RestartableScaleTween, RestartSnapsBackToCurveStartAndEndsAtBaseScale) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Icon
    components: [{RestartableScaleTween: {BaseScale: [2, 2, 2]}}]
)");
    auto* tween = world->FindObject("Icon")->GetComponent<RestartableScaleTween>();
    Transform& icon = tween->GetTransform();
    ASSERT_EQ(tween->TargetTransform.Get(), &icon) << "filled from its own object when added";

    tween->StartScale();
    EXPECT_EQ(icon.LocalScale(), Vector3(0.0f)) << "the first write is the curve at 0";
    world.RunSeconds(0.1f);
    EXPECT_GT(icon.LocalScale().x, 0.0f);
    tween->StartScale();
    EXPECT_EQ(icon.LocalScale(), Vector3(0.0f)) << "a restart snaps back";
    // Together with the 0.1 s before the restart this makes 0.3 s, enough to finish a pulse. Being
    // still below 2 shows that the time counts from the restart.
    world.RunSeconds(0.2f);
    EXPECT_LT(icon.LocalScale().x, 2.0f);
    world.RunSeconds(0.1f);
    EXPECT_EQ(icon.LocalScale(), Vector3(2.0f));
    EXPECT_FALSE(tween->IsRoutineRunning("CRT"));
}

// The scaled clock is stopped throughout. The zero-duration row ends all the same, because it
// needs no time to pass, and the 0.25 s rows differ only in their clock.
TEST(RestartableScaleTween, ZeroDurationAndClockChoice) {
    const struct {
        float duration;
        bool scaled;
        bool endsWhilePaused;
    } cases[] = {{0.0f, true, true}, {0.25f, true, false}, {0.25f, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("duration {} scaled {}", c.duration, c.scaled));
        TestWorld world;
        auto& tween = world.Spawn<RestartableScaleTween>("Icon");
        tween.TargetTransform = &tween.GetTransform();
        tween.Duration = c.duration;
        tween.UseScaledTime = c.scaled;
        tween.BaseScale = Vector3(3.0f);
        // Time is stopped before the start, so a scaled pulse gets no step at all.
        Time::SetScale(0.0f);
        tween.StartScale();
        world.RunSeconds(0.5f);
        EXPECT_EQ(tween.GetTransform().LocalScale() == Vector3(3.0f), c.endsWhilePaused);
    }
}

// The constant curve of 0.5 tells the two writes apart: the first is BaseScale times the curve, 1
// * 0.5, and the last is BaseScale itself, whatever value the curve ends on.
TEST(RestartableScaleTween, StartsOnEnableWhenAsked) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Icon
    components: [{RestartableScaleTween: {StartOnEnable: true, Curve: {constant: [0, 1, 0.5]}}}]
)");
    Transform& icon = world->FindObject("Icon")->GetTransform();
    // Loading the scene enables the component, so the first scale is there before a frame runs.
    EXPECT_EQ(icon.LocalScale(), Vector3(0.5f));
    world.RunSeconds(0.5f);
    EXPECT_EQ(icon.LocalScale(), Vector3(1.0f));
}
