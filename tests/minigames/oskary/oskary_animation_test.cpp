/*
 * Checks which animator states a slash controller starts on a base layer and a top layer.
 * Swordsman() builds both from YAML and takes the slash lists as text, so one test fills them and
 * the other leaves them out. Both tests then call the slash methods and read the layers' current
 * states.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "minigames/oskary/oskary_player_animation_controller.h"
#include "support/test_world.h"

namespace {

// The text in `lists` is pasted right after the layer index inside a YAML map, so it must be empty
// or start with a comma.
engine::GameObject& Swordsman(TestWorld& world, const std::string& lists) {
    world.WriteFile("tests/oskary/sword.yaml", R"(type: AnimatorController
layers:
  - {name: Base, defaultState: Run, states: [{name: Run}, {name: V1}, {name: V2}]}
  - {name: Top, defaultState: Empty, states: [{name: Empty}, {name: H1}, {name: H2}, {name: V1}, {name: V2}]}
)");
    return world.InstantiateYaml(fmt::format(R"(name: Swordsman
components:
  - Animator: {{_controller: tests/oskary/sword.yaml}}
  - OskaryPlayerAnimationController: {{_animator: ., _topLayerIndex: 1{}}}
)",
                                             lists));
}

}  // namespace

TEST(OskaryPlayerAnimationController, SlashesPlayOnTheirLayersAndTheTopLayerLetsGo) {
    TestWorld world;
    engine::GameObject& swordsman =
        Swordsman(world, ", _slashHorizontalStateNameList: [H1, H2], _slashVerticalStateNameList: [V1, V2]");
    auto& slashes = *swordsman.GetComponent<OskaryPlayerAnimationController>();
    auto& animator = *swordsman.GetComponent<engine::Animator>();
    world.Frame();
    std::set<std::string> horizontal;
    // The pick varies between calls. If it were even and independent, 40 calls would all give the
    // same slash only about once in 2^39 runs.
    for (int i = 0; i < 40; ++i) {
        slashes.SlashHorizontal();
        const auto top = animator.CurrentStateInfo(1);
        ASSERT_TRUE(top.IsName("H1") || top.IsName("H2"));
        horizontal.insert(top.IsName("H1") ? "H1" : "H2");
        EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Run"));
    }
    EXPECT_EQ(horizontal.size(), 2u) << "both slashes come up";

    slashes.SlashVertical();
    // Either slash may come up, so the base layer's state is read first and the top layer is held
    // to it.
    const bool first = animator.CurrentStateInfo(0).IsName("V1");
    EXPECT_TRUE(first || animator.CurrentStateInfo(0).IsName("V2"));
    EXPECT_TRUE(animator.CurrentStateInfo(1).IsName(first ? "V1" : "V2")) << "the same slash on both layers";

    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 1.0f);
    slashes.DisableTopLayerOverride();
    EXPECT_FLOAT_EQ(animator.LayerWeight(1), 0.0f);
}

TEST(OskaryPlayerAnimationController, AnEmptyListPlaysNothing) {
    TestWorld world;
    engine::GameObject& swordsman = Swordsman(world, "");
    auto& animator = *swordsman.GetComponent<engine::Animator>();
    world.Frame();
    swordsman.GetComponent<OskaryPlayerAnimationController>()->SlashHorizontal();
    swordsman.GetComponent<OskaryPlayerAnimationController>()->SlashVertical();
    // With no names to pick from, both layers must stay in their default states.
    EXPECT_TRUE(animator.CurrentStateInfo(0).IsName("Run"));
    EXPECT_TRUE(animator.CurrentStateInfo(1).IsName("Empty"));
}
