/*
 * Steps tweens through a TestWorld frame by frame and checks both the value they write and the
 * reports they send. A Dial supplies the float, and its tween reaches it through a getter and a
 * setter that hold the Dial's address, so the Dial has to stay in place while the tween runs.
 * Playing needs Frame or RunFrames to hand it time, while Complete, Rewind and Restart write the
 * value inside the call. A linear one-second tween from 0 to 10 therefore stands at 2.5 after one
 * quarter-second frame.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/value_tween.h"
#include "support/test_world.h"

namespace engine {
namespace {

// A number a tween moves, and the reports it hears.
struct Dial {
    float value = 0.0f;
    int plays = 0, updates = 0, steps = 0, completes = 0, rewinds = 0, kills = 0;

    // Linear easing keeps the expected numbers plain fractions of the way. Tests that need another
    // ease or handler set it on the returned tween afterwards, and that later setting replaces the
    // one made here.
    std::shared_ptr<ValueTween<float>> Move(float end, float duration) {
        auto tween =
            TweenTo<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear)
            .OnPlay([this] { ++plays; })
            .OnUpdate([this] { ++updates; })
            .OnStepComplete([this] { ++steps; })
            .OnComplete([this] { ++completes; })
            .OnRewind([this] { ++rewinds; })
            .OnKill([this] { ++kills; });
        return tween;
    }
};

// A quarter is exact in binary, so four frames add up to exactly one second and a tween lands on
// its end in the fourth frame, with no rounding remainder.
constexpr float kQuarter = 0.25f;

TEST(Tween, EasesShapeTheValueAtQuarterPoints) {
    // The Dial goes from 2 to 6, so each expected value is 2 + 4 * ease(t) at t = 0.25, 0.5, 0.75
    // and 1. In quad at 0.25 gives 0.0625, hence 2.25; out cubic gives 1 - 0.75^3 = 0.578125,
    // hence 4.3125. Out back passes 6 on its way, so the eased fraction must not be clamped to 1.
    const struct {
        const char* what;
        Ease ease;
        float expected[4];
    } cases[] = {
        {"linear", Ease::Linear, {3.0f, 4.0f, 5.0f, 6.0f}},
        {"in quad", Ease::InQuad, {2.25f, 3.0f, 4.25f, 6.0f}},
        {"out cubic", Ease::OutCubic, {4.3125f, 5.5f, 5.9375f, 6.0f}},
        {"in out sine", Ease::InOutSine, {2.5857864f, 4.0f, 5.4142136f, 6.0f}},
        {"out back overshoots", Ease::OutBack, {5.2696388f, 6.35079f, 6.2565464f, 6.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Dial dial{2.0f};
        // The returned pointer is dropped at once, so the runner has to keep the tween alive by
        // itself.
        dial.Move(6.0f, 1.0f)->SetEase(c.ease);
        for (float expected : c.expected) {
            world.Frame(kQuarter);
            EXPECT_NEAR(dial.value, expected, 1e-4f);
        }
        EXPECT_EQ(dial.completes, 1);
    }
    // A custom curve over 0..1 shapes it too: here twice the linear way, and back.
    TestWorld world;
    Dial dial;
    // The curve's value is used as the fraction of the way from start to end. It is 2 at half
    // time, which puts a 0-to-1 tween at 2, and 1 at the last key, which brings it back to its
    // end.
    dial.Move(1.0f, 1.0f)->SetEase(AnimationCurve{{0, 0, 4, 4}, {0.5f, 2, 0, 0}, {1, 1, -2, -2}});
    world.RunFrames(2, kQuarter);
    EXPECT_NEAR(dial.value, 2.0f, 1e-5f);
    world.RunFrames(2, kQuarter);
    EXPECT_EQ(dial.value, 1.0f);
}

TEST(Tween, WaitsItsDelayThenReadsTheStartValue) {
    TestWorld world;
    Dial dial;
    auto tween = dial.Move(10.0f, 1.0f);
    tween->SetDelay(0.5f);
    world.Frame(kQuarter);
    // Play is reported as soon as the delay begins to run, but no update is reported until the
    // value moves.
    EXPECT_EQ(dial.plays, 1);
    EXPECT_EQ(dial.updates, 0);
    // Changed during the delay: the tween starts from here.
    dial.value = 4.0f;
    // This frame uses up the rest of the delay and the next one is the first to move: 4 + (10 - 4)
    // * 0.25 = 5.5. Elapsed leaves the delay out, so it reads 0.25 and not 0.75.
    world.Frame(kQuarter);
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 5.5f);
    EXPECT_FLOAT_EQ(tween->Elapsed(), 0.25f);
    // The part of a frame left over after the delay counts.
    Dial late;
    late.Move(10.0f, 1.0f)->SetDelay(0.05f);
    world.Frame(0.3f);
    // Of the 0.3 seconds, 0.05 go to the delay and 0.25 to the movement, a quarter of the way to
    // 10.
    EXPECT_NEAR(late.value, 2.5f, 1e-5f);
}

TEST(Tween, LoopsRestartYoyoAndIncrement) {
    // Eight quarter frames cover two one-second loops. The moment between two loops belongs to the
    // next one, so restart shows 0 in the fourth frame, not 10; only the last loop of a finite
    // tween rests on its end. Incremental starts its second loop from 10 and ends at 20.
    const struct {
        const char* what;
        int loops;
        LoopType type;
        float expected[8];
        int completes;
    } cases[] = {
        {"restart", 2, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 10}, 1},
        {"yoyo", 2, LoopType::Yoyo, {2.5f, 5, 7.5f, 10, 7.5f, 5, 2.5f, 0}, 1},
        {"incremental", 2, LoopType::Incremental, {2.5f, 5, 7.5f, 10, 12.5f, 15, 17.5f, 20}, 1},
        {"for ever", -1, LoopType::Restart, {2.5f, 5, 7.5f, 0, 2.5f, 5, 7.5f, 0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Dial dial;
        auto tween = dial.Move(10.0f, 1.0f);
        tween->SetLoops(c.loops, c.type);
        for (float expected : c.expected) {
            world.Frame(kQuarter);
            EXPECT_FLOAT_EQ(dial.value, expected);
        }
        EXPECT_EQ(dial.steps, 2);
        EXPECT_EQ(dial.completes, c.completes);
        // A finite tween is killed on completing, because auto-kill is on by default, while the
        // endless one stays active. The loop count can still be read after the kill.
        EXPECT_EQ(tween->IsActive(), c.completes == 0);
        EXPECT_EQ(tween->CompletedLoops(), 2);
    }
    // Rotations increment by composing the turn.
    TestWorld world;
    Transform& spinner = world.Create("Spinner").GetTransform();
    TweenLocalRotation(spinner, Euler(0, 90, 0), 1.0f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Incremental);
    // Six frames are one and a half loops: a whole turn of 90 degrees plus half of the next gives
    // 135.
    world.RunFrames(6, kQuarter);
    EXPECT_NEAR(spinner.LocalEulerAngles().y, 135.0f, 1e-3f);
    world.RunFrames(2, kQuarter);
    EXPECT_NEAR(spinner.LocalEulerAngles().y, 180.0f, 1e-3f);
}

TEST(Tween, RestartGoesBackToTheStartAndWaitsTheWholeDelayAgain) {
    TestWorld world;
    Dial dial;
    auto tween = dial.Move(10.0f, 1.0f);
    // Auto-kill is off because the tween is completed further down and then has to obey more
    // controls.
    tween->SetDelay(1.0f).SetAutoKill(false);
    world.Frame(0.3f);
    world.Frame(0.3f);
    // 0.6 seconds of the delay are gone by now. Had Restart kept them, the next three frames would
    // reach 1.5 seconds and the value would be 5. With the full delay back, 0.9 seconds leave it
    // at 0, and the fourth frame reaches 1.2, which is 0.2 into the movement.
    tween->Restart();
    world.Frame(0.3f);
    world.Frame(0.3f);
    world.Frame(0.3f);
    EXPECT_EQ(dial.value, 0.0f);
    world.Frame(0.3f);
    EXPECT_NEAR(dial.value, 2.0f, 1e-4f);

    // From the end, playing backwards: back to the start, playing forward, and the delay again.
    tween->Complete();
    tween->PlayBackwards();
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 7.5f);
    tween->Restart();
    EXPECT_EQ(dial.value, 0.0f);
    EXPECT_FALSE(tween->IsBackwards());
    EXPECT_TRUE(tween->IsPlaying());
    // These four frames use up the one-second delay exactly, so the value is still 0 and the next
    // frame gives the first quarter.
    world.RunFrames(4, kQuarter);
    EXPECT_EQ(dial.value, 0.0f);
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 2.5f);

    // Even a tween of no length completes only at its next step.
    Dial instant;
    auto zero = instant.Move(3.0f, 0.0f);
    zero->SetAutoKill(false);
    world.Frame(kQuarter);
    EXPECT_EQ(instant.completes, 1);
    // Restart only puts the tween back to its start. Completing inside this call would raise the
    // count early, and a tween that restarts itself from its own complete report would recurse.
    zero->Restart();
    EXPECT_EQ(instant.completes, 1);
    EXPECT_TRUE(zero->IsPlaying());
    world.Frame(kQuarter);
    EXPECT_EQ(instant.completes, 2);
    EXPECT_EQ(instant.value, 3.0f);
}

TEST(Tween, CompleteAndRewindReportAtOnceAndNotWhenAlreadyThere) {
    TestWorld world;
    Dial dial;
    auto tween = dial.Move(10.0f, 1.0f);
    // With an odd number of yoyo loops the last one runs forward, so Complete lands on 10; an even
    // number would land on 0.
    tween->SetAutoKill(false).SetLoops(3, LoopType::Yoyo);
    world.Frame(kQuarter);
    tween->Complete();
    EXPECT_EQ(dial.completes, 1);
    EXPECT_FLOAT_EQ(dial.value, 10.0f);
    EXPECT_FALSE(tween->IsPlaying());
    tween->Complete();
    EXPECT_EQ(dial.completes, 1);
    tween->Rewind();
    EXPECT_EQ(dial.rewinds, 1);
    EXPECT_EQ(dial.value, 0.0f);
    tween->Rewind();
    EXPECT_EQ(dial.rewinds, 1);
    // A rewound tween is also stopped, so time passing does not start it again.
    world.RunFrames(3, kQuarter);
    EXPECT_EQ(dial.value, 0.0f);
    // Played since, even if it never left the start, it reports again.
    tween->Restart();
    tween->Pause();
    tween->Rewind();
    EXPECT_EQ(dial.rewinds, 2);

    // Reaching the start backwards is a rewind too, and stops there.
    tween->Complete();
    tween->PlayBackwards();
    // Twelve quarter frames walk back through all three loops, not just the last one.
    world.RunFrames(12, kQuarter);
    EXPECT_EQ(dial.value, 0.0f);
    EXPECT_EQ(dial.rewinds, 3);
    EXPECT_FALSE(tween->IsPlaying());

    // Rewound during its delay, before it ever moved.
    Dial waiting;
    auto delayed = waiting.Move(10.0f, 1.0f);
    delayed->SetDelay(1.0f);
    world.Frame(kQuarter);
    delayed->Rewind();
    EXPECT_EQ(waiting.rewinds, 1);
    EXPECT_FALSE(delayed->IsPlaying());

    // With auto-kill on, completing kills; the killed tween ignores its controls.
    Dial once;
    auto killed = once.Move(10.0f, 1.0f);
    // Both reports, complete and kill, arrive before this call returns.
    killed->Complete();
    EXPECT_EQ(once.completes, 1);
    EXPECT_EQ(once.kills, 1);
    EXPECT_FALSE(killed->IsActive());
    killed->Rewind();
    killed->Restart();
    world.Frame(kQuarter);
    EXPECT_EQ(once.value, 10.0f);
    EXPECT_EQ(once.rewinds, 0);
    // The two that count are the first tween, which has auto-kill off, and the delayed one, which
    // was rewound but not killed. Stopped tweens still count as live; the killed one is gone.
    EXPECT_EQ(TweenRunner::Of(world.World()).LiveCount(), 2u);
}

TEST(Tween, FlipReversesWithoutResuming) {
    TestWorld world;
    Dial dial;
    auto tween = dial.Move(10.0f, 1.0f);
    world.RunFrames(2, kQuarter);
    tween->Pause();
    // Flip changes only the direction. The pause holds, so the value waits at 5 until Play, which
    // keeps the new direction and goes down to 2.5.
    tween->Flip();
    EXPECT_FALSE(tween->IsPlaying());
    EXPECT_TRUE(tween->IsBackwards());
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 5.0f);
    tween->Play();
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 2.5f);
    tween->Flip();
    world.Frame(kQuarter);
    EXPECT_FLOAT_EQ(dial.value, 5.0f);
    // Flipped back to the start while still in its delay: it reports the rewind and stops.
    Dial waiting;
    auto delayed = waiting.Move(10.0f, 1.0f);
    delayed->SetDelay(1.0f);
    world.Frame(kQuarter);
    delayed->Flip();
    world.Frame(kQuarter);
    EXPECT_EQ(waiting.rewinds, 1);
    EXPECT_FALSE(delayed->IsPlaying());
}

TEST(Tween, RelativeAndFromValues) {
    // The Dial starts at 2 and the tween is given 5. Relative reads the 5 as an offset, so the end
    // is 7. From a value runs 9 to 5. From an offset starts at 2 - 1 = 1 and ends at 2 + 5 = 7,
    // half way being 4. From the end swaps the two and runs 5 to 2.
    const struct {
        const char* what;
        void (*set)(ValueTween<float>&);
        float half, end;
    } cases[] = {
        {"to", [](ValueTween<float>&) {}, 3.5f, 5.0f},
        {"relative", [](ValueTween<float>& t) { t.SetRelative(); }, 4.5f, 7.0f},
        {"from a value", [](ValueTween<float>& t) { t.From(9.0f); }, 7.0f, 5.0f},
        {"from an offset", [](ValueTween<float>& t) { t.SetRelative().From(-1.0f); }, 4.0f, 7.0f},
        {"from the end", [](ValueTween<float>& t) { t.FromEnd(); }, 3.5f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        Dial dial{2.0f};
        // The settings are applied before the first frame, ahead of any movement.
        c.set(*dial.Move(5.0f, 1.0f));
        world.RunFrames(2, kQuarter);
        EXPECT_FLOAT_EQ(dial.value, c.half);
        world.RunFrames(2, kQuarter);
        EXPECT_FLOAT_EQ(dial.value, c.end);
    }
}

TEST(Tween, FollowsTheTimeScaleUnlessToldNotTo) {
    TestWorld world;
    Dial scaled, unscaled;
    scaled.Move(10.0f, 1.0f);
    unscaled.Move(10.0f, 1.0f)->SetIgnoreTimeScale(true);
    // Two quarter frames at half scale give the scaled tween 0.25 seconds and the other 0.5. At
    // scale 0 further down, the first stands still while the second runs to its end.
    world->GetClock().SetScale(0.5f);
    world.RunFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(scaled.value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 5.0f);
    world->GetClock().SetScale(0.0f);
    world.RunFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(scaled.value, 2.5f);
    EXPECT_FLOAT_EQ(unscaled.value, 10.0f);
}

TEST(Tween, DiesWithItsTarget) {
    TestWorld world;
    GameObject& box = world.Create("Box");
    int kills = 0;
    auto moving = TweenPosition(box.GetTransform(), {0, 5, 0}, 1.0f);
    moving->OnKill([&] { ++kills; });
    auto paused = TweenScale(box.GetTransform(), {2, 2, 2}, 1.0f);
    // Paused on purpose: the runner must notice a dead target even for a tween it is not moving,
    // and must still report the kill.
    paused->Pause();
    paused->OnKill([&] { ++kills; });
    world.Frame(kQuarter);
    Destroy(box);
    world.Frame(kQuarter);
    world.Frame(kQuarter);
    EXPECT_FALSE(moving->IsActive());
    EXPECT_FALSE(paused->IsActive());
    EXPECT_EQ(kills, 2);
    EXPECT_EQ(TweenRunner::Of(world.World()).LiveCount(), 0u);
    // A dead target is not touched by controls either.
    GameObject& other = world.Create("Other");
    auto late = TweenLocalPosition(other.GetTransform(), {1, 0, 0}, 1.0f);
    Destroy(other);
    world.Frame(kQuarter);
    // The transform this tween pointed at is gone, so Complete and Rewind must return without
    // reading or writing it.
    late->Complete();
    late->Rewind();
    EXPECT_FALSE(late->IsActive());
}

TEST(Tween, CallbacksMayKillAndMakeTweens) {
    TestWorld world;
    Dial a, b, c, self;
    std::shared_ptr<ValueTween<float>> made;
    auto victim = b.Move(10.0f, 1.0f);
    auto killer = a.Move(10.0f, 0.5f);
    // This runs while the runner is stepping its tweens, so both the kill and the new tween change
    // the set being walked.
    killer->OnComplete([&] {
        victim->Kill();
        made = c.Move(10.0f, 1.0f);
    });
    // One that kills itself from its own report, and one that restarts itself on completing.
    auto suicidal = self.Move(10.0f, 1.0f);
    // The tween is captured by reference. A copy of the shared pointer stored inside its own
    // handler would make the tween own itself.
    suicidal->OnUpdate([&] {
        if (self.value >= 5.0f) suicidal->Kill();
    });
    Dial again;
    std::shared_ptr<ValueTween<float>> looping = again.Move(10.0f, 0.5f);
    // This handler takes the place of the one Move installed, so it has to count by itself; with
    // both running, the count below would be 4 instead of 2.
    looping->SetAutoKill(false).OnComplete([&] {
        ++again.completes;
        looping->Restart();
    });

    world.RunFrames(2, kQuarter);
    EXPECT_FLOAT_EQ(a.value, 10.0f);
    EXPECT_FALSE(victim->IsActive());
    ASSERT_TRUE(made);
    EXPECT_EQ(c.value, 0.0f);  // made during the pass: moves from the next frame
    world.RunFrames(2, kQuarter);
    // The victim was made before the killer and had already taken its second step when the killer
    // completed in the same frame, so it stays at 5.
    EXPECT_FLOAT_EQ(b.value, 5.0f);
    EXPECT_FLOAT_EQ(c.value, 5.0f);
    EXPECT_FLOAT_EQ(self.value, 5.0f);
    EXPECT_EQ(self.kills, 1);
    EXPECT_TRUE(looping->IsActive());
    EXPECT_TRUE(looping->IsPlaying());
    // The half-second tween completes in the second and fourth frames, and each time its restart
    // puts the value back to 0.
    EXPECT_EQ(again.completes, 2);
    EXPECT_FLOAT_EQ(again.value, 0.0f);
    // A report that kills its tween from inside Complete ends the call cleanly.
    Dial inner;
    std::shared_ptr<ValueTween<float>> fragile = inner.Move(10.0f, 1.0f);
    fragile->SetAutoKill(false).OnComplete([&] { fragile->Kill(); });
    // The value is written before the report goes out, so it stands at 10 although the handler
    // kills the tween.
    fragile->Complete();
    EXPECT_FALSE(fragile->IsActive());
    EXPECT_EQ(inner.value, 10.0f);
}

}  // namespace
}  // namespace engine
