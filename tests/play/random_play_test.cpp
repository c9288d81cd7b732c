// Every shipped game under seeded random input: drags, taps anywhere (buttons included), pauses, quits to
// the menu and lost focus. No error may be logged, no level may stall, and each new level must start at
// normal speed (or the developer overlay's chosen speed). QEL_SOAK_MINUTES sets the game time per game
// (default 5; the full round is 30).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/storage/preference_store.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/developer_options/developer_options_game_bridges.h"
#include "play/rig_player.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kLongestLevel = 240.0f;  // seconds of play without an ending: a stalled level

float SoakSeconds() {
    const char* minutes = std::getenv("QEL_SOAK_MINUTES");
    return 60.0f * (minutes ? std::strtof(minutes, nullptr) : 5.0f);
}

class Monkey {
public:
    Monkey(const std::string& game, const std::filesystem::path& saves, unsigned seed) : _random(seed) {
        _world = std::make_unique<TestWorld>(WorldOptions{.game = game});
        _store.Open(saves / "preferences.txt");
        (*_world)->SetPreferences(&_store);
        (*_world)->LoadScene(0);
    }
    ~Monkey() {
        (*_world)->Shutdown();
        _store.Close();
    }

    void Play(float seconds) {
        while (_played < seconds && !::testing::Test::HasFailure()) Act();
    }
    int LevelsEnded() const { return _ended; }

private:
    Vector2 Screen() { return (*_world)->GetInput().ScreenSize(); }
    Vector2 Anywhere() { return Screen() * Vector2(Uniform(0.02f, 0.98f), Uniform(0.02f, 0.98f)); }
    // A point of the reference canvas (1080 x 1920, origin at the centre) on this screen.
    Vector2 Canvas(float x, float y) { return Screen() * 0.5f + Vector2(x, y) * (Screen().y / 1920.0f); }
    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(_random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _world->Frame(kFrame);
            _store.EndFrame();
            _played += kFrame;
            Watch();
        }
    }

    void Act() {
        switch (Pick(20)) {
            case 0:  // the pause button, then sometimes the menu
                Tap(Canvas(-540 + 110, 960 - 130));
                Frames(Pick(40));
                Tap(Pick(3) == 0 ? Canvas(0, -160) : Canvas(0, 40));
                break;
            case 1: {  // focus lost and regained
                (*_world)->SetApplicationPaused(true);
                Frames(1 + Pick(20));
                (*_world)->SetApplicationPaused(false);
                break;
            }
            case 2:
            case 3:
            case 4:
                Tap(Anywhere());
                break;
            case 5:
                Frames(1 + Pick(180));  // hands off
                break;
            default: {  // a drag of a few frames to a few seconds
                Vector2 at = Anywhere();
                _world->Press(at);
                Frames(1);
                const int steps = 1 + Pick(150);
                for (int step = 0; step < steps; ++step) {
                    at = glm::clamp(at + Vector2(Uniform(-40.0f, 40.0f), Uniform(-20.0f, 20.0f)),
                                    Vector2(1.0f), Screen() - 1.0f);
                    _world->Drag(at);
                    Frames(1);
                }
                _world->Release(at);
                Frames(1);
            }
        }
    }

    // The speed chosen in the developer overlay, which random taps can open and change; else 1.
    float ChosenSpeed() {
        using Quorvane::DeveloperOptions::DeveloperOptionsTimeScaleBridge;
        const auto* bridge = (*_world)->FindFirst<DeveloperOptionsTimeScaleBridge>();
        return bridge ? bridge->ChosenTimeScale : 1.0f;
    }

    void Tap(Vector2 at) {
        _world->Press(at);
        Frames(1);
        _world->Release(at);
        Frames(1);
    }

    // Follows the game states: a level must end in time, and start at normal speed unless a start count
    // holds it; a count that never lets go shows as a stalled level.
    void Watch() {
        const GameLogic* logic = GameLogic::Instance();
        const State* state = logic ? logic->GetCurrentState() : nullptr;
        if (state != _state) {
            if (dynamic_cast<const GameStateGameplay*>(state) &&
                !dynamic_cast<const GameStatePaused*>(_state)) {
                const StartCountdownView* count = StartCountdownView::Instance();
                if (!count || !count->IsCounting()) {
                    // The overlay's bridge puts its chosen speed back on its next tick.
                    EXPECT_TRUE(Time::Scale() == 1.0f || Time::Scale() == ChosenSpeed())
                        << "a level starts at " << Time::Scale() << " times normal speed after " << _played
                        << " s";
                }
                _inLevel = 0.0f;
            }
            if (dynamic_cast<const GameStateLevelWon*>(state) ||
                dynamic_cast<const GameStateGameOver*>(state))
                ++_ended;
            if (dynamic_cast<const GameStateMenu*>(state)) _inLevel = 0.0f;
            _state = state;
        }
        if (dynamic_cast<const GameStateGameplay*>(state)) {
            _inLevel += kFrame;
            EXPECT_LT(_inLevel, kLongestLevel) << "a level stalls after " << _played << " s";
            if (_inLevel >= kLongestLevel) _inLevel = -1e9f;  // once
        }
    }

    std::unique_ptr<TestWorld> _world;
    PreferenceStore _store;
    std::mt19937 _random;
    float _played = 0.0f;
    float _inLevel = 0.0f;
    int _ended = 0;
    const State* _state = nullptr;
};

class RandomPlay : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(RandomPlay, SurvivesSeededRandomInput) {
    const auto saves =
        std::filesystem::temp_directory_path() / fmt::format("qel-random-{}-{}", GetParam(), ::getpid());
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    int ended = 0;
    {
        Monkey monkey(GetParam(), saves, 20261229);
        monkey.Play(SoakSeconds());
        ended = monkey.LevelsEnded();
    }
    std::filesystem::remove_all(saves);
    EXPECT_GT(ended, 0) << "random input never ended a level";
}

INSTANTIATE_TEST_SUITE_P(Games, RandomPlay, ::testing::ValuesIn(testing_support::ShippedGames()),
                         [](const auto& info) { return info.param; });
