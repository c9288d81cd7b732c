// The cohort is settled once per run and its variant's setup components run once, in either start order.
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "publisher/ab_testing_manager.h"
#include "publisher/gameplay_rv_placement_manager.h"
#include "publisher/publisher_rig.h"
#include "publisher/quorvane_vorlund_cohort_manager.h"

using namespace engine;
using Quorvane::ABTestingManager;

namespace {

// Entries 0..3 each switch on their own marker object.
std::string Variants() {
    std::string entries;
    // For i = 2 this appends "{Name: V2, CustomAbTestingBehaviourList: [/Variants/V2]}, ". The
    // doubled braces are how fmt writes a literal one, and YAML accepts the comma left after the
    // last entry of a bracketed list.
    for (int i = 0; i < 4; ++i)
        entries += fmt::format("{{Name: V{0}, CustomAbTestingBehaviourList: [/Variants/V{0}]}}, ", i);
    std::string objects;
    for (int i = 0; i < 4; ++i) {
        // Object V2 carries the component that activates M2, so the chain runs from the cohort
        // index to the entry, to the V object, to its mark.
        objects += fmt::format(
            "      - {{name: V{0}, components: [{{ABTestObjectsOnOff: {{ObjectsToActivate: "
            "[/Marks/M{0}]}}}}]}}\n",
            i);
    }
    std::string marks;
    // Marks start inactive, so one found active proves that its variant's setup ran.
    for (int i = 0; i < 4; ++i) marks += fmt::format("      - {{name: M{0}, active: false}}\n", i);
    return fmt::format(
        "  - name: AB\n    components: [{{ABTestingManager: {{SetupableDataPerCohortList: [{}]}}}}]\n"
        "  - name: Variants\n    children:\n{}  - name: Marks\n    children:\n{}",
        entries, objects, marks);
}

// The fields land inside a braced YAML map, so they are written as "Key: value, Key: value"; an
// empty string leaves the component at its defaults.
std::string Cohorts(const std::string& fields) {
    return "  - {name: Cohorts, components: [{QuorvaneVorlundCohortManager: {" + fields + "}}]}\n";
}

// Returns the index of the one active mark, or -1 if no variant ran. It relies on FindObject
// passing over inactive objects.
int AppliedVariant(TestWorld& world) {
    int applied = -1;
    for (int i = 0; i < 4; ++i) {
        if (world->FindObject(fmt::format("M{}", i))) {
            // Fails as soon as a second active mark turns up, since by then applied already holds
            // the first one's index.
            EXPECT_EQ(applied, -1) << "one variant only";
            applied = i;
        }
    }
    return applied;
}

}  // namespace

TEST(ABTestingManager, AppliesTheFinalCohortsVariantOnceInEitherStartOrder) {
    // Each row gives the override fields, the variant expected to run and the index expected to be
    // announced. With no override both are 0. A saved override of 2 beats the plain override of 1,
    // while a saved override of -1 counts as unset and lets the plain 3 through.
    const struct {
        const char* fields;
        int variant;
        int announced;
    } cases[] = {
        {"", 0, 0},
        {"ShouldOverrideCohortIndex: true, OverrideCohortIndexValue: 1", 1, 1},
        {"ShouldOverrideCohortIndex: true, OverrideCohortIndexValue: 1, OverrideSavedCohortIndexValue: 2", 2,
         2},
        {"OverrideSavedCohortIndexValue: -1, ShouldOverrideCohortIndex: true, OverrideCohortIndexValue: 3", 3,
         3},
    };
    for (const auto& c : cases) {
        for (const bool cohortsFirst : {true, false}) {
            SCOPED_TRACE(fmt::format("{} / cohorts first {}", c.fields, cohortsFirst));
            TestWorld world(PublisherWorldOptions());
            // Objects start in scene order, so swapping the two blocks swaps which manager starts
            // first. The outcome must not depend on it.
            const std::string scene =
                cohortsFirst ? Cohorts(c.fields) + Variants() : Variants() + Cohorts(c.fields);
            PublisherRig rig(world, scene);
            EXPECT_EQ(AppliedVariant(world), c.variant);
            auto* cohorts = QuorvaneVorlundCohortManager::Instance();
            EXPECT_EQ(cohorts->CohortIndex, 0) << "overrides change the announced value only";
            EXPECT_EQ(cohorts->FinalCohortIndex(), c.announced);
            // Exactly one line in either order: the cohort data is not set up a second time when
            // the other manager starts.
            EXPECT_EQ(world.CountLogged("QVO - Setup Starting Cohort Data"), 1);
            EXPECT_TRUE(world.Logged("QVO - QuorvaneVorlundCohortManager - Cohort Index = 0"));
        }
    }
}

TEST(QuorvaneVorlundCohortManager, ReadBeforeItStartsFixesTheIndexAtZero) {
    TestWorld world;
    auto& object = world.Create("Cohorts");
    // Deactivated before the component is added, so the index is read while the component has not
    // started and still has no cohort.
    object.SetActive(false);
    auto& cohorts = object.AddComponent<QuorvaneVorlundCohortManager>();
    world.ExpectError("QVO - QuorvaneCohortManager - CohortIndex not yet set, setting to 0");
    EXPECT_EQ(cohorts.FinalCohortIndex(), 0);
    EXPECT_EQ(cohorts.CohortIndex, 0);
    EXPECT_EQ(cohorts.FinalCohortIndex(), 0) << "reported once";
}

TEST(ABTestingManager, FallsBackToTheFirstEntryAndToNoneWithoutEntries) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Root
    children:
      - {name: AB, active: false, components: [ABTestingManager]}
)");
    // AB is inactive and FindObject would not find it by name, so the search starts at the active
    // Root and passes true to include inactive children.
    auto* manager = world->FindObject("Root")->GetComponentInChildren<ABTestingManager>(true);
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->SetupableDataPerCohortList.size(), 1u)
        << "a manager left empty in content gets Control";
    EXPECT_EQ(manager->SetupableDataPerCohortList[0].Name, "Control");
    EXPECT_TRUE(manager->SetupableDataPerCohortList[0].CustomAbTestingBehaviourList.empty());
    world.ExpectError("Invalid data index 3 count 1");
    // An index past the end or below zero logs an error and falls back to the first entry. The
    // address is compared, so the result has to point into the list and not at a copy.
    EXPECT_EQ(manager->GetDataForIndex(3), &manager->SetupableDataPerCohortList[0]);
    world.ExpectError("Invalid data index -1 count 1");
    EXPECT_EQ(manager->GetDataForIndex(-1), &manager->SetupableDataPerCohortList[0]);
    // With the list emptied there is no first entry to fall back to, so even index 0 is out of
    // range and yields null.
    manager->SetupableDataPerCohortList.clear();
    world.ExpectError("Invalid data index 0 count 0");
    EXPECT_EQ(manager->GetDataForIndex(0), nullptr);
}

TEST(CustomABTestingBehaviour, SwitchesObjectsAndRenderersAndLogsAdPacing) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Both, active: false}
  - {name: On, active: false}
  - {name: Off}
  - {name: Shape, components: [MeshRenderer]}
  - name: Setups
    components:
      - ABTestObjectsOnOff: {ObjectsToActivate: [/On, /Both], ObjectsToDeactivate: [/Off, /Both]}
      - ABTestRenderersOnOff: {RenderersToTurnOff: [/Shape]}
      - CustomABTestingBehaviourAdsDisplayConditions: {MaxGamesBetweenInterstitialAds: 4}
)");
    auto* setups = world->FindObject("Setups");
    auto* shape = world->FindObject("Shape")->GetComponent<MeshRenderer>();
    // There is no ABTestingManager in this scene, so the setups are run by hand, gathered through
    // their common base class.
    for (CustomABTestingBehaviourBase* behaviour : setups->GetComponents<CustomABTestingBehaviourBase>()) {
        behaviour->SetupOnStart();
    }
    EXPECT_TRUE(world->FindObject("On"));
    EXPECT_FALSE(world->FindObject("Both")) << "an object in both lists ends inactive";
    EXPECT_FALSE(world->FindObject("Off"));
    EXPECT_FALSE(shape->IsEnabled());
    // The scene sets only MaxGamesBetweenInterstitialAds, which is the 4; the 60 and the 30 are
    // what the component holds when nothing is given.
    EXPECT_TRUE(world.Logged("SetInterstitialAdsDisplayConditions to (60,30,4)"));
}

TEST(ABTestingManager, SetsTheSkipButtonUpOnlyWhenItsObjectIsActive) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        TestWorld world(PublisherWorldOptions());
        // The cohort manager is there because the A/B manager asks for one, and the ads manager
        // because the skip button's setup does; without them the scene would log errors and set
        // nothing up.
        PublisherRig rig(world, Cohorts("") + fmt::format(R"(  - {{name: AB, components: [ABTestingManager]}}
  - {{name: Ads, components: [QuorvaneVorlundAdsManager]}}
  - name: Skip
    components: [Canvas]
    children:
      - {{name: Button, components: [RectTransform, Button]}}
  - name: Placement
    active: {}
    components:
      - GameplayRVPlacementManager: {{SkipButton: /Skip/Button, ButtonTransform: /Skip/Button, SkipCanvas: /Skip}}
)",
                                                          active));
        // Set up, it hides the canvas; left alone, the canvas stays as the scene made it.
        EXPECT_EQ(FindFirst<Canvas>()->IsEnabled(), !active);
    }
}
