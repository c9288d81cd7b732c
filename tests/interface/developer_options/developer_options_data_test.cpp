/*
 * Option properties keep a current value, a default and, for the limited kinds, a range. These
 * tests fix which ways of writing apply the range, which types a boxed write accepts, and how
 * features are read from content files and searched by ID. A boxed write arrives as an
 * engine::Value and is the path that code without knowledge of the concrete kind uses, so its type
 * check is what protects the stored value.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "interface/developer_options/developer_options_data.h"
#include "support/test_world.h"

using namespace Quorvane::DeveloperOptions;  // NOLINT(google-build-using-namespace)
using testing_support::TestWorld;

TEST(DeveloperOptionsData, LimitedValuesClampOnlyWhenSet) {
    DevOpsLimitedFloat unit;
    unit.MinimumValue = 0;
    unit.MaximumValue = 1;
    // The default lies outside the range of 0 to 1 on purpose, to show that a reset copies it
    // unclamped. The boxed write of 7 below skips the range as well; only SetValue applies it.
    unit.DefaultValue = 5;
    const struct { float in, stored; } cases[] = {{1.5f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}};
    for (const auto& c : cases) {
        unit.SetValue(c.in);
        EXPECT_EQ(unit.CurrentValue, c.stored) << c.in;
    }
    unit.ResetToDefault();
    EXPECT_EQ(unit.CurrentValue, 5.0f);
    unit.SetCurrentValueFromObject(engine::Value(7.0f));
    EXPECT_EQ(unit.CurrentValue, 7.0f);

    DevOpsLimitedVector3 box;
    // The minimum is left at its initial zero. Each axis is limited on its own, so (2, -1, 2.5)
    // becomes (1, 0, 2.5).
    box.MaximumValue = {1, 2, 3};
    box.SetValue({2, -1, 2.5f});
    EXPECT_EQ(box.CurrentValue, engine::Vector3(1, 0, 2.5f));

    DevOpsLimitedInt upsideDown;  // minimum above maximum: the minimum is tested first
    upsideDown.MinimumValue = 10;
    upsideDown.MaximumValue = 0;
    // 5 is below the minimum of 10 and becomes 10, with no second test against the maximum. 12
    // passes the minimum, exceeds the maximum of 0 and becomes 0.
    upsideDown.SetValue(5);
    EXPECT_EQ(upsideDown.CurrentValue, 10);
    upsideDown.SetValue(12);
    EXPECT_EQ(upsideDown.CurrentValue, 0);
}

TEST(DeveloperOptionsData, BoxedWritesTakeOnlyTheirOwnType) {
    DevOpsInt count;
    count.CurrentValue = 3;
    // Even a whole-numbered float is refused, and the throw comes before anything is stored, so
    // the 3 survives.
    EXPECT_THROW(count.SetCurrentValueFromObject(engine::Value(2.0f)), InvalidCastError);
    EXPECT_EQ(count.CurrentValue, 3);
    EXPECT_EQ(*count.GetCurrentValueAsObject().As<int>(), 3);

    DevOpsString name;
    name.CurrentValue = "old";
    // For a string, an empty Value counts as valid and clears the text, while a value of another
    // type still throws.
    name.SetCurrentValueFromObject(engine::Value());
    EXPECT_EQ(name.CurrentValue, "");
    EXPECT_THROW(name.SetCurrentValueFromObject(engine::Value(true)), InvalidCastError);
}

TEST(DeveloperOptionsData, LoadsFeaturesWithTheirKindsFromContent) {
    TestWorld world;
    world.WriteFile("tests/tuning.yaml", R"(
type: DeveloperOptionsDataSO
ID: Tuning
TitleText: Tuning
PropertyList:
  - {type: DevOpsLimitedFloat, ID: speed, CurrentValue: 2, DefaultValue: 1, MinimumValue: 0, MaximumValue: 4}
  - {type: DevOpsBool, ID: god, DefaultValue: true}
  - {type: DevOpsInt, ID: speed, CurrentValue: 9}
)");
    world.WriteFile("tests/options.yaml",
                    "type: DeveloperOptionsDataManager\nFeatureList: [tests/tuning.yaml]\n");
    auto* manager = world->GetContent().Load<DeveloperOptionsDataManager>("tests/options.yaml");
    auto* feature = manager->GetFeatureByID("Tuning");
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(manager->GetFeatureByID("Other"), nullptr);
    // Two properties share the ID "speed". The cast to the float kind succeeds only if the first
    // in the list is returned, and it also shows that the file's type name picked the class.
    auto* speed = dynamic_cast<DevOpsLimitedFloat*>(feature->GetPropertyByID("speed"));
    ASSERT_NE(speed, nullptr) << "the first of two properties with one ID";
    EXPECT_EQ(speed->CurrentValue, 2.0f);
    feature->SetPropertyValue("speed", engine::Value(3.5f));
    // An unknown ID is ignored without a throw.
    feature->SetPropertyValue("missing", engine::Value(1));
    EXPECT_EQ(speed->CurrentValue, 3.5f);
    // Each property returns to its own default: the speed drops from 3.5 to 1, and the flag, which
    // had no current value in the file, turns true.
    feature->ResetAllProperties();
    EXPECT_EQ(speed->CurrentValue, 1.0f);
    EXPECT_TRUE(dynamic_cast<DevOpsBool*>(feature->GetPropertyByID("god"))->CurrentValue);
    EXPECT_EQ(engine::TypeOf<DevOpsBool>().FullName(), "Quorvane.DeveloperOptions.DevOpsBool");
}
