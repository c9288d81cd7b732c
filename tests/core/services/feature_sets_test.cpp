// Feature sets: merging over the default, cycling through the sets, and objects following one key.
#include <gtest/gtest.h>

#include "core/safe_event_count.h"
#include "core/services/feature_sets.h"
#include "engine/content/content.h"
#include "engine/render/mesh_renderer.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Drives feature sets from one YAML asset that the tests share. Selecting an index on the runtime
// manager rebuilds its merged key and value list and raises an event, and behaviours bound to the
// key theme answer by switching objects or swapping materials. Index -1 stands for the default
// set, 0 for night and 1 for dusk. The default repeats quality and night repeats extra, so the
// merge test can see what becomes of duplicates.
constexpr const char* kSets = R"(
type: FeatureSetDataManager
DefaultFeatureSet: {KeyValueList: [{Key: quality, Value: low}, {Key: theme, Value: day}, {Key: quality, Value: mid}]}
FeatureSetDataList:
  - {FeatureID: night, KeyValueList: [{Key: theme, Value: night}, {Key: extra, Value: on}, {Key: extra, Value: on}]}
  - {FeatureID: dusk, KeyValueList: [{Key: theme, Value: dusk}]}
)";

// Joins the pairs in list order and keeps repeats, so one string comparison checks order, values
// and duplicates together.
std::string Listed(const std::vector<StringPair>& pairs) {
    std::string text;
    for (const StringPair& pair : pairs) text += pair.Key + "=" + pair.Value + " ";
    return text;
}

}  // namespace

TEST(FeatureSetRuntimeManager, MergesTheSelectedSetOverTheDefault) {
    TestWorld world;
    world.WriteFile("tests/sets.yaml", kSets);
    world.LoadScene(R"(
objects:
  - {name: Features, components: [{FeatureSetRuntimeManager: {FeatureSetDataManager: tests/sets.yaml}}]}
)");
    FeatureSetRuntimeManager* manager = FeatureSetRuntimeManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Listed(manager->CurrentFeatureList), "quality=low theme=day quality=mid ")
        << "the default alone keeps its duplicates";
    // Counting starts after the scene has loaded, so a single selection must give exactly one
    // raise.
    const auto raises = CountRaises(manager->OnFeatureSetChanged);
    manager->SetCurrentFeatureSetIndex(0);
    // Default keys keep their place in the merge: theme changes from day to night where it stood.
    // Of the two quality pairs the first value, low, stays and mid is dropped. Keys found only in
    // the selected set follow at the end, and there both extra pairs survive.
    EXPECT_EQ(Listed(manager->CurrentFeatureList), "quality=low theme=night extra=on extra=on ");
    EXPECT_EQ(*raises, 1);

    std::vector<int> next, previous;
    // The default takes part in the cycle as -1, so two sets give three positions. Going forward
    // from 0 the index runs 1, -1, 0, 1.
    for (int i = 0; i < 4; ++i) {
        manager->SetNextFeatureSet();
        next.push_back(manager->CurrentFeatureSetIndex());
    }
    manager->SetDefaultFeatureSet();
    // Going back from the default wraps to the last set: -1 leads to 1, then 0, then -1 again.
    for (int i = 0; i < 3; ++i) {
        manager->SetPreviousFeatureSet();
        previous.push_back(manager->CurrentFeatureSetIndex());
    }
    EXPECT_EQ(next, (std::vector<int>{1, -1, 0, 1}));
    EXPECT_EQ(previous, (std::vector<int>{1, 0, -1}));

    // An index outside the sets changes nothing, so that the cycling still comes back to the default.
    for (const int bad : {2, 7, -2}) {
        const int before = *raises;
        // With two sets the valid range is -1 to 1, so 2 and -2 lie just outside its ends. A
        // refused index must leave both the stored index and the number of raises as they were.
        manager->SetCurrentFeatureSetIndex(bad);
        EXPECT_EQ(manager->CurrentFeatureSetIndex(), -1) << bad;
        EXPECT_EQ(*raises, before) << bad;
    }
    manager->SetNextFeatureSet();
    EXPECT_EQ(manager->CurrentFeatureSetIndex(), 0);
}

// Both behaviours follow the key theme. Switch lists day and dusk and keeps the default setup
// mode; Follower lists only night and uses EnableDisable, which ties its listening to being
// enabled.
TEST(GameObjectFeatureSetBehaviour, MatchingDataSetsSwitchTheirObjectsAndOthersTheReverse) {
    TestWorld world;
    world.WriteFile("tests/sets.yaml", kSets);
    world.LoadScene(R"(
objects:
  - {name: Features, components: [{FeatureSetRuntimeManager: {FeatureSetDataManager: tests/sets.yaml}}]}
  - name: Switch
    components:
      - GameObjectFeatureSetBehaviour:
          FeatureID: theme
          FeatureDataSetList:
            - {FeatureValue: day, FeatureData: {GameObjectsToActivateList: [Sun], GameObjectsToDeactivateList: [Moon]}}
            - {FeatureValue: dusk, FeatureData: {GameObjectsToActivateList: [Lamp]}}
    children: [{name: Sun}, {name: Moon}, {name: Lamp}]
  - name: Follower
    components: [{GameObjectFeatureSetBehaviour: {SetupMode: EnableDisable, FeatureID: theme, FeatureDataSetList: [{FeatureValue: night, FeatureData: {GameObjectsToActivateList: [Star]}}]}}]
    children: [{name: Star}]
)");
    // Finds children by position, so the indices below depend on the order of the children lists
    // in the scene text.
    const auto child = [&](const char* parent, int index) -> GameObject& {
        return world->FindObject(parent)->GetTransform().Children()[index]->GetGameObject();
    };
    GameObject& sun = child("Switch", 0);
    GameObject& moon = child("Switch", 1);
    GameObject& lamp = child("Switch", 2);
    GameObject& follower = *world->FindObject("Follower");
    GameObject& star = child("Follower", 0);
    // The theme is day after loading, and Follower's only data set wants night, so the reverse
    // applies and Star goes off.
    EXPECT_FALSE(star.ActiveSelf());
    EXPECT_TRUE(sun.ActiveSelf());
    EXPECT_FALSE(moon.ActiveSelf());
    EXPECT_FALSE(lamp.ActiveSelf()) << "a data set that does not match does the reverse";

    FeatureSetRuntimeManager* manager = FeatureSetRuntimeManager::Instance();
    manager->SetCurrentFeatureSetIndex(1);
    // Under dusk the day data set no longer matches, so its two lists swap roles: Sun goes off and
    // Moon comes on. Lamp's own data set now matches.
    EXPECT_FALSE(sun.ActiveSelf());
    EXPECT_TRUE(moon.ActiveSelf());
    EXPECT_TRUE(lamp.ActiveSelf());

    follower.GetComponent<GameObjectFeatureSetBehaviour>()->SetIsEnabled(false);
    // Index 0 makes the theme night, which would turn Star on if Follower were still listening.
    // Enabling it again must read the current theme, as no further change is raised.
    manager->SetCurrentFeatureSetIndex(0);
    EXPECT_FALSE(star.ActiveSelf()) << "stops listening while disabled";
    follower.GetComponent<GameObjectFeatureSetBehaviour>()->SetIsEnabled(true);
    EXPECT_TRUE(star.ActiveSelf()) << "applies again when enabled";

    // A destroyed behaviour is never called again.
    Destroy(world->FindObject("Switch"));
    // A frame passes before the next change, giving the destruction time to take effect. With
    // Switch gone, the failure count is what would reveal a call into it.
    world.Frame();
    manager->SetCurrentFeatureSetIndex(1);
    EXPECT_EQ(world->CaughtFailures(), 0);
}

// A renderer slot is tied to a list position through the material it starts with, and a theme
// change puts the chosen set's material of that position there. A starts with day_a and gets
// position 0, B starts with day_b and gets position 1. The material of Loose is in none of the
// lists, so it is left out.
TEST(MaterialChangeFeatureSetBehaviour, RenderersOfAnySetsSlotTakeTheChosenSetsMaterial) {
    TestWorld world;
    world.WriteFile("tests/sets.yaml", kSets);
    for (const char* name : {"day_a", "day_b", "night_a", "dusk_a", "loose"}) {
        world.WriteFile(std::string("tests/m/") + name + ".yaml", "type: Material\nshader: lit\n");
    }
    world.LoadScene(R"(
objects:
  - {name: Features, components: [{FeatureSetRuntimeManager: {FeatureSetDataManager: tests/sets.yaml}}]}
  - name: Swap
    components:
      - MaterialChangeFeatureSetBehaviour:
          FeatureID: theme
          FeatureDataSetList:
            - {FeatureValue: day, FeatureData: {MaterialList: [tests/m/day_a.yaml, tests/m/day_b.yaml]}}
            - {FeatureValue: night, FeatureData: {MaterialList: [tests/m/night_a.yaml]}}
            - {FeatureValue: dusk, FeatureData: {MaterialList: [tests/m/dusk_a.yaml, tests/m/day_a.yaml]}}
  - {name: A, components: [MeshFilter, {MeshRenderer: {_materials: [tests/m/day_a.yaml]}}]}
  - {name: B, components: [MeshFilter, {MeshRenderer: {_materials: [tests/m/day_b.yaml]}}]}
  - {name: Loose, components: [MeshFilter, {MeshRenderer: {_materials: [tests/m/loose.yaml]}}]}
)");
    // Names a material by identity: it returns the path whose loaded asset is the very object in
    // the renderer's slot. A copied material would therefore give "none", even with equal values.
    const auto painted = [&](const char* object) {
        const Material* material = world->FindObject(object)->GetComponent<MeshRenderer>()->Material().Get();
        for (const char* name : {"day_a", "day_b", "night_a", "dusk_a", "loose"}) {
            const std::string path = std::string("tests/m/") + name + ".yaml";
            if (world->GetContent().Load<Material>(path) == material) return path;
        }
        return std::string("none");
    };
    EXPECT_EQ(painted("A"), "tests/m/day_a.yaml") << "the default theme is day: nothing moves";
    FeatureSetRuntimeManager& manager = *FeatureSetRuntimeManager::Instance();
    manager.SetCurrentFeatureSetIndex(0);
    EXPECT_EQ(painted("A"), "tests/m/night_a.yaml");
    // The night list has one entry, so position 1 has nothing to offer and B keeps day_b.
    EXPECT_EQ(painted("B"), "tests/m/day_b.yaml") << "a slot past the chosen list is left alone";
    EXPECT_EQ(painted("Loose"), "tests/m/loose.yaml");
    manager.SetCurrentFeatureSetIndex(1);
    EXPECT_EQ(painted("A"), "tests/m/dusk_a.yaml");
    // B kept position 1 although night gave it nothing, and position 1 of dusk is day_a. That
    // material stands at position 0 under day and 1 under dusk; the first place found counts,
    // which is why A got dusk_a.
    EXPECT_EQ(painted("B"), "tests/m/day_a.yaml") << "day_a first maps to slot 0, day_b to slot 1";
    EXPECT_EQ(world->CaughtFailures(), 0);
}
