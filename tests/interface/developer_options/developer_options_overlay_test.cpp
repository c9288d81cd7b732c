#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "interface/developer_options/developer_options_bridges.h"
#include "interface/developer_options/developer_options_controller.h"
#include "interface/developer_options/developer_options_property_views.h"
#include "interface/developer_options/developer_options_view.h"
#include "interface/developer_options/input_grid_unlock_controller.h"
#include "support/test_world.h"

using namespace Quorvane::DeveloperOptions;  // NOLINT(google-build-using-namespace)
using testing_support::TestWorld;

namespace {

void Tap(TestWorld& world, engine::Vector2 at) {
    world.Press(at);
    world.Frame();
    world.Release(at);
    world.Frame();
}

engine::Vector2 Where(engine::GameObject& object) {
    const engine::Vector3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

}  // namespace

TEST(DeveloperOptionsView, OpensByTapPatternAndChangesAnOptionByPointer) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.WriteFile("tests/tuning.yaml", R"(
type: DeveloperOptionsDataSO
ID: Tuning
TitleText: Tuning
PropertyList:
  - {type: DevOpsBool, ID: god, TitleText: Invincible, DefaultValue: false}
  - {type: DevOpsFloat, ID: unmapped}
)");
    world.WriteFile("tests/options.yaml",
                    "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml]\n");
    world.ExpectError(
        "Prefab not found in ViewDataMappingController for property type "
        "Quorvane.DeveloperOptions.DevOpsFloat");
    world.LoadScene(R"(
objects:
  - {name: Events, components: [EventSystem]}
  - name: Overlay
    template: common/developer_options/overlay.yaml
    components: [{DeveloperOptionsController: {Data: tests/options.yaml}}]
  - {name: Listener, components: [{DeveloperOptionsFeatureBridgeControllerTest: {FeatureID: Tuning}}]}
)");
    auto& overlay = *world->FindObject("Overlay");
    auto& controller = *overlay.GetComponent<DeveloperOptionsController>();
    auto& canvas = *overlay.GetComponent<engine::Canvas>();
    auto* god = dynamic_cast<DevOpsBool*>(controller.Data->GetFeatureByID("Tuning")->GetPropertyByID("god"));
    world.Frame();
    EXPECT_FALSE(canvas.IsEnabled());

    auto* toggle = overlay.GetComponentInChildren<engine::Toggle>(true);
    ASSERT_NE(toggle, nullptr);
    auto& grid = *overlay.GetComponent<InputGridUnlockController>();
    Tap(world, {40, 40});
    Tap(world, {500, 920});
    Tap(world, {500, 40});
    EXPECT_TRUE(controller.IsVisible);
    EXPECT_TRUE(canvas.IsEnabled());

    EXPECT_EQ(grid.CodeDataList[0].CurrentTapIndex, 0);
    const engine::Vector2 onToggle = Where(toggle->GetGameObject());
    Tap(world, onToggle);
    EXPECT_TRUE(god->CurrentValue);
    EXPECT_TRUE(world.Logged("On property ID changed \"god\""));

    Tap(world, Where(overlay.GetTransform().Find("Close")->GetGameObject()));
    EXPECT_FALSE(controller.IsVisible);
    EXPECT_FALSE(canvas.IsEnabled());
    Tap(world, onToggle);
    EXPECT_TRUE(god->CurrentValue) << "a hidden overlay takes no taps";
}

TEST(DeveloperOptionsPropertyViews, SlidersShowTheirRangeAndStoreClampedValues) {
    TestWorld world;
    world.WriteFile("tests/tuning.yaml", R"(
type: DeveloperOptionsDataSO
ID: Tuning
PropertyList:
  - {type: DevOpsLimitedFloat, ID: speed, CurrentValue: 0.5, DefaultValue: 0.25, MinimumValue: 0, MaximumValue: 1}
  - {type: DevOpsLimitedInt, ID: lives, CurrentValue: 3, DefaultValue: 3, MinimumValue: 1, MaximumValue: 5}
)");
    world.WriteFile("tests/options.yaml",
                    "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml]\n");
    world.LoadScene(R"(
objects:
  - {name: Events, components: [EventSystem]}
  - name: Overlay
    template: common/developer_options/overlay.yaml
    components: [{DeveloperOptionsController: {Data: tests/options.yaml}}]
  - {name: Listener, components: [{DeveloperOptionsFeatureBridgeControllerTest: {FeatureID: Tuning}}]}
)");
    auto& overlay = *world->FindObject("Overlay");
    auto* feature = overlay.GetComponent<DeveloperOptionsController>()->Data->GetFeatureByID("Tuning");
    auto* speed = dynamic_cast<DevOpsLimitedFloat*>(feature->GetPropertyByID("speed"));
    auto* lives = dynamic_cast<DevOpsLimitedInt*>(feature->GetPropertyByID("lives"));
    auto* floatView = overlay.GetComponentInChildren<DeveloperOptionsPropertyViewLimitedFloat>(true);
    auto* intView = overlay.GetComponentInChildren<DeveloperOptionsPropertyViewLimitedInt>(true);
    ASSERT_TRUE(floatView && intView);
    EXPECT_EQ(floatView->MinValueText->GetText(), "0.00");
    EXPECT_EQ(floatView->MaxValueText->GetText(), "1.00");
    EXPECT_EQ(floatView->CurrentValueText->GetText(), "0.50");
    EXPECT_EQ(intView->MaxValueText->GetText(), "5");

    floatView->Slider->SetValue(0.75f);
    EXPECT_EQ(speed->CurrentValue, 0.75f);
    EXPECT_EQ(floatView->CurrentValueText->GetText(), "0.75");
    intView->Slider->SetValue(4.4f);
    EXPECT_EQ(lives->CurrentValue, 4);
    EXPECT_EQ(intView->CurrentValueText->GetText(), "4");
    EXPECT_EQ(world.CountLogged("On property ID changed"), 2);

    overlay.GetComponent<DeveloperOptionsController>()->SetVisible(true);
    world.Frame();
    const engine::Vector2 reset = Where(intView->ResetButton->GetGameObject());
    Tap(world, reset);
    EXPECT_EQ(lives->CurrentValue, 3);
    EXPECT_EQ(world.CountLogged("On property ID changed"), 3);
    // Resetting a value already at its default moves nothing and reports nothing.
    Tap(world, reset);
    EXPECT_EQ(world.CountLogged("On property ID changed"), 3);
}
