/*
 * A changed option travels from its data object to bridges and, by reflection, into fields of
 * scene objects. The helpers write the option files, load a scene with two possible targets, and
 * imitate the overlay by storing a value and then announcing it. The controller passes an
 * announcement on only once a bridge has subscribed to that feature, so Bridge must run before a
 * change can have an effect. All tests work on the one data object held by the controller, which
 * is also what the restoring bridge puts back.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "interface/developer_options/developer_options_bridges.h"
#include "interface/developer_options/developer_options_controller.h"
#include "support/test_world.h"

using namespace Quorvane::DeveloperOptions;  // NOLINT(google-build-using-namespace)
using testing_support::TestWorld;

namespace {

// The four properties cover one good target and three bad ones: "count" fits the int field,
// "wrong" offers a float to that same field, "hidden" names a field that is not public, and
// "nobody" names a type that does not exist.
void WriteOptions(TestWorld& world) {
    world.WriteFile("tests/tuning.yaml", R"(
type: DeveloperOptionsDataSO
ID: Tuning
PropertyList:
  - {type: DevOpsLimitedInt, ID: count, MinimumValue: 0, MaximumValue: 10, UseReflection: true,
     ReflectionNamesList: [DeveloperOptionsReflectionValueChangeTest, Value]}
  - {type: DevOpsFloat, ID: wrong, UseReflection: true,
     ReflectionNamesList: [DeveloperOptionsReflectionValueChangeTest, Value]}
  - {type: DevOpsBool, ID: hidden, UseReflection: true, ReflectionNamesList: [DeveloperOptionsReflectionValueChangeTest, _lastValue]}
  - {type: DevOpsBool, ID: nobody, UseReflection: true, ReflectionNamesList: [NoSuchType, Value]}
)");
    world.WriteFile("tests/options.yaml",
                    "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml]\n");
}

// The files must be written first, because the scene refers to them by path. The controller
// belongs to the world, so the reference is good only as long as the world lives.
DeveloperOptionsController& LoadOptions(TestWorld& world) {
    WriteOptions(world);
    world.LoadScene(R"(
objects:
  - {name: Options, components: [{DeveloperOptionsController: {Data: tests/options.yaml}},
                                 DeveloperOptionsReflectionValueChangeController]}
  - {name: First, components: [DeveloperOptionsReflectionValueChangeTest]}
  - {name: Second, components: [DeveloperOptionsReflectionValueChangeTest]}
)");
    return *DeveloperOptionsController::Instance();
}

// What the overlay does when a developer moves a control.
void Change(DeveloperOptionsController& controller, const char* id, engine::Value value) {
    auto* property = controller.Data->GetFeatureByID("Tuning")->GetPropertyByID(id);
    // The value is stored before the announcement, since the event carries the property itself and
    // listeners read the current value from it.
    property->SetCurrentValueFromObject(value);
    controller.InvokeFeaturePropertyValueChanged("Tuning", id, property);
}

// A bridge subscribes when it is enabled, under the feature ID it holds at that moment. Spawning
// enables it with no ID set, so it is switched off, given the ID and switched on again.
DeveloperOptionsFeatureBridgeControllerTest& Bridge(TestWorld& world) {
    auto& bridge = world.Spawn<DeveloperOptionsFeatureBridgeControllerTest>("Bridge");
    bridge.SetIsEnabled(false);
    bridge.FeatureID = "Tuning";
    bridge.SetIsEnabled(true);
    return bridge;
}

int Target(TestWorld& world, const char* name) {
    return world->FindObject(name)->GetComponent<DeveloperOptionsReflectionValueChangeTest>()->Value;
}

}  // namespace

TEST(DeveloperOptionsController, RaisesVisibilityOnceAndFeatureChangesOnlyOnceSubscribed) {
    TestWorld world;
    auto& controller = LoadOptions(world);
    int shown = 0;
    controller.OnIsVisibleChanged.AddListener(nullptr, [&](bool) { ++shown; });
    controller.SetVisible(true);
    // Setting the state it already has must not raise the event again.
    controller.SetVisible(true);
    EXPECT_EQ(shown, 1);

    Change(controller, "count", 4);
    world.Frame();
    EXPECT_EQ(Target(world, "First"), 0) << "no bridge ever subscribed to the feature";

    auto& bridge = Bridge(world);
    Change(controller, "count", 5);
    // No frame has run since the change, so the bridge hears it within the call itself.
    EXPECT_TRUE(world.Logged("On property ID changed \"count\""));
    bridge.SetIsEnabled(false);
    Change(controller, "count", 6);
    // The targets need a frame to notice that their field differs from the last value and to log
    // it.
    world.Frame();
    EXPECT_EQ(world.CountLogged("On property ID changed"), 1) << "a disabled bridge hears nothing";
    EXPECT_EQ(Target(world, "First"), 6) << "a removed subscription still lets reflected values through";
    EXPECT_EQ(Target(world, "Second"), 0) << "only the first instance is written";
    EXPECT_TRUE(world.Logged("Value changed to 6"));
    EXPECT_TRUE(world.Logged("Log type Quorvane.DeveloperOptions.DeveloperOptionsReflectionValueChangeTest"));
}

TEST(DeveloperOptionsReflectionValueChangeController, LogsBadWritesAndIgnoresMissingTargets) {
    TestWorld world;
    auto& controller = LoadOptions(world);
    Bridge(world);
    // The value 2.5 is not an int, so the write is refused with an error instead of being rounded.
    world.ExpectError("does not take the value of \"wrong\"");
    Change(controller, "wrong", 2.5f);
    world.ExpectError("has no public field \"_lastValue\"");
    Change(controller, "hidden", true);
    // No error is expected here: a type that cannot be found is passed over in silence, and the
    // test would fail on an unannounced one.
    Change(controller, "nobody", true);
    // An inactive object is skipped in the search for a target, which moves the write on to the
    // second one.
    world->FindObject("First")->SetActive(false);
    Change(controller, "count", 3);
    EXPECT_EQ(Target(world, "Second"), 3) << "the first active one";
}

TEST(DeveloperOptionsFeatureValueRestoreBridge, GivesTheDataBackItsEarlierValues) {
    TestWorld world;
    auto& controller = LoadOptions(world);
    Bridge(world);
    auto* count =
        dynamic_cast<DevOpsLimitedInt*>(controller.Data->GetFeatureByID("Tuning")->GetPropertyByID("count"));
    // Written straight into the data, with nothing announced, so that 2 is the value in place when
    // the restoring bridge starts.
    count->CurrentValue = 2;
    auto& restore = world.Spawn<DeveloperOptionsFeatureValueRestoreBridge>("Restore");
    Change(controller, "count", 9);
    // Disabling the bridge puts back what it recorded on starting, so 9 becomes 2 again. This goes
    // into the data without an announcement, which is why the reflected field below still reads 9.
    restore.SetIsEnabled(false);
    EXPECT_EQ(count->CurrentValue, 2);
    EXPECT_EQ(Target(world, "First"), 9) << "the reflected field keeps the moved value";
}
