// The build tooling's data assets load from content and find a publisher's asset by ID.
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "publisher/project_data_so.h"
#include "publisher/publisher_scene_data_so.h"
#include "support/test_world.h"

using namespace engine;

// Writes small YAML assets into a test world's content and loads them back as typed objects, so
// defaults, overrides and references between assets are checked through the loader itself. Project
// data comes from a single file. The publisher list names several scene data files, and the
// manager then searches them by ID. The last test writes nothing and instead compares the list at
// the manager's own content path with the shared instance.
TEST(ProjectDataSO, LoadsWithItsDefaultsAndEmptySigningSecrets) {
    TestWorld world;
    world.WriteFile("tests/project.yaml",
                    "type: ProjectDataSO\nProductName: Zorbel\nAndroidBundleVersionCode: 7\n");
    const auto* project = world->GetContent().Load<ProjectDataSO>("tests/project.yaml");
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->ProductName, "Zorbel");
    EXPECT_EQ(project->AndroidBundleVersionCode, 7);
    EXPECT_EQ(project->PublisherID, "Quorvane");
    EXPECT_EQ(project->SharedVersionAndroidIos, "1.0");
    EXPECT_EQ(project->iOSBuildNumber, "0");
    EXPECT_EQ(project->FacebookSettingsAssetResourcesPath, "FacebookSettings");
    for (const std::string* secret :
         {&project->AndroidKeystorePass, &project->AndroidKeyAliasName, &project->AndroidKeyAliasPass}) {
        EXPECT_EQ(*secret, "");
    }
    // The separator exists once as a char and once as a string, and the two must stay the same
    // single character; widening the char to a string lets them be compared.
    EXPECT_EQ(std::string(1, ProjectDataSO::SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_CHAR),
              ProjectDataSO::SCRIPTING_DEFINE_SYMBOLS_SEPARATOR_STRING);
}

TEST(PublisherSceneDataManagerSO, FindsTheFirstAssetWithAnID) {
    TestWorld world;
    world.WriteFile("tests/sirrel.yaml", "type: PublisherSceneDataSO_Sirrel\nPublisherID: Sirrel\n");
    // Shares its ID with sirrel.yaml but turns RequiresAdjust on, so that flag tells which of the
    // two a lookup returned.
    world.WriteFile("tests/sirrel2.yaml",
                    "type: PublisherSceneDataSO_Sirrel\nPublisherID: Sirrel\nRequiresAdjust: true\n");
    world.WriteFile("tests/pelto.yaml",
                    "type: PublisherSceneDataSO_Pelto\nPublisherID: "
                    "Pelto\nRequiredSceneNameBeforeGameplayList: [Consent]\n");
    // Gives nothing but the type, so whatever is read from it later is a class default, its empty
    // PublisherID included.
    world.WriteFile("tests/fresh.yaml", "type: PublisherSceneDataSO_Yarrick\n");
    world.WriteFile("tests/publishers.yaml",
                    "type: PublisherSceneDataManagerSO\n"
                    "PublisherSceneDataSOList: [tests/sirrel.yaml, tests/pelto.yaml, tests/sirrel2.yaml, "
                    "tests/fresh.yaml]\n");
    auto* manager = world->GetContent().Load<PublisherSceneDataManagerSO>("tests/publishers.yaml");
    ASSERT_NE(manager, nullptr);
    // The ID list mirrors the asset list one to one: order is kept, the repeated ID stays, and an
    // asset without an ID contributes an empty string.
    EXPECT_EQ(manager->GetPublisherIDList(), (std::vector<std::string>{"Sirrel", "Pelto", "Sirrel", ""}));
    const auto* sirrel = manager->GetPublisherSceneDataSOForID("Sirrel");
    ASSERT_NE(sirrel, nullptr);
    EXPECT_FALSE(sirrel->RequiresAdjust) << "the first of two with one ID";
    EXPECT_NE(dynamic_cast<const PublisherSceneDataSO_Sirrel*>(sirrel), nullptr);
    EXPECT_EQ(manager->GetPublisherSceneDataSOForID("Pelto")->RequiredSceneNameBeforeGameplayList,
              std::vector<std::string>{"Consent"});
    // The lookup is case-sensitive, so "sirrel" misses both "Sirrel" assets; a miss logs an error
    // and returns null.
    world.ExpectError("PublisherSceneDataSO with id \"sirrel\" not found");
    EXPECT_EQ(manager->GetPublisherSceneDataSOForID("sirrel"), nullptr);
    const auto* fresh = manager->PublisherSceneDataSOList[3].Get();
    EXPECT_TRUE(fresh->RequiresFB && fresh->RequiresGA);
    EXPECT_EQ(fresh->RequiredSceneCount, 1);
    EXPECT_FALSE(fresh->RequiresGABridge || fresh->RequiresAppsFlyer || fresh->RequiresFlurry ||
                 fresh->RequiresAdjust);
}

TEST(PublisherSceneDataManagerSO, IsTheProjectsListInTheContent) {
    TestWorld world;
    auto* shipped = PublisherSceneDataManagerSO::Instance();
    ASSERT_NE(shipped, nullptr);
    // Compares pointers, not contents: the instance has to be the very object the content hands
    // out for that path.
    EXPECT_EQ(shipped, world->GetContent().Load<PublisherSceneDataManagerSO>(
                           PublisherSceneDataManagerSO::ContentPath));
    EXPECT_EQ(PublisherSceneDataManagerSO::Instance(), shipped) << "cached";
}
