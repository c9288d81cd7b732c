/*
 * Checks how eaten value turns into growth stages, progress values, scale, material and the active
 * stage object. Shark() writes a material file per stage and builds the object from YAML. The
 * tests run a frame, then feed value through the OnEat event or straight into Eat, and compare the
 * formatted progress events with an expected list.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_eating_controller.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A shark of `stages` stages with its bar.
GameObject& Shark(TestWorld& world, int stages) {
    std::string list;
    std::string models;
    for (int i = 0; i < stages; ++i) {
        world.WriteFile(fmt::format("tests/fennow/stage{}.yaml", i), "type: Material\nshader: lit\n");
        // Both strings grow in the same loop, so stage i always points to child S followed by i.
        // With two stages the scales are 1 and 2 and the objects Model/S0 and Model/S1.
        list += fmt::format("{}{{Scale: {}, Material: tests/fennow/stage{}.yaml, StageObject: Model/S{}}}",
                            i ? ", " : "", 1 + i, i, i);
        // The stage objects start inactive, so one found active later was switched on by the
        // controller.
        models += fmt::format("{}{{name: S{}, active: false}}", i ? ", " : "", i);
    }
    return world.InstantiateYaml(fmt::format(R"(name: Shark
components:
  - FennowEatingController
  - FennowPlayerEvolutionController: {{_eatingController: ., _transformToScale: Model, _renderer: Model, _stageDataList: [{0}]}}
children:
  - name: Model
    components: [MeshRenderer]
    children: [{1}]
  - name: Bar
    components:
      - Canvas
      - Slider
      - RichText
)",
                                             list, models));
}

struct Shown {
    std::vector<std::string> texts;
    int evolved = 0;
};

}  // namespace

TEST(FennowGrowth, EatenValueFillsStageAfterStageUpToTheLast) {
    TestWorld world;
    GameObject& shark = Shark(world, 3);
    auto& growth = *shark.GetComponent<FennowPlayerEvolutionController>();
    world.Frame();
    Transform& model = *shark.GetTransform().Find("Model");
    EXPECT_TRUE(model.Find("S0")->GetGameObject().ActiveSelf());
    EXPECT_EQ(model.LocalScale(), Vector3{1.0f});
    std::vector<std::string> shown;
    // Added after the first frame, so the list holds only what eating reports.
    growth.OnEvolutionProgressChanged.AddListener(
        nullptr, [&](float c, float s) { shown.push_back(fmt::format("{}/{}", c, s)); });
    const auto evolved = Count(growth.OnEvolve);
    auto& eating = *shark.GetComponent<FennowEatingController>();
    // A stage takes 5. The fifth bite ends stage 0 and shows as 0/5 of the next; the tenth reaches
    // the last stage and shows 5/5. The last two still report, but the count stays at 10.
    for (int i = 0; i < 12; ++i) eating.OnEat.Invoke(1.0f);
    EXPECT_EQ(shown, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "0/5", "1/5", "2/5", "3/5", "4/5",
                                               "5/5", "5/5", "5/5"}));
    EXPECT_EQ(*evolved, 2);
    EXPECT_EQ(growth.CurrentStageIndex(), 2);
    EXPECT_EQ(growth.CurrentEdibleCount(), 10.0f);
    EXPECT_FALSE(model.Find("S0")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(model.Find("S1")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(model.Find("S2")->GetGameObject().ActiveSelf());
    EXPECT_EQ(model.LocalScale(), Vector3{3.0f});
    EXPECT_EQ(model.GetGameObject().GetComponent<MeshRenderer>()->Material().Get(),
              world->GetContent().Load<Material>("tests/fennow/stage2.yaml"));

    // Shrinking lowers the stage without an evolve.
    shown.clear();
    // 10 - 6 leaves 4, which lies in the first stage: the index drops from 2 to 0 in one call,
    // with a single progress event.
    growth.Eat(-6.0f);
    EXPECT_EQ(shown, std::vector<std::string>{"4/5"});
    EXPECT_EQ(growth.CurrentStageIndex(), 0);
    EXPECT_TRUE(model.Find("S0")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(model.Find("S2")->GetGameObject().ActiveSelf());
    // 4 - 20 would be -16, but the count stops at 0.
    growth.Eat(-20.0f);
    EXPECT_EQ(growth.CurrentEdibleCount(), 0.0f);
    EXPECT_EQ(*evolved, 2);
}

TEST(FennowGrowth, ASingleStageIsFullAtTheFirstEat) {
    TestWorld world;
    GameObject& shark = Shark(world, 1);
    auto& growth = *shark.GetComponent<FennowPlayerEvolutionController>();
    world.Frame();
    std::vector<std::string> shown;
    growth.OnEvolutionProgressChanged.AddListener(
        nullptr, [&](float c, float s) { shown.push_back(fmt::format("{}/{}", c, s)); });
    // There is no next stage to grow towards, so the bar reads full at once and the count is held
    // at 0 instead of rising to 1.
    growth.Eat(1.0f);
    EXPECT_EQ(shown, std::vector<std::string>{"5/5"});
    EXPECT_EQ(growth.CurrentEdibleCount(), 0.0f);
}
