// Objects that follow the level: level-chosen decorations, registered debris and unlockable content.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/gameplay_registered_object.h"
#include "core/flow/level_based_enable_object.h"
#include "core/flow/level_manager.h"
#include "core/progression/experience_level_controller.h"
#include "core/progression/level_unlock_content.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

// Checks objects that follow the level: decorations chosen by level index, spawned objects that
// are removed with the level, and content unlocked by experience. Scenes are assembled as YAML
// text, and tests then call the components directly or move the whole game through its states.
// What is checked is the visible result, such as which objects are active or still exist, together
// with the registry's own sets. A spawned object is tied to the level through the registry, which
// therefore has to be in the scene before such an object appears.
TEST(LevelBasedEnableObject, ShowsTheObjectOfTheLevel) {
    // The object shown is the level divided by the count, wrapped around the number of objects.
    // Level 7 with a count of 1 and 4 objects gives 7 mod 4 = 3. Level 6 with a count of 2 and 3
    // objects gives 3 mod 3 = 0.
    const struct {
        int eachLevelCount;
        int objects;
        std::vector<int> levels;
        std::vector<int> shown;
    } cases[] = {
        {1, 4, {7, 8}, {3, 0}},
        {2, 3, {0, 1, 2, 3, 4, 5, 6}, {0, 0, 1, 1, 2, 2, 0}},
        {0, 3, {1, 2}, {1, 2}},  // a count below 1 counts as 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.eachLevelCount);
        TestWorld world;
        std::string list;
        std::string children;
        for (int i = 0; i < c.objects; ++i) {
            list += fmt::format("{}O{}", i ? ", " : "", i);
            children += fmt::format("      - {{name: O{}}}\n", i);
        }
        // Literal braces are doubled because the text is a format string. The children list is
        // built beforehand and inserted as it is.
        world.LoadScene(fmt::format(R"(objects:
  - name: L
    components:
      - LevelManager
      - LevelBasedEnableObject: {{EachLevelCount: {}, MenuEnabledGameObject: Menu, GameObjectList: [{}]}}
    children:
      - {{name: Menu}}
{})",
                                    c.eachLevelCount, list, children));
        auto& levels = *LevelManager::Instance();
        auto& shower = *FindFirst<LevelBasedEnableObject>();
        Transform& root = levels.GetTransform();
        for (size_t i = 0; i < c.levels.size(); ++i) {
            // The scene has a LevelManager without level data, so each change of index reports
            // this error, while the index itself is still set.
            world.ExpectError("LevelManager has no LevelDataManager");
            levels.SetCurrentLevelIndex(c.levels[i]);
            shower.Setup();
            EXPECT_FALSE(root.Find("Menu")->GetGameObject().ActiveSelf());
            // The same component serves the whole row, so this loop also catches an object left
            // active from an earlier level.
            for (int o = 0; o < c.objects; ++o) {
                EXPECT_EQ(root.Find(fmt::format("O{}", o))->GetGameObject().ActiveSelf(), o == c.shown[i])
                    << "level " << c.levels[i] << " object " << o;
            }
            shower.Unsetup(false);
            EXPECT_TRUE(root.Find("Menu")->GetGameObject().ActiveSelf());
            EXPECT_FALSE(root.Find(fmt::format("O{}", c.shown[i]))->GetGameObject().ActiveSelf());
        }
    }
}

TEST(GameplayRegisteredObject, GoesWhenTheLevelStopsOrIsCleared) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("GameplayBehaviourList: [/Registry]", "", "Menu",
                                "  - {name: Registry, components: [GameplayRegisteredObjectManager]}\n"));
    GameplayManager& manager = *GameplayManager::Instance();
    auto& registry = *GameplayRegisteredObjectManager::Instance();
    manager.GoToSetup();
    world.Spawn<GameplayRegisteredObject>("Debris");
    auto& keeper = world.Create("Keeper");
    // The object is inactive while the component is added, so ShouldBeDestroyedOnStop is already
    // false when it becomes active and its registration counts.
    keeper.SetActive(false);
    keeper.AddComponent<GameplayRegisteredObject>().ShouldBeDestroyedOnStop = false;
    keeper.SetActive(true);
    world.Spawn<GameplayRegisteredObject>("Early");
    Destroy(world->FindObject("Early"));
    world.Frame();
    // Debris is the one left in this set: Early has unregistered itself, and Keeper waits in the
    // set for Unsetup.
    EXPECT_EQ(registry.StopUnregisterObjectHashSet.size(), 1u) << "an object destroyed early unregisters";
    manager.GameWon();
    world.Frame();
    EXPECT_EQ(world->FindObject("Debris"), nullptr);
    EXPECT_NE(world->FindObject("Keeper"), nullptr) << "it survives the win";
    // Entering PostOver unsets the level, which removes what outlived the win.
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(world->FindObject("Keeper"), nullptr) << "and goes when the level is cleared";
    EXPECT_TRUE(registry.UnsetupUnregisterObjectHashSet.empty());
}

TEST(LevelUnlockContent, RelaysTheExperienceLevelAndFindsDataById) {
    TestWorld world;
    world.WriteFile("tests/unlock_a.yaml", "type: LevelUnlockContentDataSO\nID: hat\nLevelRequirement: 2\n");
    world.WriteFile("tests/unlock_b.yaml",
                    "type: LevelUnlockContentDataSOPrefab\nID: cape\nLevelRequirement: 4\n");
    world.WriteFile(
        "tests/unlocks.yaml",
        "type: LevelUnlockContentDataManager\nDataList: [tests/unlock_a.yaml, tests/unlock_b.yaml]\n");
    // The dot names the component's own object, so the controller finds the
    // ExperienceLevelController beside it.
    world.LoadScene(R"(objects:
  - name: U
    components:
      - ExperienceLevelController
      - LevelUnlockContentController: {ExperienceLevelController: ., Data: tests/unlocks.yaml}
)");
    auto& controller = *FindFirst<LevelUnlockContentController>();
    EXPECT_EQ(controller.Data->GetDataByID("cape")->LevelRequirement, 4);
    // IDs are compared with case, and an unknown one gives null.
    EXPECT_EQ(controller.Data->GetDataByID("Cape"), nullptr);
    std::vector<int> heard;
    controller.OnExperienceLevelChanged.AddListener(nullptr, [&](int level) { heard.push_back(level); });
    // The event is raised by hand with a level and a fraction. The relay passes on just the level.
    controller.ExperienceLevelController->OnCurrentLevelChanged.Invoke(3, 0.5f);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}
