#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/tween/tween_runner.h"
#include "support/test_world.h"

namespace engine {
namespace {

constexpr float kQuarter = 0.25f;

// Stands in for a graphic: a colour and a fill amount that animations may move.
class Swatch : public Component {
public:
    static void Describe(Type<Swatch>& type);
    void Hit() { ++hits; }
    Color color{0.2f, 0.4f, 0.6f, 1.0f};
    float fill = 0.0f;
    int hits = 0;
};

DESCRIBE(Swatch, Component) { OPERATIONS(Hit); }

const bool kSwatchOffersProperties = [] {
    RegisterTweenAccessor<Swatch>(
        TweenProperty::Color,
        [](const Swatch& s) { return Vector4(s.color.r, s.color.g, s.color.b, s.color.a); },
        [](Swatch& s, const Vector4& v) {
            s.color = {v.x, v.y, v.z, v.w};
        });
    RegisterTweenAccessor<Swatch>(
        TweenProperty::Value, [](const Swatch& s) { return Vector4(s.fill, 0, 0, 0); },
        [](Swatch& s, const Vector4& v) { s.fill = v.x; });
    return true;
}();

TEST(TweenAnimation, FromContentPlaysOrWaitsAsAuthored) {
    for (const bool autoPlay : {true, false}) {
        SCOPED_TRACE(autoPlay ? "auto-play" : "no auto-play");
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - name: Door
    position: [1, 0, 0]
    components:
      - TweenAnimation:
          _property: LocalPosition
          _endValue: [3, 0, 4]
          _duration: 1
          _ease: Linear
          _autoPlay: {}
          _hasOnComplete: true
          OnComplete: [{{target: /Bell, call: Swatch.Hit}}]
  - name: Bell
    components: [Swatch]
)",
                                    autoPlay));
        auto* animation = FindFirst<TweenAnimation>();
        auto* bell = FindFirst<Swatch>();
        ASSERT_TRUE(animation && bell);
        Transform& door = animation->GetTransform();
        world.RunFrames(3, kQuarter);
        ASSERT_TRUE(animation->GetTween());
        EXPECT_EQ(animation->GetTween()->IsPlaying(), autoPlay);
        const Vector3 moved = autoPlay ? Vector3(2.5f, 0, 3) : Vector3(1, 0, 0);
        EXPECT_NEAR(door.LocalPosition().x, moved.x, 1e-5f);
        EXPECT_NEAR(door.LocalPosition().z, moved.z, 1e-5f);
        animation->Play();
        world.RunFrames(6, kQuarter);
        EXPECT_EQ(door.LocalPosition(), Vector3(3, 0, 4));
        EXPECT_EQ(bell->hits, 1);
        // Auto-kill is on: the finished tween is gone and the controls do nothing.
        EXPECT_FALSE(animation->GetTween()->IsActive());
        animation->Restart();
        world.Frame(kQuarter);
        EXPECT_EQ(door.LocalPosition(), Vector3(3, 0, 4));
    }
}

TEST(TweenAnimation, ABuildOnRequestReplacesItsOwnInEitherOrder) {
    TestWorld world;
    // Requested before the animation starts: starting keeps the requested tween, paused.
    auto& early = world.Spawn<TweenAnimation>("Early");
    early.SetEndValue({0, 2, 0});
    early.SetAutoPlay(false);
    early.SetAutoKill(false);
    early.CreateTween();
    const auto requested = early.GetTween();
    world.RunFrames(2, kQuarter);
    EXPECT_EQ(early.GetTween(), requested);
    EXPECT_TRUE(requested->IsActive());
    EXPECT_FALSE(requested->IsPlaying());
    EXPECT_EQ(early.GetTransform().LocalPosition(), Vector3(0));

    // Requested after it started playing its own: the old one is killed and stops moving the target.
    auto& late = world.Spawn<TweenAnimation>("Late");
    late.SetEndValue({8, 0, 0});
    world.RunFrames(2, kQuarter);
    const auto own = late.GetTween();
    ASSERT_TRUE(own && own->IsPlaying());
    const float reached = late.GetTransform().LocalPosition().x;
    EXPECT_GT(reached, 0.0f);
    late.SetAutoPlay(false);
    late.CreateTween();
    EXPECT_FALSE(own->IsActive());
    EXPECT_NE(late.GetTween(), own);
    world.RunFrames(2, kQuarter);
    EXPECT_EQ(late.GetTransform().LocalPosition().x, reached);
    EXPECT_EQ(TweenRunner::Of(world.World()).LiveCount(), 2u);
}

TEST(TweenAnimation, ControlsReportThroughItsEventsWhileTheirFlagsAreOn) {
    TestWorld world;
    auto& animation = world.Spawn<TweenAnimation>("Lid");
    animation.SetEndValue({0, 0, 90});
    animation.SetAutoKill(false);
    animation.SetAutoPlay(false);
    const auto completed = Count(animation.OnComplete);
    const auto rewound = Count(animation.OnRewind);
    animation.Complete();
    animation.Rewind();
    EXPECT_EQ(*completed, 0);
    EXPECT_EQ(*rewound, 0);
    animation.SetHasOnComplete(true);
    animation.SetHasOnRewind(true);
    animation.Complete();
    EXPECT_EQ(*completed, 1);
    EXPECT_EQ(animation.GetTransform().LocalPosition(), Vector3(0, 0, 90));
    animation.Complete();
    EXPECT_EQ(*completed, 1);
    animation.PlayBackwards();
    world.RunFrames(5, kQuarter);
    EXPECT_EQ(*rewound, 1);
    EXPECT_EQ(animation.GetTransform().LocalPosition(), Vector3(0));
    animation.Restart();
    world.Frame(kQuarter);
    animation.Pause();
    animation.Rewind();
    EXPECT_EQ(*rewound, 2);
    EXPECT_EQ(*completed, 1);
}

TEST(TweenAnimation, MovesRotationsColoursAndValuesOfItsTarget) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Lever
    components:
      - TweenAnimation: {_property: LocalRotation, _endValue: [0, 90, 0], _autoKill: false}
      - TweenAnimation: {_property: Scale, _endValue: [1, 1, 1], _isRelative: true, _autoKill: false}
  - name: Panel
    components:
      - Swatch
      - TweenAnimation: {_target: /Panel, _property: Color, _endValue: [1, 0, 0], _autoKill: false}
      - TweenAnimation: {_target: /Panel, _property: Alpha, _endValue: [0.5, 0, 0], _autoKill: false}
      - TweenAnimation: {_target: /Panel, _property: Value, _endValue: [7, 0, 0], _autoKill: false}
  - name: Bare
    components:
      - TweenAnimation: {_property: AnchoredPosition, _endValue: [1, 1, 0]}
)");
    world.ExpectError("offers no AnchoredPosition");
    world.Frame(kQuarter);
    for (TweenAnimation* animation : FindAll<TweenAnimation>()) {
        if (animation->GetGameObject().Name() == "Bare") {
            EXPECT_FALSE(animation->GetTween());
            animation->Complete();
        } else {
            ASSERT_TRUE(animation->GetTween());
            animation->Complete();
        }
    }
    Transform& lever = world->FindObject("Lever")->GetTransform();
    EXPECT_NEAR(lever.LocalEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(lever.LocalScale(), Vector3(2));
    const Swatch& swatch = *FindFirst<Swatch>();
    EXPECT_EQ(swatch.color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(swatch.fill, 7.0f);
}

TEST(TweenAnimation, DestroyingTheAnimationOrItsTargetKillsTheTween) {
    TestWorld world;
    auto& animation = world.Spawn<TweenAnimation>("Driver");
    animation.SetEndValue({5, 0, 0});
    world.Frame(kQuarter);
    const auto own = animation.GetTween();
    ASSERT_TRUE(own && own->IsPlaying());
    Destroy(animation);
    world.Frame(kQuarter);
    EXPECT_FALSE(own->IsActive());

    // Its target, on another object, destroyed under it: the tween dies quietly, the controls do nothing.
    world.LoadScene(R"(
objects:
  - name: Crane
    components:
      - TweenAnimation: {_target: /Box, _endValue: [5, 0, 0], _autoKill: false}
  - name: Box
)");
    auto* crane = world->FindObject("Crane")->GetComponent<TweenAnimation>();
    world.Frame(kQuarter);
    const auto second = crane->GetTween();
    ASSERT_TRUE(second && second->IsPlaying());
    Destroy(world->FindObject("Box"));
    world.RunFrames(2, kQuarter);
    EXPECT_FALSE(second->IsActive());
    crane->Complete();
    crane->Rewind();
    EXPECT_EQ(crane->GetTransform().LocalPosition(), Vector3(0));
}

}  // namespace
}  // namespace engine
