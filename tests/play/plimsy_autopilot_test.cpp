// Plays Plimsy as a player would: it reads the road ahead, but acts only through the pointer. It keeps the
// finger down to steer and lifts it only when it wants a flip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/levels/level_data.h"
#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/input/input.h"
#include "engine/math/text.h"
#include "engine/object/world_time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "geometry/track/generic_curve_level_controller.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "interface/views/level_view.h"
#include "minigames/plimsy/plimsy_level_data.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"
#include "minigames/plimsy/plimsy_tutorial_hint_view.h"
#include "play/pointer_player.h"
#include "support/test_world.h"

using namespace engine;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr float kLaneSize = 2.0f;
constexpr int kLanes = 3;
// How far along the first level's road a flip lands between the row of the runner's own colour and the gate.
constexpr float kFirstGateFlipAt = 31.0f;

// Relative luminance of a colour written as sRGB.
float Luminance(const Color& c) {
    const auto channel = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}

// A piece of the road as the pilot sees it: where along the road, in which lane, and what it does.
struct Seen {
    float distance = 0.0f;
    int lane = 1;
    bool hazard = false;
    int side = -1;  // -1 for grey bubbles and hazards
    bool wall = false;
};

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int width = 540, int height = 960)
        : PointerPlayer("plimsy", saves, width, height) {}

    PlimsyPlayerMainController* Player() { return FindFirst<PlimsyPlayerMainController>(); }
    bool HintShown() { return FindFirst<PlimsyTutorialHintView>()->IsShowing(); }
    std::string ShownLevelNumber() { return FindFirst<LevelView>()->LevelText_RichText->GetText(); }
    bool ShowsText(const std::string& text) {
        for (RichText* label : engine::World::Current().FindAll<RichText>())
            if (label->GetText() == text && label->GetGameObject().ActiveInHierarchy()) return true;
        return false;
    }

    // Starts the level from the menu; the first drag after it steers.
    void Start() {
        Tap(Screen() * 0.5f);
        _pieces.clear();
    }

    // The loss screen's line that is up, or "" for none.
    std::string LossLine() {
        const Transform* lost = World()->FindObject("Flow")->GetTransform().Find("UI/Lost");
        std::string shown;
        for (const char* name : {"Hazard", "WrongBubble"}) {
            const GameObject& line = lost->Find(name)->GetGameObject();
            if (line.ActiveInHierarchy()) shown += line.GetComponent<RichText>()->GetText();
        }
        return shown;
    }

    // Starts `level` and drags the runner to x across the road, where the finger stays down.
    void HoldAt(int level, float x) {
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        Tap(Screen() * 0.5f);
        const Vector2 from = Screen() * Vector2(0.5f, 0.3f);
        Touch(from);
        Frames(1);
        DragTo(from + Vector2(x * Screen().x / kMoveFactor, 0.0f));
    }

    // Runs until the runner has come `distance` along the road, then flips it with one lift of the finger,
    // which lands again where it was to go on steering.
    void FlipAt(float distance) {
        auto* movement = Player()->MovementController();
        while (In<GameStateGameplay>() && movement->DistanceCurrent() < distance) Frames(1);
        const Vector2 at = FingerDown() ? Finger() : Screen() * Vector2(0.5f, 0.3f);
        if (!FingerDown()) {
            Touch(at);
            Frames(1);
        }
        Lift();
        Frames(1);
        Touch(at);
    }

    // Plays the current level to its end; `crash` heads for hazards. Returns true for a win.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Start();
        const float started = engine::Time::Now();
        for (int frame = 0; frame < 60 * 90 && In<GameStateGameplay>(); ++frame) {
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1);
        }
        seconds = engine::Time::Now() - started;
        if (FingerDown()) Lift();
        if (In<GameStateGameOver>() && !crash) {
            auto* movement = Player() ? Player()->MovementController() : nullptr;
            ADD_FAILURE() << fmt::format("lost at distance {:.2f} x {:.2f}",
                                         movement ? movement->DistanceCurrent() : -1.0f,
                                         movement ? movement->XCurrent() : 0.0f);
        }
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            ADD_FAILURE() << "the level never ended";
            return false;
        }
        const bool won = In<GameStateLevelWon>();
        WatchPerfect();
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return won;
    }

    void PauseAndResume() {
        OpenPause();
        const float at = Player()->MovementController()->DistanceCurrent();
        Frames(30);
        EXPECT_EQ(Player()->MovementController()->DistanceCurrent(), at) << "paused";
        Resume();
    }

    bool shownPerfect = false;
    // Over its first 1.2 s on screen: the least opacity of "Perfect!" and the least contrast of its letters
    // with white, the lightest the stage behind it can be (3 reads as large text; the old yellow gave 1.4).
    float perfectOpacity = 0.0f;
    float perfectContrast = 0.0f;
    float seconds = 0.0f;  // of game time from the start to the end of the last level played

    // Drives until the road is behind the player (the run-out), steering round what comes.
    void PlayToRunOut() {
        Start();
        for (int frame = 0; frame < 60 * 90 && In<GameStateGameplay>(); ++frame) {
            auto* movement = Player()->MovementController();
            auto* track = FindFirst<GenericCurveLevelController>();
            if (movement->DistanceCurrent() >= track->MeshGenerator->TotalLength) return;
            Steer(false);
            Frames(1);
        }
    }

private:
    RichText* ShownText(const std::string& text) {
        for (RichText* label : engine::World::Current().FindAll<RichText>())
            if (label->GetText() == text && label->GetGameObject().ActiveInHierarchy()) return label;
        return nullptr;
    }

    // Steps the 1.2 s after a win, looking at "Perfect!" in each frame.
    void WatchPerfect() {
        Frames(2);
        shownPerfect = ShowsText("Perfect!");
        perfectOpacity = shownPerfect ? 1.0f : 0.0f;
        perfectContrast = shownPerfect ? 21.0f : 0.0f;  // black on white
        for (int frame = 0; frame < 70 && shownPerfect; ++frame) {
            const RichText* label = ShownText("Perfect!");
            const Color c = label ? label->GetColor() : kClear;
            perfectOpacity = std::min(perfectOpacity, c.a);
            perfectContrast = std::min(perfectContrast, 1.05f / (Luminance(c) + 0.05f));
            Frames(1);
        }
    }

    // Where each piece lies along the road and across it, found once a level by walking the road.
    void Survey() {
        auto* track = FindFirst<GenericCurveLevelController>();
        const float total = track->MeshGenerator->TotalLength;
        const int obstacleLayer = LayerMask::NameToLayer("Obstacle");
        for (const auto& ref : track->InstanceList) {
            GameObject* piece = ref.Get();
            if (!piece) continue;
            auto* pickup = piece->GetComponent<PlimsyPickupController>();
            const bool hazard = piece->Layer() == obstacleLayer;
            if (!pickup && !hazard) continue;
            const Vector3 at = piece->GetTransform().Position();
            float best = 1e9f;
            Seen seen;
            for (float d = 0.0f; d <= total; d += 0.25f) {
                Vector3 normal;
                Vector3 forward;
                const Vector3 p =
                    track->GetPositionForwardNormalForT(track->GetTForDistance(d), normal, forward);
                const Vector3 side = Normalize(Cross(normal, forward));
                const float along = std::abs(Dot(at - p, Normalize(forward)));
                if (along < best) {
                    best = along;
                    seen.distance = d;
                    seen.lane = std::clamp(static_cast<int>(std::lround(Dot(at - p, side) / kLaneSize)) + 1,
                                           0, kLanes - 1);
                }
            }
            seen.hazard = hazard;
            seen.side = pickup ? pickup->Index() : -1;
            seen.wall = pickup && pickup->IsObstacle();
            _pieces.push_back(seen);
        }
        std::sort(_pieces.begin(), _pieces.end(),
                  [](const Seen& a, const Seen& b) { return a.distance < b.distance; });
    }

    void Steer(bool crash) {
        PlimsyPlayerMainController* player = Player();
        if (!player || player->CurrentState() != PlimsyPlayerMainController::StateType::Running) return;
        if (_pieces.empty()) Survey();
        if (!FingerDown()) {
            Touch(_steer);
            return;
        }
        auto* movement = player->MovementController();
        auto* body = player->PickupController();
        const float at = movement->DistanceCurrent();
        const float x = movement->XCurrent();
        // Rows still ahead (a row is passed once the runner is clear of it).
        std::map<int, std::vector<Seen>> rows;
        for (const Seen& s : _pieces)
            if (s.distance + 1.0f > at && s.distance < at + 20.0f)
                rows[static_cast<int>(std::lround(s.distance))].push_back(s);
        const int current = std::clamp(static_cast<int>(std::lround(x / kLaneSize)) + 1, 0, kLanes - 1);
        const int sideSoon = body->IsFlipping() ? 1 - body->CurrentSideIndex() : body->CurrentSideIndex();
        int lane = current;
        int wanted = -1;
        float wantedAt = 0.0f;
        if (!rows.empty()) {
            auto next = rows.begin();
            auto after = std::next(next);
            float best = -1e9f;
            for (int l = 0; l < kLanes; ++l) {
                float score = -0.1f * static_cast<float>(std::abs(l - current));
                for (const auto& [key, row] : {std::pair{0, next}, std::pair{1, after}}) {
                    if (row == rows.end()) continue;
                    const float weight = key == 0 ? 1.0f : 0.5f;
                    // A row close ahead is met on the way across: every lane crossed to reach l counts.
                    const bool close = key == 0 && row->first - at < 6.0f;
                    for (const Seen& s : row->second) {
                        const bool crossed =
                            close && s.lane >= std::min(l, current) && s.lane <= std::max(l, current);
                        if (s.hazard && (s.lane == l || crossed))
                            score += (crash ? 100.0f : -100.0f) * weight;
                        if (s.lane != l) continue;
                        if (s.side >= 0 && s.side == sideSoon) score += (s.wall ? 2.0f : 1.0f) * weight;
                    }
                }
                if (score > best) {
                    best = score;
                    lane = l;
                }
            }
            for (const auto& [key, row] : rows)
                for (const Seen& s : row)
                    if (wanted < 0 && s.lane == lane && s.side >= 0) {
                        wanted = s.side;
                        wantedAt = s.distance;
                    }
        }
        // Flip when the next coloured piece in the lane wants the other side and there is time to turn.
        if (wanted >= 0 && !body->IsFlipping() && body->CurrentSideIndex() != wanted &&
            wantedAt - at > movement->UnitSpeed() * 0.5f + 0.8f) {
            Lift();
            return;
        }
        const float targetX = static_cast<float>(lane - 1) * kLaneSize;
        const float dx = std::clamp(targetX - x, -0.3f, 0.3f);
        if (std::abs(dx) < 1e-3f) return;
        _steer.x += dx * Screen().x / kMoveFactor;
        DragTo(_steer);
    }

    // Where the steering finger lands and moves; it lands again where it was lifted.
    Vector2 _steer{540.0f, 600.0f};
    std::vector<Seen> _pieces;
};

std::string FreshSaveFolder() { return testing_support::FreshSaveFolder("plimsy"); }

void ExpectSoundClock() {
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::FixedStep(), 0.02f);
}

// Held in one place across the road from the start, with the finger down the whole way (so without a flip) or
// lifted once (one flip), a runner is popped on every level from the fourth on.
bool WinsHeldAt(int level, float x, bool lift) {
    Autopilot pilot(FreshSaveFolder());
    pilot.HoldAt(level, x);
    pilot.Frames(1);
    if (lift) pilot.Lift();
    for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
    EXPECT_FALSE(pilot.In<GameStateGameplay>()) << "the level never ended";
    return pilot.In<GameStateLevelWon>();
}

}  // namespace

TEST(PlimsyAutopilot, WinsEveryLevelInItsTimeLosesOnPurposePausesQuitsAndKeepsItsLevel) {
    const std::string saves = FreshSaveFolder();
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        float last = 0.0f;
        for (int level = 0; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 3) {
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "running into a hazard loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
                ExpectSoundClock();
            }
            if (level == 5) {
                // Quit in the run-out past the road's end, then play the level afresh.
                pilot.PlayToRunOut();
                ASSERT_TRUE(pilot.In<GameStateGameplay>());
                pilot.QuitToMenu();
                ASSERT_TRUE(pilot.In<GameStateMenu>());
                EXPECT_EQ(pilot.Level(), level);
                ExpectSoundClock();
            }
            EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/level == 0 ? 200 : -1))
                << "the autopilot wins every shipped level";
            EXPECT_TRUE(pilot.shownPerfect) << "a won level is perfect";
            EXPECT_GE(pilot.perfectOpacity, 0.95f) << "\"Perfect!\" holds long enough to be read";
            EXPECT_GE(pilot.perfectContrast, 3.0f) << "\"Perfect!\" stands out from the light stage";
            EXPECT_GE(pilot.seconds, 15.0f);
            EXPECT_LE(pilot.seconds, 45.0f);
            EXPECT_GE(pilot.seconds, last - 1.0f) << "no level is much shorter than the one before";
            last = pilot.seconds;
            ExpectSoundClock();
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        // The next level is under way: quit to the menu a moment after its start.
        pilot.Start();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        pilot.Frames(20);
        pilot.QuitToMenu();
        EXPECT_TRUE(pilot.In<GameStateMenu>());
        ExpectSoundClock();
    }
    // The program starts again: the level is where it was.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_GE(again.Level(), 9);
    EXPECT_TRUE(again.PlayLevel());
}

TEST(PlimsyAutopilot, TheHintShowsOnTheFirstLevelOnlyAndTheSecondHasItsOwnRoad) {
    const std::string saves = FreshSaveFolder();
    std::string firstRoad;
    {
        Autopilot pilot(saves);
        EXPECT_FALSE(pilot.HintShown()) << "not in the menu";
        EXPECT_TRUE(pilot.ShowsText("Drag to steer, lift to flip colour"))
            << "the menu tells only of the drag";
        pilot.Start();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_TRUE(pilot.HintShown());
        EXPECT_TRUE(pilot.ShowsText("Drag to steer"));
        EXPECT_TRUE(pilot.ShowsText("Catch bubbles of your top colour or white"))
            << "the colour rule is told, with the grey bubbles that suit both";
        EXPECT_EQ(pilot.ShownLevelNumber(), "1");
        firstRoad =
            dynamic_cast<LevelDataFromTextBaseSerializable&>(*LevelManager::Instance()->CurrentLevelData)
                .LevelDataAreaString;
        // Steering alone leaves it up; the first flip, at the first lift of the finger, puts it away for the
        // rest of the level, so the road ahead is clear.
        pilot.Touch(pilot.Screen() * Vector2(0.5f, 0.3f));
        pilot.Frames(1);
        pilot.DragTo(pilot.Screen() * Vector2(0.6f, 0.3f));
        pilot.Frames(30);
        EXPECT_TRUE(pilot.HintShown()) << "gone before the finger has been lifted";
        pilot.Lift();
        EXPECT_FALSE(pilot.HintShown()) << "still over the road after the first flip";
        pilot.Tap(pilot.Screen() * Vector2(0.5f, 0.3f));
        pilot.Frames(60);
        EXPECT_FALSE(pilot.HintShown());
        pilot.QuitToMenu();
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_FALSE(pilot.HintShown());
    }
    {
        // Quit is not a win: the first level again after a restart, with its hint.
        Autopilot pilot(saves);
        pilot.Start();
        EXPECT_TRUE(pilot.HintShown());
        pilot.QuitToMenu();
        pilot.PlayToRunOut();
        pilot.Frames(2);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_FALSE(pilot.HintShown()) << "past the road's end, over the finish stage";
        pilot.QuitToMenu();
        EXPECT_TRUE(pilot.PlayLevel());
        pilot.Start();
        EXPECT_EQ(pilot.Level(), 1) << "a won first level is not played again";
        EXPECT_EQ(pilot.ShownLevelNumber(), "2");
        EXPECT_NE(
            dynamic_cast<LevelDataFromTextBaseSerializable&>(*LevelManager::Instance()->CurrentLevelData)
                .LevelDataAreaString,
            firstRoad);
        EXPECT_FALSE(pilot.HintShown());
        pilot.QuitToMenu();
    }
    Autopilot again(saves);
    again.Start();
    ASSERT_TRUE(again.In<GameStateGameplay>());
    EXPECT_FALSE(again.HintShown()) << "not after a restart";
    EXPECT_EQ(again.World()->CaughtFailures(), 0);
}

TEST(PlimsyAutopilot, NoPlaceHeldAcrossTheRoadWinsFromTheFourthLevelOn) {
    for (int level = 3; level < 10; ++level) {
        for (const float x : {-2.2f, -1.5f, -1.0f, -0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.2f}) {
            SCOPED_TRACE(fmt::format("level {} held at x {}", level + 1, x));
            EXPECT_FALSE(WinsHeldAt(level, x, /*lift=*/x == 0.0f));
        }
    }
}

// A slow frame carries the runner no further than a fast one lets it: held in one place across the road, it
// meets the hazard it meets at 60 frames a second at 5 and at 3 a second too, and no nearer the finish.
TEST(PlimsyAutopilot, ASlowFrameRateMeetsTheSameHazard) {
    const auto lostAt = [](int level, float x, float frameSeconds) {
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(level, x);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame)
            pilot.Frames(1, frameSeconds);
        EXPECT_TRUE(pilot.In<GameStateGameOver>()) << "a runner held in one place meets a hazard";
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        return pilot.Player()->MovementController()->DistanceCurrent();
    };
    for (const int level : {3, 5, 7, 9}) {
        for (const float x : {-2.0f, 0.0f, 2.0f}) {
            const float smooth = lostAt(level, x, Autopilot::kFrame);
            for (const float frameSeconds : {0.2f, 1.0f / 3.0f}) {
                SCOPED_TRACE(
                    fmt::format("level {} held at x {}, frames of {:.3f} s", level + 1, x, frameSeconds));
                EXPECT_NEAR(lostAt(level, x, frameSeconds), smooth, 0.6f) << "the same hazard";
            }
        }
    }
}

// A drag that carries the runner across the road in one frame sweeps it through what lies beside it: from a
// side lane, level with the first level's middle hazard, a swipe to the other side pops it on the hazard at
// any frame rate, while the same swipe on a clear stretch lands it where the finger asked within the frame.
TEST(PlimsyAutopilot, AHugeSwipeInOneFrameMeetsTheHazardItCrosses) {
    const auto untouchedLossAt = [] {
        Autopilot pilot(FreshSaveFolder());
        pilot.Start();
        pilot.FlipAt(kFirstGateFlipAt);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        EXPECT_TRUE(pilot.In<GameStateGameOver>());
        return pilot.Player()->MovementController()->DistanceCurrent();
    };
    const float hit = untouchedLossAt();
    // Swipes from x to -x when the runner has gone `at` along the road, in one frame of `frameSeconds`.
    struct Swiped {
        bool running = false;
        bool lost = false;
        float distance = 0.0f;
        float x = 0.0f;
    };
    const auto swipe = [](float x, float at, float frameSeconds) {
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(0, x);
        if (at > kFirstGateFlipAt) pilot.FlipAt(kFirstGateFlipAt);
        auto* movement = pilot.Player()->MovementController();
        while (pilot.In<GameStateGameplay>() && movement->DistanceCurrent() < at) pilot.Frames(1);
        EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "the side lane is clear up to the hazard";
        pilot.DragTo(pilot.Finger() + Vector2(-2.0f * x * pilot.Screen().x / kMoveFactor, 0.0f));
        pilot.Frames(1, frameSeconds);
        pilot.Frames(3);
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        return Swiped{pilot.In<GameStateGameplay>(), pilot.In<GameStateGameOver>(),
                      movement->DistanceCurrent(), movement->XCurrent()};
    };
    for (const float frameSeconds : {Autopilot::kFrame, 0.25f, 0.667f}) {
        for (const float x : {-2.0f, 2.0f}) {
            SCOPED_TRACE(fmt::format("from x {} in a frame of {:.3f} s", x, frameSeconds));
            const Swiped across = swipe(x, hit + 0.8f, frameSeconds);
            EXPECT_TRUE(across.lost) << "the swipe jumped the hazard";
            EXPECT_LT(across.distance, hit + 2.0f) << "popped beside the hazard, not further on";
            const Swiped clear = swipe(x, 1.0f, frameSeconds);
            EXPECT_TRUE(clear.running);
            EXPECT_NEAR(clear.x, -x, 0.01f) << "the swipe lands where the finger asked";
        }
    }
}

TEST(PlimsyAutopilot, TheRunnerStaysWholeOnScreenAtTheEdgesOfItsSteering) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}}) {
        for (const float x : {-2.0f, 2.0f, -2.2f, 2.2f}) {
            SCOPED_TRACE(fmt::format("{}x{} at x {}", width, height, x));
            Autopilot pilot(FreshSaveFolder(), width, height);
            pilot.Tap(pilot.Screen() * 0.5f);
            const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
            pilot.Touch(from);
            pilot.Frames(1);
            pilot.DragTo(from + Vector2(x * pilot.Screen().x / kMoveFactor, 0.0f));
            pilot.Frames(30);
            PlimsyPlayerMainController* player = pilot.Player();
            ASSERT_NE(player, nullptr);
            EXPECT_NEAR(player->MovementController()->XCurrent(), x, 0.01f);
            // The body with what it wears: half a unit round its centre, and its top knot.
            Camera* camera = FindFirst<Camera>();
            ASSERT_NE(camera, nullptr);
            const Transform& body = player->GetTransform();
            const Vector3 centre = body.Position() + body.Up() * 0.55f;
            for (const Vector3& edge : {centre + body.Right() * 0.5f, centre - body.Right() * 0.5f,
                                        centre + body.Up() * 0.65f, centre - body.Up() * 0.5f}) {
                const Vector3 seen = camera->WorldToScreenPoint(edge, {width, height});
                EXPECT_GE(seen.x, 0.0f);
                EXPECT_LE(seen.x, static_cast<float>(width));
                EXPECT_GE(seen.y, 0.0f);
                EXPECT_LE(seen.y, static_cast<float>(height));
            }
        }
    }
}

// A player sees their runner on both end screens: whole beside the hazard that popped it, and in the middle
// of the finish stage however far to a side it crossed the line.
TEST(PlimsyAutopilot, TheRunnerShowsOnTheLossAndStopsOnTheStagesMiddleAtTheWin) {
    {
        SCOPED_TRACE("the loss");
        Autopilot pilot(FreshSaveFolder());
        pilot.Start();  // flipped at the gate and left alone, the first level's runner meets a middle hazard
        pilot.FlipAt(kFirstGateFlipAt);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        ASSERT_TRUE(pilot.In<GameStateGameOver>());
        ASSERT_EQ(pilot.Player()->CurrentState(), PlimsyPlayerMainController::StateType::Dead);
        Transform* body = pilot.Player()->GetTransform().Find("Model/Flip/Squash/Spin/Body");
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->GetGameObject().ActiveInHierarchy()) << "the popped runner is gone from the screen";
    }
    // The loss screen names what popped the runner, and only that.
    // Popped by a hazard, or on the careful runner's level by a bubble of the wrong colour: on the loss
    // screen the runner lies flat and keeps its pained face, without a smile between blinks.
    for (const auto& [level, x] : {std::pair{0, 0.0f}, std::pair{6, 2.0f}}) {
        SCOPED_TRACE(fmt::format("popped on level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(level, x);
        if (level == 0) pilot.FlipAt(kFirstGateFlipAt);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        ASSERT_TRUE(pilot.In<GameStateGameOver>());
        const bool wrongColour =
            pilot.Player()->CurrentState() == PlimsyPlayerMainController::StateType::Lose;
        EXPECT_EQ(wrongColour, level == 6) << "the careful runner's level pops on a wrong bubble first";
        EXPECT_EQ(pilot.LossLine(),
                  wrongColour ? "Popped by the wrong colour" : "Steer round the spiked balls");
        const Transform& model = pilot.Player()->GetTransform();
        const SpriteRenderer* face =
            model.Find("Model/Flip/Squash/Face")->GetGameObject().GetComponent<SpriteRenderer>();
        const Texture2D* pained =
            engine::World::Current().GetContent().Load<Texture2D>("plimsy/sprites/face_bad.png");
        for (int frame = 0; frame < 60 * 4; ++frame) {
            pilot.Frames(1);
            if (frame < 20) continue;
            ASSERT_EQ(face->Texture().Get(), pained) << frame << " frames after the pop";
            ASSERT_LT(model.Find("Model/Flip")->LocalScale().y, 0.8f) << "the popped runner stands round";
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(fmt::format("the win, crossing the line at the {}", side < 0 ? "left" : "right"));
        Autopilot pilot(FreshSaveFolder());
        pilot.PlayToRunOut();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        if (pilot.FingerDown()) pilot.Lift();
        const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
        pilot.Touch(from);
        pilot.Frames(1);
        pilot.DragTo(from + Vector2(side * 2.2f * pilot.Screen().x / kMoveFactor, 0.0f));
        for (int frame = 0; frame < 60 * 5 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        ASSERT_TRUE(pilot.In<GameStateLevelWon>());
        PlimsyPlayerMainController* player = pilot.Player();
        const Transform& stage = *player->PositionRotationTransformRoot();  // the road's end, on its middle
        const float across = Dot(player->GetTransform().Position() - stage.Position(), stage.Right());
        EXPECT_NEAR(across, 0.0f, 0.1f) << "the runner stops off the stage's middle";
    }
}

// The colour rule shows where it acts: a landed flip splashes the new colour round the runner, a bubble of
// the runner's colour bursts into sparks and one of the other colour only fizzles grey.
TEST(PlimsyAutopilot, AFlipSplashesItsNewColourAndOnlyTheRightBubblesBurst) {
    Autopilot pilot(FreshSaveFolder());
    // The second level's runner lives through a bubble of the wrong colour.
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const Transform& runner = pilot.Player()->GetTransform();
    const auto splash = [&](int side) {
        return runner.Find(fmt::format("Model/Effects/Splash{}", side))
            ->GetGameObject()
            .GetComponent<ParticleSystem>();
    };
    EXPECT_FALSE(pilot.Player()->PickupController()->IsFlipping()) << "the lift of the start tap flipped";
    const auto* look = FindFirst<PlimsyLevelData>();
    EXPECT_EQ(splash(1)->main.startColor.min, look->PickupVFXColor1);
    EXPECT_EQ(splash(2)->main.startColor.min, look->PickupVFXColor2);
    pilot.Touch(pilot.Screen() * Vector2(0.5f, 0.3f));
    pilot.Frames(20);
    EXPECT_EQ(splash(1)->ParticleCount() + splash(2)->ParticleCount(), 0) << "no splash before a flip";
    pilot.Lift();
    int splashedAt = -1;
    for (int frame = 0; frame < 60 && splashedAt < 0; ++frame) {
        pilot.Frames(1);
        if (splash(2)->ParticleCount() > 0) splashedAt = frame;
    }
    EXPECT_EQ(pilot.Player()->PickupController()->CurrentSideIndex(), 1);
    EXPECT_GE(splashedAt, 20) << "the splash waits for the flip to land";
    EXPECT_EQ(splash(1)->ParticleCount(), 0) << "the old colour splashed";

    // Left alone, the runner takes the middle lane's bubbles of both colours before the hazard there.
    struct Watched {
        PlimsyPickupController* pickup;
        std::shared_ptr<int> good, bad;
        bool burst = false, fizzled = false;
    };
    std::vector<Watched> bubbles;
    for (const auto& ref : FindFirst<GenericCurveLevelController>()->InstanceList) {
        GameObject* piece = ref.Get();
        auto* pickup = piece ? piece->GetComponent<PlimsyPickupController>() : nullptr;
        if (pickup && !pickup->IsObstacle() && pickup->Index() >= 0)
            bubbles.push_back({pickup, Count(pickup->OnGoodPickup), Count(pickup->OnBadPickup)});
    }
    ASSERT_FALSE(bubbles.empty());
    for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) {
        pilot.Frames(1);
        for (Watched& w : bubbles) {
            const Transform& at = w.pickup->GetTransform();
            w.burst |= at.Find("Burst")->GetGameObject().GetComponent<ParticleSystem>()->ParticleCount() > 0;
            w.fizzled |=
                at.Find("Fizzle")->GetGameObject().GetComponent<ParticleSystem>()->ParticleCount() > 0;
        }
    }
    int good = 0;
    int bad = 0;
    for (const Watched& w : bubbles) {
        good += *w.good;
        bad += *w.bad;
        EXPECT_EQ(w.burst, *w.good == 1);
        EXPECT_EQ(w.fizzled, *w.bad == 1);
    }
    EXPECT_GT(good, 0);
    EXPECT_GT(bad, 0);
}

// Plays the current level with no input past `from`, or with one lift of the finger once the runner has come
// `flipAt` along the road (none for a negative one). Returns true for a win.
bool PlaysOutWithOneLift(Autopilot& pilot, float flipAt) {
    GenericCurveMovementController* movement = pilot.Player()->MovementController();
    for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) {
        if (flipAt >= 0.0f && movement->DistanceCurrent() >= flipAt && pilot.FingerDown()) pilot.Lift();
        pilot.Frames(1);
    }
    EXPECT_FALSE(pilot.In<GameStateGameplay>()) << "the level never ended";
    return pilot.In<GameStateLevelWon>();
}

// The first level asks for a flip: a gate of the other colour lies across the whole road while the hint is
// up, and it pops a runner who meets it unflipped. Untouched, or steered into a lane clear of hazards but
// never flipped, the runner is popped at the gate and the loss screen says why; one lift of the finger
// between the row of its own colour and the gate, and the same lane wins.
TEST(PlimsyAutopilot, TheFirstLevelIsNotWonWithoutAFlipAndIsWonWithOne) {
    {
        SCOPED_TRACE("untouched");
        Autopilot pilot(FreshSaveFolder());
        pilot.Start();
        PlimsyPlayerPickupController* body = pilot.Player()->PickupController();
        const auto walls = Count(body->OnBadPickup);
        const auto good = Count(body->OnGoodPickup);
        bool hintAtGate = false;
        const float started = engine::Time::Now();
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) {
            pilot.Frames(1);
            if (*walls == 0) hintAtGate = pilot.HintShown();
        }
        ASSERT_TRUE(pilot.In<GameStateGameOver>()) << "won without a single flip";
        EXPECT_GT(engine::Time::Now() - started, 3.0f) << "popped before the gate could be seen";
        EXPECT_GT(*good, 0) << "the runner's own colour comes first";
        EXPECT_EQ(*walls, 1);
        EXPECT_TRUE(hintAtGate) << "the hint that tells how to flip is gone before the gate";
        EXPECT_EQ(pilot.LossLine(), "Popped by the wrong colour");
    }
    const struct {
        float x;
        float flipAt;
        bool wins;
    } cases[] = {{-2.0f, -1.0f, false},
                 {2.0f, -1.0f, false},
                 {-2.0f, kFirstGateFlipAt, true},
                 {2.0f, kFirstGateFlipAt, true},
                 {-2.0f, 5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("held at {}, lifted at {}", c.x, c.flipAt));
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(0, c.x);
        EXPECT_EQ(PlaysOutWithOneLift(pilot, c.flipAt), c.wins);
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    }
}

// The hint stays up to the gate for a player who has not flipped yet, and comes back on a try again only for
// a runner who never flipped: once a lift has flipped one, the first level goes on without it.
TEST(PlimsyAutopilot, TheHintReachesTheGateAndComesBackOnlyUntilAFlip) {
    const struct {
        float flipAt;
        bool back;
    } cases[] = {{-1.0f, true}, {5.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("lifted at {}", c.flipAt));
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(0, -2.0f);
        EXPECT_FALSE(PlaysOutWithOneLift(pilot, c.flipAt));
        pilot.Frames(30);
        if (pilot.FingerDown()) pilot.Lift();
        pilot.Tap(pilot.Screen() * 0.5f);
        pilot.Frames(2);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        ASSERT_EQ(pilot.Level(), 0);
        EXPECT_EQ(pilot.HintShown(), c.back);
        pilot.Frames(60 * 3);
        EXPECT_EQ(pilot.HintShown(), c.back) << "the hint goes before the gate";
    }
}

namespace {

// How far a colour stands from grey: the spread between its strongest and weakest channel.
float Chroma(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

// The contrast of two colours written as sRGB, from 1 (the same) to 21 (black on white).
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace

// Every level's road keeps its edges against the pale meadow round it (the light teal that the second level
// had gave 1.4).
TEST(PlimsyAutopilot, EveryRoadStandsOutFromTheMeadow) {
    testing_support::TestWorld world;
    Content& content = world->GetContent();
    const Color meadow = content.Load<Material>("plimsy/materials/ground.yaml")->MainColor();
    for (int palette = 1; palette <= 5; ++palette) {
        const Color road =
            content.Load<Material>(fmt::format("plimsy/materials/p{}_road.yaml", palette))->MainColor();
        EXPECT_GE(Contrast(road, meadow), 2.0f) << "palette " << palette;
    }
}

// A bubble once taken keeps a deep shade of a side's colour, so it never passes for a grey one still to take,
// nor for a bubble of its colour still waiting; a grey one taken shows the same deep shade of the taker's
// side.
TEST(PlimsyAutopilot, ATakenBubbleNeverReadsAsAGreyOne) {
    Autopilot pilot(FreshSaveFolder());
    Content& content = pilot.World()->GetContent();
    const Color grey = content.Load<Material>("plimsy/materials/grey.yaml")->MainColor();
    for (int palette = 1; palette <= 5; ++palette)
        for (int side = 1; side <= 2; ++side) {
            SCOPED_TRACE(fmt::format("palette {} side {}", palette, side));
            const auto path = [&](const char* kind) {
                return fmt::format("plimsy/materials/p{}_bubble{}{}.yaml", palette, side, kind);
            };
            const Color taken = content.Load<Material>(path("_pressed"))->MainColor();
            const Color waiting = content.Load<Material>(path(""))->MainColor();
            EXPECT_GT(Chroma(taken), 0.35f) << "a taken bubble fades toward grey";
            EXPECT_GT(Distance(taken, grey), 0.4f);
            EXPECT_GT(Distance(taken, waiting), 0.25f) << "a taken bubble looks like one still to take";
        }

    // Held in the left lane and flipped once at the gate, the runner takes bubbles of both colours and grey
    // ones.
    pilot.HoldAt(0, -2.0f);
    std::vector<PlimsyPickupController*> bubbles;
    for (const auto& ref : FindFirst<GenericCurveLevelController>()->InstanceList) {
        GameObject* piece = ref.Get();
        auto* pickup = piece ? piece->GetComponent<PlimsyPickupController>() : nullptr;
        if (pickup && !pickup->IsObstacle()) bubbles.push_back(pickup);
    }
    ASSERT_TRUE(PlaysOutWithOneLift(pilot, kFirstGateFlipAt));
    int takenGrey = 0, taken = 0;
    for (PlimsyPickupController* pickup : bubbles) {
        if (!pickup->IsPickedUp()) continue;
        const Color shown = pickup->GetTransform()
                                .Find("Idle/Model")
                                ->GetGameObject()
                                .GetComponent<MeshRenderer>()
                                ->Material()
                                ->MainColor();
        ++taken;
        takenGrey += pickup->Index() < 0;
        EXPECT_GT(Distance(shown, grey), 0.4f) << "a bubble of index " << pickup->Index() << " taken";
        EXPECT_GT(Chroma(shown), 0.35f);
        if (pickup->Index() < 0) continue;
        // Its own burst is of its side's colour too, not the white of a grey bubble's.
        const Color burst = pickup->GetTransform()
                                .Find("Burst")
                                ->GetGameObject()
                                .GetComponent<ParticleSystem>()
                                ->main.startColor.min;
        EXPECT_GT(Chroma(burst), 0.45f) << "a bubble of index " << pickup->Index() << " bursts whitish";
    }
    EXPECT_GT(takenGrey, 0);
    EXPECT_GT(taken, takenGrey);
}

// The careful runner's level shows what pops it before it asks for a flip: its first bubble of the wrong
// colour comes alone, seconds into the run, in the lane the runner starts in. Left there, it pops the runner;
// a runner steered to either side passes it.
TEST(PlimsyAutopilot, TheCarefulRunnersFirstWrongBubbleComesAloneAndIsSteeredRound) {
    for (const float x : {0.0f, -2.0f, 2.0f}) {
        SCOPED_TRACE(fmt::format("held at {}", x));
        Autopilot pilot(FreshSaveFolder());
        pilot.HoldAt(6, x);
        GenericCurveMovementController* movement = pilot.Player()->MovementController();
        const float started = engine::Time::Now();
        // The first bubble of the other colour and what else lies on its row.
        PlimsyPickupController* first = nullptr;
        for (const auto& ref : FindFirst<GenericCurveLevelController>()->InstanceList) {
            GameObject* piece = ref.Get();
            auto* pickup = piece ? piece->GetComponent<PlimsyPickupController>() : nullptr;
            if (!pickup || pickup->Index() != 1) continue;
            if (!first || piece->GetTransform().Position().z < first->GetTransform().Position().z)
                first = pickup;
        }
        ASSERT_NE(first, nullptr);
        const Vector3 at = first->GetTransform().Position();
        int neighbours = 0;
        for (const auto& ref : FindFirst<GenericCurveLevelController>()->InstanceList) {
            GameObject* piece = ref.Get();
            if (piece && piece != &first->GetGameObject() &&
                std::abs(piece->GetTransform().Position().z - at.z) < 2.0f)
                ++neighbours;
        }
        EXPECT_EQ(neighbours, 0) << "the first wrong bubble shares its row";
        bool passed = false;
        float poppedAt = -1.0f;
        for (int frame = 0; frame < 60 * 20 && pilot.In<GameStateGameplay>(); ++frame) {
            pilot.Frames(1);
            passed |= movement->GetTransform().Position().z > at.z + 2.0f && pilot.In<GameStateGameplay>();
            if (first->IsPickedUp() && poppedAt < 0.0f) poppedAt = engine::Time::Now() - started;
            if (passed) break;
        }
        if (x == 0.0f) {
            ASSERT_TRUE(pilot.In<GameStateGameOver>()) << "the runner held in the middle went through";
            EXPECT_GT(poppedAt, 3.0f) << "popped before a player could see it coming";
            EXPECT_EQ(pilot.LossLine(), "Popped by the wrong colour");
        } else {
            EXPECT_TRUE(passed) << "a runner steered to the side did not get past it";
            EXPECT_FALSE(first->IsPickedUp());
        }
    }
}

// No level asks for a dash across the whole road from one row to the next: of two rows one after the other,
// some free lane of each lies beside or on a free lane of the other.
TEST(PlimsyAutopilot, NoTwoRowsInARowLeaveOnlyOppositeSidesFree) {
    Autopilot pilot(FreshSaveFolder());
    for (int level = 0; level < 10; ++level) {
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Start();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        const std::string& text =
            dynamic_cast<LevelDataFromTextBaseSerializable&>(*LevelManager::Instance()->CurrentLevelData)
                .LevelDataAreaString;
        std::vector<std::vector<std::string>> lanes;
        for (const std::string& line : engine::Split(text, "\n")) lanes.push_back(engine::Split(line, ","));
        ASSERT_EQ(lanes.size(), static_cast<size_t>(kLanes));
        const auto free = [&](size_t row) {
            std::vector<int> out;
            for (int lane = 0; lane < kLanes; ++lane)
                if (lanes[lane][row] != "X") out.push_back(lane);
            return out;
        };
        for (size_t row = 0; row + 1 < lanes[0].size(); ++row) {
            int nearest = kLanes;
            for (int a : free(row))
                for (int b : free(row + 1)) nearest = std::min(nearest, std::abs(a - b));
            EXPECT_LT(nearest, 2) << "level " << level + 1 << ", cells " << row << " and " << row + 1;
        }
        pilot.QuitToMenu();
    }
}

// A finger held through a loss and lifted on the loss screen does not flip the runner of the next try: the
// tap that starts it again starts it with its first colour on top, as a start from the menu does.
TEST(PlimsyAutopilot, AFingerLiftedOnTheLossScreenDoesNotFlipTheNextTry) {
    Autopilot pilot(FreshSaveFolder());
    pilot.HoldAt(3, 0.0f);
    for (int frame = 0; frame < 60 * 20 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
    ASSERT_TRUE(pilot.In<GameStateGameOver>());
    pilot.Frames(30);
    pilot.Lift();
    pilot.Frames(30);
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(2);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    pilot.Frames(60);
    PlimsyPlayerPickupController* body = pilot.Player()->PickupController();
    EXPECT_FALSE(body->IsFlipping());
    EXPECT_EQ(body->CurrentSideIndex(), 0) << "the next try started flipped";
}
