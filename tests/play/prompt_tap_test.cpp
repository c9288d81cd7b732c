// The rig's prompts, worked by pointer in every shipped game: "Tap anywhere to start", "Tap to continue"
// and "Tap to try again" take a tap anywhere, their own words and titles included, and do what they say
// once; the tap after it is free for the button it lands on.
#include <gtest/gtest.h>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "play/rig_player.h"

using namespace engine;
using testing_support::RigPlayer;

namespace {

// Pauses with the HUD's button and resumes.
void ExpectPauseTakes(RigPlayer& player, const char* after) {
    player.Frames(30);
    ASSERT_TRUE(player.In<GameStateGameplay>()) << after;
    player.TapPause();
    EXPECT_TRUE(player.In<GameStatePaused>()) << "the first tap on pause " << after;
    player.TapResume();
    EXPECT_TRUE(player.In<GameStateGameplay>()) << "resume " << after;
}

}  // namespace

TEST(PromptTaps, EveryPromptTakesATapOnItsWordsAndElsewhereOnce) {
    const struct {
        const char* where;
        Vector2 at;
    } taps[] = {
        {"on the prompt's line", {0.5f, 0.1f}}, {"on the level's pill", {0.5f, 0.156f}},
        {"on the hint", {0.5f, 0.2f}},          {"on the title", {0.5f, 0.76f}},
        {"on open ground", {0.5f, 0.6f}},
    };
    for (const std::string& game : testing_support::ShippedGames()) {
        for (const auto& tap : taps) {
            SCOPED_TRACE(fmt::format("{}, a tap {}", game, tap.where));
            RigPlayer player(game, testing_support::FreshSaveFolder(game));
            ASSERT_TRUE(player.In<GameStateMenu>());
            GameplayManager* manager = GameplayManager::Instance();
            int starts = 0;
            manager->OnGameStart.AddListener(manager, [&](int) { ++starts; });

            player.Tap(player.At(tap.at));
            ASSERT_TRUE(player.In<GameStateGameplay>()) << "\"Tap anywhere to start\" did not start";
            EXPECT_EQ(starts, 1);
            ExpectPauseTakes(player, "after the start");

            player.Win();
            player.Frames(60);
            ASSERT_TRUE(player.In<GameStateLevelWon>());
            player.Tap(player.At(tap.at));
            EXPECT_FALSE(player.In<GameStateLevelWon>()) << "\"Tap to continue\" did not go on";
            player.PassAwardScreen();
            ASSERT_TRUE(player.In<GameStateGameplay>());
            EXPECT_EQ(starts, 2) << "one tap, one level more";
            ExpectPauseTakes(player, "after the win");

            player.Lose();
            player.Frames(60);
            ASSERT_TRUE(player.In<GameStateGameOver>());
            player.Tap(player.At(tap.at));
            ASSERT_TRUE(player.In<GameStateGameplay>()) << "\"Tap to try again\" did not start again";
            EXPECT_EQ(starts, 3);
            ExpectPauseTakes(player, "after the loss");
        }
    }
}

// A mouse that clicks pause, or Resume, and moves on at once may bring the release and the move in one slow
// frame: the click still counts where the button was let go.
TEST(PromptTaps, PauseAndResumeTakeAClickThatMovesOnInTheSameFrame) {
    for (const std::string& game : testing_support::ShippedGames()) {
        SCOPED_TRACE(game);
        RigPlayer player(game, testing_support::FreshSaveFolder(game));
        player.Tap(player.At({0.5f, 0.5f}));
        player.Frames(30);
        ASSERT_TRUE(player.In<GameStateGameplay>());
        const auto clickAndMoveOn = [&](Vector2 at) {
            player.World().Press(at);
            player.Frames(1);
            player.World().Release(at);
            player.World().Drag(at + Vector2(150.0f, -250.0f));
            player.Frames(2);
        };
        clickAndMoveOn(player.Canvas(-540 + 110, 960 - 130));
        EXPECT_TRUE(player.In<GameStatePaused>()) << "the pause button";
        clickAndMoveOn(player.Canvas(0, 40));
        EXPECT_TRUE(player.In<GameStateGameplay>()) << "Resume";
    }
}
