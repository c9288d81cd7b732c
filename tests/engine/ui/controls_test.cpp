/*
 * Builds sliders, toggles, a dropdown and input fields on a UiScene canvas and works them by
 * setters as well as by simulated presses and typed text. Sizes and offsets are in canvas units,
 * pointer positions in screen pixels; two units make a pixel, and the canvas centre is at (270,
 * 480). Setters take effect at once. A world frame comes before the first press or tap so that the
 * layout is in place, and another after each press, drag or batch of typed text so that it is
 * handled.
 */
#include <gtest/gtest.h>

#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

// A slider 400 units wide (200 px) in the middle of the screen, with a fill and a handle.
struct SliderRig {
    // Fill and handle are children of the slider's own object, so their anchors are fractions of
    // its rectangle.
    explicit SliderRig(UiScene& ui) {
        Image& back = ui.Box("Slider", {400, 40});
        slider = &back.GetGameObject().AddComponent<Slider>();
        fill = &ui.Element("Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &back.GetGameObject());
        fill->GetGameObject().AddComponent<Image>();
        handle = &ui.Element("Handle", {0, 0}, {0, 1}, {20, 0}, {0, 0}, &back.GetGameObject());
        handle->GetGameObject().AddComponent<Image>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
    }
    // These pointers only borrow: the scene's objects hold the components, so the rig is of no use
    // once the world is gone.
    Slider* slider = nullptr;
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
};

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
    TestWorld world;
    UiScene ui(world);
    SliderRig rig(ui);
    Slider& slider = *rig.slider;
    // The calls below are reported like this: 2.5 once, since the repeat is silent; 42 as 10; 12
    // not at all, being 10 again; 3.5 as 4; and the silent 7 not at all.
    slider.SetRange(0, 10);
    std::vector<float> heard;
    slider.onValueChanged.AddListener(nullptr, [&](float v) { heard.push_back(v); });
    slider.SetValue(2.5f);
    slider.SetValue(2.5f);
    slider.SetValue(42.0f);
    slider.SetValue(12.0f);  // still clamped to 10: no change
    slider.SetWholeNumbers(true);
    slider.SetValue(3.5f);  // halves to even
    slider.SetValueWithoutNotify(7.0f);
    // NaN compares false with everything, so a plain clamp could let it through. It has to end as
    // 0, and since the value was 7 before, that counts as a change and is reported.
    slider.SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(heard, (std::vector<float>{2.5f, 10.0f, 4.0f, 0.0f}));
    EXPECT_EQ(slider.Value(), 0.0f);
}

TEST(Slider, FillAndHandleMoveAtOnceEitherWay) {
    const struct {
        Slider::Direction direction;
        float fillLeft, fillRight, handleX;  // screen pixels; the slider spans 170..370
    } cases[] = {
        {Slider::Direction::LeftToRight, 170, 220, 220},
        {Slider::Direction::RightToLeft, 320, 370, 320},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        TestWorld world;
        UiScene ui(world);
        SliderRig rig(ui);
        // The layout settles before the value changes. With no frame between the setters and the
        // checks, fill and handle must have been moved by the setters themselves.
        world.Frame();
        rig.slider->SetDirection(c.direction);
        rig.slider->SetValue(0.25f);
        // Corners 0 and 2 are opposite, so their x values are the left and right edges. At 0.25
        // the fill takes 50 of the 200 pixels: 170 to 220 from the left, or 320 to 370 from the
        // right.
        const auto corners = rig.fill->WorldCorners();
        EXPECT_NEAR(corners[0].x, c.fillLeft, 0.01f);
        EXPECT_NEAR(corners[2].x, c.fillRight, 0.01f);
        EXPECT_NEAR(rig.handle->Position().x, c.handleX, 0.01f);
        // Dragging sets the value from the pointer, in the slider's direction.
        ui.world.Press({320, 480});
        ui.world.Frame();
        // The press is 150 pixels from the left edge, and 150 / 200 = 0.75. Counted from the right
        // it is 50 / 200 = 0.25.
        EXPECT_NEAR(rig.slider->Value(), c.direction == Slider::Direction::LeftToRight ? 0.75f : 0.25f,
                    1e-4f);
        ui.world.Drag({170, 480});
        ui.world.Frame();
        // 50 pixels beyond the left edge: the drag goes on outside the slider and the value stays
        // clamped to its range.
        ui.world.Drag({120, 480});
        ui.world.Frame();
        EXPECT_NEAR(rig.slider->Value(), c.direction == Slider::Direction::LeftToRight ? 0.0f : 1.0f, 1e-4f);
        ui.world.Release({120, 480});
        ui.world.Frame();
    }
}

TEST(Toggle, NotifiesOnlyOnChangeAndKeepsItsGroupToOne) {
    TestWorld world;
    UiScene ui(world);
    auto& group = world.Create("Group", &ui.canvas->GetGameObject()).AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> heard;
    for (int i = 0; i < 3; ++i) {
        // Offsets of -300, 0 and 300 units put the boxes at x = 120, 270 and 420 pixels, so the
        // taps at 420 below meet the third.
        Image& box = ui.Box(fmt::format("T{}", i), {100, 100}, {-300.0f + 300.0f * i, 0});
        Image& mark = ui.Box("Mark", {60, 60}, {0, 0}, &box.GetGameObject());
        // The mark lies over its box and would otherwise take the hits in the middle.
        mark.SetRaycastTarget(false);
        auto& toggle = box.GetGameObject().AddComponent<Toggle>();
        // Each toggle is off before it joins the group, so the group starts with none on.
        toggle.SetIsOnWithoutNotify(false);
        toggle.SetGroup(&group);
        // The index is captured by value, because the loop variable no longer exists when a
        // listener runs.
        toggle.onValueChanged.AddListener(
            nullptr, [&heard, i](bool on) { heard.push_back(fmt::format("{}{}", i, on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    toggles[0]->SetIsOn(true);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"0+"}));
    // Tapping the third switches the first off; tapping it again cannot leave the group empty.
    world.Frame();
    ui.Tap({420, 480});
    ui.Tap({420, 480});
    // The order matters: the old toggle reports off before the new one reports on. The second tap
    // adds nothing, as the group keeps its last toggle on.
    EXPECT_EQ(heard, (std::vector<std::string>{"0+", "0-", "2+"}));
    EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));
    // From here the group may be empty, so the same tap now switches the third toggle off.
    group.SetAllowSwitchOff(true);
    ui.Tap({420, 480});
    EXPECT_FALSE(group.AnyTogglesOn());
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard.back(), "2-");
    EXPECT_TRUE(toggles[1]->IsOn());
}

TEST(Dropdown, ChoosesFromItsListAndClampsTheValue) {
    TestWorld world;
    UiScene ui(world);
    Image& box = ui.Box("Dropdown", {400, 80}, {0, 400});
    RectTransform& label = ui.Element("Label", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &box.GetGameObject());
    Text& caption = label.GetGameObject().AddComponent<Text>();
    // The caption covers the whole box and would otherwise take the tap meant for the dropdown.
    caption.SetRaycastTarget(false);
    auto& dropdown = box.GetGameObject().AddComponent<Dropdown>();
    dropdown.SetTargetGraphic(&box);
    dropdown.SetCaptionText(&caption);
    const auto changes = Count(dropdown.onValueChanged);
    // Adding the first options shows option 0 in the caption without counting as a change of
    // value.
    dropdown.AddOptions(std::vector<std::string>{"Easy", "Normal", "Hard"});
    EXPECT_EQ(caption.GetText(), "Easy");
    world.Frame();
    // The dropdown is at y 680 px, 40 px tall; its list of 60-unit (30 px) items hangs below.
    ui.Tap({270, 680});
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(dropdown.Items().size(), 3u);
    world.Frame();
    // The box ends at 660. Two items of 30 pixels and half of the third lead to 585, the middle of
    // "Hard".
    ui.Tap({270, 660 - 30 * 2 - 15});
    world.Frame();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(caption.GetText(), "Hard");
    // Options with a sprite show it beside their text, in the caption too.
    Image& icon = ui.Box("Icon", {60, 60}, {-150, 0}, &box.GetGameObject());
    dropdown.SetCaptionImage(&icon);
    // The chosen option, "Hard", has no sprite, so the caption image is switched off rather than
    // drawn blank.
    EXPECT_FALSE(icon.IsEnabled());
    auto& star = world->CreateAsset<Sprite>();
    dropdown.AddOptions(std::vector<Dropdown::OptionData>{{"Star", &star}});
    dropdown.SetValue(3);
    EXPECT_TRUE(icon.IsEnabled());
    EXPECT_EQ(icon.GetSprite(), &star);
    dropdown.Show();
    EXPECT_NE(dropdown.Items()[3]->GetTransform().Find("Icon"), nullptr);
    EXPECT_EQ(dropdown.Items()[2]->GetTransform().Find("Icon"), nullptr);
    dropdown.Hide();
    // With four options 9 clamps to 3, already chosen, so it is silent; -1 clamps to 0 and is
    // reported. Together with "Hard" and "Star" that makes three changes.
    dropdown.SetValue(9);
    dropdown.SetValue(-1);
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(*changes, 3);
    // The value is already 0, so clearing empties the caption without a report.
    dropdown.ClearOptions();
    EXPECT_EQ(dropdown.Value(), 0);
    EXPECT_EQ(caption.GetText(), "");
    EXPECT_EQ(*changes, 3);
}

TEST(InputField, FiltersByContentTypeAndLimit) {
    using Type = InputField::ContentType;
    // The limit counts characters, not bytes: "Zoë" fits in 3 although its ë takes two bytes in
    // UTF-8. A limit of 0 means none. A minus is kept only in front and a decimal point only once,
    // and the point counts towards the limit, so "12.345" becomes "12.3". Alphanumeric drops the ë
    // as well.
    const struct {
        Type type;
        int limit;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Type::Standard, 0, "Zoë 42!\n", "Zoë 42!"},   {Type::Standard, 3, "Zoë 42", "Zoë"},
        {Type::IntegerNumber, 0, "-12-3.4a", "-1234"}, {Type::DecimalNumber, 0, "-3.14.15x", "-3.1415"},
        {Type::DecimalNumber, 4, "12.345", "12.3"},    {Type::Alphanumeric, 0, "ab_C 9-ë", "abC9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        TestWorld world;
        UiScene ui(world);
        auto& field = ui.Box("Field", {400, 80}).GetGameObject().AddComponent<InputField>();
        field.SetContentType(c.type);
        field.SetCharacterLimit(c.limit);
        const auto changes = Count(field.onValueChanged);
        field.SetText(c.typed);
        EXPECT_EQ(field.GetText(), c.kept);
        // The same input filters to the text already held, so it must not be reported again.
        field.SetText(c.typed);
        EXPECT_EQ(*changes, 1);
    }
}

TEST(InputField, TypesWhileSelectedAndEndsEditOnDeselect) {
    TestWorld world;
    UiScene ui(world);
    Image& box = ui.Box("Field", {400, 80});
    RectTransform& area = ui.Element("Text", {0, 0}, {1, 1}, {-20, 0}, {0, 0}, &box.GetGameObject());
    Text& shown = area.GetGameObject().AddComponent<Text>();
    auto& field = box.GetGameObject().AddComponent<InputField>();
    field.SetTextComponent(&shown);
    field.SetContentType(InputField::ContentType::IntegerNumber);
    std::vector<std::string> ended;
    field.onEndEdit.AddListener(nullptr, [&](std::string text) { ended.push_back(text); });
    world.Frame();
    world->GetInput().TextEntered("12");
    world.Frame();
    // Text typed without focus is dropped, not saved up: the "12" does not turn up later either.
    EXPECT_EQ(field.GetText(), "");  // not focused yet
    ui.Tap({270, 480});
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(EventSystem::Current()->SelectedObject(), &box.GetGameObject());
    // The x is filtered out, leaving "42"; the backspace makes it "4", and the 7 typed next makes
    // "47".
    world->GetInput().TextEntered("4x2");
    world.Frame();
    world->GetInput().KeyDown(Key::Backspace);
    world.Frame();
    world->GetInput().KeyUp(Key::Backspace);
    world->GetInput().TextEntered("7");
    world.Frame();
    EXPECT_EQ(field.GetText(), "47");
    EXPECT_EQ(shown.GetText(), "47");
    EXPECT_EQ(field.CaretPosition(), 2);
    ui.Tap({10, 10});  // a press on nothing deselects
    EXPECT_FALSE(field.IsFocused());
    // The edit ends once, with the final text, and not once per key.
    EXPECT_EQ(ended, (std::vector<std::string>{"47"}));
}

}  // namespace
}  // namespace engine
