// Sine motions, squash and stretch and sprite effects, stepped by a real world's clocks.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/motion/sine_motions.h"
#include "effects/motion/squash_stretch.h"
#include "effects/scene/sprite_effects.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Builds a scene with a single object holding the component T, its fields given as YAML text so
// that they are set by the time it is enabled. Extra components go in front of T, so a non-empty
// text for them must end with a comma.
template <class T>
T& LoadOne(TestWorld& world, const std::string& fields, Vector3 at = Vector3(0),
           const std::string& more = "") {
    world.LoadScene(
        fmt::format("objects:\n  - {{name: Mover, position: [{}, {}, {}], components: [{}{{{}: {{{}}}}}]}}\n",
                    at.x, at.y, at.z, more, TypeOf<T>().Name(), fields));
    return *world->FindObject("Mover")->GetComponent<T>();
}

}  // namespace

TEST(SineWave, IsAFrequencyWithAnOffset) {
    // The fourth case shows that the period argument multiplies time: 0.5 * 0.5 is a quarter cycle
    // and gives 1, whereas dividing would give a full cycle and 0.5. The offset counts in cycles
    // too, as 0.25 alone reaches the top.
    const struct {
        float tau, period, offset, s;
    } cases[] = {{0, 1, 0, 0.5f}, {0.25f, 1, 0, 1}, {0.75f, 1, 0, 0}, {0.5f, 0.5f, 0, 1}, {0, 1, 0.25f, 1}};
    for (const auto& c : cases) EXPECT_NEAR(SineWave(c.tau, c.period, c.offset), c.s, 1e-5f) << c.tau;
    // The weights keep only z, which is -2, and the sign is dropped.
    EXPECT_EQ(PositionTimeOffset({0, 0, 1}, {3, 4, -2}), 2.0f);
}

TEST(SineUpDown, BobsAboveItsRestOnTheGameOrItsOwnClock) {
    TestWorld world;
    auto& bob = LoadOne<SineUpDown>(world, "OnDisableReset: true", {1, 2, 3});
    EXPECT_EQ(bob.TargetTransform.Get(), &bob.GetTransform());
    EXPECT_EQ(bob.InitialPosition, Vector3(1, 2, 3));
    Transform& mover = bob.GetTransform();
    // The height is the rest of 2 plus 5 times a wave from 0 to 1. Quarter cycles therefore give
    // 7, 4.5, 2 and 4.5, and the object never goes below its rest.
    const struct { float step, y; } steps[] = {{0.25f, 7}, {0.25f, 4.5f}, {0.25f, 2}, {0.25f, 4.5f}};
    for (const auto& s : steps) {
        world.Frame(s.step);
        EXPECT_NEAR(mover.Position().y, s.y, 1e-3f) << world->GetClock().Now();
    }
    bob.SetIsEnabled(false);
    EXPECT_EQ(mover.Position(), Vector3(1, 2, 3));

    // Moves the game clock on to 1.3 s while the component is off. After the next 0.25 s that
    // clock would give a height near 3.7, so reaching 7 proves that the component's own clock is
    // in use.
    world.Frame(0.3f);
    bob.UseLocalTimeAccumulation = true;
    bob.SetIsEnabled(true);
    world.Frame(0.25f);
    EXPECT_NEAR(mover.Position().y, 7.0f, 1e-3f) << "its own clock restarts and reads one frame at first";

    bob.CachePositionOnlyOnce = true;
    bob.SetIsEnabled(false);
    // Moved while disabled, so a component that recorded its rest again on enabling would now hold
    // zero.
    mover.SetPosition({0, 0, 0});
    bob.SetIsEnabled(true);
    EXPECT_EQ(bob.InitialPosition, Vector3(1, 2, 3)) << "the rest is kept";
    bob.ResetAndDisable();
    EXPECT_FALSE(bob.IsEnabled());
    EXPECT_EQ(mover.Position(), Vector3(1, 2, 3));
}

TEST(SineAxisPosition, WeightedPositionsPutNeighboursOutOfPhase) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: A, components: [{SineAxisPosition: {UsePositionBasedTimeOffset: true, ResetOnDisable: true}}]}
  - {name: B, position: [0, 0, 0.5], components: [{SineAxisPosition: {UsePositionBasedTimeOffset: true}}]}
)");
    Transform& a = world->FindObject("A")->GetTransform();
    Transform& b = world->FindObject("B")->GetTransform();
    for (int i = 0; i < 10; ++i) {
        world.Frame(0.07f);
        // B's z of 0.5 shifts it by half a cycle, so the two waves add up to 1 at any time and the
        // positions add up to 5.
        EXPECT_NEAR(a.Position().x + b.Position().x, 5.0f, 1e-3f);
        EXPECT_EQ(b.Position().z, 0.5f);
    }
    // Only A has ResetOnDisable, so only A is switched off and checked.
    world->FindObject("A")->GetComponent<SineAxisPosition>()->SetIsEnabled(false);
    EXPECT_EQ(a.Position(), Vector3(0));
}

TEST(SinePositionPhysics, AnAbsoluteOffsetRunsAboutZeroOnTheMovingAxis) {
    // Both ways of moving, through the transform and through the rigidbody, must give the same
    // path.
    for (const bool useTransform : {false, true}) {
        SCOPED_TRACE(useTransform ? "transform" : "body");
        TestWorld world;
        auto& sine =
            LoadOne<SinePositionPhysics>(world, fmt::format("UseTransform: {}, _transform: .", useTransform),
                                         {3, 2, 1}, "BoxCollider, {Rigidbody: {_isKinematic: true}}, ");
        // The x of 3 is dropped from the rest position because x is the moving axis. The swing
        // then runs from 0 to 5 instead of 3 to 8, while y and z keep their placed values.
        EXPECT_EQ(sine.InitialPosition, Vector3(0, 2, 1));
        float low = 100, high = -100;
        // Sixty default frames make 1 s, a whole cycle, so both ends are visited. The limits of
        // 0.2 and 4.8 allow for frames that don't land exactly on an end.
        for (int i = 0; i < 60; ++i) {
            world.Frame();
            const Vector3 at = sine.GetTransform().Position();
            low = std::min(low, at.x);
            high = std::max(high, at.x);
            EXPECT_NEAR(at.y, 2.0f, 1e-4f);
            EXPECT_NEAR(at.z, 1.0f, 1e-4f);
        }
        EXPECT_LT(low, 0.2f);
        EXPECT_GT(high, 4.8f);
    }
}

TEST(SineUpDownPhysics, MovesItsBodyAndResetsOnDisable) {
    TestWorld world;
    auto& sine = LoadOne<SineUpDownPhysics>(world, "ResetPositionOnDisable: true", {0, 1, 0},
                                            "BoxCollider, {Rigidbody: {_isKinematic: true}}, ");
    world.RunSeconds(0.25f);
    // The swing starts from y = 1, so passing 4 shows a clear rise without depending on the exact
    // step at which the body was last moved.
    EXPECT_GT(sine.GetTransform().Position().y, 4.0f);
    sine.SetIsEnabled(false);
    // The reset position is read after one more frame.
    world.Frame();
    EXPECT_NEAR(sine.GetTransform().Position().y, 1.0f, 1e-4f);
}

TEST(SineAxisRotation, SwingsAboutItsAxisOverTheInitialRotation) {
    TestWorld world;
    world.LoadScene(
        "objects:\n  - {name: Mover, rotation: [0, 30, 0], components: [{SineAxisRotation: "
        "{CacheInitialRotationOnEnable: true, ResetOnDisable: true}}]}\n");
    auto& swing = *world->FindObject("Mover")->GetComponent<SineAxisRotation>();
    EXPECT_NEAR(swing.InitialRotation.y, 30.0f, 1e-3f);
    // A quarter cycle brings the swing to its full 45 degrees about z. The 30 degrees about y come
    // from the recorded start and must still be there.
    world.Frame(0.25f);
    const Vector3 euler = swing.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(euler.z, 45.0f, 0.01f);
    EXPECT_NEAR(euler.y, 30.0f, 0.01f);
    swing.SetIsEnabled(false);
    EXPECT_NEAR(swing.GetTransform().LocalEulerAngles().z, 0.0f, 0.01f);
}

TEST(RotationSineFixedUpdate, StartsMidSwingAndReachesEachEndInTurn) {
    TestWorld world;
    auto& swing = LoadOne<RotationSineFixedUpdate>(world, "");
    Transform& mover = swing.GetTransform();
    // Euler angles are read as 0 to 360, so a pitch of -60 comes back as 300. This maps it to the
    // range around zero.
    auto pitch = [&] {
        const float x = mover.LocalEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    // The swing takes 2 s, so a 0.02 s step from the middle turns it by about 3.8 degrees, within
    // the tolerance of 5. The positive end follows at 0.5 s and the negative end 1 s later.
    world.Frame(0.02f);
    EXPECT_NEAR(pitch(), 0.0f, 5.0f) << "half-way, at the middle";
    world.RunSeconds(0.48f, 0.02f);
    EXPECT_NEAR(pitch(), 60.0f, 0.5f);
    world.RunSeconds(1.0f, 0.02f);
    EXPECT_NEAR(pitch(), -60.0f, 0.5f);

    TestWorld still;
    // A zero period must not turn the rotation into NaN or infinity. The swing rests at its
    // minimum of -60, which is read as 300.
    auto& held = LoadOne<RotationSineFixedUpdate>(still, "Period: 0");
    still.RunFrames(5);
    EXPECT_TRUE(Finite(held.GetTransform().LocalEulerAngles()));
    EXPECT_NEAR(held.GetTransform().LocalEulerAngles().x, 300.0f, 0.1f) << "held at Min";
}

TEST(SquashStretch, CurvesPickSquashOrStretchAndAZeroCycleHolds) {
    TestWorld world;
    // UseSquashStretch is off and this world runs no frames after loading, so only the
    // MoveProgress calls change the pose.
    auto& squash = LoadOne<SquashStretch>(world,
                                          "ScaleTransform: ., UseSquashStretch: false, SquashScale_1: [2, "
                                          "0.5, 2], StretchScale_m1: [0.5, 2, 0.5]");
    Transform& mover = squash.GetTransform();
    // The curve's sign picks the target and its size the share of the way there. At -0.5 the scale
    // is half-way from 1 to the stretch (0.5, 2, 0.5), which is (0.75, 1.5, 0.75); at 1 it is the
    // full squash.
    const struct {
        float value;
        Vector3 scale;
    } cases[] = {{-0.5f, {0.75f, 1.5f, 0.75f}}, {1, {2, 0.5f, 2}}, {0, {1, 1, 1}}};
    for (const auto& c : cases) {
        // A constant curve gives the same value at any progress, so the 0.3 passed below has no
        // influence.
        squash.ScaleCurveOnMovement = AnimationCurve::Constant(0, 1, c.value);
        squash.MoveProgress(0.3f);
        EXPECT_NEAR(glm::distance(mover.LocalScale(), c.scale), 0.0f, 1e-5f) << c.value;
    }
    squash.PositionCurveOnMovement = AnimationCurve::Linear(0, 0, 1, 1);
    squash.MoveProgress(0.5f);
    EXPECT_NEAR(mover.LocalPosition().y, 0.5f, 1e-5f);
    // Stop has to undo both the scale and the position set by the calls above.
    squash.Stop();
    EXPECT_EQ(mover.LocalScale(), Vector3(1));
    EXPECT_EQ(mover.LocalPosition(), Vector3(0));

    TestWorld plain;
    auto& rest = LoadOne<SquashStretch>(plain, "ScaleTransform: .");
    plain.RunFrames(10);
    EXPECT_EQ(rest.GetTransform().LocalScale(), Vector3(1)) << "keyless curves keep the rest pose";
    EXPECT_EQ(rest.GetTransform().LocalPosition(), Vector3(0));
    // Dividing by a zero cycle time would give no usable progress. Progress is held at 0, where
    // the linear curve is 0 and the scale stays 1.
    rest.SingleScalingTime = 0;
    rest.ScaleCurveOnMovement = AnimationCurve::Linear(0, 0, 1, 1);
    plain.RunFrames(3);
    EXPECT_EQ(rest.GetTransform().LocalScale(), Vector3(1)) << "a zero cycle holds progress 0";
}

TEST(SpriteSineAlpha, PulsesInRealTimeOverTheColourFromStart) {
    TestWorld world;
    world.LoadScene(
        "objects:\n  - {name: Glow, components: [{SpriteRenderer: {_color: [1, 0, 0, 1]}}, "
        "{SpriteSineAlpha: {MySpriteRenderer: .}}]}\n");
    auto& sprite = *world->FindObject("Glow")->GetComponent<SpriteRenderer>();
    world.Frame(0.25f);
    EXPECT_NEAR(sprite.GetColor().a, 0.5f, 1e-3f) << "the top of the range at real time 0.25";
    EXPECT_EQ(sprite.GetColor().r, 1.0f);
    world->GetClock().SetScale(0);
    // The alpha and the whole colour are changed from outside while the game is paused. The next
    // frame must write the red cached at the start over this green.
    sprite.SetColor({0, 1, 0, 1});
    // Real time is now 0.75 s, three quarters of a cycle, so alpha is at the bottom of its range,
    // 0.1.
    world.Frame(0.5f);
    EXPECT_NEAR(sprite.GetColor().a, 0.1f, 1e-3f) << "real time runs while the game is paused";
    EXPECT_EQ(sprite.GetColor().g, 0.0f) << "the cached colour wins";
}

TEST(SpriteRendererFrameAnimationController, FlipsThroughItsPicturesAndNeedsSome) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Flag
    components:
      - SpriteRenderer
      - SpriteRendererFrameAnimationController:
          _renderer: .
          _spriteList: [common/sprites/circle.png, common/sprites/pill.png, common/sprites/rounded.png]
          _useTimePerSpriteRange: false
          _useRandomInitialWait: false
          _useRandomInitialFrame: false
          _currentFrameIndex: 2
  - {name: Empty, components: [SpriteRenderer, {SpriteRendererFrameAnimationController: {_renderer: .}}]}
)");
    // The random waits and the random first frame are switched off in the scene, so the flips come
    // at fixed times. The start index of 2 is the last picture, and the next one wraps round to 0.
    auto& sprite = *world->FindObject("Flag")->GetComponent<SpriteRenderer>();
    auto& flip = *world->FindObject("Flag")->GetComponent<SpriteRendererFrameAnimationController>();
    auto* circle = world->GetContent().Load<Texture2D>("common/sprites/circle.png");
    auto* pill = world->GetContent().Load<Texture2D>("common/sprites/pill.png");
    EXPECT_EQ(sprite.Texture().Get(), circle) << "the next after 2 at once";
    world.RunSeconds(0.4f);
    EXPECT_EQ(sprite.Texture().Get(), circle);
    // The second flip falls between 0.4 s and 0.6 s, and the checks stay clear of the exact
    // moment.
    world.RunSeconds(0.2f);
    EXPECT_EQ(sprite.Texture().Get(), pill);
    flip.SetIsEnabled(false);
    // A second is long enough for another flip, so an index that is still 1 shows that disabling
    // stopped the animation.
    world.RunSeconds(1.0f);
    EXPECT_EQ(flip.CurrentFrameIndex(), 1);
    // With an empty picture list there is no valid index, so the component must leave the texture
    // unset through all the frames run above.
    EXPECT_EQ(world->FindObject("Empty")->GetComponent<SpriteRenderer>()->Texture().Get(), nullptr);
}
