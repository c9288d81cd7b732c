/*
 * Checks input fields that accept text of one kind, a hex colour or a whole number within a range.
 * While text is typed, the background shows whether it is valid and valid values are reported to
 * listeners. Leaving the field rewrites the text from the last accepted value, so each case
 * depends on the cases before it.
 */
#include <gtest/gtest.h>

#include "engine/object/game_object.h"
#include "engine/ui/event_system.h"
#include "interface/developer_options/typed_input_fields.h"
#include "support/test_world.h"

using testing_support::TestWorld;

TEST(ColorInputField, TakesValidHexAndRestoresItsTextWhenLeft) {
    TestWorld world;
    world.Spawn<engine::EventSystem>("Events");
    auto& root = world.InstantiateYaml(R"(
name: Colour
components: [Image, InputField, {ColorInputField: {InputFieldBGImage: ., InputField: .}}]
)");
    auto& field = *root.GetComponent<ColorInputField>();
    auto& input = *root.GetComponent<engine::InputField>();
    auto& background = *root.GetComponent<engine::Image>();
    EXPECT_EQ(input.GetText(), "FFFFFF");
    std::vector<engine::Color> reported;
    field.OnColorChanged.AddListener(nullptr, [&](engine::Color c) { reported.push_back(c); });
    const struct {
        const char* typed;
        bool ok;
        const char* afterLeaving;
    } cases[] = {// Four digits are red, green, blue and alpha; leaving writes the six-digit form.
                 {"FF0000", true, "FF0000"},
                 {"FF00", true, "FFFF00"},
                 {"00ff0", false, "FFFF00"},
                 {"f00", true, "FF0000"}};
    // Set without activating the field, and still reported, which is why green is the first colour
    // heard.
    input.SetText("00FF00");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        input.ActivateInputField();
        input.SetText(c.typed);
        // Checked before the field is left, because leaving replaces the typed text with a valid
        // one.
        EXPECT_EQ(background.GetColor(), c.ok ? field.OkColor : field.NotOkColor);
        input.DeactivateInputField();
        EXPECT_EQ(input.GetText(), c.afterLeaving);
    }
    // The three digits f00 are doubled to FF0000 and get full alpha.
    EXPECT_EQ(field.CurrentColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(reported.front(), engine::Color(0, 1, 0, 1));
}

// The range includes its maximum of 10 and excludes 0, although the scene sets no minimum. A lone
// minus sign is what a user has midway through typing, and it must be refused without an error.
TEST(IntInputField, AcceptsOnlyNumbersInItsRange) {
    TestWorld world;
    world.Spawn<engine::EventSystem>("Events");
    auto& root = world.InstantiateYaml(R"(
name: Number
components: [Image, InputField, {IntInputField: {InputFieldBGImage: ., InputField: ., MaxValue: 10, CurrentNumber: 3}}]
)");
    auto& field = *root.GetComponent<IntInputField>();
    auto& input = *root.GetComponent<engine::InputField>();
    auto& background = *root.GetComponent<engine::Image>();
    std::vector<int> reported;
    field.OnValueChanged.AddListener(nullptr, [&](int n) { reported.push_back(n); });
    const struct {
        const char* typed;
        bool ok;
        const char* afterLeaving;
    } cases[] = {
        {"0", false, "3"}, {"11", false, "3"}, {"-", false, "3"}, {"7", true, "7"}, {"10", true, "10"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        input.ActivateInputField();
        input.SetText(c.typed);
        EXPECT_EQ(background.GetColor(), c.ok ? field.OkColor : field.NotOkColor);
        input.DeactivateInputField();
        EXPECT_EQ(input.GetText(), c.afterLeaving);
    }
    // The three refused texts each put 3 back on leaving, which reports 3. The numbers 7 and 10
    // are reported once each, as leaving does not change their text.
    EXPECT_EQ(reported, (std::vector<int>{3, 3, 3, 7, 10})) << "a restored text reports its number again";
    EXPECT_EQ(field.CurrentNumber, 10);
}
