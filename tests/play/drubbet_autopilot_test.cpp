// Plays Drubbet as a player would: it reads the obstacles ahead and its speed, but acts only through the
// pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/score_manager.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"
#include "engine/ref/ref.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"
#include "engine/world/census.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/localization/localization_data_manager.h"
#include "minigames/drubbet/drubbet_obstacle_controller.h"
#include "minigames/drubbet/drubbet_player_main_controller.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"
#include "play/held_positions.h"
#include "play/hud_band.h"
#include "play/menu_hint.h"
#include "play/pointer_player.h"
#include "support/test_world.h"
#include "toolkit/camera/main_camera.h"

using namespace engine;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr int kLanes = 3;
constexpr float kLaneSize = 1.5f;
constexpr float kLookAhead = 9.0f;  // units of track the pilot reads ahead
constexpr int kShippedLevels = 10;

using Flight = DrubbetPlayerMainController::GameStateType;

// Where an object's meshes lie on the screen, in pixels from the bottom left.
struct ScreenBox {
    float left = 1.0e9f, right = -1.0e9f, bottom = 1.0e9f, top = -1.0e9f;
};
ScreenBox ScreenBoxOf(GameObject& object, const Camera& camera, Vector2Int screen) {
    ScreenBox box;
    for (MeshFilter* filter : object.GetComponentsInChildren<MeshFilter>())
        for (const Vector3& vertex : filter->Mesh()->Vertices()) {
            const Vector3 at =
                camera.WorldToScreenPoint(filter->GetTransform().TransformPoint(vertex), screen);
            box.left = std::min(box.left, at.x), box.right = std::max(box.right, at.x);
            box.bottom = std::min(box.bottom, at.y), box.top = std::max(box.top, at.y);
        }
    return box;
}

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int screenHeight = 960)
        : PointerPlayer("drubbet", saves, 540, screenHeight) {
        _fixedStep = Time::FixedStep();
    }

    int BestScore() const { return _bestScore; }
    DrubbetPlayerMainController* Player() { return FindFirst<DrubbetPlayerMainController>(); }

    // A level starts sound: running at the initial speed, time running and the physics step unchanged.
    void ExpectSoundStart() {
        DrubbetPlayerMainController* player = Player();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->CurrentGameState(), Flight::Running);
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_EQ(Time::FixedStep(), _fixedStep);
        EXPECT_LT(player->GetTransform().Position().z, 3.0f);
        EXPECT_LT(player->SpeedController()->CurrentSpeed(), 6.0f);
    }

    // Starts the level from the menu with a tap: whether its gameplay began.
    bool StartLevel(int level) {
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        Tap(Screen() * 0.5f);
        return In<GameStateGameplay>();
    }
    // The same, then waits out the count: whether the flight is under way.
    bool StartFlight(int level) {
        if (!StartLevel(level)) return false;
        WaitForGo();
        return true;
    }

    StartCountdownView& Countdown() { return *StartCountdownView::Instance(); }
    std::string CountShown() { return Countdown().Text_RichText->GetText(); }
    // Whether the count's number is drawn: its canvas on and the number itself shown.
    bool CountOnScreen() {
        return Countdown().CountdownCanvas->IsEnabled() &&
               Countdown().Text_RichText->GetGameObject().ActiveInHierarchy();
    }
    // Frames through the start count until time runs again, expecting the flyer to stand still meanwhile;
    // the frames it took.
    int WaitForGo() {
        const float z = Player()->GetTransform().Position().z;
        int frames = 0;
        for (; frames < 60 * 5 && Time::Scale() == 0.0f; ++frames) Frames(1);
        EXPECT_EQ(Player()->GetTransform().Position().z, z) << "the count holds the level";
        return frames;
    }

    enum class Ending { Normal, ContinueAtOnce };
    // Plays the current level to its end; `crash` steers into the nearest deadly obstacle.
    // With `quitAtFrame`, it quits to the menu at that frame instead.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1, Ending ending = Ending::Normal,
                   int quitAtFrame = -1, const std::function<void()>& eachFrame = nullptr) {
        Tap(Screen() * 0.5f);
        for (int wait = 0; wait < 120 && !In<GameStateGameplay>(); ++wait) Frames(1);
        EXPECT_TRUE(Countdown().IsCounting()) << "every level starts with the count";
        EXPECT_GT(WaitForGo(), 120) << "time stands still for the whole count";
        ExpectSoundStart();
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (!In<GameStateGameplay>()) break;
            if (frame == pauseAtFrame) PauseAndResume();
            if (frame == quitAtFrame) {
                QuitToMenu();
                return false;
            }
            Steer(crash);
            Frames(1);
            if (eachFrame) eachFrame();
            if (auto* score = ScoreManager::Instance())
                _bestScore = std::max(_bestScore, score->CurrentScore);
        }
        if (FingerDown()) Lift();
        if (In<GameStateGameOver>() && !crash) ReportLoss();
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            const State* state = GameLogic::Instance()->GetCurrentState();
            DrubbetPlayerMainController* player = Player();
            ADD_FAILURE() << "the level never ended, in " << (state ? state->GetType().Name() : "no state")
                          << (player ? fmt::format(" at ({:.2f}, {:.2f}) speed {:.2f}, finish at {:.2f}",
                                                   player->GetTransform().Position().x,
                                                   player->GetTransform().Position().z,
                                                   player->SpeedController()->CurrentSpeed(),
                                                   player->FinalPositionZ())
                                     : "");
            return false;
        }
        const bool won = In<GameStateLevelWon>();
        if (ending == Ending::Normal) Frames(40);
        if (won && ending == Ending::ContinueAtOnce) {
            EXPECT_EQ(Player()->CurrentGameState(), Flight::RunningAfterWin) << "left during the glide";
        }
        // The end screen goes on at a press anywhere: at once, that is during the glide or the crash.
        Tap(Screen() * 0.5f);
        Frames(5);
        return won;
    }

    void PauseAndResume() {
        OpenPause();
        const float z = Player()->GetTransform().Position().z;
        const float speed = Player()->SpeedController()->CurrentSpeed();
        Frames(30);
        EXPECT_EQ(Player()->GetTransform().Position().z, z) << "paused";
        EXPECT_EQ(Player()->SpeedController()->CurrentSpeed(), speed) << "paused";
        Resume();
        EXPECT_EQ(Time::Scale(), 1.0f);
    }

private:
    static int LaneOf(float x) {
        return std::clamp(static_cast<int>(std::lround(x / kLaneSize)) + 1, 0, kLanes - 1);
    }

    void ReportLoss() {
        const Vector3 at = Player()->GetTransform().Position();
        std::string near;
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>()) {
            const Vector3 p = o->GetTransform().Position();
            if (std::abs(p.z - at.z) < 3 && std::abs(p.x - at.x) < 2)
                near += fmt::format(" {}@({:.2f},{:.2f})", o->GetGameObject().Name(), p.x, p.z);
        }
        ADD_FAILURE() << fmt::format("lost at ({:.2f}, {:.2f}) speed {:.2f} near{}", at.x, at.z,
                                     Player()->SpeedController()->CurrentSpeed(), near);
    }

    void Steer(bool crash) {
        DrubbetPlayerMainController* player = Player();
        if (!player || player->CurrentGameState() != Flight::Running) return;
        // The body's own position: it already holds this frame's sideways moves.
        const Vector3 at = player->GetComponent<Rigidbody>()->Position();
        // How far ahead each lane's first obstacle that would stop the flyer lies, and whether one is so
        // close that the lane cannot be crossed now.
        float deadly[kLanes];
        bool blockedNow[kLanes] = {};
        for (float& d : deadly) d = 1.0e9f;
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>()) {
            if (o->WasDestroyed() || !o->CanSlowDown() || !o->IsInSlowSpeedMode()) continue;
            const Vector3 p = o->GetTransform().Position();
            const float ahead = p.z - at.z;
            if (ahead < -1.0f || ahead > kLookAhead) continue;
            const int lane = LaneOf(p.x);
            deadly[lane] = std::min(deadly[lane], ahead);
            if (ahead < 2.5f) blockedNow[lane] = true;
        }
        const int current = LaneOf(at.x);
        const auto reachable = [&](int lane) {
            for (int l = std::min(lane, current); l <= std::max(lane, current); ++l)
                if (l != current && blockedNow[l]) return false;
            return true;
        };
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (!crash && !reachable(lane)) continue;
            const bool better = crash ? deadly[lane] < deadly[best]
                                      : deadly[lane] > deadly[best] + 0.01f ||
                                            (deadly[lane] >= deadly[best] &&
                                             std::abs(lane - current) < std::abs(best - current));
            if (better) best = lane;
        }
        const float targetX = static_cast<float>(best - 1) * kLaneSize;
        const float dx = std::clamp(targetX - at.x, -0.4f, 0.4f);
        if (!FingerDown()) {
            Touch(Screen() * Vector2(0.5f, 0.3f));
            return;
        }
        // A straight flight earns speed: the finger rests unless the lane must change.
        if (std::abs(dx) < 0.02f) return;
        const Vector2 finger = Finger() + Vector2(dx * Screen().x / kMoveFactor, 0.0f);
        // Keep the finger on the screen: lift and land again when it nears an edge.
        if (finger.x < 20.0f || finger.x > Screen().x - 20.0f) {
            Untouch();
            return;
        }
        DragTo(finger);
    }

    float _fixedStep = 0.0f;
    int _bestScore = 0;
};

}  // namespace

TEST(DrubbetAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsSave) {
    const std::string saves = testing_support::FreshSaveFolder("drubbet");
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/100));
        for (int level = 1; level < kShippedLevels; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 3) {
                // Lost on purpose, and the end screen tapped away at once.
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true, -1, Autopilot::Ending::ContinueAtOnce))
                    << "flying into a wall too slowly loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            if (level == 5) {
                // Quit to the menu in the middle of the flight; the level is played again from its start.
                EXPECT_FALSE(pilot.PlayLevel(false, -1, Autopilot::Ending::Normal, /*quitAtFrame=*/120));
                ASSERT_TRUE(pilot.In<GameStateMenu>());
                EXPECT_EQ(Time::Scale(), 1.0f);
                EXPECT_EQ(pilot.Level(), level);
            }
            // The end screen of level 7 is tapped away during the glide to the centre.
            const auto ending = level == 6 ? Autopilot::Ending::ContinueAtOnce : Autopilot::Ending::Normal;
            EXPECT_TRUE(pilot.PlayLevel(false, -1, ending)) << "the autopilot wins every shipped level";
        }
        EXPECT_GT(pilot.BestScore(), 0) << "smashing walls scores";
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        // The next level is under way: pause it and quit to the menu.
        pilot.Tap(pilot.Screen() * 0.5f);
        for (int wait = 0; wait < 120 && !pilot.In<GameStateGameplay>(); ++wait) pilot.Frames(1);
        pilot.WaitForGo();
        pilot.ExpectSoundStart();
        pilot.Frames(30);
        pilot.QuitToMenu();
        EXPECT_TRUE(pilot.In<GameStateMenu>());
    }
    // The program starts again: the level is where it was.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_GE(again.Level(), kShippedLevels - 1);
}

TEST(DrubbetAutopilot, TheCountHoldsEachStartAndAPauseOrAQuitDuringItLeavesTimeRight) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartLevel(0));
    ASSERT_TRUE(pilot.Countdown().IsCounting());
    EXPECT_TRUE(pilot.Countdown().CountdownCanvas->IsEnabled());
    EXPECT_EQ(pilot.CountShown(), "3");
    EXPECT_EQ(Time::Scale(), 0.0f);
    const float z = pilot.Player()->GetTransform().Position().z;
    pilot.Frames(50);
    EXPECT_EQ(pilot.CountShown(), "2");
    EXPECT_EQ(pilot.Player()->GetTransform().Position().z, z);

    // Paused during the count: the count runs out under the pause screen and time stays stopped.
    pilot.Tap(pilot.Canvas(-540 + 110, 960 - 130));
    ASSERT_TRUE(pilot.In<GameStatePaused>()) << "the pause button takes a tap during the count";
    EXPECT_FALSE(pilot.CountOnScreen()) << "the pause screen reads alone";
    pilot.Frames(200);
    EXPECT_FALSE(pilot.CountOnScreen()) << "GO! stays out of sight under the pause screen";
    EXPECT_FALSE(pilot.Countdown().IsCounting());
    EXPECT_TRUE(pilot.In<GameStatePaused>());
    EXPECT_EQ(Time::Scale(), 0.0f) << "GO! does not start the game under the pause screen";
    EXPECT_EQ(pilot.Player()->GetTransform().Position().z, z);
    pilot.Tap(pilot.Canvas(0, 40));
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_EQ(Time::Scale(), 1.0f);
    pilot.Frames(30);
    EXPECT_GT(pilot.Player()->GetTransform().Position().z, z) << "resumed, the flight goes on";

    // Quit in flight, then during the next start's count: the menu runs at full time, the count's screen is
    // gone.
    pilot.QuitToMenu();
    ASSERT_TRUE(pilot.In<GameStateMenu>());
    ASSERT_TRUE(pilot.StartLevel(0));
    ASSERT_TRUE(pilot.Countdown().IsCounting());
    pilot.OpenPause();
    EXPECT_FALSE(pilot.CountOnScreen());
    pilot.Resume();
    EXPECT_TRUE(pilot.CountOnScreen()) << "resumed during the count, it shows again";
    pilot.Frames(20);
    pilot.QuitToMenu();
    ASSERT_TRUE(pilot.In<GameStateMenu>());
    EXPECT_EQ(Time::Scale(), 1.0f) << "a quit during the count leaves the menu running";
    EXPECT_FALSE(pilot.Countdown().IsCounting());
    EXPECT_FALSE(pilot.Countdown().CountdownCanvas->IsEnabled());
    EXPECT_FALSE(pilot.Countdown().BlockInputCanvas->IsEnabled());

    // The next start counts in full: 2.25 s of real time stand still, then the level runs.
    ASSERT_TRUE(pilot.StartLevel(0));
    EXPECT_NEAR(pilot.WaitForGo(), 135, 3);
    EXPECT_EQ(pilot.CountShown(), "GO!");
    pilot.ExpectSoundStart();
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

// The arch's sign shows only once the camera sees it below the HUD and the progress bar, and each level
// starts without it.
TEST(DrubbetAutopilot, TheFinishSignNeverRunsIntoTheHud) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    const Vector2Int screen(pilot.Screen());
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        testing_support::LabelWatch sign("Track/FinishLine/Arch/Label", {"Flow/UI/Hud", "Flow/Progress/Bar"});
        bool first = true;
        const bool won = pilot.PlayLevel(false, -1, Autopilot::Ending::Normal, -1, [&] {
            if (std::exchange(first, false)) {
                EXPECT_FALSE(sign.Label().ActiveInHierarchy()) << "a level starts without it";
            }
            if (pilot.In<GameStateGameplay>()) sign.Look(screen);
        });
        ASSERT_TRUE(won);
        EXPECT_GT(sign.shownFrames, 5) << "the sign shows on the way in";
        EXPECT_LT(sign.worst, 0.0f) << "pixels of the sign above the HUD's lower edge";
    }
}

// On every level, walls that stop even a flight that never steered shut every lane in turn: a flyer left
// alone, or held in any one place, from the middle to either edge, meets one.
TEST(DrubbetAutopilot, NeitherIdlingNorAHeldPositionWinsALevel) {
    testing_support::ExpectNoLazyWin("drubbet", 0, kShippedLevels - 1,
                                     testing_support::LazyWays({0.125f, 0.25f, 0.5f}),
                                     [] { return Time::Scale() > 0.0f; });
}

// A slow frame carries the flyer no further than its physics looks: left alone on the first level, he meets
// the wall he meets at 60 frames a second at 1.5 a second too, with the speed he has there.
TEST(DrubbetAutopilot, ASlowFrameRateMeetsTheSameWall) {
    struct Crash {
        float z = 0.0f;
        float speed = 0.0f;
    };
    const auto crash = [](float frameSeconds) {
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        pilot.Tap(pilot.Screen() * 0.5f);
        for (int frame = 0; frame < 60 * 120 && pilot.In<GameStateGameplay>(); ++frame)
            pilot.Frames(1, frameSeconds);
        EXPECT_TRUE(pilot.In<GameStateGameOver>()) << "a flyer left alone is stopped by a wall";
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        return Crash{pilot.Player()->GetTransform().Position().z,
                     pilot.Player()->SpeedController()->CurrentSpeed()};
    };
    const Crash smooth = crash(Autopilot::kFrame);
    for (const float frameSeconds : {0.25f, 2.0f / 3.0f}) {
        SCOPED_TRACE(fmt::format("frames of {:.3f} s", frameSeconds));
        const Crash slow = crash(frameSeconds);
        EXPECT_NEAR(slow.z, smooth.z, 1.0f) << "the same wall";
        EXPECT_NEAR(slow.speed, smooth.speed, 0.5f);
    }
}

// Ten laps of the shipped levels, a hundred levels, leave no more objects, bodies, listeners or routines
// than the first lap did: debris, barrels and the obstacles' speed listeners all go. QEL_LAPS sets the
// number of laps.
TEST(DrubbetAutopilot, AHundredLevelsHoldNoMoreThanTheFirstLap) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    const int laps = testing_support::EnvironmentInt("QEL_LAPS", 10);
    Census first;
    for (int lap = 0; lap < laps; ++lap) {
        for (int level = 0; level < kShippedLevels; ++level) {
            ASSERT_TRUE(pilot.PlayLevel()) << "lap " << lap + 1 << ", level " << level + 1;
        }
        if (lap == 0) first = TakeCensus(pilot.World().World());
    }
    EXPECT_EQ(first.Growth(TakeCensus(pilot.World().World())), "");
}

// The speed gauge rides below the flyer on the screen, over the track already flown, so it hides none of the
// lanes ahead, and it is large enough to read its bands on a short and a tall screen; the win card shows the
// flight's score, and the arch just flown through never crosses its prompt.
TEST(DrubbetAutopilot, TheGaugeReadsBelowTheFlyerAndTheWinCardShowsTheScoreClearOfTheArch) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"), height);
        const Vector2Int screen(pilot.Screen());
        pilot.Tap(pilot.Screen() * 0.5f);
        // Passes the first row in the middle lane, the only free one, then takes the right lane, smashing
        // crates.
        bool steered = false;
        float widest = 0.0f;
        for (int frame = 0;
             frame < 60 * 60 && !pilot.In<GameStateLevelWon>() && !pilot.In<GameStateGameOver>(); ++frame) {
            if (frame == 378) {
                const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
                pilot.Touch(from);
                for (int step = 1; step <= 30; ++step) {
                    pilot.DragTo(from + Vector2(0.25f * pilot.Screen().x * step / 30.0f, 0.0f));
                    pilot.Frames(1);
                }
                steered = true;
            }
            pilot.Frames(1);
            DrubbetPlayerMainController* player = pilot.Player();
            if (!player || !pilot.In<GameStateGameplay>()) continue;
            const Camera& camera = *MainCamera();
            const float flyer = camera.WorldToScreenPoint(player->GetTransform().Position(), screen).y;
            Transform* gauge = player->GetTransform().Find("Gauge");
            ASSERT_NE(gauge, nullptr);
            const ScreenBox box = ScreenBoxOf(gauge->GetGameObject(), camera, screen);
            ASSERT_LT(box.top, flyer)
                << fmt::format("at frame {} the gauge reaches above the flyer, into the lanes ahead", frame);
            ASSERT_GT(box.bottom, 0.0f) << fmt::format("at frame {} the gauge runs off the screen", frame);
            widest = std::max(widest, box.right - box.left);
        }
        if (pilot.FingerDown()) pilot.Lift();
        ASSERT_TRUE(steered);
        ASSERT_TRUE(pilot.In<GameStateLevelWon>());
        // A fifth of the screen's width at rest, where its bands and the needle over them read.
        EXPECT_GE(widest, 0.2f * screen.x) << "pixels across the gauge";
        GameObject& arch =
            pilot.World()->FindObject("Track")->GetTransform().Find("FinishLine/Arch")->GetGameObject();
        Transform& won = *pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Won");
        GameObject& prompt = won.Find("Continue")->GetGameObject();
        for (int frame = 0; frame < 3 * 60; ++frame) {
            pilot.Frames(1);
            const auto words = testing_support::ShownBox(prompt, screen);
            if (!words || !arch.ActiveInHierarchy()) continue;
            const ScreenBox over = ScreenBoxOf(arch, *MainCamera(), screen);
            const bool meets = over.left < words->right && over.right > words->left &&
                               over.bottom < words->top && over.top > words->bottom;
            ASSERT_FALSE(meets) << fmt::format("{} frames into the win card the arch crosses its prompt",
                                               frame);
        }
        const int score = ScoreManager::Instance()->CurrentScore;
        EXPECT_GT(score, 0) << "the crates in the right lane score";
        Transform* card = won.Find("Score");
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(card->GetGameObject().ActiveInHierarchy());
        EXPECT_EQ(card->GetGameObject().GetComponent<RichText>()->GetText(), std::to_string(score));
        // The rings of the victory lane fly past behind the score: its box hides them, so the figure reads.
        const Transform& back = *card->Parent()->Find("ScoreBack");
        EXPECT_GE(back.GetGameObject().GetComponent<Image>()->GetColor().a, 0.9f);
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    }
}

// The road's lines part the lanes the walls stand in: one line between each two neighbouring lanes, none
// beside the outer lanes where it would read as a lane of its own, and each runs from the start to the
// finish.
TEST(DrubbetAutopilot, TheRoadsLinesPartTheLanesTheWallsStandIn) {
    for (const int level : {0, kShippedLevels - 1}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        ASSERT_TRUE(pilot.StartLevel(level));
        const auto centimetres = [](float x) { return static_cast<int>(std::lround(x * 100.0f)); };
        std::set<int> walls;
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
            if (o->CanSlowDown()) walls.insert(centimetres(o->GetTransform().Position().x));
        ASSERT_EQ(walls.size(), static_cast<size_t>(kLanes));
        std::set<int> between;
        for (auto lane = walls.begin(); std::next(lane) != walls.end(); ++lane)
            between.insert((*lane + *std::next(lane)) / 2);

        const Material* paint =
            pilot.World()->GetContent().Load<Material>("drubbet/materials/lane_line.yaml");
        const float finish = pilot.Player()->FinalPositionZ();
        std::set<int> lines;
        // The latest start of a line, and the farthest that a line's far end lies from the finish.
        float latestStart = -1.0e9f, farthestMiss = 0.0f;
        for (MeshRenderer* renderer : engine::World::Current().FindAll<MeshRenderer>()) {
            if (renderer->Material().Get() != paint) continue;
            const Transform& line = renderer->GetTransform();
            const Mesh& mesh = *renderer->GetGameObject().GetComponent<MeshFilter>()->Mesh();
            float nearEnd = 1.0e9f, farEnd = -1.0e9f;
            for (const Vector3& vertex : mesh.Vertices()) {
                const Vector3 at = line.TransformPoint(vertex);
                nearEnd = std::min(nearEnd, at.z);
                farEnd = std::max(farEnd, at.z);
                lines.insert(centimetres(at.x));
            }
            latestStart = std::max(latestStart, nearEnd);
            farthestMiss = std::max(farthestMiss, std::abs(farEnd - finish));
        }
        EXPECT_LE(latestStart, 0.0f) << "every line starts behind the flyer";
        EXPECT_LT(farthestMiss, 0.5f) << "every line ends at the finish";
        // Each line is a thin strip: its two long edges lie within a few centimetres of its middle.
        for (const int mid : between) {
            EXPECT_TRUE(
                std::any_of(lines.begin(), lines.end(), [&](int x) { return std::abs(x - mid) <= 5; }))
                << "no line between the lanes at " << mid << " cm";
        }
        for (const int x : lines) {
            EXPECT_TRUE(
                std::any_of(between.begin(), between.end(), [&](int mid) { return std::abs(x - mid) <= 5; }))
                << "a line at " << x << " cm parts no two lanes";
        }
    }
}

// The gauge's bands mark where the walls give way: the needle stands over the dim band while every wall
// would stop the flyer, over the red band while the brick walls break and the steel ones hold, and over the
// violet band once all but iron break. Iron's band lies past top speed, out of the needle's reach.
TEST(DrubbetAutopilot, TheGaugesBandsTurnWhereTheWallsGiveWay) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartLevel(3));  // brick, steel and iron
    DrubbetPlayerMainController& player = *pilot.Player();
    const Transform& gauge = *player.GetTransform().Find("Gauge");
    // Degrees from the gauge's top, growing toward the slow end on the left.
    const auto degrees = [&](const Vector3& world) {
        const Vector3 at = gauge.InverseTransformPoint(world);
        return std::atan2(-at.x, at.y) * 180.0f / 3.14159265f;
    };
    struct Band {
        const char* name;
        float from = 1.0e9f, to = -1.0e9f;
    };
    Band bands[] = {{"Slow"}, {"Brick"}, {"Steel"}, {"Iron"}};
    for (Band& band : bands) {
        const Transform* at = gauge.Find(band.name);
        ASSERT_NE(at, nullptr) << band.name;
        for (const Vector3& vertex : at->GetGameObject().GetComponent<MeshFilter>()->Mesh()->Vertices()) {
            const float a = degrees(at->TransformPoint(vertex));
            band.from = std::min(band.from, a);
            band.to = std::max(band.to, a);
        }
    }
    const Transform& needle = *gauge.Find("Needle");
    const auto needleAt = [&] { return degrees(needle.TransformPoint(Vector3(0.0f, 0.4f, 0.0f))); };
    // What still holds at top speed is iron; the bands speak of the rest.
    pilot.Frames(2);
    player.SpeedController()->SetCurrentSpeed(20.0f);
    std::vector<DrubbetObstacleController*> walls, iron;
    for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
        if (o->CanSlowDown()) (o->IsInSlowSpeedMode() ? iron : walls).push_back(o);
    ASSERT_FALSE(iron.empty());
    ASSERT_FALSE(walls.empty());
    EXPECT_LT(bands[3].to, needleAt()) << "the iron band reaches under the needle at top speed";
    for (float speed = 2.25f; speed < 20.0f; speed += 0.5f) {
        SCOPED_TRACE(fmt::format("speed {:.2f}", speed));
        player.SpeedController()->SetCurrentSpeed(speed);
        const auto holding =
            std::count_if(walls.begin(), walls.end(), [](auto* wall) { return wall->IsInSlowSpeedMode(); });
        const char* expected = holding == static_cast<long>(walls.size()) ? "Slow"
                               : holding > 0                              ? "Brick"
                                                                          : "Steel";
        const float pointing = needleAt();
        std::string under;
        for (const Band& band : bands)
            if (pointing >= band.from && pointing <= band.to) under += band.name;
        EXPECT_EQ(under, expected) << "the needle at " << pointing << " degrees";
    }
}

// The menu's hint breaks where its words part, in every language: two lines of a like length at a size that
// reads, and never one word left alone on a line of its own.
TEST(DrubbetAutopilot, TheMenuHintLeavesNoWordAloneOnALine) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    testing_support::ForEveryLanguageOfTheHint(pilot, "hint_fly", [&](RichText& hint, const std::string& id) {
        SCOPED_TRACE(id);
        const TextLayout& layout = hint.Layout();
        EXPECT_EQ(layout.lineCount, 2);
        EXPECT_GE(layout.fontSize, 48.0f) << "pixels of the design screen";
        std::vector<int> inked(static_cast<size_t>(std::max(layout.lineCount, 1)), 0);
        for (const GlyphQuad& quad : layout.quads)
            if (quad.visible && quad.line >= 0 && quad.line < layout.lineCount)
                ++inked[static_cast<size_t>(quad.line)];
        const auto [shortest, longest] = std::minmax_element(inked.begin(), inked.end());
        EXPECT_GE(*shortest * 3, *longest)
            << "characters on its shortest and longest lines: \"" << hint.GetText() << "\"";
    });
}

// A drag of one lane's width, slid over a tenth of a second, carries the flyer into that lane within a fifth
// of a second: from the flight's first frame after GO!, and later on.
TEST(DrubbetAutopilot, ADragOfOneLaneLandsPromptly) {
    for (const int afterGo : {0, 90}) {
        SCOPED_TRACE(fmt::format("{} frames after GO!", afterGo));
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        ASSERT_TRUE(pilot.StartFlight(0));
        pilot.Frames(afterGo);
        const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
        pilot.Touch(from);
        pilot.Frames(1);
        const Transform& flyer = pilot.Player()->GetTransform();
        const float lane = kLaneSize * pilot.Screen().x / kMoveFactor;
        int frames = 0;
        for (; frames < 60 && flyer.Position().x < kLaneSize - 0.05f; ++frames) {
            pilot.DragTo(from + Vector2(lane * std::min(1.0f, (frames + 1) / 6.0f), 0.0f));
            pilot.Frames(1);
        }
        EXPECT_LE(frames, 12) << "frames from the finger's first move until the flyer is in the next lane";
        EXPECT_NEAR(flyer.Position().x, kLaneSize, 0.05f);
        pilot.Lift();
    }
}

// Every level's first row of walls leaves the flyer's own lane open: left alone after GO!, he flies through
// it, and nothing ends a run in its first seconds.
TEST(DrubbetAutopilot, LeftAloneTheFlyerPassesEachLevelsFirstRow) {
    for (int level = 0; level < kShippedLevels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        ASSERT_TRUE(pilot.StartFlight(level));
        float firstRow = 1.0e9f;
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
            if (o->CanSlowDown()) firstRow = std::min(firstRow, o->GetTransform().Position().z);
        ASSERT_LT(firstRow, 100.0f);
        int frames = 0;
        for (; pilot.Player()->GetTransform().Position().z < firstRow + 2.0f && pilot.In<GameStateGameplay>();
             ++frames)
            pilot.Frames(1);
        EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "lost in the first row";
        EXPECT_GT(frames, 150) << "the first row comes after two and a half seconds of flight";
    }
}

// Crates score at any speed, and every score shows at once: the HUD's count and a "+5" under it, early in
// the first level, while the flyer is still slow. A lost flight's score is gone when the level is tried
// again.
TEST(DrubbetAutopilot, TheFirstLevelsFirstCrateScoresOnTheHudAndALossSaysWhyAndClearsIt) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartFlight(0));
    const Transform& flyer = pilot.Player()->GetTransform();
    // Through the first row's open middle lane, then into the left lane, where the first crates stand.
    while (flyer.Position().z < 26.0f) pilot.Frames(1);
    pilot.SlideRunnerTo(flyer, -kLaneSize, kMoveFactor);
    while (flyer.Position().z < 45.5f && pilot.In<GameStateGameplay>()) pilot.Frames(1);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_LT(pilot.Player()->SpeedController()->CurrentSpeed(), 10.0f) << "still a slow flyer";
    EXPECT_EQ(ScoreManager::Instance()->CurrentScore, 5);
    Transform& hud = *pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Hud");
    EXPECT_EQ(hud.Find("Score")->GetGameObject().GetComponent<RichText>()->GetText(), "5");
    std::vector<std::string> pops;
    for (Transform* pop : hud.Find("ScorePops")->Children())
        pops.push_back(pop->GetGameObject().GetComponent<RichText>()->GetText());
    EXPECT_EQ(pops, std::vector<std::string>{"+5"});

    // A finger that wiggles on costs the flyer his speed, and the left lane's next wall holds.
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
    pilot.Touch(from);
    for (int frame = 0; frame < 60 * 10 && pilot.In<GameStateGameplay>(); ++frame) {
        pilot.DragTo(from + Vector2(frame % 2 == 0 ? 27.0f : 0.0f, 0.0f));
        pilot.Frames(1);
    }
    pilot.Lift();
    ASSERT_TRUE(pilot.In<GameStateGameOver>());
    pilot.Frames(40);
    // The loss says why: a wall held, and a faster flight or a swerve gets by.
    const GameObject& reason = hud.Parent()->Find("Lost/Reason")->GetGameObject();
    EXPECT_TRUE(reason.ActiveInHierarchy());
    EXPECT_EQ(reason.GetComponent<RichText>()->GetText(), "That wall held: fly faster, or round it");
    ASSERT_TRUE(pilot.StartLevel(0));
    EXPECT_FALSE(reason.ActiveInHierarchy());
    EXPECT_EQ(ScoreManager::Instance()->CurrentScore, 0);
    EXPECT_EQ(hud.Find("Score")->GetGameObject().GetComponent<RichText>()->GetText(), "0");
}

// A crash on iron says that no speed breaks it, not that a faster flight would; a level tried again says
// nothing of the iron until the flyer meets it again.
TEST(DrubbetAutopilot, ALossOnIronSaysToSteerRoundIt) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartFlight(3));
    pilot.Frames(2);
    // At top speed everything but iron breaks: into the lane of the first iron block, and on into it.
    pilot.Player()->SpeedController()->SetCurrentSpeed(20.0f);
    pilot.Frames(2);
    const DrubbetObstacleController* first = nullptr;
    for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
        if (o->CanSlowDown() && o->IsInSlowSpeedMode() &&
            (!first || o->GetTransform().Position().z < first->GetTransform().Position().z))
            first = o;
    ASSERT_NE(first, nullptr);
    const Transform& flyer = pilot.Player()->GetTransform();
    pilot.SlideRunnerTo(flyer, first->GetTransform().Position().x, kMoveFactor);
    for (int frame = 0; frame < 60 * 30 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
    ASSERT_TRUE(pilot.In<GameStateGameOver>());
    EXPECT_NEAR(flyer.Position().z, first->GetTransform().Position().z, 1.5f) << "lost at the iron block";
    pilot.Frames(40);
    const Transform& lost = *pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Lost");
    ASSERT_NE(lost.Find("IronReason"), nullptr);
    const GameObject& wall = lost.Find("Reason")->GetGameObject();
    const GameObject& iron = lost.Find("IronReason")->GetGameObject();
    EXPECT_FALSE(wall.ActiveInHierarchy());
    EXPECT_TRUE(iron.ActiveInHierarchy());
    EXPECT_EQ(iron.GetComponent<RichText>()->GetText(), "Iron never breaks: steer round it");
    ASSERT_TRUE(pilot.StartLevel(0));
    EXPECT_TRUE(wall.ActiveSelf()) << "the next loss says the wall line again, unless it is on iron";
    EXPECT_FALSE(iron.ActiveSelf());
}

// Swerving costs speed, but a flyer whose finger never rests still flies on, at his lowest speed: he never
// stands still on the track as if the game had stuck.
TEST(DrubbetAutopilot, AFlyerWhoNeverStopsSwervingStillFliesOn) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartFlight(0));
    const Transform& flyer = pilot.Player()->GetTransform();
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
    pilot.Touch(from);
    pilot.Frames(1);
    // A wiggle of a twentieth of the screen each frame, for two seconds, then for two more.
    float z = 0.0f;
    for (int frame = 0; frame < 240 && pilot.In<GameStateGameplay>(); ++frame) {
        if (frame == 120) z = flyer.Position().z;
        pilot.DragTo(from + Vector2(frame % 2 == 0 ? 27.0f : 0.0f, 0.0f));
        pilot.Frames(1);
    }
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_FLOAT_EQ(pilot.Player()->SpeedController()->CurrentSpeed(), 2.0f);
    EXPECT_NEAR(flyer.Position().z - z, 2.0f * 2.0f, 0.2f) << "two seconds at the lowest speed";
    pilot.Lift();
}

// From the fourth level on, top speed does not win the second half alone: iron rows there hold at any speed,
// each leaves a lane free, and together they shut every lane, so the flyer has to steer to the end.
TEST(DrubbetAutopilot, TheSecondHalfOfALaterLevelAsksForSteeringAtTopSpeed) {
    for (int level = 3; level < kShippedLevels; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        ASSERT_TRUE(pilot.StartFlight(level));
        pilot.Frames(2);
        pilot.Player()->SpeedController()->SetCurrentSpeed(20.0f);
        const float half = pilot.Player()->FinalPositionZ() * 0.5f;
        std::map<int, std::set<int>> rows;  // the lanes shut at top speed, by row
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>()) {
            const Vector3 p = o->GetTransform().Position();
            if (p.z > half && o->CanSlowDown() && o->IsInSlowSpeedMode())
                rows[static_cast<int>(std::lround(p.z))].insert(
                    std::clamp(static_cast<int>(std::lround(p.x / kLaneSize)) + 1, 0, kLanes - 1));
        }
        EXPECT_GE(rows.size(), 2u) << "rows that hold a flyer at top speed";
        std::set<int> shut;
        for (const auto& [z, lanes] : rows) {
            EXPECT_LT(lanes.size(), static_cast<size_t>(kLanes)) << "the row at " << z << " leaves no lane";
            shut.insert(lanes.begin(), lanes.end());
        }
        EXPECT_EQ(shut.size(), static_cast<size_t>(kLanes)) << "a held lane gets through the second half";
    }
}

// The camera shows what matters of the walls on a short and a tall screen, from the first level to the
// fastest. Each wall that would stop the flyer comes into view, below the HUD and large enough to tell, long
// enough before he reaches it to steer round it. A wall he has passed in a next lane slips out below the view
// while it is still small: on its way out it never fills a bottom corner, the lowest quarter of the screen
// beside the flyer.
TEST(DrubbetAutopilot, TheWallAheadShowsInTimeAndPassedWallsLeaveTheViewSmall) {
    for (const int height : {960, 1260}) {
        for (const int level : {0, kShippedLevels - 1}) {
            SCOPED_TRACE(fmt::format("540x{}, level {}", height, level + 1));
            Autopilot pilot(testing_support::FreshSaveFolder("drubbet"), height);
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            const Vector2Int screen(pilot.Screen());
            const float band = 0.25f * float(screen.y);
            GameObject& hud =
                pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Hud")->GetGameObject();
            int frame = 0;
            std::map<const DrubbetObstacleController*, int>
                seen;  // the frame each deadly wall came into view
            float shortest = 1.0e9f, shortestZ = 0.0f;
            float largest = 0.0f;  // the largest share of the lowest quarter one passed wall covered
            const bool won = pilot.PlayLevel(false, -1, Autopilot::Ending::Normal, -1, [&] {
                ++frame;
                DrubbetPlayerMainController* player = pilot.Player();
                if (!player || player->CurrentGameState() != Flight::Running) return;
                const Camera& camera = *MainCamera();
                const float hudBottom = testing_support::HudBottom(hud, float(screen.y));
                const float flyer = player->GetTransform().Position().z;
                const float eye = camera.GetTransform().Position().z;
                for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>()) {
                    if (o->WasDestroyed()) continue;
                    const float z = o->GetTransform().Position().z;
                    const bool passed = z < flyer - 0.5f && z > eye + 0.5f;
                    const bool deadly = o->CanSlowDown() && o->IsInSlowSpeedMode();
                    if (!passed && !(deadly && z >= flyer && !seen.count(o)) && !(deadly && z < flyer))
                        continue;
                    const ScreenBox box = ScreenBoxOf(o->GetGameObject(), camera, screen);
                    if (passed) {
                        const float w = std::clamp(box.right, 0.0f, float(screen.x)) -
                                        std::clamp(box.left, 0.0f, float(screen.x));
                        const float h = std::clamp(box.top, 0.0f, band) - std::clamp(box.bottom, 0.0f, band);
                        largest = std::max(largest, w * h / (float(screen.x) * band));
                    }
                    if (!deadly) continue;
                    if (z < flyer) {
                        // One passed and never seen gave no warning at all.
                        if (auto at = seen.try_emplace(o, frame).first; at->second >= 0) {
                            const float s = (frame - at->second) / 60.0f;
                            if (s < shortest) shortest = s, shortestZ = z;
                            at->second = -1;
                        }
                    } else if (!seen.count(o) && box.bottom < hudBottom && box.right - box.left >= 16.0f) {
                        seen[o] = frame;
                    }
                }
            });
            ASSERT_TRUE(won);
            // A second to see it and take it in, and a fifth of one for the drag of a lane.
            EXPECT_GE(shortest, 1.5f) << "seconds between the wall at z " << shortestZ
                                      << " coming into view and the flyer reaching it";
            EXPECT_LT(largest, 0.2f) << "of the lowest quarter of the screen under one passed wall";
        }
    }
}

// The first level teaches the swerve with room to spare: a newcomer's one slide into the side lane, over half
// a second, gets him past its first two rows when it starts anywhere in a span of a second and a half.
TEST(DrubbetAutopilot, TheFirstLevelForgivesTheTimingOfItsOneSwerve) {
    int passes = 0;
    for (int start = 0; start < 60 * 8; start += 6) {
        Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
        ASSERT_TRUE(pilot.StartFlight(0));
        std::set<int> rows;
        for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
            if (o->CanSlowDown()) rows.insert(static_cast<int>(std::lround(o->GetTransform().Position().z)));
        ASSERT_GE(rows.size(), 2u);
        const float beyond = float(*std::next(rows.begin())) + 2.0f;
        // A crash puts the flyer away a moment before the loss shows.
        const engine::Ref<DrubbetPlayerMainController> flyer(pilot.Player());
        pilot.Frames(start);
        const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
        pilot.Touch(from);
        const float lane = kLaneSize * pilot.Screen().x / kMoveFactor;
        for (int step = 1; step <= 30; ++step) {
            pilot.DragTo(from + Vector2(lane * step / 30.0f, 0.0f));
            pilot.Frames(1);
        }
        pilot.Lift();
        const auto flying = [&] { return pilot.In<GameStateGameplay>() && flyer; };
        while (flying() && flyer->GetTransform().Position().z < beyond) pilot.Frames(1);
        if (flying()) passes += 6;
    }
    EXPECT_GE(passes, 90) << "frames of a span in which the swerve's start gets through";
}

// A flyer whose body is drawn clear of a wall flies past it: the wall stops only what it is seen to touch.
TEST(DrubbetAutopilot, AFlyerDrawnClearOfAWallPassesIt) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    ASSERT_TRUE(pilot.StartFlight(0));
    // The first row shuts both side lanes; its right wall's near edge.
    const DrubbetObstacleController* wall = nullptr;
    for (auto* o : engine::World::Current().FindAll<DrubbetObstacleController>())
        if (o->CanSlowDown() && o->GetTransform().Position().x > 0.5f &&
            (!wall || o->GetTransform().Position().z < wall->GetTransform().Position().z))
            wall = o;
    ASSERT_NE(wall, nullptr);
    float edge = 1.0e9f;
    for (MeshFilter* filter : wall->GetGameObject().GetComponentsInChildren<MeshFilter>())
        for (const Vector3& vertex : filter->Mesh()->Vertices())
            edge = std::min(edge, filter->GetTransform().TransformPoint(vertex).x);
    const Transform& flyer = pilot.Player()->GetTransform();
    Transform& model = *flyer.Find("Scale/Model");
    const auto bodyRight = [&] {
        float right = -1.0e9f;
        for (MeshFilter* filter : model.GetGameObject().GetComponentsInChildren<MeshFilter>())
            for (const Vector3& vertex : filter->Mesh()->Vertices())
                right = std::max(right, filter->GetTransform().TransformPoint(vertex).x);
        return right;
    };
    // Just short of the wall: a few centimetres between his body and the bricks.
    pilot.SlideRunnerTo(flyer, edge - (bodyRight() - flyer.Position().x) - 0.08f, kMoveFactor);
    float closest = 1.0e9f;
    while (pilot.In<GameStateGameplay>() && flyer.Position().z < wall->GetTransform().Position().z + 1.0f) {
        pilot.Frames(1);
        closest = std::min(closest, edge - bodyRight());
    }
    ASSERT_GT(closest, 0.0f) << "the flyer's body reached into the wall";
    EXPECT_TRUE(pilot.In<GameStateGameplay>())
        << "stopped by a wall he is drawn clear of, " << closest << " units from it";
}

// The menu a flight is left for looks as it did at the start: the camera's view widened with the speed
// narrows again, so the menu's flyer stands as large as before, after one flight or several.
TEST(DrubbetAutopilot, TheMenuAfterAFlightShowsTheFlyerAsLargeAsAtTheStart) {
    Autopilot pilot(testing_support::FreshSaveFolder("drubbet"));
    const float menuView = MainCamera()->FieldOfView();
    // A crash, the level tried again at once by a new flyer, and a quit mid-flight.
    EXPECT_FALSE(pilot.PlayLevel(true, -1, Autopilot::Ending::ContinueAtOnce));
    EXPECT_FALSE(pilot.PlayLevel(false, -1, Autopilot::Ending::Normal, 60 * 8));
    ASSERT_TRUE(pilot.In<GameStateMenu>());
    pilot.Frames(5);
    EXPECT_EQ(MainCamera()->FieldOfView(), menuView) << "degrees of the menu's view";
}
