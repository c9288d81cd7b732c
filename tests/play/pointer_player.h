// The autopilots' hands: a game loaded from its first scene with a save folder of its own, stepped one
// frame at a time and played only through one finger's presses, drags and releases.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/level_manager.h"
#include "core/progression/currency_controller.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

namespace testing_support {

// A folder of its own for one test's saves, emptied.
inline std::string FreshSaveFolder(std::string_view game) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("qel-{}-{}", game, ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

class PointerPlayer {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    PointerPlayer(std::string_view game, const std::string& saves, int screenWidth = 540,
                  int screenHeight = 960) {
        _world = std::make_unique<TestWorld>(engine::WorldOptions{
            .game = std::string(game), .screenWidth = screenWidth, .screenHeight = screenHeight});
        _store.Open(saves + "/preferences.txt");
        (*_world)->SetPreferences(&_store);
        (*_world)->LoadScene(0);
        Frames(5);
    }
    virtual ~PointerPlayer() {
        if (_fingerDown) Lift();
        (*_world)->Shutdown();
        _store.Close();
    }
    PointerPlayer(const PointerPlayer&) = delete;
    PointerPlayer& operator=(const PointerPlayer&) = delete;

    TestWorld& World() { return *_world; }
    engine::Vector2 Screen() { return (*_world)->GetInput().ScreenSize(); }
    // A point of the reference canvas (1080 x 1920, origin at the centre) on this screen.
    engine::Vector2 Canvas(float x, float y) {
        return Screen() * 0.5f + engine::Vector2(x, y) * (Screen().y / 1920.0f);
    }

    // Steps the game, flushing the saves at each frame's end as the program does; `seconds` is each frame's
    // real length.
    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            _world->Frame(seconds);
            _store.EndFrame();
            ++_frames;
        }
    }
    int FramesStepped() const { return _frames; }
    // A press and release at one point; a finger still down is lifted first.
    void Tap(engine::Vector2 at) {
        if (_fingerDown) Lift();
        _world->Press(at);
        Frames(1);
        _world->Release(at);
        Frames(2);
    }
    // The steering finger: down at a point, moved, and lifted, each without stepping; Lift steps a frame.
    void Touch(engine::Vector2 at) {
        _finger = at;
        _world->Press(at);
        _fingerDown = true;
    }
    void DragTo(engine::Vector2 at) {
        _finger = at;
        _world->Drag(at);
    }
    void Untouch() {
        _world->Release(_finger);
        _fingerDown = false;
    }
    void Lift() {
        Untouch();
        Frames(1);
    }
    bool FingerDown() const { return _fingerDown; }

    // One drag that takes a lane runner sideways to `x`: the finger lands low in the middle, slides and
    // lifts. `moveFactor` is the runner's sideways units for a drag across the whole screen.
    void SlideRunnerTo(const engine::Transform& runner, float x, float moveFactor) {
        if (x == runner.Position().x) return;
        Touch(Screen() * engine::Vector2(0.5f, 0.3f));
        Frames(1);
        for (int i = 0; i < 4 && std::abs(x - runner.Position().x) > 0.001f; ++i) {
            DragTo(_finger + engine::Vector2((x - runner.Position().x) * Screen().x / moveFactor, 0.0f));
            Frames(3);
        }
        Lift();
        EXPECT_NEAR(runner.Position().x, x, 0.01f);
    }
    // Steps on, untouched, until the level is won or lost; true for a win.
    bool PlayOutLevel() {
        for (int frame = 0; frame < 60 * 120 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++frame)
            Frames(1);
        EXPECT_TRUE(In<GameStateLevelWon>() || In<GameStateGameOver>()) << "the level ends";
        return In<GameStateLevelWon>();
    }
    engine::Vector2 Finger() const { return _finger; }

    template <class S>
    bool In() {
        const State* state = GameLogic::Instance() ? GameLogic::Instance()->GetCurrentState() : nullptr;
        return state && dynamic_cast<const S*>(state);
    }
    int Level() { return LevelManager::Instance()->CurrentLevelIndex(); }
    int Coins() { return CurrencyController::Instance()->CurrentCurrency(); }

    // The rig's buttons: pause at the top left of the HUD, and on the pause screen resume and menu.
    void OpenPause() {
        Tap(Canvas(-540 + 110, 960 - 130));
        ASSERT_TRUE(In<GameStatePaused>());
    }
    void Resume() {
        Tap(Canvas(0, 40));
        ASSERT_TRUE(In<GameStateGameplay>());
    }
    void QuitToMenu() {
        OpenPause();
        Tap(Canvas(0, -160));
        Frames(5);
        EXPECT_TRUE(In<GameStateMenu>());
    }

private:
    std::unique_ptr<TestWorld> _world;
    engine::PreferenceStore _store;
    engine::Vector2 _finger{0.0f};
    bool _fingerDown = false;
    int _frames = 0;
};

// In each level from `first` up to `last` (not included), a runner left alone after the start tap (x = 0), or
// held at each other place of `holds`, does not win. A Pilot is a PointerPlayer with PlayHeldAt(x).
template <class Pilot>
void ExpectNoLevelWonHeld(std::string_view game, std::initializer_list<float> holds, int first, int last) {
    for (int level = first; level < last; ++level) {
        Pilot pilot(FreshSaveFolder(game));
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        for (const float x : holds) {
            SCOPED_TRACE(fmt::format("level {} held at {}", level + 1, x));
            ASSERT_EQ(pilot.Level(), level);
            EXPECT_FALSE(pilot.PlayHeldAt(x));
            pilot.Frames(30);
            pilot.Tap(pilot.Screen() * 0.5f);  // try again
            pilot.Frames(10);
            if (pilot.Level() != level) break;
        }
    }
}

// From the fourth level to the last of `levels`, no level is won left alone or held in one place.
template <class Pilot>
void ExpectNoLaterLevelWonHeld(std::string_view game, std::initializer_list<float> holds, int levels = 10) {
    ExpectNoLevelWonHeld<Pilot>(game, holds, 3, levels);
}

// In each of the first `levels` levels, a runner left alone after the start tap (x = 0), or slid to each
// other place of `holds` at once and held there, still runs `seconds` after the tap: nothing ends a run
// before a player has had the time to see the track and steer.
template <class Pilot>
void ExpectNoLossInTheFirstSeconds(std::string_view game, std::initializer_list<float> holds, float seconds,
                                   int levels = 10) {
    for (int level = 0; level < levels; ++level) {
        Pilot pilot(FreshSaveFolder(game));
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        for (const float x : holds) {
            SCOPED_TRACE(fmt::format("level {} held at {}", level + 1, x));
            ASSERT_EQ(pilot.Level(), level);
            pilot.Tap(pilot.Screen() * 0.5f);
            ASSERT_TRUE(pilot.template In<GameStateGameplay>());
            const int start = pilot.FramesStepped() - 2;  // the frames of the tap after the press
            pilot.SlideTo(x);
            while (pilot.FramesStepped() - start < seconds * 60 && pilot.template In<GameStateGameplay>())
                pilot.Frames(1);
            if (!pilot.template In<GameStateGameplay>()) {
                ADD_FAILURE() << "the run ended " << (pilot.FramesStepped() - start) / 60.0f
                              << " s after the start tap";
                break;
            }
            pilot.QuitToMenu();
        }
    }
}

}  // namespace testing_support
