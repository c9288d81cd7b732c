// Animators as a scene uses them: clips posing a hierarchy, transitions on parameters, layers and seeking.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/object/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A component with a float a clip may drive.
class Glow : public Component {
public:
    // Defined by DESCRIBE below, which registers the field under the name that the curve property
    // "Glow.intensity" uses.
    static void Describe(Type<Glow>& type);
    float intensity = 0.0f;
};

DESCRIBE(Glow, Component) { FIELDS(intensity); }

// Creates the clip as an asset of the world, so the reference is good for as long as the world
// lives. Clips do not loop unless asked to.
AnimationClip& MakeClip(TestWorld& world, std::vector<ClipCurve> curves, bool loop = false) {
    auto& clip = world->CreateAsset<AnimationClip>();
    clip.curves = std::move(curves);
    clip.loop = loop;
    return clip;
}

// Stores the clip pointer without owning it. A null clip gives a state that poses nothing, which
// the last test uses.
AnimatorState State(std::string name, AnimationClip* clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.clip = clip;
    return state;
}

// An object with an "Arm" child, and an animator whose controller the test fills.
struct Rig {
    // These are references into one TestWorld, so a rig has to be built anew for each world.
    Animator& animator;
    Transform& arm;
    AnimatorController& controller;
};

// The controller is returned with one empty layer and is not yet given to the animator. Tests fill
// in states and transitions first and then call SetController. Arm also gets a Glow and a
// material, so that clips have float properties to drive.
Rig MakeRig(TestWorld& world) {
    auto& animator = world.Spawn<Animator>("Figure");
    GameObject& arm = world.Create("Arm", &animator.GetGameObject());
    arm.AddComponent<Glow>();
    auto& shine = world->CreateAsset<Material>(FindShader("lit"));
    arm.AddComponent<MeshRenderer>().SetMaterial(&shine);
    auto& controller = world->CreateAsset<AnimatorController>();
    controller.layers.resize(1);
    return {animator, arm.GetTransform(), controller};
}

}  // namespace

// A curve finds its object by path from the animator: "Arm" is the child and the empty path is the
// animator's own object. The curve for "Missing" finds nothing and must not keep the others from
// working.
TEST(Animator, ClipsMoveTransformsAndFloatProperties) {
    TestWorld world;
    Rig rig = MakeRig(world);
    AnimationClip& wave =
        MakeClip(world,
                 {{"Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 2)},
                  {"Arm", "localEulerAngles.y", AnimationCurve::Linear(0, 0, 1, 90)},
                  {"Arm", "localScale.z", AnimationCurve::Linear(0, 1, 1, 3)},
                  {"Arm", "Glow.intensity", AnimationCurve::Linear(0, 0, 1, 10)},
                  {"Arm", "MeshRenderer.material._Glossiness", AnimationCurve::Linear(0, 0, 1, 1)},
                  {"", "localPosition.y", AnimationCurve::Constant(0, 1, 5)},
                  {"Missing", "localPosition.x", AnimationCurve::Constant(0, 1, 5)}},
                 true);
    rig.controller.layers[0].states = {State("Wave", &wave)};
    rig.animator.SetController(&rig.controller);
    // Halfway through the 1 s clip each linear curve is at its midpoint, for example 1 + 0.5 * (3
    // - 1) = 2 for the z scale and 45 degrees for the yaw.
    world.RunSeconds(0.5f);
    EXPECT_NEAR(rig.arm.LocalPosition().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rig.arm.LocalEulerAngles().y, 45.0f, 0.1f);
    EXPECT_NEAR(rig.arm.LocalScale().z, 2.0f, 1e-3f);
    EXPECT_NEAR(rig.arm.GetGameObject().GetComponent<Glow>()->intensity, 5.0f, 1e-2f);
    EXPECT_NEAR(rig.arm.GetGameObject().GetComponent<MeshRenderer>()->Material()->GetFloat("_Glossiness"),
                0.5f, 1e-3f);
    EXPECT_EQ(rig.animator.GetTransform().LocalPosition().y, 5.0f);
    // Looping wraps the clip.
    world.RunSeconds(0.75f);
    // 1.25 s have passed in total, so the looping clip is sampled at 0.25 s, where x is 0.5. The
    // normalized time below does not wrap and keeps counting loops: 1.25.
    EXPECT_NEAR(rig.arm.LocalPosition().x, 0.5f, 1e-2f);
    EXPECT_NEAR(rig.animator.CurrentStateInfo().normalizedTime, 1.25f, 1e-2f);
    EXPECT_TRUE(rig.animator.CurrentStateInfo().IsName("Wave"));
}

// Each row pairs a condition with a value that does or does not meet it. Idle holds x at 0 and
// Jump at 4, so x tells which state is posing the arm and how far the blend has come.
TEST(Animator, TransitionsOnParametersAfterTheirBlendTime) {
    const struct {
        const char* name;
        AnimatorParameterKind kind;
        ConditionMode mode;
        float threshold;
        float value;  // set before the frames run
        bool moves;
    } cases[] = {
        {"trigger", AnimatorParameterKind::Trigger, ConditionMode::If, 0, 1, true},
        {"trigger unset", AnimatorParameterKind::Trigger, ConditionMode::If, 0, 0, false},
        {"bool", AnimatorParameterKind::Bool, ConditionMode::If, 0, 1, true},
        {"bool not", AnimatorParameterKind::Bool, ConditionMode::IfNot, 0, 1, false},
        {"float greater", AnimatorParameterKind::Float, ConditionMode::Greater, 0.5f, 0.7f, true},
        {"float less", AnimatorParameterKind::Float, ConditionMode::Less, 0.5f, 0.7f, false},
        {"int equals", AnimatorParameterKind::Int, ConditionMode::Equals, 3, 3, true},
        {"int not equal", AnimatorParameterKind::Int, ConditionMode::NotEqual, 3, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Rig rig = MakeRig(world);
        AnimationClip& idle =
            MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Constant(0, 1, 0)}}, true);
        AnimationClip& jump =
            MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Constant(0, 1, 4)}}, true);
        rig.controller.parameters = {{"Go", c.kind}};
        rig.controller.layers[0].states = {State("Idle", &idle), State("Jump", &jump)};
        AnimatorTransition transition;
        transition.from = "Idle";
        transition.to = "Jump";
        transition.duration = 0.25f;
        transition.conditions = {{"Go", c.mode, c.threshold}};
        rig.controller.layers[0].transitions = {transition};
        Animator& animator = rig.animator;
        // The controller has to be set before the parameters, since the setters look their names
        // up in it and report unknown ones.
        animator.SetController(&rig.controller);
        // The setter must match the parameter's kind, as a mismatch is logged as an error.
        switch (c.kind) {
            case AnimatorParameterKind::Trigger:
                // In the unset row the trigger is left alone; there is no call that sets it to
                // false.
                if (c.value != 0) animator.SetTrigger("Go");
                break;
            case AnimatorParameterKind::Bool:
                animator.SetBool("Go", c.value != 0);
                break;
            case AnimatorParameterKind::Float:
                animator.SetFloat("Go", c.value);
                break;
            case AnimatorParameterKind::Int:
                animator.SetInteger("Go", static_cast<int>(c.value));
                break;
        }
        // One frame is enough to test the conditions and start the blend. Idle stays the current
        // state until the blend is over.
        world.Frame();
        EXPECT_EQ(animator.IsInTransition(), c.moves);
        EXPECT_EQ(animator.CurrentStateHash(), Animator::StringToHash("Idle"));
        // About 0.1 s of the 0.25 s blend has passed, which puts x near 1.6. The bounds are loose,
        // so a frame more or less does not matter.
        world.RunSeconds(0.1f);
        if (c.moves) {
            // Partway through the blend, the pose is partway between the states.
            EXPECT_GT(rig.arm.LocalPosition().x, 0.5f);
            EXPECT_LT(rig.arm.LocalPosition().x, 3.5f);
            EXPECT_EQ(animator.NextStateInfo().shortNameHash, Animator::StringToHash("Jump"));
        }
        // Brings the time past the 0.25 s blend, so Jump has become the current state and x is
        // exactly 4 with nothing of Idle mixed in.
        world.RunSeconds(0.2f);
        EXPECT_FALSE(animator.IsInTransition());
        EXPECT_EQ(animator.CurrentStateInfo().IsName("Jump"), c.moves);
        EXPECT_EQ(rig.arm.LocalPosition().x, c.moves ? 4.0f : 0.0f);
        if (c.kind == AnimatorParameterKind::Trigger) {
            // A trigger is read through GetBool. Taking the transition resets it, so it cannot
            // fire a second time.
            EXPECT_FALSE(animator.GetBool("Go"));  // consumed
        }
    }
}

// The transition has no conditions, just an exit time, which is a fraction of the state's clip:
// 0.75 of 1 s is 0.75 s. The checks at 0.7 s and 0.8 s lie on either side of it.
TEST(Animator, LeavesAStateAtItsExitTime) {
    TestWorld world;
    Rig rig = MakeRig(world);
    AnimationClip& once = MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)}});
    AnimationClip& rest = MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Constant(0, 1, 9)}});
    rig.controller.layers[0].states = {State("Swing", &once), State("Rest", &rest)};
    AnimatorTransition transition;
    transition.from = "Swing";
    transition.to = "Rest";
    transition.hasExitTime = true;
    transition.exitTime = 0.75f;
    // With no blend time the new state takes over at once, so x can be compared exactly with 9.
    transition.duration = 0.0f;
    rig.controller.layers[0].transitions = {transition};
    rig.animator.SetController(&rig.controller);
    world.RunSeconds(0.7f);
    EXPECT_TRUE(rig.animator.CurrentStateInfo().IsName("Swing"));
    world.RunSeconds(0.1f);
    EXPECT_TRUE(rig.animator.CurrentStateInfo().IsName("Rest"));
    EXPECT_EQ(rig.arm.LocalPosition().x, 9.0f);
}

// An override layer moves the value from the base towards its own: 2 + 0.5 * (10 - 2) = 6 at half
// weight. An additive layer adds its weighted change: 2 + 0.5 * 4 = 4 at half weight and 2 + 4 = 6
// at full.
TEST(Animator, BlendsLayersByWeight) {
    const struct {
        const char* name;
        LayerBlending blending;
        float weight;
        float expected;
    } cases[] = {
        {"override full", LayerBlending::Override, 1.0f, 10.0f},
        {"override half", LayerBlending::Override, 0.5f, 6.0f},
        {"override off", LayerBlending::Override, 0.0f, 2.0f},
        {"additive half", LayerBlending::Additive, 0.5f, 4.0f},
        {"additive full", LayerBlending::Additive, 1.0f, 6.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        Rig rig = MakeRig(world);
        AnimationClip& base =
            MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Constant(0, 1, 2)},
                             {"Arm", "localPosition.y", AnimationCurve::Constant(0, 1, 7)}});
        // As an override it holds x at 10; as an addition it adds 4, its distance from its first frame.
        AnimationClip& top =
            MakeClip(world, {{"Arm", "localPosition.x",
                              c.blending == LayerBlending::Override ? AnimationCurve::Constant(0, 1, 10)
                                                                    : AnimationCurve::Linear(0, 1, 1, 5)}});
        rig.controller.layers.resize(2);
        rig.controller.layers[0].states = {State("Base", &base)};
        rig.controller.layers[1].states = {State("Top", &top)};
        rig.controller.layers[1].blending = c.blending;
        rig.controller.layers[1].weight = c.weight;
        rig.animator.SetController(&rig.controller);
        // Seeks to the end of the clip, where the additive curve is at 5. Its first frame is 1,
        // which is why 4 is added and not 5.
        rig.animator.Play("Top", 1, 1.0f);
        // A zero-length update applies the pose of the sought time without moving on from it.
        rig.animator.Update(0.0f);
        EXPECT_NEAR(rig.arm.LocalPosition().x, c.expected, 1e-4f);
        EXPECT_EQ(rig.arm.LocalPosition().y, 7.0f);  // the top layer leaves y alone
    }
}

// Play takes a fraction of the clip, not seconds: 0.25 of the 2 s walk is 0.5 s, where x is 1, and
// 0.75 is 1.5 s, where x is 3.
TEST(Animator, SeeksAndCrossFades) {
    TestWorld world;
    Rig rig = MakeRig(world);
    AnimationClip& walk = MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4)}});
    AnimationClip& run = MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Constant(0, 2, 10)}});
    rig.controller.layers[0].states = {State("Walk", &walk), State("Run", &run)};
    rig.animator.SetController(&rig.controller);
    rig.animator.Play("Walk", 0, 0.25f);
    rig.animator.Update(0.0f);
    EXPECT_NEAR(rig.arm.LocalPosition().x, 1.0f, 1e-4f);
    // A state can be named by its hash as well as by its string.
    rig.animator.Play(Animator::StringToHash("Walk"), 0, 0.75f);
    rig.animator.Update(0.0f);
    EXPECT_NEAR(rig.arm.LocalPosition().x, 3.0f, 1e-4f);

    rig.animator.Play("Walk", 0, 0.0f);
    // The fade length is in seconds and not in clip lengths: 0.5 s later the fade is half done,
    // although the walk clip lasts 2 s.
    rig.animator.CrossFade("Run", 1.0f);
    rig.animator.Update(0.5f);  // walk at 1, run at 10, halfway
    EXPECT_TRUE(rig.animator.IsInTransition());
    // Walk goes on playing during the fade. At 0.5 s it is at 1, and halfway to 10 gives 5.5.
    EXPECT_NEAR(rig.arm.LocalPosition().x, 5.5f, 1e-4f);
    // The animator's speed applies to the fade too: 0.25 s at double speed is 0.5 s, just the half
    // that was left.
    rig.animator.SetSpeed(2.0f);
    rig.animator.Update(0.25f);
    EXPECT_FALSE(rig.animator.IsInTransition());
    EXPECT_EQ(rig.arm.LocalPosition().x, 10.0f);

    // An unknown state name is logged and otherwise ignored, so Run stays current.
    rig.animator.Play("Fly");
    EXPECT_TRUE(world.Logged("no state 'Fly'"));
    EXPECT_TRUE(rig.animator.CurrentStateInfo().IsName("Run"));
}

// The two results are checked apart. CullUpdateTransforms lets state time run on but leaves the
// arm where it was, while CullCompletely stops both.
TEST(Animator, CullingKeepsTheMachineOrTheWholeAnimatorStill) {
    const struct {
        AnimatorCullingMode mode;
        bool moves;
        bool advances;
    } cases[] = {
        {AnimatorCullingMode::AlwaysAnimate, true, true},
        {AnimatorCullingMode::CullUpdateTransforms, false, true},
        {AnimatorCullingMode::CullCompletely, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestWorld world;
        Rig rig = MakeRig(world);
        AnimationClip& walk =
            MakeClip(world, {{"Arm", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 4)}});
        rig.controller.layers[0].states = {State("Walk", &walk)};
        rig.animator.SetController(&rig.controller);
        rig.animator.SetCullingMode(c.mode);
        // The renderer's culling sends this notice; here it is sent by hand.
        Component& asComponent = rig.animator;
        // BecameInvisible cannot be called from the test directly. A struct derived from Component
        // may take the member's address, and the pointer then has Component's type, so it works on
        // the animator. No Peek object is ever made.
        struct Peek : Component {
            static void Hide(Component& c) { (c.*(&Peek::BecameInvisible))(); }
        };
        Peek::Hide(asComponent);
        world.RunSeconds(1.0f);
        // After 1 s the walk would have x at 2, so an arm still at exactly 0 was never posed.
        EXPECT_EQ(rig.arm.LocalPosition().x != 0.0f, c.moves);
        EXPECT_EQ(rig.animator.CurrentStateInfo().normalizedTime > 0.0f, c.advances);
    }
}

// Covers the path from files: the controller names its clip by path, and the animator names its
// controller the same way. The transition gives no source state and still fires from Stand.
TEST(Animator, LoadsItsControllerAndClipsFromContent) {
    TestWorld world;
    world.WriteFile("tests/anim/bob.yaml", R"(
type: AnimationClip
loop: true
curves:
  - {path: Arm, property: localPosition.y, curve: {linear: [0, 0, 1, 2]}}
)");
    world.WriteFile("tests/anim/figure.yaml", R"(
type: AnimatorController
parameters:
  - {name: Hop, kind: Trigger}
layers:
  - name: Base
    defaultState: Stand
    states:
      - {name: Stand}
      - {name: Bob, clip: tests/anim/bob.yaml, speed: 2}
    transitions:
      - {to: Bob, duration: 0, conditions: [{parameter: Hop, mode: If}]}
)");
    GameObject& figure = world.InstantiateYaml(R"(
name: Figure
components:
  - Animator: {_controller: tests/anim/figure.yaml}
children:
  - {name: Arm}
)");
    auto* animator = figure.GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The machine enters defaultState, which has no clip, so the arm is not posed yet.
    world.Frame();
    EXPECT_TRUE(animator->CurrentStateInfo().IsName("Stand"));
    animator->SetTrigger("Hop");
    // The transition has a duration of 0, so Bob is already the current state after the frame that
    // reads the trigger.
    world.Frame();
    EXPECT_TRUE(animator->CurrentStateInfo().IsName("Bob"));
    // The state's speed of 2 turns 0.25 s into 0.5 s of clip time, where the curve is at 1. The
    // tolerance covers the frame already spent in Bob.
    world.RunSeconds(0.25f);
    EXPECT_NEAR(figure.GetTransform().Find("Arm")->LocalPosition().y, 1.0f, 0.05f);

    // Misused setters leave a message in the log and do not throw: first for a name the controller
    // lacks, then for Hop, which exists but is a trigger.
    animator->SetFloat("Jump", 1.0f);
    EXPECT_TRUE(world.Logged("there is no animator parameter 'Jump'"));
    animator->SetFloat("Hop", 1.0f);
    EXPECT_TRUE(world.Logged("animator parameter 'Hop' is not a float"));
}

// A transition with a bad target or a bad condition is reported and never taken, and the animator
// goes on in its own state.
TEST(Animator, ReportsTransitionsToStatesThatDoNotExist) {
    TestWorld world;
    Rig rig = MakeRig(world);
    rig.controller.layers[0].states = {State("Idle", nullptr)};
    AnimatorTransition transition;
    transition.to = "Nowhere";
    transition.conditions = {{"Unknown", ConditionMode::If, 0}};
    rig.controller.layers[0].transitions = {transition};
    // The expected errors are announced before the controller is set, because from that call on
    // the animator may report them.
    world.ExpectError("names no state 'Nowhere'");
    world.ExpectError("tests no parameter 'Unknown'");
    rig.animator.SetController(&rig.controller);
    world.RunSeconds(0.1f);
    EXPECT_TRUE(rig.animator.CurrentStateInfo().IsName("Idle"));

    // A controller that loses a layer in memory starts over rather than reading past its layers.
    rig.controller.layers[0].transitions.clear();
    // The controller is changed in place, without a new SetController call, so the animator has to
    // notice the new layer count by itself in the next frame.
    rig.controller.layers.resize(2);
    rig.controller.layers[1].states = {State("Wave", nullptr)};
    world.Frame();
    EXPECT_EQ(rig.animator.LayerCount(), 2);
    rig.controller.layers.resize(1);
    world.Frame();
    EXPECT_EQ(rig.animator.LayerCount(), 1);
    // Layer 1 is gone, and asking for its state gives a hash of 0 instead of a read past the end.
    EXPECT_EQ(rig.animator.CurrentStateHash(1), 0);
}
