// Transform tweens: the two-phase scale pulse and its stops, the scale follower and the axis shuttle.
#include <gtest/gtest.h>

#include "effects/tween/scale_tweens.h"
#include "effects/tween/tween_axis_position_delayed.h"
#include "effects/tween/tween_skinned_mesh_renderer_blend_shape_effect.h"
#include "engine/animation/model.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

// Phase 1 goes from the object's own scale of 3 to StartScale in 0.5 s. Phase 2 then swings
// between 1 and 2, taking 0.25 s each way.
TEST(TwoPhaseScaleTween, SettlesThenSwingsAlongTheMirroredCurve) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Pulse
scale: [3, 3, 3]
components:
  - TwoPhaseScaleTween: {TargetTransform: ., InitialDuration: 0.5, InitialCurve: [[0, 0], [1, 1]],
                         StartScale: [1, 1, 1], EndScale: [2, 2, 2], Duration: 0.25}
)");
    auto& pulse = *object.GetComponent<TwoPhaseScaleTween>();
    Transform& t = object.GetTransform();
    pulse.StartScaling();
    EXPECT_EQ(t.LocalScale(), Vector3(3));
    // Half of phase 1 gives 3 + 0.5 * (1 - 3) = 2.
    world.Frame(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 2.0f, 1e-5f) << "half way through phase 1";
    world.Frame(0.25f);
    EXPECT_EQ(t.LocalScale(), Vector3(1)) << "phase 2 starts at StartScale";
    // Four frames of 0.125 s make one full swing, two frames out to 2 and two back to 1.
    const float expected[] = {1.5f, 2.0f, 1.5f, 1.0f};
    for (float x : expected) {
        world.Frame(0.125f);
        EXPECT_NEAR(t.LocalScale().x, x, 1e-5f);
    }
    pulse.StopScaling();
    EXPECT_EQ(t.LocalScale(), Vector3(3)) << "a stop restores the captured scale";

    // The scale is captured only once the delay is over. This run is stopped after 0.5 s of a 1 s
    // delay, so restoring here would bring back the 3 of the previous run instead of the 4 just
    // set.
    pulse.InitialDelay = 1.0f;
    t.SetLocalScale(Vector3(4));
    pulse.StartScaling();
    world.Frame(0.5f);
    pulse.StopScaling();
    EXPECT_EQ(t.LocalScale(), Vector3(4)) << "a stop before this run's capture leaves the scale alone";

    pulse.InitialDelay = 0.0f;
    pulse.Duration = 0.0f;
    pulse.StartScaling();
    // Five seconds are well past the 0.5 s of phase 1, which still runs, so the scale checked is
    // the one phase 2 holds.
    world.RunFrames(40, 0.125f);
    EXPECT_EQ(t.LocalScale(), Vector3(1)) << "no half-cycle holds StartScale";
}

// The default speed is one unit per second: 30 frames are 0.5 s and take z from 1 to 1.5. The next
// 40 frames could cover 0.67 with only 0.5 left, so the last step has to be cut short to land on
// the target.
TEST(TargetScaleAnimation, FollowsItsTargetScaleAtItsSpeed) {
    TestWorld world;
    auto& follower = world.Spawn<TargetScaleAnimation>("Grower");
    EXPECT_EQ(follower.TargetTransform.Get(), &follower.GetTransform());
    follower.TargetScale = {1, 1, 2};
    world.RunFrames(30, 1.0f / 60.0f);
    EXPECT_NEAR(follower.GetTransform().LocalScale().z, 1.5f, 1e-3f);
    world.RunFrames(40, 1.0f / 60.0f);
    EXPECT_EQ(follower.GetTransform().LocalScale(), Vector3(1, 1, 2)) << "stops exactly at the target";
}

TEST(TweenAxisPositionDelayed, GoesOutAndBackAtEachLegsPaceAndResetsWhenAsked) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(
name: Door
position: [1, 0, 0]
rotation: [0, 90, 0]
components:
  - TweenAxisPositionDelayed: {Axis: [0, 0, 1], Offset: 2, Curve: [[0, 0], [1, 1]], DurationForward: 1,
                               DurationBackward: 2, UseLocalDirection: true, ResetOnDisable: true}
)");
    auto& tween = *object.GetComponent<TweenAxisPositionDelayed>();
    Transform& t = object.GetTransform();
    // A yaw of 90 degrees turns the local axis (0, 0, 1) into the world axis (1, 0, 0), so the
    // door slides along x from 1 to 3.
    EXPECT_NEAR(glm::distance(tween.CurrentAxis, Vector3(1, 0, 0)), 0.0f, 1e-5f)
        << "its forward, in the world";
    // The way out covers 2 units in 1 s: x is 2 after 0.5 s and 3 after 1 s. The third step, where
    // x stays at 3, is the default wait between the legs. The way back takes 2 s, one unit per
    // second.
    const struct {
        float seconds, x;
    } steps[] = {{0.5f, 2.0f}, {0.5f, 3.0f}, {1.0f, 3.0f}, {1.0f, 2.0f}, {1.0f, 1.0f}};
    for (const auto& s : steps) {
        world.RunSeconds(s.seconds, 0.125f);
        EXPECT_NEAR(t.Position().x, s.x, 1e-4f);
    }
    world.RunSeconds(1.5f, 0.125f);
    // Deactivating the object also disables the component, which is what triggers ResetOnDisable.
    // The position is compared exactly, because it is put back and not eased back.
    object.SetActive(false);
    EXPECT_EQ(t.Position(), Vector3(1, 0, 0));
}

TEST(TweenSkinnedMeshRendererBlendShapeEffect, EasesTheWeightAndEndsExactlyAtTheEndValue) {
    TestWorld world;
    GameObject& strip = world->GetContent().Load<Model>("common/models/bending_strip.gltf")->Instantiate();
    auto* skinned = strip.GetComponentInChildren<SkinnedMeshRenderer>();
    ASSERT_NE(skinned, nullptr);
    auto& blend = skinned->GetGameObject().AddComponent<TweenSkinnedMeshRendererBlendShapeEffect>();
    // The component was added in code and the test assigns no renderer, so this reset has to fill
    // it in before StartBlend.
    world->GetLifecycle().RunAuthoringReset(blend);
    blend.StartBlend();
    EXPECT_EQ(skinned->BlendShapeWeight(0), 0.0f) << "the first value in the starting frame";
    // The default blend runs from 0 to 100 in 0.5 s, so 0.25 s gives 50.
    world.Frame(0.25f);
    EXPECT_NEAR(skinned->BlendShapeWeight(0), 50.0f, 1e-4f);
    // These frames bring the total to 0.625 s, past the end, so the last value must be the end
    // value itself and not an extrapolation.
    world.RunFrames(3, 0.125f);
    EXPECT_EQ(skinned->BlendShapeWeight(0), 100.0f);
}
