/*
 * Exercises small developer components, each test in a world of its own: stepping through fonts by
 * keyboard, reaching a member by its name, a value decided by priority, and a switch for a toggle.
 * The tests set public fields, call the component's methods and read the outcome from its state,
 * its events or the log. Some effects show at once while others need a frame, so the place of each
 * Frame() call is part of what is checked.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/ui/toggle.h"
#include "interface/developer_options/developer_test_components.h"
#include "support/test_world.h"

using testing_support::TestWorld;

// Starts at index 0 of three fonts. Left wraps to 2, Right wraps back to 0, and both arrows in one
// frame cancel out.
TEST(TestChangeRichTextUIFont, StepsThroughFontsWithTheArrows) {
    TestWorld world;
    auto& root = world.InstantiateYaml(R"(
name: Label
components:
  - RichText: {}
  - TestChangeRichTextUIFont: {Text: ., FontAssetList: [Quicksand Bold, Quicksand Light, Quicksand Medium]}
)");
    auto& test = *root.GetComponent<TestChangeRichTextUIFont>();
    auto& input = world->GetInput();
    const struct {
        std::vector<engine::Key> keys;
        int index;
    } steps[] = {
        {{engine::Key::Left}, 2}, {{engine::Key::Right}, 0}, {{engine::Key::Left, engine::Key::Right}, 0}};
    for (const auto& step : steps) {
        for (auto key : step.keys) input.KeyDown(key);
        world.Frame();
        // The keys are let go and a frame passes, so the next step begins with a fresh key press.
        for (auto key : step.keys) input.KeyUp(key);
        world.Frame();
        EXPECT_EQ(test.CurrentFontIndex, step.index);
    }
    EXPECT_EQ(root.GetComponent<engine::RichText>()->FontName(), "Quicksand Bold");
    // With no fonts there is no size to wrap by, so both calls must leave the index alone.
    test.FontAssetList.clear();
    test.NextFont();
    test.PrevFont();
    EXPECT_EQ(test.CurrentFontIndex, 0) << "an empty list changes nothing";
}

TEST(TestReflection, CallsSetsAndWritesByName) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Caller, components: [{TestReflection: {ComponentName: TestReflectionTarget, MethodName: MethodName,
                                                  FieldName: IntVariableName, PropertyName: IntPropertyName}}]}
  - {name: Target, components: [TestReflectionTarget]}
)");
    auto& caller = *world->FindObject("Caller")->GetComponent<TestReflection>();
    auto& target = *world->FindObject("Target")->GetComponent<TestReflectionTarget>();
    std::vector<std::string> changed;
    target.OnIntVariableNameChanged.AddListener(nullptr, [&](std::string v) { changed.push_back(v); });
    // The counter is attached before the call, as it counts from then on.
    const auto called = Count(target.OnMethodCalled);
    caller.CallMethod();
    EXPECT_EQ(*called, 1);
    caller.SetIntField();
    EXPECT_TRUE(changed.empty()) << "seen at the target's next frame";
    world.Frame();
    EXPECT_EQ(changed, std::vector<std::string>{"1"});
    // The caller writes its number and then raises it: the target received 1 and the next write
    // would send 2.
    EXPECT_EQ(caller.FieldIntValue, 2);
    std::vector<std::string> written;
    target.OnIntPropertyNameChanged.AddListener(nullptr, [&](std::string v) { written.push_back(v); });
    // The property reports inside its setter, so no frame is needed. Its number is counted apart
    // from the field's, hence 1 again.
    caller.SetIntProperty();
    EXPECT_EQ(written, std::vector<std::string>{"1"});

    caller.FieldName = "Missing";
    world.ExpectError("TestReflectionTarget has no public field \"Missing\"");
    caller.SetIntField();
    // A failed write must not use up a number.
    EXPECT_EQ(caller.FieldIntValue, 2);
    caller.ComponentName = "NoSuchComponent";
    // No expectation follows: the call merely has to return when no component has that name.
    caller.CallMethod();
}

TEST(TestPriorityProperty, ReportsTheDecidingValue) {
    TestWorld world;
    auto& test = world.Spawn<TestPriorityProperty>("Priorities");
    world.Frame();
    EXPECT_TRUE(world.Logged("Value Changed => False"));
    // AddPriority() takes its entry from these two fields, so they are set first. True at priority
    // 5 then decides the value, and removing it falls back to false.
    test.TestValue = true;
    test.TestPriority = 5;
    test.AddPriority();
    EXPECT_TRUE(test.CurrentValue);
    EXPECT_EQ(test.Priorities, std::vector<int>{5});
    test.RemovePriority();
    EXPECT_FALSE(test.CurrentValue);
    EXPECT_TRUE(test.Values.empty());
}

TEST(TestToggleView, SwitchesItsOwnToggleAndTellsItsListeners) {
    TestWorld world;
    auto& root = world.InstantiateYaml("name: Switch\ncomponents: [Image, {Toggle: {_targetGraphic: .}}]\n");
    auto& test = root.AddComponent<TestToggleView>();
    // The authoring reset fills the Toggle reference, which Switch() then works through.
    world->GetLifecycle().RunAuthoringReset(test);
    auto& toggle = *root.GetComponent<engine::Toggle>();
    ASSERT_EQ(test.Toggle.Get(), &toggle) << "a new view takes the toggle of its own object";
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(nullptr, [&](bool on) { heard.push_back(on); });
    // The starting state is read and not assumed, so the expected pair holds whichever way the
    // toggle begins.
    const bool before = toggle.IsOn();
    test.Switch();
    test.Switch();
    EXPECT_EQ(heard, (std::vector<bool>{!before, before}));
}
