// Animator helpers and after-images: named actions, out-of-phase starts, and fading frozen copies.
#include <gtest/gtest.h>

#include "effects/anim/set_animators_in_wave.h"
#include "effects/anim/simple_animation_controller.h"
#include "effects/anim/skinned_mesh_renderer_after_image.h"
#include "engine/content/content.h"
#include "engine/render/shader.h"
#include "engine/time/clock.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A controller whose states each play a looping one-second clip, with a "Speed" float and a "Jump" trigger.
AnimatorController& MakeController(TestWorld& world, std::vector<std::string> states) {
    // The clip lasts one second, so at normal speed the seconds played can be read directly as
    // normalized time.
    auto& clip = world->CreateAsset<AnimationClip>();
    clip.curves = {{"Body", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1)}};
    clip.loop = true;
    auto& controller = world->CreateAsset<AnimatorController>();
    controller.parameters = {{"Speed", AnimatorParameterKind::Float},
                             {"Jump", AnimatorParameterKind::Trigger}};
    controller.layers.resize(1);
    for (auto& name : states) {
        AnimatorState state;
        state.name = name;
        // The states share one clip, so tests tell them apart by name and time and not by pose.
        state.clip = &clip;
        controller.layers[0].states.push_back(state);
    }
    return controller;
}

Animator& MakeAnimator(TestWorld& world, AnimatorController& controller, GameObject* parent = nullptr) {
    auto& animator = world.Spawn<Animator>("Figure", parent);
    animator.SetController(&controller);
    return animator;
}

}  // namespace

TEST(SimpleAnimationController, ActionsPlayTheirStatesAndDriveParameters) {
    TestWorld world;
    Animator& animator = MakeAnimator(
        world, MakeController(world, {"Idle", "Move", "Shoot", "Damage", "Die", "Victory", "Wave"}));
    auto& actions = animator.GetGameObject().AddComponent<SimpleAnimationController>();
    actions.Animator = &animator;
    const struct {
        // Pointers to member functions let one loop run the six actions.
        void (SimpleAnimationController::*action)();
        const char* state;
    } cases[] = {
        {&SimpleAnimationController::Move, "Move"},       {&SimpleAnimationController::Shoot, "Shoot"},
        {&SimpleAnimationController::Damage, "Damage"},   {&SimpleAnimationController::Die, "Die"},
        {&SimpleAnimationController::Victory, "Victory"}, {&SimpleAnimationController::Idle, "Idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Half a second moves the current state away from its start. A time of 0 right after the
        // action then shows that the new state was played from the beginning.
        world.RunSeconds(0.5f);
        (actions.*c.action)();
        EXPECT_TRUE(animator.CurrentStateInfo().IsName(c.state));
        EXPECT_NEAR(animator.CurrentStateInfo().normalizedTime, 0.0f, 1e-4f) << "played from its start";
    }
    // Reaches a state by name that has no action method of its own.
    actions.ChangeState("Wave");
    EXPECT_TRUE(animator.CurrentStateInfo().IsName("Wave"));

    actions.SetSpeed(0.4f);
    EXPECT_EQ(animator.GetFloat("Speed"), 0.4f);
    actions.SetTrigger("Jump");
    // A trigger can be read like a bool. No frame runs between setting and resetting it, so the
    // animator has no update in which to use it up.
    EXPECT_TRUE(animator.GetBool("Jump"));
    actions.ResetTrigger("Jump");
    EXPECT_FALSE(animator.GetBool("Jump"));
}

TEST(SetAnimatorsInWave, StartsTheGroupOutOfPhaseWhenEnabled) {
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "random" : "in order");
        TestWorld world;
        AnimatorController& controller = MakeController(world, {"Walk"});
        GameObject& crowd = world.Create("Crowd");
        // The phases are set on enabling, so the object stays inactive until the list is filled.
        crowd.SetActive(false);
        auto& wave = crowd.AddComponent<SetAnimatorsInWave>();
        wave.UseRandomOffsync = random;
        std::vector<Animator*> animators;
        for (int i = 0; i < 4; ++i) {
            animators.push_back(&MakeAnimator(world, controller));
            wave.AnimatorList.emplace_back(animators.back());
        }
        // Moves the animators off their start, so the times checked below come from the wave and
        // not from a fresh state.
        world.RunSeconds(0.1f);
        crowd.SetActive(true);
        if (!random) {
            // In order mode the offset is worked out from the group size, 1 / 4 = 0.25, replacing
            // the value the field had.
            EXPECT_EQ(wave.NormalizedOffsync, 0.25f);
            // Animator i starts at 1 - (i + 1) * 0.25, so the first is furthest ahead and the last
            // starts at 0.
            const float expected[] = {0.75f, 0.5f, 0.25f, 0.0f};
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(animators[i]->CurrentStateInfo().normalizedTime, expected[i], 1e-4f) << i;
            }
        } else {
            EXPECT_EQ(wave.NormalizedOffsync, 0.1f) << "left alone";
            bool spread = false;
            for (Animator* animator : animators) {
                const float t = animator->CurrentStateInfo().normalizedTime;
                EXPECT_TRUE(t >= 0.0f && t <= 1.0f) << t;
                // One animator that differs from the first by more than 0.001 is enough. Nothing
                // is asked about how even the spread is.
                spread = spread || std::abs(t - animators[0]->CurrentStateInfo().normalizedTime) > 1e-3f;
            }
            EXPECT_TRUE(spread);
        }
    }
    TestWorld world;
    // The offset comes from dividing by the group size, so a group of none is the edge case here.
    EXPECT_NO_THROW(world.Spawn<SetAnimatorsInWave>().SetIsEnabled(true)) << "an empty group does nothing";
}

namespace {

// A running character with an after-image controller; the copy template has two material slots.
struct AfterImageRig {
    // References into the test's world, which must outlive the rig; the struct owns nothing.
    SkinnedMeshRendererAfterImageController& controller;
    Transform& character;
    Animator& animator;
};

// The indentation matters: these lines are pasted directly below "components:" in the copy's YAML.
constexpr std::string_view kCopyComponents =
    "  - SkinnedMeshRendererAfterImageInstanceController\n"
    "  - Animator\n"
    "  - SkinnedMeshRenderer: {_materials: [null, null]}\n";

// The text in fields is added to the end of the controller's YAML, so it needs ten spaces of
// indentation and a closing line break. The material and the copy template are written before the
// scene loads because the scene refers to both by path.
AfterImageRig MakeAfterImageRig(TestWorld& world, std::string_view fields = "",
                                std::string_view copyComponents = kCopyComponents) {
    world.WriteFile("tests/ghost.yaml",
                    "type: Material\nshader: lit\ncolors: {_Color: [0.2, 0.4, 0.6, 0.8]}\n");
    world.WriteFile("tests/after_image_copy.yaml",
                    fmt::format("name: Copy\ncomponents:\n{}", copyComponents));
    AnimatorController& controller = MakeController(world, {"Idle", "Run"});
    // The animator controller is set on the template before a copy is made from it, so that copies
    // know the state Run as the hero does.
    world->GetContent()
        .Template("tests/after_image_copy.yaml")
        ->GetComponent<Animator>()
        ->SetController(&controller);
    world.LoadScene(
        fmt::format("objects:\n"
                    "  - name: Hero\n"
                    "    components:\n"
                    "      - Animator\n"
                    "      - SkinnedMeshRendererAfterImageController:\n"
                    "          _canCache: true\n"
                    "          _afterImageMaterial: tests/ghost.yaml\n"
                    "          _cacheAnimator: .\n"
                    "          _cacheTransform: .\n"
                    "          _prefab: tests/after_image_copy.yaml\n"
                    "{}",
                    fields));
    GameObject& hero = *world->FindObject("Hero");
    auto& animator = *hero.GetComponent<Animator>();
    animator.SetController(&controller);
    // Run is the second state, so a copy that merely started in Idle could be told from one that
    // took over the hero's state.
    animator.Play("Run");
    return {*hero.GetComponent<SkinnedMeshRendererAfterImageController>(), hero.GetTransform(), animator};
}

// Frames of 1/60 s moving the character by `step` each; the number of after-images made meanwhile.
int Walk(TestWorld& world, AfterImageRig& rig, int frames, Vector3 step) {
    // Counts the frames that leave the list longer than before, at most one for each frame. An
    // image that expires shortens the list but does not lower the count.
    int made = 0;
    for (int i = 0; i < frames; ++i) {
        const size_t before = rig.controller.CacheDataList().size();
        // The step comes before the frame, so the controller sees the new position in that same
        // frame.
        rig.character.SetPosition(rig.character.Position() + step);
        world.Frame();
        if (rig.controller.CacheDataList().size() > before) ++made;
    }
    return made;
}

}  // namespace

TEST(SkinnedMeshRendererAfterImageController, TimerMakesImagesOnlyForACharacterThatMoves) {
    const struct {
        const char* name;
        std::string_view fields;
        Vector3 step;
        float timeScale;
        int minimum, maximum;  // images in one second
    } cases[] = {
        {"standing", "", {0, 0, 0}, 1, 0, 0},
        {"running 12 u/s", "", {0.2f, 0, 0}, 1, 3, 4},
        {"running while the game is paused", "", {0.2f, 0, 0}, 0, 3, 4},
        {"jumping straight up", "", {0, 0.2f, 0}, 1, 0, 0},
        {"jumping, height counted", "          _ignoreYForMinimumOffset: false\n", {0, 0.2f, 0}, 1, 3, 4},
        {"standing, no distance test", "          _minimumOffsetForAfterImage: 0\n", {0, 0, 0}, 1, 3, 4},
        {"timer off", "          _autoCache: false\n", {0.2f, 0, 0}, 1, 0, 0},
    };
    // Height is left out of the distance by default, so a straight jump makes no image until
    // _ignoreYForMinimumOffset is off. A minimum of 0 lets even a standing character pass the
    // distance test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        AfterImageRig rig = MakeAfterImageRig(world, c.fields);
        // A scale of 0 stops scaled time, yet the paused row expects as many images as the normal
        // one. The timer therefore has to run on unscaled time.
        world->GetClock().SetScale(c.timeScale);
        // Sixty frames of 1/60 s make the one second that the limits refer to.
        const int made = Walk(world, rig, 60, c.step);
        EXPECT_GE(made, c.minimum);
        EXPECT_LE(made, c.maximum);
    }
}

TEST(SkinnedMeshRendererAfterImageController, ASlowCharacterStillGetsImagesAfterStandingStill) {
    TestWorld world;
    AfterImageRig rig = MakeAfterImageRig(world);
    // Half a second is enough for the timer to come due, but with no distance covered it makes no
    // image. It must stay due, so that the next three steps, 0.15 in total, bring an image without
    // waiting for another interval.
    EXPECT_EQ(Walk(world, rig, 30, {0, 0, 0}), 0);
    // 3 units/s moves 0.05 a frame, under the 0.1 minimum: the distance must add up over frames.
    EXPECT_EQ(Walk(world, rig, 3, {0.05f, 0, 0}), 1);
    // A second at this pace covers 3 units, far more than the minimum for each image, so the timer
    // sets the number.
    EXPECT_GE(Walk(world, rig, 60, {0.05f, 0, 0}), 3);
}

TEST(SkinnedMeshRendererAfterImageController, ImagesFreezeThePoseAndFadeOnTheirOwnMaterial) {
    TestWorld world;
    AfterImageRig rig = MakeAfterImageRig(world, "          _autoCache: false\n");
    // Takes the hero to a time other than 0, so a copy that started its state afresh would not
    // match.
    world.RunSeconds(0.3f);
    // Read just before Cache with no frame between, so it is the time that the copy must hold.
    const float liveTime = rig.animator.CurrentStateInfo().normalizedTime;
    rig.controller.Cache();
    ASSERT_EQ(rig.controller.CacheDataList().size(), 1u);
    auto* image = rig.controller.CacheDataList()[0].InstanceController.Get();
    GameObject& copy = image->GetGameObject();
    Material* own = image->GetMaterial();
    ASSERT_NE(own, nullptr);
    auto& slots = copy.GetComponent<SkinnedMeshRenderer>()->Materials();
    ASSERT_EQ(slots.size(), 2u);
    // Both slots hold the same instance, so one change of alpha fades the whole copy. It also has
    // to differ from the loaded asset, which would otherwise fade along with it.
    EXPECT_EQ(slots[0].Get(), own);
    EXPECT_EQ(slots[1].Get(), own);
    EXPECT_NE(own, world->GetContent().Load<Material>("tests/ghost.yaml"));

    Animator& frozen = *copy.GetComponent<Animator>();
    EXPECT_EQ(frozen.Speed(), 0.0f);
    // The hero plays on for a quarter of a second while the copy, at speed 0, has to keep its
    // state and time.
    world.RunSeconds(0.25f);
    EXPECT_TRUE(frozen.CurrentStateInfo().IsName("Run"));
    EXPECT_NEAR(frozen.CurrentStateInfo().normalizedTime, liveTime, 1e-4f);
    // The alpha starts at 0.8 in the ghost material and is 0.4 after 0.25 s, which fits a fade of
    // half a second. The red channel stays as it was, so alpha alone carries the fade.
    EXPECT_NEAR(own->MainColor().a, 0.4f, 0.02f) << "half the starting alpha halfway";
    EXPECT_NEAR(own->MainColor().r, 0.2f, 1e-4f);

    // A Ref turns false once its object is gone, which a raw pointer cannot show.
    const Ref<GameObject> copyRef = &copy;
    const Ref<Material> ownRef = own;
    while (rig.controller.CacheDataList().size() == 1) world.Frame();
    // The image was made at 0.3 s and lives for 0.5 s, so it must not leave the list before 0.8 s.
    // The small margin absorbs rounding in the summed frame times.
    EXPECT_GE(world->GetClock().Now(), 0.8f - 1e-3f);
    // The entry leaves the list first; the object and its material are checked one frame later.
    world.Frame();
    EXPECT_FALSE(copyRef);
    EXPECT_FALSE(ownRef) << "the copy takes its material with it";
}

TEST(SkinnedMeshRendererAfterImageController, DestroyingTheControllerTakesItsImages) {
    TestWorld world;
    AfterImageRig rig = MakeAfterImageRig(world, "          _autoCache: false\n");
    // Direct calls skip both the timer and the distance test, so two images appear without a frame
    // or a step between them.
    rig.controller.Cache();
    rig.controller.Cache();
    const Ref<GameObject> first = &rig.controller.CacheDataList()[0].InstanceController->GetGameObject();
    const Ref<GameObject> second = &rig.controller.CacheDataList()[1].InstanceController->GetGameObject();
    // The images are separate objects, so destroying the hero reaches them only through the
    // controller. Two frames leave time for the destruction to pass from one to the other.
    Destroy(rig.controller.GetGameObject());
    world.Frame();
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST(SkinnedMeshRendererAfterImageController, ACopyWithoutItsControllerIsRefusedWithOneReport) {
    TestWorld world;
    AfterImageRig rig = MakeAfterImageRig(world, "", "  - Animator\n  - SkinnedMeshRenderer\n");
    world.ExpectError("has no SkinnedMeshRendererAfterImageInstanceController");
    // A second of running makes several timed attempts, and the direct call adds one more. The
    // message must still be logged once in all, not once for each attempt.
    Walk(world, rig, 60, {0.2f, 0, 0});
    rig.controller.Cache();
    world.Frame();
    EXPECT_EQ(world.CountLogged("has no SkinnedMeshRendererAfterImageInstanceController"), 1);
    EXPECT_TRUE(rig.controller.CacheDataList().empty());
    // The hero has no SkinnedMeshRenderer of its own, so one found here would belong to a copy
    // left behind.
    EXPECT_EQ(world->FindAll<SkinnedMeshRenderer>().size(), 0u) << "every refused copy is gone";
}
