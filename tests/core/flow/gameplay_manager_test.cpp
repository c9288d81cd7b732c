// The game flow over the real state rig: one level's road, vetoes, pauses, menus and the mends.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Plays the game flow over the full set of states and compares what happened with written
// sequences. A behaviour in the scene and listeners on the manager's events write into one shared
// journal, which lets a test check the order between behaviour calls and events. The journal is
// static and outlives a test, so it has to be cleared before a scene is loaded, which LoadRig
// does. Tests then move the game through the manager or directly through the game logic, and run a
// frame where the flow is to leave PostOver by itself. Events raised while the scene loads are
// missing from the journal, because Record attaches its listeners later.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The overrides write a line and do not call the base versions. Unsetup writes a different line
// for each flag value, so an expected list can tell a quit from an ordinary clearing of the level.
class JournalBehaviour : public GameplayBehaviourBase {
public:
    static void Describe(Type<JournalBehaviour>& type);
    void Setup() override { Journal().push_back("Setup"); }
    void Pause() override { Journal().push_back("Pause"); }
    void Resume() override { Journal().push_back("Resume"); }
    void Stop() override { Journal().push_back("Stop"); }
    void Unsetup(bool quitting) override { Journal().push_back(quitting ? "Unsetup quit" : "Unsetup"); }
};

DESCRIBE(JournalBehaviour, GameplayBehaviourBase) {}

// Subscribes when it starts, as views and bridges do.
class LateListener : public Component {
public:
    static void Describe(Type<LateListener>& type);
    int menus = 0;
    int setups = 0;

private:
    void Started() override {
        GameplayManager& manager = Must(GameplayManager::Instance());
        // The lambdas hold a bare this, so the component has to stay alive for as long as the
        // manager raises these events.
        manager.OnMenuEntered.AddListener(nullptr, [this](bool) { ++menus; });
        manager.OnSetupGameplayDone.AddListener(nullptr, [this](bool, bool) { ++setups; });
    }
};

DESCRIBE(LateListener, Component) {}

// The two-space indent puts this object beside Game at the top of the scene, which is what makes
// the path /Behaviour find it. The text goes in as a format argument, so its braces would not need
// doubling.
const char* kBehaviour = R"(  - name: Behaviour
    components: [JournalBehaviour, LateListener]
)";

// Plain pointers to the scene's singletons. The rig owns none of them, so it must not be used
// after its TestWorld is gone.
struct Rig {
    GameplayManager* manager;
    GameLogic* logic;
    LevelManager* levels;
};

// The journal is cleared first so that calls made during loading cannot mix with lines from an
// earlier test. The behaviour list is always present, and further manager fields are joined on
// with a comma only when there are some, which keeps the YAML mapping well formed.
Rig LoadRig(TestWorld& world, const std::string& manager = "", const std::string& levels = "",
            const std::string& initial = "Menu") {
    Journal().clear();
    WriteTestLevels(world);
    std::string fields = "GameplayBehaviourList: [/Behaviour]";
    if (!manager.empty()) fields += ", " + manager;
    world.LoadScene(GameRigYaml(fields, levels, initial, kBehaviour));
    return {GameplayManager::Instance(), GameLogic::Instance(), LevelManager::Instance()};
}

// The listener and the caller share the counter, so it stays valid whichever of them goes first.
// The parameter pack lets it count events of different signatures, ignoring their arguments.
template <class... A>
std::shared_ptr<int> Heard(SafeEvent<A...>& event) {
    auto count = std::make_shared<int>(0);
    event.AddListener(nullptr, [count](A...) { ++*count; });
    return count;
}

// Reads the state without a null check, so the game logic must already have a current state.
std::string Current(const Rig& rig) { return rig.logic->GetCurrentState()->ID(); }

// Records the manager's events in one journal with the behaviours' calls.
void Record(GameplayManager& m) {
    // Both flags go into the line as words, so a setup that moves to the next level and keeps the
    // score reads "SetupDone true true".
    m.OnSetupGameplayDone.AddListener(nullptr, [](bool next, bool keep) {
        Journal().push_back(fmt::format("SetupDone {} {}", next, keep));
    });
    m.OnSessionStart.AddListener(nullptr, [] { Journal().push_back("SessionStart"); });
    m.OnGameStart.AddListener(nullptr, [](int i) { Journal().push_back(fmt::format("GameStart {}", i)); });
    m.OnGameWon.AddListener(nullptr, [](int i) { Journal().push_back(fmt::format("GameWon {}", i)); });
    m.OnGameOver.AddListener(nullptr, [](int i) { Journal().push_back(fmt::format("GameOver {}", i)); });
    m.OnGameStop.AddListener(nullptr, [] { Journal().push_back("GameStop"); });
    m.OnUnsetup.AddListener(nullptr, [](bool q) { Journal().push_back(fmt::format("OnUnsetup {}", q)); });
    m.OnMenuEntered.AddListener(nullptr,
                                [](bool s) { Journal().push_back(fmt::format("MenuEntered {}", s)); });
    // The new state can be null, and is then written as "none".
    m.OnGameStateChanged.AddListener(nullptr, [](State*, State* now) {
        Journal().push_back("Changed " + (now ? now->ID() : std::string("none")));
    });
}

}  // namespace

TEST(GameplayManager, PlaysOneLevelFromTheMenuThroughAWinToTheNextSetup) {
    TestWorld world;
    PreferenceStore store;
    // The preferences are attached before the scene is loaded, because the level manager takes its
    // saved index from them while it starts.
    world->SetPreferences(&store);
    Rig rig = LoadRig(world);
    EXPECT_EQ(Current(rig), "GameStateMenu");
    // Attached after loading, so the first entry into the menu is not part of the expected list.
    Record(*rig.manager);
    // A single call goes through Setup into Gameplay, so the check below needs no frame. The
    // journal still shows both state changes.
    rig.manager->GoToSetup();
    EXPECT_EQ(Current(rig), "GameStateGameplay") << "Setup lasts no frame";
    EXPECT_TRUE(rig.manager->DidSetupStateComeFromMenu());
    world.Frame();
    rig.manager->GameWon();
    // The second win finds the level already won and must do nothing: the expected list holds one
    // "GameWon 0".
    rig.manager->GameWon();
    EXPECT_EQ(Current(rig), "GameStateLevelWon");
    EXPECT_TRUE(rig.manager->IsGameWon());
    // Entering PostOver stops and unsets the level. The frame that follows carries the game
    // through the next Setup into Gameplay.
    rig.logic->ChangeState<GameStatePostOver>();
    EXPECT_EQ(Current(rig), "GameStatePostOver");
    world.Frame();
    EXPECT_EQ(Current(rig), "GameStateGameplay");
    EXPECT_FALSE(rig.manager->DidSetupStateComeFromMenu());
    EXPECT_EQ(rig.levels->CurrentLevelIndex(), 1);
    // The default of -1 tells a missing key from a saved index.
    EXPECT_EQ(store.GetInt("PPKey_CurrentLevel", -1), 1);
    // A state's "Changed" line comes after the work done on entering it, so "GameStart 0" and
    // "Setup" stand before "Changed GameStateGameplay". GameStop is raised before the behaviours'
    // Stop, while OnUnsetup follows their Unsetup. The second setup has no SessionStart, because
    // it continues the run after a win.
    const std::vector<std::string> expected = {"SetupDone false false",
                                               "SessionStart",
                                               "Changed GameStateSetup",
                                               "GameStart 0",
                                               "Setup",
                                               "Changed GameStateGameplay",
                                               "GameWon 0",
                                               "Changed GameStateLevelWon",
                                               "GameStop",
                                               "Stop",
                                               "Unsetup",
                                               "OnUnsetup false",
                                               "Changed GameStatePostOver",
                                               "SetupDone true true",
                                               "Changed GameStateSetup",
                                               "GameStart 1",
                                               "Setup",
                                               "Changed GameStateGameplay"};
    EXPECT_EQ(Journal(), expected);
}

TEST(GameplayManager, ReplaysALossAndMovesOnFromALostBonusLevel) {
    // The columns give the index after the first setup and after the lost level has been left. In
    // the second row the first setup moves 0 to 1 and the loss moves 1 to 2. In the third the
    // override gives 2 first, and without a restart on loss the next index is 0. A new session is
    // expected where the setup reports false false.
    const struct {
        const char* levels;
        int before;
        int after;
        const char* setup;
        bool session;
    } cases[] = {
        {"", 0, 0, "SetupDone false false", true},
        // Every level is a bonus level: even the first setup from the menu moves on.
        {"UseBonusLevels: true, BonusLevelMod: 1", 1, 2, "SetupDone true true", false},
        {"RestartLevelOnLose: false, OverrideNextLevelIndex: 2", 2, 0, "SetupDone false false", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        TestWorld world;
        Rig rig = LoadRig(world, "", c.levels);
        rig.manager->GoToSetup();
        EXPECT_EQ(rig.levels->CurrentLevelIndex(), c.before);
        rig.manager->GameOver();
        EXPECT_TRUE(rig.manager->IsGameLost());
        Record(*rig.manager);
        // Drops the lines from the first setup, so that the search and the count below see just
        // the setup that follows the loss.
        Journal().clear();
        rig.logic->ChangeState<GameStatePostOver>();
        world.Frame();
        EXPECT_EQ(rig.levels->CurrentLevelIndex(), c.after);
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), c.setup), Journal().end());
        EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "SessionStart"), c.session ? 1 : 0);
    }
}

TEST(GameplayManager, AVetoedLossKeepsTheLevelGoing) {
    // The first row vetoes a loss outright. The others ask the condition on /Behaviour, which
    // compares the level index with the limit: level 0 is within a limit of 0 and is protected,
    // while a limit of -1 covers no level and the loss goes through.
    const struct {
        const char* manager;
        const char* levels;
        bool vetoed;
    } cases[] = {
        {"OverridePreventLose: true", "", true},
        {"GameOverPreventConditionList: [/Behaviour]", "MaxLevelIndexToPreventGameOver: 0", true},
        {"GameOverPreventConditionList: [/Behaviour]", "MaxLevelIndexToPreventGameOver: -1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.manager) + " " + c.levels);
        TestWorld world;
        // This test builds its scene without LoadRig, since its Behaviour object carries the veto
        // condition, so it has to clear the journal and write the levels itself.
        Journal().clear();
        WriteTestLevels(world);
        world.LoadScene(GameRigYaml(std::string("GameplayBehaviourList: [/Behaviour], ") + c.manager,
                                    c.levels, "Menu",
                                    "  - {name: Behaviour, components: [JournalBehaviour, "
                                    "GameOverPreventConditionLevelIndex]}\n"));
        GameplayManager& manager = *GameplayManager::Instance();
        const auto lost = Heard(manager.OnGameOver);
        manager.GoToSetup();
        // Both kinds of veto report the same message, also when a condition and not the override
        // stopped the loss.
        if (c.vetoed) world.ExpectError("GameOver() - OverridePreventLose is true");
        manager.GameOver();
        EXPECT_EQ(manager.IsInGameplay(), c.vetoed);
        EXPECT_EQ(*lost, c.vetoed ? 0 : 1);
    }
}

TEST(GameplayManager, SetsTheLevelUpInTheMenuWhenAsked) {
    TestWorld world;
    Rig rig = LoadRig(world, "ShouldSetupGameplayInMenu: true");
    auto* late = FindFirst<LateListener>();
    // Started last, the manager's replay of the first menu reaches listeners that subscribe when they start.
    EXPECT_EQ(late->menus, 1);
    EXPECT_EQ(late->setups, 1);
    // The flag records that the menu has already set the level up. The Setup state uses it up: it
    // skips its own work and leaves the flag false.
    EXPECT_TRUE(rig.manager->DidCallSetupFromMenu());
    rig.manager->GoToSetup();
    EXPECT_EQ(late->setups, 1) << "the following Setup sets nothing up";
    EXPECT_FALSE(rig.manager->DidCallSetupFromMenu());
    // Entering the menu from gameplay makes no setup and raises no menu entry.
    rig.logic->ChangeState<GameStateMenu>();
    EXPECT_EQ(late->menus, 1);
    EXPECT_EQ(late->setups, 1);
}

TEST(GameplayManager, PausesWithTheTimeScale) {
    TestWorld world;
    Rig rig = LoadRig(world);
    rig.manager->GoToSetup();
    // Removes the "Setup" line of the first entry, so that a second Setup after the pause would
    // show up in the comparison.
    Journal().clear();
    rig.logic->ChangeState<GameStatePaused>();
    EXPECT_EQ(Time::Scale(), 0.0f);
    rig.logic->ChangeState<GameStateGameplay>();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Pause", "Resume"})) << "no second Setup after a pause";
    // Reaching the menu from a pause raises the menu entry, unlike reaching it straight from
    // gameplay. The time scale must also return to 1 on this way out, or the menu would stay
    // frozen.
    const auto menus = Heard(rig.manager->OnMenuEntered);
    rig.logic->ChangeState<GameStatePaused>();
    rig.logic->ChangeState<GameStateMenu>();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(*menus, 1);
}

TEST(GameplayManager, LeavesPostOverOnceAndOnlyFromPostOver) {
    TestWorld world;
    Rig rig = LoadRig(world, "ShouldAutoGoToNextState: false");
    const auto setups = Heard(rig.manager->OnSetupGameplayDone);
    // The game is still in the menu here, so the call must change nothing.
    rig.manager->ProgressToNextState();
    EXPECT_EQ(Current(rig), "GameStateMenu") << "nothing outside PostOver";
    rig.manager->GoToSetup();
    rig.manager->GameOver();
    rig.logic->ChangeState<GameStatePostOver>();
    world.RunFrames(3);
    EXPECT_EQ(Current(rig), "GameStatePostOver") << "it waits without the automatic move";
    // The reward screen and the ads both answer the same loss.
    rig.manager->ProgressToNextState();
    // The first call has already brought the game back to Gameplay, so this one finds no PostOver
    // to leave. The count of 2 is the first setup and one setup after the loss. A third would mean
    // the second answer started the level again.
    rig.manager->ProgressToNextState();
    EXPECT_EQ(*setups, 2);
    EXPECT_EQ(Current(rig), "GameStateGameplay");
}

TEST(GameplayManager, GoesToACustomStateAfterAWinWithTheIndexAdvanced) {
    TestWorld world;
    // The custom state is given by its full path from the top of the scene.
    Rig rig = LoadRig(world, "CustomStateAfterOver: /Game/States/Menu");
    rig.manager->GoToSetup();
    rig.manager->GameWon();
    Record(*rig.manager);
    rig.logic->ChangeState<GameStatePostOver>();
    world.Frame();
    EXPECT_EQ(Current(rig), "GameStateMenu");
    // The index moves from 0 to 1 on the way to the custom state, before another setup has run.
    EXPECT_EQ(rig.levels->CurrentLevelIndex(), 1);
    rig.manager->GoToSetup();
    EXPECT_EQ(rig.levels->CurrentLevelIndex(), 1) << "the next setup keeps that index";
    // The later setup still reports a move to the next level with the score kept, although the
    // index was advanced earlier and must not move twice.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "SetupDone true true"), Journal().end());
}

TEST(GameplayManager, RewardedVideosReplayOrSkipKeepingTheScore) {
    // The second flag is true in both rows. This sets the kept-score replay apart from an ordinary
    // replay after a loss, which reports "SetupDone false false".
    const struct {
        bool next;
        int index;
        const char* setup;
    } cases[] = {{false, 0, "SetupDone false true"}, {true, 1, "SetupDone true true"}};
    for (const auto& c : cases) {
        TestWorld world;
        Rig rig = LoadRig(world);
        rig.manager->GoToSetup();
        rig.manager->GameOver();
        Record(*rig.manager);
        c.next ? rig.manager->DoNextLevelKeepScore() : rig.manager->DoResetLevelKeepScore();
        world.Frame();
        EXPECT_EQ(rig.levels->CurrentLevelIndex(), c.index);
        EXPECT_NE(std::find(Journal().begin(), Journal().end(), c.setup), Journal().end());
    }
}

TEST(GameplayManager, GoingToTheMenuUnsetsTheLevelFirst) {
    TestWorld world;
    Rig rig = LoadRig(world);
    rig.manager->GoToSetup();
    Record(*rig.manager);
    Journal().clear();
    rig.manager->GoToMenu();
    // Leaving for the menu clears the level with the quitting flag set and without a Stop or
    // GameStop before it. MenuEntered is missing because the menu is entered straight from
    // gameplay.
    const std::vector<std::string> expected = {"Unsetup quit", "OnUnsetup true", "Changed GameStateMenu"};
    EXPECT_EQ(Journal(), expected);
}

TEST(GameplayManager, AnInitialSetupStateStaysInSetup) {
    TestWorld world;
    // When Setup is the initial state, nothing moves the game on, even after a frame. Compare
    // GoToSetup, which passes through the same state within one call.
    Rig rig = LoadRig(world, "", "", "Setup");
    EXPECT_EQ(Current(rig), "GameStateSetup");
    world.Frame();
    EXPECT_EQ(Current(rig), "GameStateSetup");
}
