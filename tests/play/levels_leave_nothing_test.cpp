// Every shipped game started, won, lost and left for the menu level after level: what a level builds goes
// with it, so the world holds no more after three rounds of the game's levels than after the first.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "core/levels/level_data_manager.h"
#include "engine/world/census.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::RigPlayer;

namespace {

// Goes on from the menu or an end screen to the next level.
void StartNext(RigPlayer& player, int index) {
    player.Tap(player.At({0.5f, 0.6f}));
    player.PassAwardScreen();
    ASSERT_TRUE(player.In<GameStateGameplay>())
        << "level " << index << " stands in " << GameLogic::Instance()->GetCurrentState()->ID();
}

// Plays the started level a moment and ends it; every third is lost.
void EndLevel(RigPlayer& player, int index) {
    player.Frames(45);
    if (index % 3 == 2) {
        player.Lose();
    } else {
        player.Win();
    }
    player.Frames(40);
}

// Once the last reward has flown and the quit level is gone.
Census CensusInTheMenu(RigPlayer& player) {
    player.Frames(30);
    player.QuitToMenu();
    player.Frames(120);
    return TakeCensus(player.World().World());
}

}  // namespace

TEST(LevelsLeaveNothing, ThreeRoundsOfEveryGameHoldNoMoreThanTheFirst) {
    for (const std::string& game : testing_support::ShippedGames()) {
        SCOPED_TRACE(game);
        RigPlayer player(game, testing_support::FreshSaveFolder(game));
        // A round passes every level at least once (a lost one is played again), tutorial included: pools
        // have grown to the largest level by its end.
        const int levels = static_cast<int>(LevelManager::Instance()->LevelDataManager->LevelData.size());
        const int round = levels * 3 / 2 + 2;
        int played = 0;
        for (; played < round; ++played) {
            StartNext(player, played);
            EndLevel(player, played);
        }
        StartNext(player, played);
        // The menu shows the level it would start: the two counts are taken at the same one.
        const LevelDataBaseSerializable* shown = LevelManager::Instance()->CurrentLevelData;
        const Census first = CensusInTheMenu(player);
        for (++played;; ++played) {
            StartNext(player, played);
            if (played >= 3 * round && LevelManager::Instance()->CurrentLevelData == shown) break;
            ASSERT_LT(played, 6 * round) << "the first counted level never came round again";
            EndLevel(player, played);
        }
        EXPECT_EQ(first.Growth(CensusInTheMenu(player)), "");
    }
}
