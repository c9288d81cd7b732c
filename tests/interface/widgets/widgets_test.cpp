// The interface widgets: the input block, the draggable number, timed and stacked sliders, tints,
// dropdown options, the canvas switcher and the button helpers.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "interface/scene_path.h"
#include "interface/widgets/canvases_adjuster.h"
#include "interface/widgets/dropdown_setup.h"
#include "interface/widgets/ui_block_manager.h"
#include "interface/widgets/ui_draggable_int.h"
#include "interface/widgets/ui_slider_gradient_color_views.h"
#include "interface/widgets/ui_slider_timed.h"
#include "interface/widgets/ui_utility_qel.h"
#include "interface/widgets/value_ui_bars.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// An overlay canvas of the screen's own pixels with a full-screen button.
const char* kButtonScene = R"(objects:
  - {name: Events, components: [EventSystem]}
  - name: UI
    components: [Canvas]
    children:
      - name: Tap
        components:
          - RectTransform: {_anchorMin: [0, 0], _anchorMax: [1, 1], _sizeDelta: [0, 0]}
          - Image
          - Button
      - {name: Switch, components: [Toggle]}
)";

// Presses and releases at a point in screen pixels, with a frame after each so that the two are
// handled as separate steps of one click.
void Tap(TestWorld& world, Vector2 at) {
    world.Press(at);
    world.Frame();
    world.Release(at);
    world.Frame();
}

}  // namespace

TEST(UIBlockManager, IsMadeFromItsTemplateAndSwallowsTouchesWhileRaised) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    Scene& scene = world.LoadScene(kButtonScene);
    // The counter is shared with a listener on the event, so reading it through the pointer gives
    // the clicks up to that moment.
    const auto clicks = Count(At("UI/Tap").GetComponent<Button>()->onClick);
    // The scene holds no block manager, so the first request makes one; the next request must
    // return the same object.
    UIBlockManager& block = *UIBlockManager::Instance();
    EXPECT_EQ(UIBlockManager::Instance(), &block);
    std::vector<bool> heard;
    block.OnActiveChanged.AddListener(nullptr, [&](bool on) { heard.push_back(on); });
    block.SetIsActive(false);
    Tap(world, {270, 480});
    EXPECT_EQ(*clicks, 1);
    block.SetIsActive(true);
    // Raising the block twice is one change. Of the four calls to SetIsActive in this test only
    // the first true and the last false alter the state, which is why two values are heard.
    block.SetIsActive(true);
    Tap(world, {270, 480});
    EXPECT_EQ(*clicks, 1);
    block.SetIsActive(false);
    Tap(world, {270, 480});
    EXPECT_EQ(*clicks, 2);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // It outlives the scene that first asked for it.
    const Ref<UIBlockManager> kept(&block);
    // The button's absence below proves that the scene is gone, while the reference stays valid.
    // Counting the managers afterwards rules out that Instance quietly made a second one.
    world->UnloadScene(scene);
    world.Frame();
    ASSERT_EQ(FindFirst<Button>(), nullptr);
    ASSERT_TRUE(kept);
    EXPECT_EQ(UIBlockManager::Instance(), kept.Get());
    EXPECT_EQ(FindAll<UIBlockManager>().size(), 1u);
}

TEST(UIDraggableInt, DragsInWholeStepsFromTheValueAtThePress) {
    // The expected values fit one step for each half screen width, rounded down and not towards
    // zero: 0.49 gives no step, but -0.01 already gives -1. Both measures along the diagonal, so
    // (0.5, 0.5) is about 0.71 widths or 1.41 steps and adds 1, while the opposite drag is -1.41
    // steps and takes off 2.
    const struct {
        UIDraggableInt::DistanceType mode;
        Vector2 drag;  // in screen widths
        float value;
    } cases[] = {
        {UIDraggableInt::DistanceType::Horizontal, {0.5f, 0.0f}, 6.0f},
        {UIDraggableInt::DistanceType::Horizontal, {0.49f, 0.3f}, 5.0f},
        {UIDraggableInt::DistanceType::Horizontal, {-0.01f, 0.0f}, 4.0f},
        {UIDraggableInt::DistanceType::Vertical, {0.3f, -0.5f}, 4.0f},
        {UIDraggableInt::DistanceType::Both, {0.5f, 0.5f}, 6.0f},
        {UIDraggableInt::DistanceType::Both, {-0.5f, -0.5f}, 3.0f},
        {UIDraggableInt::DistanceType::Both, {0.5f, -0.4f}, 5.0f},  // nearly across the diagonal: no step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(c.mode), c.drag.x, c.drag.y));
        // A fresh world for each case starts the number at 5 again, with no drag left over from
        // the case before.
        TestWorld world;
        world->GetInput().SetScreenSize(500, 1000);
        world.LoadScene(R"(objects:
  - {name: Events, components: [EventSystem]}
  - name: UI
    components: [Canvas]
    children:
      - name: Number
        components:
          - RectTransform: {_sizeDelta: [100, 100]}
          - Text
          - UIDraggableInt: {MinimumValue: -10, MaximumValue: 10, CurrentValue: 5, Text: .}
)");
        UIDraggableInt& number = *FindFirst<UIDraggableInt>();
        number.DistanceMode = c.mode;
        EXPECT_EQ(number.Text->GetText(), "5.00");
        const Vector2 press{250, 500};
        world.Press(press);
        world.Frame();
        // Drags are given in screen widths on both axes, so the vertical part is also multiplied
        // by the width of 500 and not by the height of 1000.
        world.Drag(press + c.drag * 500.0f);
        world.Frame();
        EXPECT_EQ(number.CurrentValue, c.value);
        // Dragging back returns to the value at the press; a release ends the drag.
        world.Drag(press);
        world.Frame();
        EXPECT_EQ(number.CurrentValue, 5.0f);
        world.Release(press);
        world.Frame();
        // With the pointer released, even a move this long must leave the number alone.
        world.Drag(press + Vector2(400, 400));
        world.Frame();
        EXPECT_EQ(number.CurrentValue, 5.0f);
    }
}

TEST(UIDraggableInt, TurnsAcrossTheHalfTurnLineByTheShortWay) {
    TestWorld world;
    world->GetInput().SetScreenSize(500, 1000);
    // The range of -1000 to 1000 lies far from the values reached here, so the limits cannot hide
    // a wrong turn. The dial also has no Text, so it has to work without a label.
    world.LoadScene(R"(objects:
  - {name: Events, components: [EventSystem]}
  - name: UI
    components: [Canvas]
    children:
      - name: Dial
        components:
          - RectTransform: {_sizeDelta: [100, 100]}
          - Image
          - UIDraggableInt: {MinimumValue: -1000, MaximumValue: 1000, DistanceMode: RadialCW, DecimalCount: 0}
)");
    UIDraggableInt& dial = *FindFirst<UIDraggableInt>();
    const Vector2 centre{250, 500};
    // Gives the point 100 pixels from the centre at an angle in degrees, measured from the x axis;
    // the factor turns degrees into radians.
    const auto at = [&](float degrees) {
        const float r = degrees * 0.017453292f;
        return centre + 100.0f * Vector2(std::cos(r), std::sin(r));
    };
    world.Press(centre);
    world.Frame();
    world.Drag(at(179));
    world.Frame();
    EXPECT_NEAR(dial.CurrentValue, 179.0f, 0.01f);  // the first move counts from the angle 0
    // From 179 to -179 degrees the plain difference is -358, but the short way is 2 degrees on, so
    // the value goes to 181 instead of falling to -179.
    world.Drag(at(-179));
    world.Frame();
    EXPECT_NEAR(dial.CurrentValue, 181.0f, 0.01f);
    world.Drag(at(-170));
    world.Frame();
    EXPECT_NEAR(dial.CurrentValue, 190.0f, 0.01f);
}

TEST(UISliderTimed, MovesInATimeOrAtASpeedAndRestartsFromWhereItStands) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - {name: Bar, components: [{Slider: {_value: 0.2}}, UISliderTimed]}
)");
    UISliderTimed& timed = *FindFirst<UISliderTimed>();
    // Reset fills the Slider field from the object itself, and must come before the field is used
    // on the next line.
    timed.Reset();
    Slider& bar = *timed.Slider;
    timed.SetValue(0.7f, false);
    // The move from 0.2 to 0.7 takes half a second, so after 0.25 s the bar is halfway, at 0.45.
    // The further 0.27 s pass the end, where the bar must rest on the target exactly.
    world.RunSeconds(0.25f);
    EXPECT_NEAR(bar.Value(), 0.45f, 0.02f);
    world.RunSeconds(0.27f);
    EXPECT_EQ(bar.Value(), 0.7f);

    timed.LerpType = UISliderTimed::UISliderLerpType::Time;
    timed.SetValue(0.0f, false);
    // Halfway through the 0.5 s from 0.7 to 0 the bar stands near 0.35. The next call starts from
    // there, and another 0.25 s covers half of the remaining 0.65, which gives 0.675.
    world.RunSeconds(0.25f);
    timed.SetValue(1.0f, false);  // from about 0.35, in a full 0.5 s
    world.RunSeconds(0.25f);
    EXPECT_NEAR(bar.Value(), 0.675f, 0.03f);
    // With true the value is set at once and the move still under way is dropped; otherwise the
    // bar would have gone on towards 1 during the next second.
    timed.SetValue(0.1f, true);
    world.RunSeconds(1.0f);
    EXPECT_EQ(bar.Value(), 0.1f);

    timed.LerpType = UISliderTimed::UISliderLerpType::Value;
    // A speed of 0 would never arrive, so SetValue raises it to 0.01 per second. Ten seconds at
    // that speed take the bar from 0.1 to 0.2.
    timed.LerpValuePerSecond = 0.0f;
    timed.SetValue(1.0f, false);
    EXPECT_EQ(timed.LerpValuePerSecond, 0.01f);
    world.RunSeconds(10.0f);
    EXPECT_NEAR(bar.Value(), 0.2f, 0.005f);
}

TEST(UISliderGradientColorValueChangeViews, TintByTheSlider) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - {name: Bar, components: [{Slider: {_value: 0.5}}]}
      - name: Tinted
        components:
          - Image
          - UISliderGradientColorValueChangeImageView: {_gradient: ["#000000", "#ffffff"], _slider: ../Bar, _image: .}
      - name: Label
        components:
          - RichText
          - UISliderGradientColorValueChangeTextView: {_gradient: ["#ff0000", "#0000ff"], _slider: ../Bar, _text: .}
)");
    world.Frame();
    EXPECT_NEAR(At("UI/Tinted").GetComponent<Image>()->GetColor().r, 0.5f, 0.01f);
    // No frame runs before the checks, so both tints must follow the slider's change within the
    // call. At 1 each gradient gives its last colour, white for the image and blue for the label.
    At("UI/Bar").GetComponent<Slider>()->SetValue(1.0f);
    EXPECT_EQ(At("UI/Tinted").GetComponent<Image>()->GetColor(), kWhite);
    EXPECT_EQ(At("UI/Label").GetComponent<RichText>()->GetColor(), Color(0, 0, 1, 1));
}

namespace {

// Both kinds of bar sit on the same object and drive the same three sliders, and each test uses
// one of them. Only A has a fill with an image, so B and C have nothing to colour.
const char* kBars = R"(objects:
  - name: UI
    components: [Canvas, {MultipleValueUIBar: {SliderList: [A, B, C]}}, {TripleValueUIBar: {LeftSlider: A, MiddleSlider: B, RightSlider: C}}]
    children:
      - name: A
        components: [{Slider: {_fillRect: Area/Fill}}]
        children: [{name: Area, components: [RectTransform], children: [{name: Fill, components: [RectTransform, Image]}]}]
      - {name: B, components: [Slider]}
      - {name: C, components: [Slider]}
)";

}  // namespace

// Each slider shows the running sum up to its value as a share of the total: 1, 1, 2 out of 4 give
// 0.25, 0.5 and 1. If the total is 0 the values count as equal, so two zeros give 0.5 and 1.
// Sliders without a value are set to 0 and hidden. A value without a slider still counts in the
// total, so four ones end at 0.75.
TEST(MultipleValueUIBar, StacksSharesAndHidesSlidersBeyondTheValues) {
    const struct {
        std::vector<float> values;
        std::vector<float> sliders;
        std::vector<bool> shown;
    } cases[] = {
        {{1, 1, 2}, {0.25f, 0.5f, 1}, {true, true, true}},
        {{0, 0}, {0.5f, 1, 0}, {true, true, false}},
        {{}, {0, 0, 0}, {false, false, false}},
        {{1, 1, 1, 1}, {0.25f, 0.5f, 0.75f}, {true, true, true}},  // one value more than sliders
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.size());
        TestWorld world;
        world.LoadScene(kBars);
        MultipleValueUIBar& bar = *FindFirst<MultipleValueUIBar>();
        const std::vector<float> passed = c.values;
        bar.SetValues(passed);
        std::vector<float> sliders;
        std::vector<bool> shown;
        for (const auto& slider : bar.SliderList) {
            sliders.push_back(slider->Value());
            shown.push_back(slider->GetGameObject().ActiveSelf());
        }
        // The shares are halves and quarters, which a float holds exactly, so they can be compared
        // without a tolerance.
        EXPECT_EQ(sliders, c.sliders);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(MultipleValueUIBar, ColoursTheFillOfAnExistingSliderOnly) {
    TestWorld world;
    world.LoadScene(kBars);
    MultipleValueUIBar& bar = *FindFirst<MultipleValueUIBar>();
    // Only this first call has a fill to colour. The others name a slider without one, an index
    // past the end and a negative index, and must be passed over without touching A's red.
    bar.SetColor(0, {1, 0, 0, 1});
    bar.SetColor(1, {0, 1, 0, 1});  // no fill area
    bar.SetColor(3, {0, 1, 0, 1});
    bar.SetColor(-1, {0, 1, 0, 1});
    EXPECT_EQ(At("UI/A/Area/Fill").GetComponent<Image>()->GetColor(), Color(1, 0, 0, 1));
}

// The left and right sliders show their own share, and the middle one shows the left and middle
// shares together: 1, 2, 1 give 0.25, 0.75 and 0.25. Without values each share is a third, so the
// middle stands at two thirds.
TEST(TripleValueUIBar, GivesEqualThirdsWithoutValues) {
    const struct {
        Vector3 values;
        Vector3 sliders;
    } cases[] = {{{0, 0, 0}, {1 / 3.0f, 2 / 3.0f, 1 / 3.0f}}, {{1, 2, 1}, {0.25f, 0.75f, 0.25f}}};
    for (const auto& c : cases) {
        TestWorld world;
        world.LoadScene(kBars);
        TripleValueUIBar& bar = *FindFirst<TripleValueUIBar>();
        bar.SetValues(c.values.x, c.values.y, c.values.z);
        EXPECT_NEAR(bar.LeftSlider->Value(), c.sliders.x, 1e-6f);
        EXPECT_NEAR(bar.MiddleSlider->Value(), c.sliders.y, 1e-6f);
        EXPECT_NEAR(bar.RightSlider->Value(), c.sliders.z, 1e-6f);
    }
}

TEST(DropdownSetup, ReplacesTheOptionsWithTheAuthoredOnes) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - name: Pick
        components:
          - Image
          - Dropdown
          - DropdownSetup: {Dropdown: ., DropdownDataList: [{Text: One}, {Text: Two, Sprite: common/sprites/pill.yaml}]}
)");
    Dropdown& dropdown = *FindFirst<Dropdown>();
    world.Frame();
    // The stale option shows that Setup clears the list before filling it; if it only added, there
    // would be more than two options.
    dropdown.AddOptions(std::vector<std::string>{"stale"});
    FindFirst<DropdownSetup>()->Setup();
    ASSERT_EQ(dropdown.Options().size(), 2u);
    EXPECT_EQ(dropdown.Options()[0].text, "One");
    EXPECT_EQ(dropdown.Options()[1].text, "Two");
    EXPECT_TRUE(dropdown.Options()[1].image);
}

TEST(CanvasesAdjuster, RestoresOverlaysEvenAfterSwitchingTwice) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Eye, components: [{Camera: {_nearClip: 0.5}}]}
  - {name: Hud, components: [{Canvas: {_planeDistance: 7}}]}
  - name: Menus
    active: false
    children:
      - {name: Menu, components: [Canvas]}
      - {name: Sign, components: [{Canvas: {_renderMode: World}}]}
)");
    Camera& eye = *FindFirst<Camera>();
    EXPECT_TRUE(CanvasesAdjuster::AnyOverlayCameras());
    // The count of three includes the two canvases under the inactive Menus object.
    EXPECT_EQ(CanvasesAdjuster::State().allCanvases.size(), 3u);
    CanvasesAdjuster::ForceCameraRenderMode(&eye);
    Canvas& hud = *At("Hud").GetComponent<Canvas>();
    EXPECT_EQ(hud.Mode(), Canvas::RenderMode::Camera);
    // The plane is put just beyond the camera's near clip distance of 0.5, where the canvas can
    // still be seen.
    EXPECT_FLOAT_EQ(hud.PlaneDistance(), 0.55f);
    EXPECT_EQ(hud.GetCamera(), &eye);
    // The inactive Menu canvas was an overlay as well, so it must have been switched along with
    // Hud.
    EXPECT_FALSE(CanvasesAdjuster::AnyOverlayCameras());
    // The second switch finds the canvases already in camera mode and must not save that as their
    // original state, or the restore below would not bring back the overlay mode and the distance
    // of 7.
    CanvasesAdjuster::ForceCameraRenderMode(&eye);
    CanvasesAdjuster::RestoreOriginalRenderModes();
    EXPECT_EQ(hud.Mode(), Canvas::RenderMode::Overlay);
    EXPECT_EQ(hud.PlaneDistance(), 7.0f);
    EXPECT_EQ(hud.GetCamera(), nullptr);
    // Sign is the third canvas; being in the world already, it keeps its mode through the switches
    // and the restore.
    EXPECT_EQ(CanvasesAdjuster::State().allCanvases[2]->Mode(), Canvas::RenderMode::World);
}

TEST(UIUtilityQel, AddsPointerDownCallbacksAndFlipsToggles) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(kButtonScene);
    Button& button = *At("UI/Tap").GetComponent<Button>();
    int downs = 0;
    UIUtilityQel::OnButtonDown(button, [&] { ++downs; });
    // Both helpers share one EventTrigger on the button. Adding 1 and 10 tells the callbacks
    // apart: a sum of 11 means that each ran once, and the release must not change it.
    UIUtilityQel::AddTriggerEventPointerDown(button, [&] { downs += 10; });
    EXPECT_EQ(At("UI/Tap").GetComponents<EventTrigger>().size(), 1u);
    world.Press({270, 480});
    world.Frame();
    EXPECT_EQ(downs, 11);
    world.Release({270, 480});
    world.Frame();
    EXPECT_EQ(downs, 11);

    // A callback that takes the event's data hears where the pointer went up; entries of other types stay.
    std::vector<Vector2> ups;
    // This is added after the first release, so the list holds only the position of the tap that
    // follows. That tap also runs the two earlier callbacks again, taking the sum from 11 to 22.
    UIUtilityQel::AddEventType(*At("UI/Tap").GetComponent<EventTrigger>(), EventTrigger::EventType::PointerUp,
                               [&](PointerEventData* data) { ups.push_back(data->position); });
    Tap(world, {100, 200});
    EXPECT_EQ(downs, 22);
    EXPECT_EQ(ups, (std::vector<Vector2>{{100, 200}}));
    Toggle& toggle = *At("UI/Switch").GetComponent<Toggle>();
    const auto changes = Count(toggle.onValueChanged);
    // Two flips bring the toggle back to on, the state it started in, so the count of changes is
    // what shows that both took effect.
    UIUtilityQel::Switch(toggle);
    UIUtilityQel::Switch(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(*changes, 2);
}
