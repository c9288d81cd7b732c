// Plays Zorbel as a player would: it reads the track ahead, but acts only through the pointer.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/level_manager.h"
#include "core/progression/currency_controller.h"
#include "engine/input/input.h"
#include "engine/object/census.h"
#include "engine/storage/preference_store.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr int kLanes = 5;

// What a lane holds just ahead, good or bad.
float Worth(std::string_view name) {
    if (name == "Barrier") return -1000.0f;
    if (name == "Bomb") return -40.0f;
    if (name == "TrackMagnet") return -15.0f;
    if (name == "Zoneminus") return -30.0f;
    if (name == "SlowZone") return -8.0f;
    if (name == "Zoneplus") return 5.0f;
    if (name == "Nut") return 3.0f;
    return 0.0f;
}

class Autopilot {
public:
    explicit Autopilot(const std::string& saves) {
        _world = std::make_unique<TestWorld>(WorldOptions{.game = "zorbel"});
        _store.Open(saves + "/preferences.txt");
        (*_world)->SetPreferences(&_store);
        (*_world)->LoadScene(0);
        Frames(5);
    }
    ~Autopilot() {
        if (_fingerDown) Release();
        (*_world)->Shutdown();
        _store.Close();
    }

    TestWorld& World() { return *_world; }
    Vector2 Screen() { return (*_world)->GetInput().ScreenSize(); }
    // A point of the reference canvas (1080 x 1920, origin at the centre) on this screen.
    Vector2 Canvas(float x, float y) { return Screen() * 0.5f + Vector2(x, y) * (Screen().y / 1920.0f); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            _world->Frame(kFrame);
            _store.EndFrame();
        }
    }
    void Tap(Vector2 at) {
        _world->Press(at);
        Frames(1);
        _world->Release(at);
        Frames(2);
    }
    void Release() {
        _world->Release(_finger);
        _fingerDown = false;
        Frames(1);
    }
    template <class S>
    bool In() {
        const State* state = GameLogic::Instance() ? GameLogic::Instance()->GetCurrentState() : nullptr;
        return state && dynamic_cast<const S*>(state);
    }
    int Level() { return LevelManager::Instance()->CurrentLevelIndex(); }
    int Coins() { return CurrencyController::Instance()->CurrentCurrency(); }

    // Plays the current level to its end; `crash` steers into the first barrier it sees.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Tap(Screen() * 0.5f);
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (!In<GameStateGameplay>()) break;
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1);
        }
        if (_fingerDown) Release();
        if (In<GameStateGameOver>() && !crash) {
            const Vector3 at = FindFirst<ZorbelPlayerMainController>()->GetTransform().Position();
            std::string near;
            for (Transform* piece :
                 engine::World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
                const Vector3 p = piece->Position();
                if (std::abs(p.z - at.z) < 3 && std::abs(p.x - at.x) < 2) {
                    near += fmt::format(" {}@({:.2f},{:.2f})", piece->GetGameObject().Name(), p.x, p.z);
                }
            }
            ADD_FAILURE() << fmt::format("lost at ({:.2f}, {:.2f}) near{}\n{}", at.x, at.z, near,
                                         fmt::join(_history, "\n"));
        }
        for (int wait = 0; wait < 60 * 30 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++wait)
            Frames(1);
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            auto* player = FindFirst<ZorbelPlayerMainController>();
            auto* movement =
                player ? player->GetGameObject().GetComponent<GenericStraightRunnerMovementController>()
                       : nullptr;
            ADD_FAILURE() << "the level never ended: player at "
                          << (player ? fmt::format("{:.2f} {:.2f} state {} speed {}",
                                                   player->GetTransform().Position().x,
                                                   player->GetTransform().Position().z,
                                                   static_cast<int>(player->CurrentGameState()),
                                                   movement ? movement->Speed() : -1.0f)
                                     : "none");
            return false;
        }
        const bool won = In<GameStateLevelWon>();
        Frames(30);
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return won;
    }

    void PauseAndResume() {
        if (_fingerDown) Release();
        Tap(Canvas(-540 + 110, 960 - 130));
        ASSERT_TRUE(In<GameStatePaused>());
        const float x = FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().z;
        Frames(30);
        EXPECT_EQ(FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().z, x) << "paused";
        Tap(Canvas(0, 40));
        ASSERT_TRUE(In<GameStateGameplay>());
    }

    void QuitToMenu() {
        if (_fingerDown) Release();
        Tap(Canvas(-540 + 110, 960 - 130));
        ASSERT_TRUE(In<GameStatePaused>());
        Tap(Canvas(0, -160));
        Frames(5);
    }

private:
    void Steer(bool crash) {
        auto* player = FindFirst<ZorbelPlayerMainController>();
        if (!player || player->CurrentGameState() != ZorbelPlayerMainController::GameStateType::Running)
            return;
        const Vector3 at = player->GetTransform().Position();
        float score[kLanes] = {};
        bool blockedNear[kLanes] = {};
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        if (!root) return;
        for (Transform* piece : root->GetTransform().Children()) {
            const Vector3 p = piece->Position();
            const float ahead = p.z - at.z;
            if (ahead < -0.8f || ahead > 10.0f) continue;
            const int lane = static_cast<int>(std::lround(p.x)) + 2;
            if (lane < 0 || lane >= kLanes) continue;
            const std::string& name = piece->GetGameObject().Name();
            float worth = Worth(name);
            if (crash && name == "Barrier") worth = 5000.0f;
            score[lane] += worth / (1.0f + std::max(ahead, 0.0f) * 0.3f);
            if (worth <= -30.0f && ahead < 3.5f) blockedNear[lane] = true;
        }
        const int current = std::clamp(static_cast<int>(std::lround(at.x)) + 2, 0, kLanes - 1);
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane) {
            // Crossing a lane with something deadly right ahead is not a way there.
            bool reachable = true;
            for (int between = std::min(lane, current); between <= std::max(lane, current); ++between) {
                if (between != current && blockedNear[between] && !crash) reachable = false;
            }
            if (blockedNear[lane] && !crash) reachable = false;
            const float preference = -0.5f * std::abs(lane - current);
            if (reachable &&
                (score[lane] + preference > score[best] + 0.01f || (blockedNear[best] && !crash))) {
                best = lane;
            }
        }
        const float targetX = static_cast<float>(best - 2);
        _history.push_back(
            fmt::format("z{:.1f} x{:.2f} lane{} best{} s[{:.0f},{:.0f},{:.0f},{:.0f},{:.0f}] b[{}{}{}{}{}]",
                        at.z, at.x, current, best, score[0], score[1], score[2], score[3], score[4],
                        blockedNear[0], blockedNear[1], blockedNear[2], blockedNear[3], blockedNear[4]));
        if (_history.size() > 12) _history.erase(_history.begin());
        const float dx = std::clamp(targetX - at.x, -0.15f, 0.15f);
        if (!_fingerDown) {
            _finger = Screen() * Vector2(0.5f, 0.3f);
            _world->Press(_finger);
            _fingerDown = true;
            return;
        }
        _finger.x += dx * Screen().x / kMoveFactor;
        // Keep the finger on the screen: lift and land again when it nears an edge.
        if (_finger.x < 20.0f || _finger.x > Screen().x - 20.0f) {
            _world->Release(_finger);
            _fingerDown = false;
            return;
        }
        _world->Drag(_finger);
    }

    std::vector<std::string> _history;
    std::unique_ptr<TestWorld> _world;
    PreferenceStore _store;
    Vector2 _finger{0.0f};
    bool _fingerDown = false;
};

std::string FreshSaveFolder() {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("qel-zorbel-{}", ::getpid());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace

TEST(ZorbelAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsSave) {
    const std::string saves = FreshSaveFolder();
    int coinsAfterWins = 0;
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/200));
        // Level 1 was won above; the rest, with one loss on purpose on the way.
        for (int level = 1; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 3) {
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "steering into a barrier loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            EXPECT_TRUE(pilot.PlayLevel()) << "the autopilot wins every shipped level";
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        coinsAfterWins = pilot.Coins();
        EXPECT_GE(coinsAfterWins, 10 * 10) << "every weigh-in pays at least its lowest area";
        // The next level is under way: pause it and quit to the menu.
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        pilot.Frames(30);
        pilot.QuitToMenu();
        EXPECT_TRUE(pilot.In<GameStateMenu>());
    }
    // The program starts again: the level and the coins are where they were.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_GE(again.Level(), 9);
    EXPECT_EQ(again.Coins(), coinsAfterWins);
}

// Ten laps of the shipped levels, a hundred levels, leave no more objects, bodies, listeners or routines
// than the first lap did. QEL_LAPS sets the number of laps.
TEST(ZorbelAutopilot, AHundredLevelsHoldNoMoreThanTheFirstLap) {
    Autopilot pilot(FreshSaveFolder());
    const int laps = testing_support::EnvironmentInt("QEL_LAPS", 10);
    Census first;
    for (int lap = 0; lap < laps; ++lap) {
        for (int level = 0; level < 10; ++level) {
            ASSERT_TRUE(pilot.PlayLevel()) << "lap " << lap + 1 << ", level " << level + 1;
        }
        if (lap == 0) first = TakeCensus(pilot.World().World());
    }
    EXPECT_EQ(first.Growth(TakeCensus(pilot.World().World())), "");
}
