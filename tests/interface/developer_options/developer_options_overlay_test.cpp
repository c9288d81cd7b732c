/*
 * The options overlay is driven from the outside: files and a scene template go in, then taps,
 * sliders and typed text are sent to the views it builds. A control stores its value in the
 * property, the controller announces the change, and a listening bridge logs it, so counting log
 * lines counts the reports. The overlay is built when the controller's instance is first asked
 * for, so files and view mappings have to be ready before that. A hidden overlay takes no taps, so
 * pointer tests open it first.
 */
#include <gtest/gtest.h>

#include <stdexcept>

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

// The frames in between let the event system handle the press and the release one after the other,
// which a click needs.
void Tap(TestWorld& world, engine::Vector2 at) {
    world.Press(at);
    world.Frame();
    world.Release(at);
    world.Frame();
}

// The canvas lays its controls out in screen pixels, so a transform's position can be tapped as it
// is once z is dropped.
engine::Vector2 Where(engine::GameObject& object) {
    const engine::Vector3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

}  // namespace

// The listener in the scene serves two ends: it subscribes to the feature, so that changes are
// announced, and it logs them for the test to find.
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
    // The float property has no view mapped to its type. The build reports it and carries on, as
    // the toggle found further down shows. The expectation has to stand before the scene loads.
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

    // The toggle is looked up while the overlay is still hidden; its view exists before the first
    // opening.
    auto* toggle = overlay.GetComponentInChildren<engine::Toggle>(true);
    ASSERT_NE(toggle, nullptr);
    auto& grid = *overlay.GetComponent<InputGridUnlockController>();
    // The pattern runs lower left, upper right, lower right on the 540 x 960 screen. Each corner
    // must be tapped in this order.
    Tap(world, {40, 40});
    Tap(world, {500, 920});
    Tap(world, {500, 40});
    EXPECT_TRUE(controller.IsVisible);
    EXPECT_TRUE(canvas.IsEnabled());

    // Completing the pattern sets its progress back to the start, so the next opening needs the
    // whole pattern again.
    EXPECT_EQ(grid.CodeDataList[0].CurrentTapIndex, 0);
    // The position is kept because it is tapped a second time after the overlay has closed.
    const engine::Vector2 onToggle = Where(toggle->GetGameObject());
    Tap(world, onToggle);
    EXPECT_TRUE(god->CurrentValue);
    EXPECT_TRUE(world.Logged("On property ID changed \"god\""));

    Tap(world, Where(overlay.GetTransform().Find("Close")->GetGameObject()));
    EXPECT_FALSE(controller.IsVisible);
    EXPECT_FALSE(canvas.IsEnabled());
    // If this tap got through, it would flip the option back to false.
    Tap(world, onToggle);
    EXPECT_TRUE(god->CurrentValue) << "a hidden overlay takes no taps";
}

// Sliders are first moved from code, which needs no visible overlay, and then the reset button is
// worked by pointer, which does.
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
    // Floats are shown with two decimals, whole numbers with none.
    EXPECT_EQ(floatView->MinValueText->GetText(), "0.00");
    EXPECT_EQ(floatView->MaxValueText->GetText(), "1.00");
    EXPECT_EQ(floatView->CurrentValueText->GetText(), "0.50");
    EXPECT_EQ(intView->MaxValueText->GetText(), "5");

    floatView->Slider->SetValue(0.75f);
    EXPECT_EQ(speed->CurrentValue, 0.75f);
    EXPECT_EQ(floatView->CurrentValueText->GetText(), "0.75");
    // The slider's 4.4 is stored and shown as 4, so an int property never sees the fraction.
    intView->Slider->SetValue(4.4f);
    EXPECT_EQ(lives->CurrentValue, 4);
    EXPECT_EQ(intView->CurrentValueText->GetText(), "4");
    // One report for each slider moved: showing the starting values reported nothing.
    EXPECT_EQ(world.CountLogged("On property ID changed"), 2);

    // The overlay must be visible to take the tap, and the frame lets the layout settle before the
    // button's position is read.
    overlay.GetComponent<DeveloperOptionsController>()->SetVisible(true);
    world.Frame();
    const engine::Vector2 reset = Where(intView->ResetButton->GetGameObject());
    Tap(world, reset);
    // The value goes from 4 back to its default of 3, which is a real change and so counts as the
    // third report.
    EXPECT_EQ(lives->CurrentValue, 3);
    EXPECT_EQ(world.CountLogged("On property ID changed"), 3);
    // Resetting a value already at its default moves nothing and reports nothing.
    Tap(world, reset);
    EXPECT_EQ(world.CountLogged("On property ID changed"), 3);
}

namespace {

// A small view for colour properties, made for this test. The names given to the view's fields are
// those of its children. Across the width of 500 the title takes 0 to 150, the field 150 to 350
// and the reset button the last 80, so a tap on one cannot land on another.
constexpr const char* kColourView = R"(
name: ColourView
components:
  - RectTransform: {_sizeDelta: [500, 90]}
  - DeveloperOptionsPropertyViewColor: {TitleText: Title, ResetButton: Reset, ColorInputField: Field}
children:
  - {name: Title, components: [{RectTransform: {_anchorMin: [0, 0], _anchorMax: [0.3, 1], _sizeDelta: [0, 0]}}, Text]}
  - name: Field
    components:
      - RectTransform: {_anchorMin: [0.5, 0.5], _anchorMax: [0.5, 0.5], _sizeDelta: [200, 60]}
      - Image
      - InputField
      - ColorInputField: {InputFieldBGImage: ., InputField: .}
  - name: Reset
    components:
      - RectTransform: {_anchorMin: [1, 0.5], _anchorMax: [1, 0.5], _sizeDelta: [80, 80], _anchoredPosition: [-40, 0]}
      - Image
      - Button: {_targetGraphic: .}
)";

}  // namespace

TEST(DeveloperOptionsView, FeatureButtonsSwitchPagesAndAColourViewStoresTypedColours) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.WriteFile("tests/colour_view.yaml", kColourView);
    world.WriteFile("tests/tuning.yaml",
                    "type: DeveloperOptionsDataSO\nID: Tuning\nTitleText: Tuning\n"
                    "PropertyList: [{type: DevOpsBool, ID: god}]\n");
    world.WriteFile("tests/look.yaml", R"(
type: DeveloperOptionsDataSO
ID: Look
TitleText: Look
DescriptionText: Colours
PropertyList: [{type: DevOpsColor, ID: tint, CurrentValue: "#336699", DefaultValue: "#00ff00"}]
)");
    world.WriteFile("tests/options.yaml",
                    "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml, tests/look.yaml]\n");
    // The scene has no listener here, so nothing asks for the controller during loading. That
    // leaves a gap in which the mapping below can still be added.
    world.LoadScene(R"(
objects:
  - {name: Events, components: [EventSystem]}
  - name: Overlay
    template: common/developer_options/overlay.yaml
    components: [{DeveloperOptionsController: {Data: tests/options.yaml}}]
)");
    auto& overlay = *world->FindObject("Overlay");
    auto& mapping = *overlay.GetComponent<DeveloperOptionsViewDataMappingController>();
    // The colour kind needs a mapping from its full type name to the view template. It has to be
    // in the list before the build, which reads it once to create the views.
    mapping.ViewDataMappingList.push_back(
        {"Quorvane.DeveloperOptions.DevOpsColor", world->GetContent().Template("tests/colour_view.yaml")});
    ASSERT_EQ(DeveloperOptionsController::RawInstance(), nullptr)
        << "the overlay is built when first asked for";
    // Asking for the instance triggers the build; the pages and views used from here on do not
    // exist earlier.
    auto& controller = *DeveloperOptionsController::Instance();
    auto& view = *overlay.GetComponent<DeveloperOptionsView>();
    const auto pages = overlay.GetComponentsInChildren<DeveloperOptionsFeatureView>(true);
    ASSERT_EQ(pages.size(), 2u);
    // Pages come in the order of the feature list, Tuning as 0 and Look as 1. Visibility is read
    // from the active flag of each page's root.
    auto shown = [&](size_t page) { return pages[page]->RootTransform->GetGameObject().ActiveSelf(); };
    EXPECT_EQ(view.CurrentFeatureID, "Tuning");
    EXPECT_TRUE(shown(0));
    EXPECT_FALSE(shown(1));
    EXPECT_FALSE(pages[0]->DescriptionRoot->ActiveSelf()) << "no description, no description line";
    EXPECT_TRUE(pages[1]->DescriptionRoot->ActiveSelf());

    controller.SetVisible(true);
    world.Frame();
    engine::Transform& buttons = *overlay.GetTransform().Find("Features");
    ASSERT_EQ(buttons.ChildCount(), 2u);
    // The buttons follow the same order as the pages, so the second child opens Look. The page
    // left behind is switched off.
    Tap(world, Where(buttons.Child(1)->GetGameObject()));
    EXPECT_EQ(view.CurrentFeatureID, "Look");
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));

    auto* colourView = overlay.GetComponentInChildren<DeveloperOptionsPropertyViewColor>(true);
    ASSERT_NE(colourView, nullptr);
    auto* tint = dynamic_cast<DevOpsColor*>(controller.Data->GetFeatureByID("Look")->GetPropertyByID("tint"));
    auto& input = *colourView->ColorInputField->InputField;
    // The field shows six hex digits without the leading # of the file.
    EXPECT_EQ(input.GetText(), "336699");
    int changes = 0;
    // The listener joins after the build, so the first filling of the field is not counted.
    colourView->OnCurrentValueChanged.AddListener(nullptr, [&] { ++changes; });
    input.SetText("FF0000");
    // Six digits carry no alpha, and the stored colour is fully opaque.
    EXPECT_EQ(tint->CurrentValue, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(changes, 1);

    world.Frame();
    const engine::Vector2 reset = Where(colourView->ResetButton->GetGameObject());
    // A reset writes the default into the text field, and the text's change event stores the
    // colour and reports it. The path is the same as for typing.
    Tap(world, reset);
    EXPECT_EQ(input.GetText(), "00FF00");
    EXPECT_EQ(tint->CurrentValue, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(changes, 2);
    Tap(world, reset);
    EXPECT_EQ(changes, 2) << "the text did not change, so nothing is reported";
}

// The features are looked up by ID, so two with the same one could not be told apart. The scene
// itself loads without complaint; the exception comes from the build, when the instance is first
// requested.
TEST(DeveloperOptionsView, ARepeatedFeatureIDFailsTheBuild) {
    TestWorld world;
    world.WriteFile("tests/tuning.yaml", "type: DeveloperOptionsDataSO\nID: Tuning\n");
    world.WriteFile("tests/again.yaml", "type: DeveloperOptionsDataSO\nID: Tuning\n");
    world.WriteFile(
        "tests/options.yaml",
        "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml, tests/again.yaml]\n");
    world.LoadScene(R"(
objects:
  - name: Overlay
    template: common/developer_options/overlay.yaml
    components: [{DeveloperOptionsController: {Data: tests/options.yaml}}]
)");
    EXPECT_THROW(DeveloperOptionsController::Instance(), std::runtime_error);
}
