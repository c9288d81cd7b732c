// What a lane game must not reward: a start tap and nothing more, a finger slid once to one side of the
// screen and held there until the level ends, or, where a lift does something, a finger that lifts and lands
// again without pause and never steers.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "play/pointer_player.h"

namespace testing_support {

// One way of not playing: nothing after the start tap, or a slide of this many screen widths held; and then,
// when `liftsEvery` is set, the finger lifted once every that many frames where it is and set down again
// the next frame: a tap after tap at 2, a hold and a lift at more.
struct Laziness {
    std::optional<float> slide;
    int liftsEvery = 0;
    std::string Name() const {
        const std::string where = slide ? fmt::format("held {:+.3f} screens", *slide) : "idle";
        return liftsEvery ? fmt::format("{}, lifting every {} frames", where, liftsEvery) : where;
    }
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

// The same places, each with a finger that lifts every so many frames of `periods`; the middle once, as a
// slide of nothing lands where the start leaves the runner.
inline std::vector<Laziness> LiftingWays(std::initializer_list<float> widths,
                                         std::initializer_list<int> periods) {
    std::vector<Laziness> ways;
    for (const Laziness& place : LazyWays(widths)) {
        if (place.slide == 0.0f) continue;
        for (int period : periods) ways.push_back({place.slide, period});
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
    const engine::Vector2 rest = way.slide ? pilot.Finger() : pilot.Screen() * engine::Vector2(0.5f, 0.3f);
    for (int frame = 0; frame < 60 * 90 && pilot.In<GameStateGameplay>(); ++frame) {
        if (way.liftsEvery && frame % way.liftsEvery == 0 && pilot.FingerDown()) {
            pilot.Untouch();
        } else if (way.liftsEvery && !pilot.FingerDown()) {
            pilot.Touch(rest);
        }
        pilot.Frames(1);
    }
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
