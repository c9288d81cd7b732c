// Level progression and level data: sampling, saving, the choice of the next level, tutorial and bonus rules.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/flow/tutorial_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/content/content.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Lanes split by lines; counts its parses.
class TextLevel : public LevelDataFromTextBaseSerializable {
public:
    static void Describe(Type<TextLevel>& type);
    // The fetch parses again each time, so old lanes must be cleared or they would pile up.
    // "a;b\nc;d" gives two lanes. Taking the lane with std::exchange also leaves it empty for the
    // next line.
    void ParseLevelData() override {
        ++parses;
        lanes.clear();
        std::string lane;
        for (const char c : LevelDataAreaString) {
            if (c == '\n') {
                lanes.push_back(std::exchange(lane, {}));
            } else {
                lane += c;
            }
        }
        // The last line may have no newline after it. Text that does end in a newline gains no
        // extra empty lane.
        if (!lane.empty()) lanes.push_back(lane);
    }
    std::vector<std::string> lanes;
    int parses = 0;
};

// Lanes and parses are left out because they are results of parsing and not content.
DESCRIBE_RECORD(TextLevel) { FIELDS(LevelDataAreaString, TabReplacementSeparatorToken); }

class TextLevelSO : public LevelDataFromTextBaseSO {
public:
    static void Describe(Type<TextLevelSO>& type);
    // Both getters hand out the same member, which the asset owns, so the pointer is valid only as
    // long as the asset.
    LevelDataBaseSerializable* GetSerializableLevelData() override { return &Level; }
    LevelDataFromTextBaseSerializable* GetSerializableLevelDataFromText() override { return &Level; }
    TextLevel Level;
};

DESCRIBE(TextLevelSO, LevelDataFromTextBaseSO) { FIELDS(Level); }

// Notes each index asked for and returns the same level object every time, so a test can see which
// requests reached the generator.
class CountingGenerator : public LevelGeneratorBaseSO {
public:
    static void Describe(Type<CountingGenerator>& type);
    LevelDataBaseSerializable* GenerateLevel(int levelIndex) override {
        generated.push_back(levelIndex);
        return &_level;
    }
    std::vector<int> generated;

private:
    LevelDataPrefabSerializable _level;
};

DESCRIBE(CountingGenerator, LevelGeneratorBaseSO) {}

// Reads the level index when enabled, as level-gated activations do.
class IndexReader : public Component {
public:
    static void Describe(Type<IndexReader>& type);
    // Starts at -2, which is no level index, so a reader that was never enabled cannot pass for
    // one that saw a level.
    int seen = -2;

private:
    void Enabled() override { seen = Must(LevelManager::Instance()).CurrentLevelIndex(); }
};

DESCRIBE(IndexReader, Component) {}

// Every entry is an asset of its own, so a test can tell list positions apart by address. The
// world creates the assets, and the returned reference is meant for use while that world lives.
LevelDataManager& MakeManager(TestWorld& world, int count, LevelDataManager::LevelSamplingType mode, int last,
                              float percentage) {
    auto& manager = world->CreateAsset<LevelDataManager>();
    manager.LevelSamplingMode = mode;
    manager.RepeatLevelsLastCount = last;
    manager.RepeatLevelsLastPercentage = percentage;
    for (int i = 0; i < count; ++i) manager.LevelData.emplace_back(&world->CreateAsset<LevelDataPrefabSO>());
    return manager;
}

}  // namespace

TEST(LevelDataManager, MapsEveryIndexOntoTheList) {
    using Mode = LevelDataManager::LevelSamplingType;
    // Indices inside the list map to themselves. Past the end, RepeatAll wraps around the whole
    // list, so 23 of 10 gives 3. The other modes wrap around a tail: with 10 levels and a tail of
    // 3, index 11 gives 7 + (11 - 10) mod 3 = 8, and index 13 gives 7 again. A tail of 0 is raised
    // to 1 and a tail of 9 on 4 levels is cut to 4.
    const struct {
        int count;
        Mode mode;
        int last;
        float percentage;
        std::vector<int> indices;
        std::vector<int> positions;
    } cases[] = {
        {1, Mode::RepeatAll, 1, 0.25f, {0, 1, 17}, {0, 0, 0}},
        {10, Mode::RepeatAll, 1, 0.25f, {9, 10, 11, 23}, {9, 0, 1, 3}},
        {10, Mode::RepeatLastCount, 3, 0.25f, {9, 10, 11, 12, 13}, {9, 7, 8, 9, 7}},
        {10, Mode::RepeatLastPercentage, 1, 0.25f, {10, 11, 12}, {8, 9, 8}},  // 2.5 rounds to 2
        {6, Mode::RepeatLastPercentage, 1, 0.25f, {6, 7, 8}, {4, 5, 4}},      // 1.5 rounds to 2
        {2, Mode::RepeatLastPercentage, 1, 0.25f, {2, 3}, {1, 1}},            // 0.5 gives 0, so 1
        // A count outside 1..n would divide by zero or fall before the list.
        {4, Mode::RepeatLastCount, 0, 0.25f, {4, 5}, {3, 3}},
        {4, Mode::RepeatLastCount, 9, 0.25f, {4, 5, 8}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} levels, mode {}, last {}", c.count, static_cast<int>(c.mode), c.last));
        TestWorld world;
        LevelDataManager& manager = MakeManager(world, c.count, c.mode, c.last, c.percentage);
        for (size_t i = 0; i < c.indices.size(); ++i) {
            LevelDataBaseSO* source = nullptr;
            LevelDataBaseSerializable* data = manager.GetLevelDataForIndex(c.indices[i], source);
            // Comparing addresses proves the position, since the level assets all have the same
            // content.
            EXPECT_EQ(source, manager.LevelData[static_cast<size_t>(c.positions[i])].Get()) << c.indices[i];
            EXPECT_EQ(data, source->GetSerializableLevelData());
        }
    }
}

TEST(LevelDataManager, AnEmptyListGivesNoLevel) {
    TestWorld world;
    auto& manager = world->CreateAsset<LevelDataManager>();
    // Starts out non-null, so the last check proves that the call clears the pointer and does not
    // just leave it alone.
    LevelDataBaseSO* source = &world->CreateAsset<LevelDataPrefabSO>();
    world.ExpectError("LevelDataManager.LevelData list is empty, returning null!");
    EXPECT_EQ(manager.GetLevelDataForIndex(3, source), nullptr);
    EXPECT_EQ(source, nullptr);
}

TEST(LevelData, TextLevelsLoseTheirTabsAndParseAgainAtEveryFetch) {
    TestWorld world;
    // The doubled backslashes leave the escapes for YAML, which turns them into real tabs and a
    // newline inside the quoted string.
    world.WriteFile("tests/text_level.yaml",
                    "type: TextLevelSO\nLevel: {LevelDataAreaString: \"a;\\tb\\nc\\t;d\"}\n");
    world.WriteFile("tests/text_levels.yaml", "type: LevelDataManager\nLevelData: [tests/text_level.yaml]\n");
    auto* manager = world->GetContent().Load<LevelDataManager>("tests/text_levels.yaml");
    ASSERT_NE(manager, nullptr);
    LevelDataBaseSO* source = nullptr;
    auto* first = dynamic_cast<TextLevel*>(manager->GetLevelDataForIndex(0, source));
    ASSERT_NE(first, nullptr);
    // A tab beside a separator disappears and adds no second one: "a;", a tab and "b" become
    // "a;b".
    EXPECT_EQ(first->lanes, (std::vector<std::string>{"a;b", "c;d"}));
    EXPECT_EQ(first->LevelDataAreaString, "a;b\nc;d");
    // Index 1 wraps onto the only level, so this fetches the same object again. The parse count
    // rises to 2, and the lanes must not double.
    manager->GetLevelDataForIndex(1, source);
    EXPECT_EQ(first->parses, 2);
    EXPECT_EQ(first->lanes, (std::vector<std::string>{"a;b", "c;d"}));

    // A tab with no separator next to it becomes one, so the two values stay apart.
    first->LevelDataAreaString = "x\ty";
    first->ReplaceTabsWithSeparatorToken();
    EXPECT_EQ(first->LevelDataAreaString, "x;y");
    first->LevelDataAreaString.clear();
    world.ExpectError("The LevelDataArea string is empty, please assign the string!");
    // Empty text is reported and not parsed, so both the count and the lanes keep their earlier
    // values.
    first->ConvertStringsToData();
    EXPECT_EQ(first->parses, 2);
    EXPECT_EQ(first->lanes.size(), 2u) << "the earlier parse stays";
}

TEST(LevelManager, LoadsTheSavedIndexAndSavesItBack) {
    // A missing key and a negative value both load as 0. An index past the end of the list is kept
    // as 7, and only the choice of data wraps: 7 mod 3 takes the level at position 1.
    const struct {
        bool saved;
        int value;
        int loaded;
    } cases[] = {{false, 0, 0}, {true, 2, 2}, {true, -4, 0}, {true, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TestWorld world;
        PreferenceStore store;
        if (c.saved) store.SetInt("PPKey_CurrentLevel", c.value);
        world->SetPreferences(&store);
        WriteTestLevels(world);
        world.LoadScene(GameRigYaml());
        LevelManager& levels = *LevelManager::Instance();
        EXPECT_EQ(levels.CurrentLevelIndex(), c.loaded);
        // The corrected index is written back on loading, so the stored -4 becomes 0 and a missing
        // key comes into being.
        EXPECT_EQ(store.GetInt("PPKey_CurrentLevel", -1), c.loaded);
        EXPECT_NE(levels.CurrentLevelData, nullptr);
        EXPECT_EQ(levels.LevelDataSOSource.Get(),
                  levels.LevelDataManager->LevelData[static_cast<size_t>(c.loaded % 3)].Get());
    }
}

TEST(LevelManager, IsReadyBeforeOrdinaryComponentsAreEnabled) {
    TestWorld world;
    PreferenceStore store;
    store.SetInt("PPKey_CurrentLevel", 4);
    world->SetPreferences(&store);
    WriteTestLevels(world);
    // Listed before the game logic, and still created after it.
    std::string scene = GameRigYaml();
    // Inserting right after the "objects:" line makes the reader the first object of the scene.
    // Seeing 4 then shows that the saved index was loaded before the reader was enabled, whatever
    // the order in the file.
    scene.insert(std::string("objects:\n").size(), "  - {name: Reader, components: [IndexReader]}\n");
    world.LoadScene(scene);
    EXPECT_EQ(FindFirst<IndexReader>()->seen, 4);
}

TEST(LevelManager, ChoosesTheNextIndex) {
    // Each list holds the results of three calls in a row. The override is used for the first
    // choice only: with 7, wins go on to 8 and 9, while losses replay 7. When a loss does not
    // restart the level, the override gives 2 and the later choices give 0.
    const struct {
        const char* fields;
        bool isNextLevel;
        std::vector<int> chosen;
    } cases[] = {
        {"{}", true, {1, 2, 3}},
        {"{}", false, {0, 0, 0}},
        {"{OverrideNextLevelIndex: 7}", true, {7, 8, 9}},
        {"{OverrideNextLevelIndex: 7}", false, {7, 7, 7}},
        {"{RestartLevelOnLose: false, OverrideNextLevelIndex: 2}", false, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        world.LoadScene(std::string("objects:\n  - {name: L, components: [{LevelManager: ") + c.fields +
                        "}]}\n");
        LevelManager& levels = *LevelManager::Instance();
        levels.Initialize();
        world.ExpectError("LevelManager has no LevelDataManager");
        std::vector<int> announced;
        // Attached after Initialize, so the starting index is not among the announced ones.
        levels.OnCurrentLevelIndexChanged.AddListener(nullptr,
                                                      [&](int index) { announced.push_back(index); });
        for (size_t i = 0; i < c.chosen.size(); ++i) {
            // Every choice looks for level data again and finds no manager, so each round expects
            // one more error, besides the one from the start.
            world.ExpectError("LevelManager has no LevelDataManager");
            levels.SetNewCurrentLevelIndex(c.isNextLevel);
        }
        EXPECT_EQ(announced, c.chosen) << "announced also when unchanged";
        EXPECT_EQ(levels.CurrentLevelData, nullptr);
    }
}

TEST(LevelManager, PlaysTheTutorialFirstAndIndexZeroAfterIt) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", "  - {name: Tutorial, components: [TutorialManager]}\n"));
    GameplayManager& manager = *GameplayManager::Instance();
    LevelManager& levels = *LevelManager::Instance();
    TutorialManager& tutorial = *TutorialManager::Instance();
    // Set to 2 so that the 0 seen after the setup can only come from the tutorial taking over.
    levels.SetCurrentLevelIndex(2);
    manager.GoToSetup();
    EXPECT_EQ(levels.CurrentLevelIndex(), 0);
    EXPECT_TRUE(tutorial.IsPlayingTutorial);
    manager.GameOver();
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(levels.CurrentLevelIndex(), 0) << "a lost tutorial is replayed";
    EXPECT_FALSE(store.HasKey("PPKey_DidPlayTutorial")) << "a loss saves nothing";
    // Winning is what records the tutorial as played. The setup after this win stays on index 0 as
    // an ordinary level, and only the next win moves on to 1.
    manager.GameWon();
    EXPECT_EQ(store.GetInt("PPKey_DidPlayTutorial", -1), 1);
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(levels.CurrentLevelIndex(), 0) << "index 0 is played again after the tutorial";
    EXPECT_FALSE(tutorial.IsPlayingTutorial);
    manager.GameWon();
    GameLogic::Instance()->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(levels.CurrentLevelIndex(), 1);
}

TEST(LevelManager, AnswersBonusAndLossQuestionsByIndex) {
    // A level is a bonus level when its index plus one is a multiple of the modulus, so 4, 9 and
    // 14 match 5. Moduli below 1 must be rejected before the division: 0 cannot divide, and with
    // -3 the index 2 would match, since 3 mod -3 is 0.
    const struct {
        bool use;
        int mod;
        std::vector<int> bonus;
        std::vector<int> plain;
    } cases[] = {
        {true, 5, {4, 9, 14}, {0, 5, 13}},
        {false, 5, {}, {4, 9}},
        {true, 0, {}, {0, 4, 9}},  // a modulus of 0 makes no level a bonus level
        {true, -3, {}, {2, 5}},
    };
    TestWorld world;
    auto& levels = world.Spawn<LevelManager>();
    for (const auto& c : cases) {
        // One manager serves all the rows, so both fields are set each time and nothing carries
        // over from the row before.
        levels.UseBonusLevels = c.use;
        levels.BonusLevelMod = c.mod;
        for (int i : c.bonus) EXPECT_TRUE(levels.IsIndexBonusLevel(i)) << i << " mod " << c.mod;
        for (int i : c.plain) EXPECT_FALSE(levels.IsIndexBonusLevel(i)) << i << " mod " << c.mod;
    }
    // The limit is inclusive: level 2 is still protected and level 3 is the first that can be
    // lost.
    levels.MaxLevelIndexToPreventGameOver = 2;
    for (const auto& [index, canLose] :
         std::vector<std::pair<int, bool>>{{0, false}, {2, false}, {3, true}}) {
        world.ExpectError("LevelManager has no LevelDataManager");
        levels.SetCurrentLevelIndex(index);
        EXPECT_EQ(levels.CanLoseByLevelIndex(), canLose) << index;
    }
}

TEST(LevelManager, TakesLevelsFromTheDataThenFromTheGenerator) {
    TestWorld world;
    WriteTestLevels(world);
    world.WriteFile("tests/generator.yaml", "type: CountingGenerator\n");
    world.LoadScene(R"(objects:
  - name: L
    components:
      - LevelManager: {LevelSourceType: DataThenGenerator, LevelDataManager: tests/levels.yaml,
                       LevelGenerator: tests/generator.yaml}
)");
    LevelManager& levels = *LevelManager::Instance();
    auto* generator = dynamic_cast<CountingGenerator*>(levels.LevelGenerator.Get());
    // The data holds three levels, so 0 to 2 come from it. In this mode 3 and 4 do not wrap around
    // the list but go to the generator, and the source asset is then null although there is level
    // data.
    for (int i = 0; i < 5; ++i) {
        levels.SetCurrentLevelIndex(i);
        EXPECT_EQ(static_cast<bool>(levels.LevelDataSOSource), i < 3) << i;
        EXPECT_NE(levels.CurrentLevelData, nullptr);
    }
    // Also shows that the generator was not asked for the levels found in the data.
    EXPECT_EQ(generator->generated, (std::vector<int>{3, 4}));
}

TEST(LevelManager, ResettingToZeroMovesTheGameOnToAFreshSetup) {
    // The second column lists the flags passed to OnUnsetup by the reset. A running level is
    // cleared as an ordinary end, a won one as a quit, and from the menu or PostOver there is
    // nothing left to clear.
    const struct {
        const char* from;
        std::vector<std::string> unsetups;
    } cases[] = {
        {"Menu", {}},
        {"Gameplay", {"false"}},
        {"LevelWon", {"true"}},
        {"PostOver", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        TestWorld world;
        WriteTestLevels(world);
        // Without the automatic move the game rests in PostOver, so the state the reset leads to
        // can be observed.
        world.LoadScene(GameRigYaml("ShouldAutoGoToNextState: false"));
        GameplayManager& manager = *GameplayManager::Instance();
        GameLogic& logic = *GameLogic::Instance();
        LevelManager& levels = *LevelManager::Instance();
        const std::string from = c.from;
        if (from != "Menu") manager.GoToSetup();
        if (from == "LevelWon" || from == "PostOver") {
            manager.GameWon();
            // Moves the index away from 0, so that the reset has something to change.
            levels.SetCurrentLevelIndex(2);
        }
        if (from == "PostOver") logic.ChangeState<GameStatePostOver>();
        std::vector<std::string> unsetups;
        // Attached after the moves above, because entering PostOver already unsets the level and
        // that call would otherwise be counted.
        manager.OnUnsetup.AddListener(nullptr, [&](bool q) { unsetups.push_back(q ? "true" : "false"); });
        levels.ResetCurrentLevelIndexTo0();
        EXPECT_EQ(levels.CurrentLevelIndex(), 0);
        EXPECT_EQ(unsetups, c.unsetups);
        // No frame runs after the reset, so these are the states reached within the call. From
        // Gameplay the game stops in PostOver, and from the menu or a won level it goes through
        // Setup into a new level.
        EXPECT_EQ(logic.GetCurrentState()->ID(), from == "Menu"       ? "GameStateGameplay"
                                                 : from == "LevelWon" ? "GameStateGameplay"
                                                                      : "GameStatePostOver");
    }
}
