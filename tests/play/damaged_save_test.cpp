// Every shipped game started over a save that was cut short, garbled, or written with values no game
// writes: the store reports what it could not read, and the game still reaches play and saves again.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "engine/storage/preference_file.h"
#include "engine/storage/preference_store.h"
#include "source_dir.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ShippedGames() {
    std::vector<std::string> games;
    for (const auto& entry : fs::directory_iterator(QEL_SOURCE_DIR "/content")) {
        if (fs::exists(entry.path() / "build.yaml")) games.push_back(entry.path().filename());
    }
    std::sort(games.begin(), games.end());
    return games;
}

// A save as the games write it after some play.
PreferenceMap PlayedSave() {
    return {
        {"PPKey_Currency", 120},         {"PPKey_CurrentLevel", 3},    {"PPKey_IsUnmuted", 1},
        {"PPKey_Volume", 0.5f},          {"PPKey_MaxScore", 900},      {"SkinSelectedIndex", 1},
        {"SkinPurchasedIndices", "0_1"}, {"ExperienceLevel_Level", 2}, {"ExperienceLevel_Experience", 40}};
}

// Every key holding what no game writes: extremes, wrong types, broken lists, numbers that are no numbers.
PreferenceMap OutOfRangeSave() {
    return {{"PPKey_Currency", -50},
            {"PPKey_CurrentLevel", INT_MAX},
            {"PPKey_IsUnmuted", std::string("yes")},
            {"PPKey_Volume", std::nanf("")},
            {"PPKey_MaxScore", INT_MIN},
            {"SkinSelectedIndex", 1000000},
            {"SkinPurchasedIndices", "x_-3__999999_1e9"},
            {"ExperienceLevel_Level", INT_MAX},
            {"ExperienceLevel_Experience", -1.0e30f},
            {"PPKey_DidPlayTutorial", -2},
            {"PPKey_DidShowUpgradeText", 7},
            {"Upgrade_Speed", -100},
            {"PlayerName", std::string(5000, '\x01')}};
}

void WriteBytes(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes));
}

}  // namespace

TEST(DamagedSave, EveryGameStartsOverItAndPlays) {
    const struct {
        const char* name;
        std::string bytes;
        bool damaged;  // the store must report it and start empty
    } cases[] = {
        {"cut short", EncodePreferences(PlayedSave()).substr(0, 70), true},
        {"a garbled byte",
         [] {
             std::string text = EncodePreferences(PlayedSave());
             text[text.find("=120")] = '7';
             return text;
         }(),
         true},
        {"not a save at all", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), true},
        {"values out of range", EncodePreferences(OutOfRangeSave()), false},
    };
    for (const std::string& game : ShippedGames()) {
        for (const auto& c : cases) {
            SCOPED_TRACE(game + ", " + c.name);
            const fs::path saves =
                fs::temp_directory_path() / fmt::format("qel-damaged-{}-{}", ::getpid(), game);
            fs::remove_all(saves);
            fs::create_directories(saves);
            WriteBytes(saves / "preferences.txt", c.bytes);
            PreferenceStore store;
            {
                TestWorld world(WorldOptions{.game = game});
                if (c.damaged)
                    world.ExpectError("is damaged");
                else
                    world.AllowErrors();  // a game may say what it made of a value, as long as it plays
                store.Open(saves / "preferences.txt");
                EXPECT_EQ(store.LastError().empty(), !c.damaged) << store.LastError();
                world->SetPreferences(&store);
                world->LoadScene(0);
                bool played = false;
                for (int frame = 0; frame < 900 && !played; ++frame) {
                    if (frame % 120 == 60) world.Press({270, 600});
                    if (frame % 120 == 64) world.Release({270, 600});
                    world.Frame();
                    store.EndFrame();
                    const GameLogic* logic = GameLogic::Instance();
                    played = logic && dynamic_cast<const GameStateGameplay*>(logic->GetCurrentState());
                }
                EXPECT_TRUE(played) << "the game never reached play";
                EXPECT_EQ(world->CaughtFailures(), 0);
                world->Shutdown();
                store.Close();
            }
            PreferenceStore reread;
            reread.Open(saves / "preferences.txt");
            EXPECT_EQ(reread.LastError(), "") << "the game's own save after it does not load";
            reread.Close();
            fs::remove_all(saves);
        }
    }
}
