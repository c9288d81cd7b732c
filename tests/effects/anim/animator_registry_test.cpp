// Animators by ID: the registry refuses a taken ID, forgets on disable, plays states and triggers; the
// players.
#include <gtest/gtest.h>

#include <set>

#include "effects/anim/animator_id.h"
#include "effects/anim/play_animation_players.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A controller with two layers: Idle, Wave and Jump (one-second clips) on the first, Look on the second.
void WriteController(TestWorld& world) {
    // All three moving states of the controller below use this one clip, so they differ by name
    // only and a test has to ask for the state, not for the pose. Both files must be written
    // before a scene that names figure.yaml is loaded.
    world.WriteFile("tests/anim/second.yaml", "type: AnimationClip\nlength: 1\nloop: true\n");
    world.WriteFile("tests/anim/figure.yaml", R"(type: AnimatorController
parameters:
  - {name: Hop, kind: Trigger}
layers:
  - name: Base
    defaultState: Idle
    states:
      - {name: Idle, clip: tests/anim/second.yaml}
      - {name: Wave, clip: tests/anim/second.yaml}
      - {name: Jump, clip: tests/anim/second.yaml}
  - {name: Face, defaultState: Blank, states: [{name: Blank}, {name: Look}]}
)");
}

// The object must carry an Animator, since the result of GetComponent is used unchecked. Layer 0
// is Base and layer 1 is Face.
bool InState(GameObject& object, const char* state, int layer = 0) {
    return object.GetComponent<Animator>()->CurrentStateInfo(layer).IsName(state);
}

}  // namespace

TEST(AnimatorIDMainController, KeepsTheFirstOfAnIDAndForgetsItWhenEitherIsDisabled) {
    TestWorld world;
    WriteController(world);
    // The error is announced before LoadScene because both objects register while the scene loads,
    // so the second one is refused in there.
    world.ExpectError("CharacterID \"Hero\" is already registered!");
    world.LoadScene(R"(
objects:
  - {name: Registry, components: [AnimatorIDMainController]}
  - name: Hero
    components: [{Animator: {_controller: tests/anim/figure.yaml}}, {AnimatorID: {_id: Hero, _animator: .}}]
  - name: Double
    components: [{Animator: {_controller: tests/anim/figure.yaml}}, {AnimatorID: {_id: Hero, _animator: .}}]
)");
    auto* registry = AnimatorIDMainController::Instance();
    ASSERT_NE(registry, nullptr);
    GameObject& hero = *world->FindObject("Hero");
    GameObject& twin = *world->FindObject("Double");
    // Hero stands before Double in the scene, and the entry stays with the one that came first.
    EXPECT_EQ(registry->GetAnimatorID("Hero"), hero.GetComponent<AnimatorID>());

    EXPECT_TRUE(registry->Play("Hero", "Wave", false));
    EXPECT_TRUE(InState(hero, "Wave"));
    EXPECT_TRUE(InState(twin, "Idle")) << "the refused one is not reachable";
    // With true as the last argument the name is taken as a trigger parameter and not as a state.
    // Hop is declared as a Trigger in figure.yaml, and no transition there uses it up, so it can
    // still be read as set.
    EXPECT_TRUE(registry->Play("Hero", "Hop", true));
    EXPECT_TRUE(hero.GetComponent<Animator>()->GetBool("Hop"));

    // Double never held the entry, yet disabling it clears the ID by name. Hero is still active
    // but can no longer be reached until it is enabled anew.
    twin.SetActive(false);
    world.ExpectError("CharacterID \"Hero\" not found!");
    EXPECT_FALSE(registry->Play("Hero", "Jump", false)) << "disabling either removes the ID";
    // The failed Play must not have touched Hero, which keeps the state it was given before.
    EXPECT_TRUE(InState(hero, "Wave"));

    // Hero was active all along, so it has to go off first to get a fresh enable. Double stays
    // inactive, so nothing else claims the ID this time.
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_TRUE(registry->Play("Hero", "Jump", false)) << "enabled again, registered again";
    EXPECT_TRUE(InState(hero, "Jump"));
}

TEST(AnimatorIDMainController, AnUnknownIDPlaysNothingAndIsReported) {
    TestWorld world;
    auto& registry = world.Spawn<AnimatorIDMainController>("Registry");
    world.ExpectError("CharacterID \"Nobody\" not found!");
    EXPECT_FALSE(registry.Play("Nobody", "Wave", false));
    // An empty ID takes the same path as an unknown one: an error with the ID in quotes, and a
    // null result.
    world.ExpectError("CharacterID \"\" not found!");
    EXPECT_EQ(registry.GetAnimatorID(""), nullptr);
}

TEST(PlayCustomAnimation, PlaysOnItsLayerOnlyWhenAsked) {
    const struct {
        const char* state;
        bool useLayer;
        int layer;
        // The layer on which the state is expected. The first row gives layer 1 with the flag off
        // and expects layer 0, which shows that the index is ignored unless it is asked for.
        int playedOn;
    } cases[] = {{"Wave", false, 1, 0}, {"Look", true, 1, 1}, {"Jump", true, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Each case gets its own world, so a state left by the case before cannot satisfy the
        // check.
        TestWorld world;
        WriteController(world);
        // Doubled braces come out of fmt as single ones, and only the three bare pairs are filled
        // in. The bool prints as true or false, which YAML reads as it is.
        world.LoadScene(fmt::format(R"(
objects:
  - name: Figure
    components:
      - {{Animator: {{_controller: tests/anim/figure.yaml}}}}
      - {{PlayCustomAnimation: {{Animator: ., AnimationName: {}, UseLayerIndex: {}, LayerIndex: {}}}}}
)",
                                    c.state, c.useLayer, c.layer));
        GameObject& figure = *world->FindObject("Figure");
        figure.GetComponent<PlayCustomAnimation>()->Execute();
        EXPECT_TRUE(InState(figure, c.state, c.playedOn));
    }
}

TEST(PlayRandomAnimation, PicksFromTheListOnEnableAtARandomPhaseOnlyWhenAsked) {
    for (const bool randomTime : {false, true}) {
        SCOPED_TRACE(randomTime ? "random phase" : "from the start");
        TestWorld world;
        WriteController(world);
        std::set<std::string> states;
        std::set<float> phases;
        for (int i = 0; i < 8; ++i) {
            // Nothing calls Execute here: the component plays by itself when the new figure is
            // enabled, so the state can be read straight after.
            GameObject& figure = world.InstantiateYaml(fmt::format(R"(name: Figure
components:
  - {{Animator: {{_controller: tests/anim/figure.yaml}}}}
  - {{PlayRandomAnimation: {{Animator: ., IsPlayTimeRandom: {}, AnimationNameList: [Wave, Jump]}}}}
)",
                                                                   randomTime));
            const AnimatorStateInfo info = figure.GetComponent<Animator>()->CurrentStateInfo(0);
            EXPECT_TRUE(info.IsName("Wave") || info.IsName("Jump"));
            states.insert(info.IsName("Wave") ? "Wave" : "Jump");
            // Equal phases collapse to one entry, so the size of the set counts different starting
            // points.
            phases.insert(info.normalizedTime);
        }
        EXPECT_EQ(states.size(), 2u) << "eight picks of two names";
        if (randomTime) {
            EXPECT_GT(phases.size(), 4u) << "started together, they run out of phase";
        } else {
            // All eight figures must stand at exactly 0, which leaves a single entry in the set.
            EXPECT_EQ(phases, std::set<float>{0.0f});
        }
    }
}

TEST(PlayRandomAnimation, AnEmptyListPlaysNothing) {
    TestWorld world;
    WriteController(world);
    GameObject& figure = world.InstantiateYaml(R"(name: Figure
components:
  - {Animator: {_controller: tests/anim/figure.yaml}}
  - {PlayRandomAnimation: {Animator: .}}
)");
    // The YAML gives no AnimationNameList, so the list is empty both for the play on enable and
    // for this direct call. The figure has to stay in Idle, the default state of its first layer.
    figure.GetComponent<PlayRandomAnimation>()->Execute();
    EXPECT_TRUE(InState(figure, "Idle"));
}
