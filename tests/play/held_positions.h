// What a lane game must not reward: a start tap and nothing more, or a finger slid once to one side of the
// screen and held there until the level ends.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/flow/game_states.h"
#include "core/levels/level_manager.h"
#include "play/pointer_player.h"

namespace testing_support {

// One way of not playing: nothing after the start tap, or a slide of this many screen widths held.
struct Laziness {
    std::optional<float> slide;
    std::string Name() const { return slide ? fmt::format("held {:+.3f} screens", *slide) : "idle"; }
};

// The start tap and no more, then slides to each side of the screen held: 0 and the given widths, both ways.
inline std::vector<Laziness> LazyWays(std::initializer_list<float> widths) {
    std::vector<Laziness> ways{{std::nullopt}, {0.0f}};
    for (float w : widths) {
        ways.push_back({w});
        ways.push_back({-w});
    }
    return ways;
}

// Plays level `level` (0-based) of `game` lazily from the menu of a fresh save and returns the state it
// ended in: true when it was won. `ready` tells when the game takes the finger (after a start count, say).
inline bool PlaysLazily(
    const char* game, int level, const Laziness& way,
    const std::function<bool()>& ready = [] { return true; }) {
    PointerPlayer pilot(game, FreshSaveFolder(game));
    LevelManager::Instance()->SetCurrentLevelIndex(level);
    pilot.Tap(pilot.Screen() * 0.5f);
    EXPECT_TRUE(pilot.In<GameStateGameplay>());
    for (int wait = 0; wait < 60 * 5 && !ready(); ++wait) pilot.Frames(1);
    if (way.slide) {
        const engine::Vector2 from = pilot.Screen() * engine::Vector2(0.5f, 0.3f);
        pilot.Touch(from);
        pilot.Frames(1);
        for (int step = 1; step <= 30; ++step) {
            pilot.DragTo(from + engine::Vector2(*way.slide * pilot.Screen().x * step / 30.0f, 0.0f));
            pilot.Frames(1);
        }
    }
    for (int frame = 0; frame < 60 * 90 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
    EXPECT_FALSE(pilot.In<GameStateGameplay>()) << "the level never ended";
    return pilot.In<GameStateLevelWon>();
}

// Expects every level from `first` to `last` (0-based) to be lost by every way of `ways`.
inline void ExpectNoLazyWin(
    const char* game, int first, int last, const std::vector<Laziness>& ways,
    const std::function<bool()>& ready = [] { return true; }) {
    for (int level = first; level <= last; ++level) {
        for (const Laziness& way : ways) {
            SCOPED_TRACE(fmt::format("{} level {}, {}", game, level + 1, way.Name()));
            EXPECT_FALSE(PlaysLazily(game, level, way, ready));
        }
    }
}

}  // namespace testing_support
