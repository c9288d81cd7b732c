// Plays Fennow as a player would: it reads the things ahead, but acts only through the pointer.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/levels/level_manager.h"
#include "core/progress/lives_controller.h"
#include "engine/input/input.h"
#include "engine/object/census.h"
#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "interface/views/lives_view.h"
#include "minigames/fennow/fennow_eating_controller.h"
#include "minigames/fennow/fennow_edible_object_controller.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"
#include "play/pointer_player.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;
using SharkState = FennowPlayerMainController::GameStateType;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr float kLaneSize = 1.5f;
constexpr int kLanes = 3;

enum class Kind { Empty = 0, Rock = 1, Crab = 2, Food = 3 };

Kind KindOf(FennowEdibleObjectController& thing) {
    if (thing.IsEaten()) return Kind::Empty;
    if (thing.IsObstacle()) return Kind::Rock;
    // Crabs are the long ones.
    return thing.GetGameObject().GetComponent<BoxCollider>() &&
                   thing.GetGameObject().GetComponent<BoxCollider>()->Size().z > 2.0f
               ? Kind::Crab
               : Kind::Food;
}

// How far in front of the piece's centre its contact with the shark's nose begins.
float Reach(Kind kind) { return kind == Kind::Crab ? 2.4f : 1.45f; }

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves) : PointerPlayer("fennow", saves) {}

    int Lives() { return LivesController::Instance()->CurrentLives; }
    // The HUD's hearts as the player sees them during play: 'o' for a kept life, 'x' for a lost one.
    std::string Hearts() {
        const LivesView* view = FindFirst<LivesView>();
        if (!view) return "no hearts";
        std::string shown;
        for (const auto& heart : view->LivesImageList) {
            const Color color = heart->GetColor();
            shown += color == view->LifeNormalColor ? 'o' : color == view->LifeLostColor ? 'x' : '?';
        }
        return shown;
    }
    FennowPlayerMainController* Shark() { return FindFirst<FennowPlayerMainController>(); }

    void Start() {
        Tap(Screen() * 0.5f);
        Frames(2);
    }
    // Plays frames of the level until `until` holds or the level ends; `crash` steers into rocks and
    // never bites.
    void Play(bool crash, const std::function<bool()>& until = nullptr, int pauseAtFrame = -1) {
        for (int frame = 0; frame < 60 * 90 && In<GameStateGameplay>(); ++frame) {
            if (until && until()) return;
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1);
        }
    }
    // Plays the current level to its end; true for a win.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Start();
        Play(crash, nullptr, pauseAtFrame);
        if (FingerDown()) Untouch();
        if (In<GameStateGameOver>() && !crash) {
            const Vector3 at = Shark() ? Shark()->GetTransform().Position() : Vector3{0.0f};
            ADD_FAILURE() << fmt::format("lost at ({:.2f}, {:.2f}) in level {}", at.x, at.z, Level() + 1);
        }
        for (int wait = 0; wait < 60 * 10 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++wait)
            Frames(1);
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            ADD_FAILURE() << "the level never ended";
            return false;
        }
        const bool won = In<GameStateLevelWon>();
        Frames(30);
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return won;
    }

    void PauseAndResume() {
        if (FingerDown()) Untouch();
        Frames(1);
        OpenPause();
        ASSERT_TRUE(Shark());
        const float z = Shark()->GetTransform().Position().z;
        Frames(30);
        EXPECT_EQ(Shark()->GetTransform().Position().z, z) << "paused";
        Resume();
    }

    void QuitToMenu() {
        if (FingerDown()) Untouch();
        Frames(1);
        PointerPlayer::QuitToMenu();
        ASSERT_TRUE(In<GameStateMenu>());
    }

    int stagesReached = 0;

private:
    void Steer(bool crash) {
        FennowPlayerMainController* shark = Shark();
        if (!shark || shark->CurrentGameState() != SharkState::Running) return;
        if (!FingerDown()) {
            Touch(Screen() * Vector2(0.5f, 0.3f));
            return;
        }
        auto* eating = shark->GetGameObject().GetComponent<FennowEatingController>();
        stagesReached = std::max(
            stagesReached,
            shark->GetGameObject().GetComponent<FennowPlayerEvolutionController>()->CurrentStageIndex());
        const Vector3 at = shark->GetTransform().Position();
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        if (!root) return;
        // The nearest row still ahead decides the lane; things already met are behind.
        float rowZ = 1.0e9f;
        for (Transform* piece : root->GetTransform().Children()) {
            auto* thing = piece->GetGameObject().GetComponent<FennowEdibleObjectController>();
            if (!thing || KindOf(*thing) == Kind::Empty) continue;
            if (piece->Position().z - Reach(KindOf(*thing)) + 0.5f > at.z && piece->Position().z < rowZ)
                rowZ = piece->Position().z;
        }
        Kind lanes[kLanes] = {Kind::Empty, Kind::Empty, Kind::Empty};
        for (Transform* piece : root->GetTransform().Children()) {
            auto* thing = piece->GetGameObject().GetComponent<FennowEdibleObjectController>();
            if (!thing || std::abs(piece->Position().z - rowZ) > 0.5f) continue;
            const int lane = static_cast<int>(std::lround(piece->Position().x / kLaneSize)) + 1;
            if (lane >= 0 && lane < kLanes) lanes[lane] = KindOf(*thing);
        }
        const int current = std::clamp(static_cast<int>(std::lround(at.x / kLaneSize)) + 1, 0, kLanes - 1);
        const auto score = [&](int lane) {
            if (crash) return lanes[lane] == Kind::Rock ? 10 : 0;
            // Food first, then a free lane, then a crab, a rock last; the nearer lane wins a tie.
            const int value[] = {6, 0, 3, 9};
            return value[static_cast<int>(lanes[lane])] * 4 - std::abs(lane - current);
        };
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane)
            if (score(lane) > score(best)) best = lane;
        const float targetX = static_cast<float>(best - 1) * kLaneSize;
        // Bite into what waits in this lane just before the nose meets it.
        const Kind here = lanes[current];
        const float ahead = rowZ - at.z;
        if (!crash && here != Kind::Empty && !eating->IsEating() && std::abs(at.x - targetX) < 0.3f &&
            ahead < Reach(here) + 1.0f && ahead > Reach(here) - 0.2f) {
            Untouch();
            return;
        }
        const float dx = std::clamp(targetX - at.x, -0.25f, 0.25f);
        const Vector2 finger = Finger() + Vector2(dx * Screen().x / kMoveFactor, 0.0f);
        if (finger.x < 20.0f || finger.x > Screen().x - 20.0f) {
            Untouch();  // a lift is a bite too: harmless here
            return;
        }
        DragTo(finger);
    }
};

void ExpectSoundTime() {
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
}

}  // namespace

TEST(FennowAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsLevel) {
    const std::string saves = testing_support::FreshSaveFolder("fennow");
    int coins = 0;
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/150));
        for (int level = 1; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 2) {
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "swimming into rocks without biting loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            if (level == 4) {
                // Quit in the middle of a bite, then during the glide past the finish line.
                pilot.Start();
                pilot.Play(false, [&] {
                    return pilot.Shark() &&
                           pilot.Shark()->GetGameObject().GetComponent<FennowEatingController>()->IsEating();
                });
                ASSERT_TRUE(pilot.In<GameStateGameplay>());
                pilot.QuitToMenu();
                ExpectSoundTime();
                EXPECT_EQ(pilot.Level(), level);
                pilot.Start();
                pilot.Play(false, [&] {
                    return pilot.Shark() && pilot.Shark()->CurrentGameState() == SharkState::RunningToEnd;
                });
                ASSERT_TRUE(pilot.Shark() && pilot.Shark()->CurrentGameState() == SharkState::RunningToEnd);
                pilot.QuitToMenu();
                ExpectSoundTime();
                EXPECT_EQ(pilot.Level(), level);
                if (FennowPlayerMainController* fresh = pilot.Shark()) {
                    EXPECT_EQ(fresh->CurrentGameState(), SharkState::Running)
                        << "the menu shows a fresh shark";
                }
            }
            EXPECT_TRUE(pilot.PlayLevel()) << "the autopilot wins every shipped level";
            ExpectSoundTime();
        }
        EXPECT_GE(pilot.stagesReached, 1) << "the shark grew on the way";
        EXPECT_EQ(pilot.Coins(), 10 * 25) << "each win pays, a loss or a quit does not";
        coins = pilot.Coins();
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        ASSERT_TRUE(pilot.In<GameStateMenu>() || pilot.In<GameStateGameplay>());
    }
    // The program starts again: the level and the coins are where they were.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_EQ(again.Level(), 10);
    EXPECT_EQ(again.Coins(), coins);
    ExpectSoundTime();
}

TEST(FennowAutopilot, EachRockTakesAHeartTheLastLosesAndTheNextLevelRefillsThem) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    LevelManager::Instance()->SetCurrentLevelIndex(2);
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_EQ(pilot.Lives(), 3);
    EXPECT_EQ(pilot.Hearts(), "ooo");
    pilot.Play(/*crash=*/true, [&] { return pilot.Lives() < 3; });
    ASSERT_EQ(pilot.Lives(), 2);
    EXPECT_EQ(pilot.Hearts(), "oox");
    pilot.Frames(30);
    EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "a hit with hearts left does not end the level";
    EXPECT_EQ(pilot.Shark()->CurrentGameState(), SharkState::Running) << "the shark swims on";
    pilot.Play(/*crash=*/true, [&] { return pilot.Lives() < 2; });
    EXPECT_EQ(pilot.Hearts(), "oxx");
    EXPECT_TRUE(pilot.In<GameStateGameplay>());
    pilot.Play(/*crash=*/true);
    EXPECT_TRUE(pilot.In<GameStateGameOver>()) << "the third rock loses the level";
    EXPECT_EQ(pilot.Lives(), 0);
    // The end screen goes on at a tap; the level is played again with all three hearts.
    pilot.Frames(30);
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(10);
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_EQ(pilot.Level(), 2);
    EXPECT_EQ(pilot.Lives(), 3);
    EXPECT_EQ(pilot.Hearts(), "ooo");
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

TEST(FennowAutopilot, LeavingTheSharkAloneLosesTheLaterLevels) {
    for (int level : {2, 4, 9}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Tap(pilot.Screen() * 0.5f);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        EXPECT_TRUE(pilot.In<GameStateGameOver>());
    }
}

TEST(FennowAutopilot, AHundredLevelsHoldNoMoreThanTheFirstLap) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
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
