// Plays Crendle as a player would: it reads where the glasses stand, but acts only through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/score_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "interface/floating_text/floating_text.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass.h"
#include "minigames/crendle/crendle_glass_manager.h"
#include "minigames/crendle/score_bridge_crendle.h"
#include "play/hud_band.h"
#include "play/pointer_player.h"
#include "support/test_world.h"

using namespace engine;

namespace {

constexpr float kAim = 2.0f;  // degrees from the cannon's line that a careful player turns a glass to

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int width = 540, int height = 960)
        : PointerPlayer("crendle", saves, width, height) {}

    CrendleGlassManager& Glasses() { return *CrendleGlassManager::Instance(); }

    // Standing glasses: on the ring and inside the check volume.
    int Standing() {
        int count = 0;
        for (const auto& glass : Glasses().GlassInstances)
            if (glass && glass->IsActiveAndEnabled() &&
                Glasses().IsPositionInCheckVolume(glass->MyRigidbody->Position()))
                ++count;
        return count;
    }

    // From the menu: plays the level until it is won (or a time limit passes), then leaves the end screen.
    // `onFrame` may act at any frame of play and return false to stop playing.
    bool PlayLevel(const std::function<bool(int)>& onFrame = {}, int endScreenFrames = 40) {
        Tap(Screen() * 0.5f);
        EXPECT_TRUE(In<GameStateGameplay>());
        const int level = Level();
        const float started = Time::Now();
        for (int frame = 0; frame < 60 * 120 && In<GameStateGameplay>(); ++frame) {
            if (onFrame && !onFrame(frame)) return false;
            Steer();
            Frames(1);
        }
        if (FingerDown()) Lift();
        if (!In<GameStateLevelWon>()) {
            ADD_FAILURE() << fmt::format("level {} never ended: {} glasses standing", level + 1, Standing());
            return false;
        }
        _lastBalls = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        seconds = Time::Now() - started;
        Frames(endScreenFrames);
        if (onEndScreen) onEndScreen();
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return true;
    }

    std::function<void()> onEndScreen;  // looks at a won level's end screen before it is left

    void PauseAndResume() {
        OpenPause();
        const int balls = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        const Quaternion ring = Glasses().RingCenterTransform->Rotation();
        // A drag below the pause screen's buttons.
        const Vector2 from = Screen() * Vector2(0.3f, 0.12f);
        Touch(from);
        for (int i = 1; i <= 20; ++i) {
            DragTo(from + Vector2(4.0f * i, 0));
            Frames(1);
        }
        Untouch();
        Frames(150);
        EXPECT_EQ(CrendleCannonManager::Instance()->UsedBallCountThisLevel, balls) << "no shot while paused";
        EXPECT_LT(Angle(Glasses().RingCenterTransform->Rotation(), ring), 0.01f) << "no turn while paused";
        Resume();
    }

    void Restart() { Tap(Canvas(540 - 110, 960 - 130)); }

    // Presses low on the table, drags `dx` pixels across in `steps` frames, and lifts.
    void DragAcross(float dx, int steps = 10) {
        const Vector2 from = Screen() * Vector2(0.5f, 0.35f);
        Touch(from);
        for (int i = 1; i <= steps; ++i) {
            DragTo(from + Vector2(dx * i / steps, 0.0f));
            Frames(1);
        }
        Lift();
    }

    // Moves the finger across the screen by `dx` pixels, pressing it first and lifting it at the edges; 0
    // lifts it.
    void TurnBy(float dx) {
        if (dx == 0.0f) {
            if (FingerDown()) Lift();
            return;
        }
        if (!FingerDown()) {
            Touch(Screen() * Vector2(0.5f, 0.35f));
            return;
        }
        const Vector2 finger = Finger() + Vector2(dx, 0.0f);
        if (finger.x < 20.0f || finger.x > Screen().x - 20.0f) {
            Lift();
            return;
        }
        DragTo(finger);
    }

    void ExpectSoundStart() {
        EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
    }

    int LastBalls() const { return _lastBalls; }
    float seconds = 0.0f;  // of game time from the start to the win of the last level won

    // Every glass still inside has been hit and is on its way out: the moment before the win.
    bool LastGlassInFlight() {
        int inside = 0;
        for (const auto& glass : Glasses().GlassInstances) {
            if (!glass || !glass->IsActiveAndEnabled() ||
                !Glasses().IsPositionInCheckVolume(glass->MyRigidbody->Position()))
                continue;
            if (glass->GetGameObject().GetComponent<Collider>()->IsEnabled()) return false;
            ++inside;
        }
        return inside > 0;
    }

private:
    // Turns the nearest glass not yet hit squarely into the cannon's line, at most a few degrees a frame, and
    // holds it there until a ball takes it.
    void Steer() {
        if (!In<GameStateGameplay>()) return;
        const Vector3 centre = Glasses().RingCenterTransform->Position();
        float best = 1.0e9f;
        for (const auto& glass : Glasses().GlassInstances) {
            if (!glass || !glass->IsActiveAndEnabled()) continue;
            const Vector3 p = glass->MyRigidbody->Position();
            if (!Glasses().IsPositionInCheckVolume(p)) continue;
            if (!glass->GetGameObject().GetComponent<Collider>()->IsEnabled()) continue;
            // A turn of d degrees carries a glass at angle a (from +x toward +z) to a - d.
            const float angle = std::atan2(p.z - centre.z, p.x - centre.x) / kDeg2Rad;
            if (std::abs(angle) < std::abs(best)) best = angle;
        }
        if (best > 1.0e8f || std::abs(best) < kAim) {
            if (FingerDown()) Lift();
            return;
        }
        if (!FingerDown()) {
            Touch(Screen() * Vector2(0.5f, 0.35f));
            return;
        }
        const Vector2 finger = Finger() + Vector2(std::clamp(best, -6.0f, 6.0f), 0.0f);
        if (finger.x < 20.0f || finger.x > Screen().x - 20.0f) {
            Lift();
            return;
        }
        DragTo(finger);
    }

    int _lastBalls = 0;
};

std::string FreshSaveFolder() { return testing_support::FreshSaveFolder("crendle"); }

}  // namespace

TEST(CrendleAutopilot, WinsEveryLevelPausesRestartsQuitsAndKeepsItsSave) {
    const std::string saves = FreshSaveFolder();
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        // Level 1, paused on the way.
        EXPECT_TRUE(pilot.PlayLevel([&](int frame) {
            if (frame == 100) pilot.PauseAndResume();
            return true;
        }));
        EXPECT_GE(pilot.seconds, 15.0f);
        EXPECT_LE(pilot.seconds, 45.0f);
        for (int level = 1; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 2) {
                // Quit in the middle of the level, then as the last glass flies off: the level is kept and
                // starts sound.
                EXPECT_FALSE(pilot.PlayLevel([&](int frame) { return frame < 200; }));
                pilot.QuitToMenu();
                EXPECT_FALSE(pilot.PlayLevel([&](int) { return !pilot.LastGlassInFlight(); }));
                pilot.QuitToMenu();
                EXPECT_EQ(pilot.Level(), level);
            }
            if (level == 4) {
                size_t spawned = 0;
                EXPECT_FALSE(pilot.PlayLevel([&](int frame) {
                    if (frame == 0) spawned = pilot.Glasses().GlassInstances.size();
                    return frame < 360;
                }));
                EXPECT_GT(static_cast<int>(spawned) - pilot.Standing(), 0) << "glasses were knocked";
                EXPECT_LT(pilot.Glasses().GlassInstances.size(), spawned)
                    << "glasses that flew out of every camera's view left the manager's list";
                pilot.Restart();
                EXPECT_EQ(pilot.Level(), level) << "a restart keeps the level";
                EXPECT_EQ(pilot.Glasses().GlassInstances.size(), spawned) << "with every glass back";
                EXPECT_LE(CrendleCannonManager::Instance()->UsedBallCountThisLevel, 1);
                pilot.QuitToMenu();
            }
            bool checked = false;
            EXPECT_TRUE(pilot.PlayLevel([&](int frame) {
                if (frame == 60 && !checked) {
                    checked = true;
                    pilot.ExpectSoundStart();
                }
                return true;
            })) << "the autopilot wins every shipped level";
            EXPECT_GE(pilot.LastBalls(), 1);
            // A level lasts from 15 to 45 seconds, the first ball's wait and every aim included.
            EXPECT_GE(pilot.seconds, 15.0f);
            EXPECT_LE(pilot.seconds, 45.0f);
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        // Past the last level the list repeats: start one and quit from it.
        EXPECT_FALSE(pilot.PlayLevel([&](int frame) { return frame < 90; }));
        pilot.QuitToMenu();
    }
    // The program starts again: the level is where it was.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_GE(again.Level(), 10);
}

// The win card stands above the table, whose far rim stays in view below it on a phone and a tall one, and
// it shows the few-balls bonus only when there is one.
TEST(CrendleAutopilot, TheWinCardLeavesTheRimInViewAndShowsOnlyABonusEarned) {
    const struct { int width, height, parScore; } cases[] = {{540, 960, 20}, {540, 1260, 20}, {540, 1260, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{}x{}, {} for par", c.width, c.height, c.parScore));
        Autopilot pilot(FreshSaveFolder(), c.width, c.height);
        FindFirst<ScoreBridgeCrendle>()->ScoreForParBall = c.parScore;
        bool looked = false;
        pilot.onEndScreen = [&] {
            looked = true;
            const Vector2Int screen(c.width, c.height);
            const auto card =
                testing_support::ShownBox(testing_support::ObjectAt("Flow/UI/Won/ScoreBack"), screen);
            ASSERT_TRUE(card);
            float rimTop = -1.0e9f;
            const Camera* camera = MainCamera();
            ASSERT_NE(camera, nullptr);
            GameObject& rim = testing_support::ObjectAt("Ring/Rim");
            for (const Vector3& vertex : rim.GetComponent<MeshFilter>()->Mesh()->Vertices())
                rimTop = std::max(
                    rimTop, camera->WorldToScreenPoint(rim.GetTransform().TransformPoint(vertex), screen).y);
            EXPECT_LT(rimTop, card->bottom) << "the card covers the far rim";
            EXPECT_LT(rimTop, float(c.height));
            // The banner stands clear above the cannon, and the card below it.
            float cannonTop = -1.0e9f, cannonBottom = 1.0e9f;
            for (const MeshFilter* part :
                 testing_support::ObjectAt("Cannon/Model").GetComponentsInChildren<MeshFilter>())
                for (const Vector3& vertex : part->Mesh()->Vertices()) {
                    const float y =
                        camera->WorldToScreenPoint(part->GetTransform().TransformPoint(vertex), screen).y;
                    cannonTop = std::max(cannonTop, y);
                    cannonBottom = std::min(cannonBottom, y);
                }
            const auto banner =
                testing_support::ShownBox(testing_support::ObjectAt("Flow/UI/Won/Banner"), screen);
            ASSERT_TRUE(banner);
            EXPECT_GT(banner->bottom, cannonTop) << "the banner hides the cannon";
            EXPECT_LT(card->top, cannonBottom) << "the card hides the cannon";
            const auto& bonus = *testing_support::ObjectAt("Flow/UI/Won/Bonus").GetComponent<RichText>();
            const bool earned = bonus.GetText() != "+0";
            EXPECT_EQ(earned, c.parScore > 0);
            EXPECT_EQ(bonus.GetGameObject().ActiveInHierarchy(), earned);
            EXPECT_EQ(testing_support::ObjectAt("Flow/UI/Won/BonusLabel").ActiveInHierarchy(), earned);
        };
        EXPECT_TRUE(pilot.PlayLevel());
        EXPECT_TRUE(looked);
    }
}

// The win card's number is the points of every level played so far, as the count in play is: its label says
// so in the same words, and a second level's card shows the first level's points with its own.
TEST(CrendleAutopilot, TheWinCardNamesItsScoreAsTheCountInPlayDoes) {
    Autopilot pilot(FreshSaveFolder());
    std::vector<int> shown;
    pilot.onEndScreen = [&] {
        const auto text = [](const char* path) {
            return testing_support::ObjectAt(path).GetComponent<RichText>()->GetText();
        };
        EXPECT_EQ(text("Flow/UI/Won/ScoreLabel"), text("Flow/UI/Hud/ScoreLabel"));
        EXPECT_EQ(text("Flow/UI/Won/ScoreLabel"), "Total score");
        shown.push_back(std::stoi(text("Flow/UI/Won/Score")));
        EXPECT_EQ(shown.back(), ScoreManager::Instance()->CurrentScore);
    };
    ASSERT_TRUE(pilot.PlayLevel());
    ASSERT_TRUE(pilot.PlayLevel());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[1], shown[0]) << "the second card started the count again";
}

// The win card goes on at a tap begun on it, and at nothing else: not at a finger pressed in play and lifted
// on the card, nor at a drag begun on it, as a player who goes on turning the ring after the last glass
// makes.
TEST(CrendleAutopilot, TheWinCardGoesOnAtATapAndNotAtADrag) {
    Autopilot pilot(FreshSaveFolder());
    EXPECT_FALSE(pilot.PlayLevel([&](int) { return !pilot.LastGlassInFlight(); }));
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.35f);
    if (!pilot.FingerDown()) pilot.Touch(from);
    for (int frame = 0; frame < 600 && !pilot.In<GameStateLevelWon>(); ++frame) pilot.Frames(1);
    ASSERT_TRUE(pilot.In<GameStateLevelWon>());
    pilot.Frames(20);
    pilot.Lift();
    pilot.Frames(5);
    EXPECT_TRUE(pilot.In<GameStateLevelWon>()) << "a finger pressed in play and lifted on the card";
    const struct {
        const char* what;
        float dx;
    } drags[] = {{"a short drag to the right", 30.0f}, {"a long drag to the left", -240.0f}};
    for (const auto& drag : drags) {
        pilot.Touch(from);
        for (int i = 1; i <= 10; ++i) {
            pilot.DragTo(from + Vector2(drag.dx * i / 10.0f, 0.0f));
            pilot.Frames(1);
        }
        pilot.Lift();
        pilot.Frames(5);
        EXPECT_TRUE(pilot.In<GameStateLevelWon>()) << drag.what << " begun on the card";
    }
    pilot.Tap(from);
    pilot.Frames(10);
    EXPECT_FALSE(pilot.In<GameStateLevelWon>()) << "a tap on the card";
}

// A player who leaves the ring alone for a few seconds of play is shown the drag again, and where to drag a
// glass: soon after the first ball while the ring has not been turned in the level, later once it has, as a
// player who has lined a glass up waits for its ball. A touch puts it away, and it never shows in the menu or
// on the win card.
TEST(CrendleAutopilot, TheDragHintShowsAgainWhenTheRingIsLeftAlone) {
    Autopilot pilot(FreshSaveFolder());
    const GameObject& hint = testing_support::ObjectAt("Flow/UI/Hud/IdleHint");
    const auto words = [] {
        return testing_support::ObjectAt("Flow/UI/Hud/IdleHint/Words").GetComponent<RichText>()->GetText();
    };
    const auto shownAfter = [&](float seconds) {
        pilot.Frames(static_cast<int>(seconds * 60.0f));
        return hint.ActiveInHierarchy();
    };
    pilot.Frames(60 * 6);
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "in the menu";
    pilot.Tap(pilot.Screen() * 0.5f);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_FALSE(shownAfter(1.5f)) << "1.5 s into play";
    EXPECT_TRUE(shownAfter(1.0f)) << "2.5 s into play, the ring not turned";
    EXPECT_EQ(words(), "Drag a glass into the ball's path");
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.35f);
    pilot.Touch(from);
    pilot.Frames(1);
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "under a finger";
    // A finger held still, lining a glass up, is not idle.
    EXPECT_FALSE(shownAfter(6.0f)) << "under a finger held for 6 s";
    pilot.Lift();
    EXPECT_TRUE(shownAfter(2.5f)) << "2.5 s after a lift, the ring not turned";
    // Once turned, the wait is longer than a shot's.
    pilot.DragAcross(15.0f, 5);
    EXPECT_FALSE(shownAfter(3.0f)) << "3 s after a turn";
    EXPECT_TRUE(shownAfter(2.0f)) << "5 s after a turn";
    pilot.OpenPause();
    EXPECT_FALSE(hint.ActiveInHierarchy()) << "paused";
    pilot.Resume();
    EXPECT_FALSE(shownAfter(3.0f)) << "3 s after the pause: the level has seen the ring turned";
    pilot.onEndScreen = [&] { EXPECT_FALSE(hint.ActiveInHierarchy()) << "on the win card"; };
    pilot.QuitToMenu();
    EXPECT_TRUE(pilot.PlayLevel());
}

TEST(CrendleAutopilot, AnEndScreenLeftInTheSlowMotionStartsTheNextLevelAtFullSpeed) {
    Autopilot pilot(FreshSaveFolder());
    EXPECT_TRUE(pilot.PlayLevel({}, /*endScreenFrames=*/1));
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(60);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_EQ(pilot.Level(), 1);
    pilot.ExpectSoundStart();
}

// The cannon kicks back at each shot, rests, and swells in the moment before the next, so a player sees a
// shot coming: the muzzle stands wider in the half second before every shot after the first than a second
// after the last.
TEST(CrendleAutopilot, TheCannonSwellsBeforeEveryShot) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const Transform& muzzle = testing_support::ObjectAt("Cannon/Model/Top").GetTransform();
    std::vector<float> scales;  // the muzzle's at each frame
    std::vector<int> shots;     // the frames a ball was fired in
    for (int frame = 0, balls = 0; frame < 60 * 15 && pilot.In<GameStateGameplay>(); ++frame) {
        pilot.Frames(1);
        scales.push_back(muzzle.LocalScale().x);
        const int now = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        if (now > std::exchange(balls, now)) shots.push_back(frame);
    }
    ASSERT_GE(shots.size(), 3u);
    for (size_t i = 1; i < shots.size(); ++i) {
        SCOPED_TRACE(fmt::format("shot {} at frame {}", i + 1, shots[i]));
        const float before = *std::max_element(scales.begin() + shots[i] - 30, scales.begin() + shots[i]);
        const float after = scales[shots[i - 1] + 60];
        EXPECT_FLOAT_EQ(after, 1.0f) << "at rest a second after the shot before";
        EXPECT_GT(before, 1.2f * after) << "swollen just before the shot";
    }
}

// No shot follows a won level's last, so the cannon neither kicks nor swells under the win card, through the
// slow motion of the win and well beyond the wait between two shots.
TEST(CrendleAutopilot, TheCannonRestsUnderTheWinCard) {
    Autopilot pilot(FreshSaveFolder());
    const Transform& muzzle = testing_support::ObjectAt("Cannon/Model/Top").GetTransform();
    const Transform& barrel = testing_support::ObjectAt("Cannon/Model/Barrel").GetTransform();
    float widest = 0.0f;
    float played = 0.0f;  // seconds of game time on the win card
    pilot.onEndScreen = [&] {
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateLevelWon>(); ++frame) {
            widest = std::max({widest, muzzle.LocalScale().x, barrel.LocalScale().x});
            played += Time::Delta();
            pilot.Frames(1);
        }
    };
    EXPECT_TRUE(pilot.PlayLevel({}, /*endScreenFrames=*/1));
    EXPECT_GT(played, 5.0f);
    EXPECT_FLOAT_EQ(widest, 1.0f);
}

// A glass's "+1" flies from the glass toward the score at the top; the last one is still on its way as the
// win card comes up over the table. It gives way to the card, so the card's score reads whole from its first
// frame, while every earlier "+1" shows on its way.
TEST(CrendleAutopilot, TheLastGlasssPlusOneLeavesTheWinCardsScoreReadable) {
    Autopilot pilot(FreshSaveFolder());
    const Vector2Int screen(pilot.Screen());
    // The "+1" texts on their way, each with the share of its height that shows over `over` (0 without it).
    auto flying = [&](GameObject* over) {
        std::vector<float> shares;
        const auto card = over ? testing_support::ShownBox(*over, screen) : std::nullopt;
        for (FloatingText* text : FindAll<FloatingText>()) {
            GameObject& object = text->GetGameObject();
            const auto* words = object.GetComponent<RichText>();
            const auto box = testing_support::ShownBox(object, screen);
            if (!text->IsEnabled() || !words || words->GetColor().a <= 0.02f || !box) {
                shares.push_back(-1.0f);  // on its way, but not seen
                continue;
            }
            float share = 0.0f;
            if (card) {
                const float wide = std::min(box->right, card->right) - std::max(box->left, card->left);
                const float high = std::min(box->top, card->top) - std::max(box->bottom, card->bottom);
                if (wide > 0.0f && high > 0.0f) share = high / (box->top - box->bottom);
            }
            shares.push_back(share);
        }
        return shares;
    };
    int seenInPlay = 0;
    EXPECT_FALSE(pilot.PlayLevel([&](int) {
        for (const float share : flying(nullptr)) seenInPlay += share >= 0.0f ? 1 : 0;
        return !pilot.LastGlassInFlight();
    }));
    EXPECT_GT(seenInPlay, 30) << "frames times texts of the \"+1\"s seen on their way";
    int wonFrames = 0, onTheirWay = 0;
    float worst = 0.0f;
    for (int frame = 0; frame < 600 && wonFrames < 60; ++frame) {
        pilot.Frames(1);
        if (!pilot.In<GameStateLevelWon>()) continue;
        ++wonFrames;
        for (const float share : flying(&testing_support::ObjectAt("Flow/UI/Won/Score"))) {
            ++onTheirWay;
            worst = std::max(worst, share);
        }
    }
    EXPECT_EQ(wonFrames, 60);
    EXPECT_GT(onTheirWay, 0) << "the last glass's \"+1\" was still on its way as the card came";
    EXPECT_EQ(worst, 0.0f) << "of the height of a \"+1\" over the win card's score";
}

// A player who never aims does not win a later level in the longest a level lasts: not by leaving the ring
// alone, nor by one turn and then none; spinning it at a steady speed, slow sweeps to fast whirls, either way
// round, wins hardly ever.
TEST(CrendleAutopilot, LeavingTheRingAloneOrTurningItAimlesslyDoesNotWinTheLaterLevels) {
    struct Player {
        std::string name;
        std::function<float(int)> turn;  // pixels the finger moves in a frame of play; 0 lifts it
    };
    std::vector<Player> players = {
        {"left alone", [](int) { return 0.0f; }},
        {"turned 40 degrees once", [](int frame) { return frame < 8 ? 5.0f : 0.0f; }},
        {"turned 150 degrees once", [](int frame) { return frame < 30 ? -5.0f : 0.0f; }},
    };
    // Pixels a frame, so degrees a frame: from a sweep of about one glass a shot to several turns a shot.
    for (const float speed : {0.13f, 0.2f, 0.3f, 0.45f, 0.7f, 1.0f, 1.6f, 2.5f, 4.0f, 6.5f})
        for (const float sign : {1.0f, -1.0f})
            players.push_back({fmt::format("spun at {} degrees a second", sign * speed * 60.0f),
                               [=](int) { return sign * speed; }});
    int spinWins = 0;
    for (int level : {3, 7, 9}) {
        Autopilot pilot(FreshSaveFolder());
        for (const auto& player : players) {
            SCOPED_TRACE(fmt::format("level {}, {}", level + 1, player.name));
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            pilot.Tap(pilot.Screen() * 0.5f);
            ASSERT_TRUE(pilot.In<GameStateGameplay>());
            for (int frame = 0; frame < 60 * 45 && pilot.In<GameStateGameplay>(); ++frame) {
                pilot.TurnBy(player.turn(frame));
                pilot.Frames(1);
            }
            const bool won = !pilot.In<GameStateGameplay>();
            if (player.name.starts_with("spun"))
                spinWins += won ? 1 : 0;
            else
                EXPECT_FALSE(won) << "won within 45 s";
            if (pilot.FingerDown()) pilot.Lift();
            // A won level's end screen goes on to the next level at a press; the pause leads from there, as
            // from any play, back to the menu.
            if (won) {
                pilot.Frames(40);
                pilot.Tap(pilot.Screen() * 0.5f);
                pilot.Frames(10);
            }
            if (!pilot.In<GameStateMenu>()) pilot.QuitToMenu();
        }
    }
    EXPECT_LE(spinWins, 3) << "of 60 steady spins won within 45 s";
}

// Fifteen players who turn the ring to and fro without looking, each in a way of its own, play each later
// level for the longest a level lasts. A lucky one may clear it; most do not.
TEST(CrendleAutopilot, CarelessTurningRarelyWinsALaterLevel) {
    int allWins = 0;
    for (int level : {3, 5, 7, 9}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        int wins = 0;
        for (int seed = 0; seed < 15; ++seed) {
            std::mt19937 random(seed);
            const int period = std::uniform_int_distribution<int>(20, 120)(random);  // frames between turns
            const float reach = std::uniform_real_distribution<float>(2.0f, 12.0f)(random);  // pixels a frame
            float dx = 0.0f;
            Autopilot pilot(FreshSaveFolder());
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            pilot.Tap(pilot.Screen() * 0.5f);
            ASSERT_TRUE(pilot.In<GameStateGameplay>());
            for (int frame = 0; frame < 60 * 45 && pilot.In<GameStateGameplay>(); ++frame) {
                if (frame % period == 0) dx = std::uniform_real_distribution<float>(-reach, reach)(random);
                pilot.TurnBy(frame % period < period / 3 ? dx : 0.0f);
                pilot.Frames(1);
            }
            wins += pilot.In<GameStateLevelWon>() ? 1 : 0;
        }
        EXPECT_LE(wins, 1) << "of 15 careless players won";
        allWins += wins;
    }
    EXPECT_LE(allWins, 2) << "of 60 careless plays won";
}

TEST(CrendleAutopilot, EveryLevelsGlassesStayUpOnTheTurningRingUntilABallComes) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        CrendleCannonManager::Instance()->Autofire = false;
        pilot.Tap(pilot.Screen() * 0.5f);
        const int spawned = static_cast<int>(pilot.Glasses().GlassInstances.size());
        // The ring is turned to and fro, as a player lines a glass up.
        const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.35f);
        pilot.Touch(from);
        for (int frame = 0; frame < 60 * 4; ++frame) {
            pilot.DragTo(from + Vector2(120.0f * std::sin(frame / 20.0f), 0.0f));
            pilot.Frames(1);
        }
        pilot.Lift();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_EQ(pilot.Standing(), spawned);
        for (const auto& glass : pilot.Glasses().GlassInstances)
            EXPECT_GT(Dot(glass->MyRigidbody->Rotation() * kUp, kUp), 0.99f) << "a glass tipped over";
    }
}

// Every glass on the ring shows the player a face, whichever way its face turns to watch a ball coming from
// the cannon across the table, and however the ring is turned: some eye of it looks out toward the camera.
TEST(CrendleAutopilot, EveryGlassShowsTheCameraAFaceThroughTheShots) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const Vector3 camera = MainCamera()->GetTransform().Position();
    int looks = 0, faceless = 0;  // glasses times frames, and those of them with no eye turned to the camera
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.35f);
    pilot.Touch(from);
    for (int frame = 0; frame < 60 * 9 && pilot.In<GameStateGameplay>(); ++frame) {
        pilot.DragTo(from + Vector2(90.0f * std::sin(frame / 40.0f), 0.0f));
        pilot.Frames(1);
        for (const auto& glass : pilot.Glasses().GlassInstances) {
            if (!glass || !glass->HasParent) continue;
            const Vector3 axis = glass->GetTransform().Position();
            bool seen = false;
            for (const MeshRenderer* part : glass->GetGameObject().GetComponentsInChildren<MeshRenderer>()) {
                if (part->GetGameObject().Name() != "EyeL") continue;
                Vector3 out = part->GetTransform().Position() - axis;
                out.y = 0.0f;
                seen =
                    seen || Dot(Normalize(out), Normalize(camera - part->GetTransform().Position())) > 0.3f;
            }
            ++looks;
            faceless += seen ? 0 : 1;
        }
    }
    pilot.Lift();
    EXPECT_GT(looks, 1000);
    // A face that follows a ball passing close beside its glass shows its profile for a moment.
    EXPECT_LT(faceless, looks / 10) << "of " << looks << " glasses times frames showed the camera no face";
}

// On a slow phone, a level played, paused, resumed and left for the menu, and started again, is not won at
// its start: every glass of it stands.
TEST(CrendleAutopilot, ALevelStartedAgainOnASlowPhoneIsNotWonAtItsStart) {
    Autopilot pilot(FreshSaveFolder());
    constexpr float kSlow = 0.25f;  // seconds a frame
    const auto tap = [&](Vector2 at) {
        pilot.World().Press(at);
        pilot.Frames(1, kSlow);
        pilot.World().Release(at);
        pilot.Frames(2, kSlow);
    };
    const Vector2 start = pilot.Screen() * 0.5f;
    tap(start);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const size_t spawned = pilot.Glasses().GlassInstances.size();
    pilot.Frames(30, kSlow);
    pilot.Touch(pilot.Screen() * Vector2(0.74f, 0.375f));
    for (const float x : {0.6f, 0.5f}) {
        pilot.Frames(1, kSlow);
        pilot.DragTo(pilot.Screen() * Vector2(x, 0.375f));
    }
    pilot.Frames(1, kSlow);
    pilot.Untouch();
    pilot.Frames(16, kSlow);
    tap(pilot.Canvas(-540 + 110, 960 - 130));
    ASSERT_TRUE(pilot.In<GameStatePaused>());
    tap(pilot.Canvas(0, 40));
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    tap(pilot.Canvas(-540 + 110, 960 - 130));
    tap(pilot.Canvas(0, -160));
    ASSERT_TRUE(pilot.In<GameStateMenu>());
    pilot.Frames(8, kSlow);
    tap(start);
    pilot.Frames(4, kSlow);
    EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "won at the start";
    EXPECT_EQ(pilot.Standing(), static_cast<int>(spawned));
}

// A player who has not yet touched the table loses no glass: every level's glasses stand settled, and clear
// of the cannon's line, through the first shots.
TEST(CrendleAutopilot, NoGlassFallsBeforeTheRingIsTurned) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        const int spawned = static_cast<int>(pilot.Glasses().GlassInstances.size());
        float fastest = 0.0f;  // the largest speed of a glass from the start of play
        for (int frame = 0; frame < 60 * 10 && pilot.In<GameStateGameplay>(); ++frame) {
            pilot.Frames(1);
            for (const auto& glass : pilot.Glasses().GlassInstances)
                if (glass && glass->IsActiveAndEnabled())
                    fastest = std::max(fastest, Magnitude(glass->MyRigidbody->Velocity()));
        }
        EXPECT_GE(CrendleCannonManager::Instance()->UsedBallCountThisLevel, 2);
        EXPECT_EQ(pilot.Standing(), spawned);
        EXPECT_EQ(pilot.Glasses().GlassInstances.size(), static_cast<size_t>(spawned));
        EXPECT_LT(fastest, 0.5f) << "a glass moved on its own";
    }
}

// A new player's first drag on the first table, of any size either way, lines a glass up for the next ball:
// the table has no turn but its start that leaves the cannon's line empty.
TEST(CrendleAutopilot, AnyFirstDragOnTheFirstTableScoresWithTheNextBall) {
    for (const float dx : {8.0f, -8.0f, 25.0f, -40.0f, 60.0f, -60.0f, 90.0f, -120.0f, 180.0f, -240.0f}) {
        SCOPED_TRACE(fmt::format("a drag of {} pixels", dx));
        Autopilot pilot(FreshSaveFolder());
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        // After the first ball, which flies past the glasses of a table not yet turned.
        pilot.Frames(150);
        ASSERT_EQ(CrendleCannonManager::Instance()->UsedBallCountThisLevel, 1);
        EXPECT_EQ(ScoreManager::Instance()->CurrentScore, 0);
        pilot.DragAcross(dx);
        const int balls = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        for (int frame = 0; frame < 60 * 6 && ScoreManager::Instance()->CurrentScore == 0; ++frame)
            pilot.Frames(1);
        EXPECT_GT(ScoreManager::Instance()->CurrentScore, 0);
        EXPECT_EQ(CrendleCannonManager::Instance()->UsedBallCountThisLevel, balls + 1)
            << "the next ball scored";
    }
}

// The lane drawn across the table is the balls' path: a first table's glass turned just onto its inner edge
// falls to the next ball, and one turned to just short of it stands.
TEST(CrendleAutopilot, AGlassTurnedOntoTheLaneFallsAndOneBesideItStands) {
    const struct {
        float beyond;
        int points;
    } cases[] = {{0.04f, 1}, {-0.08f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("a glass {} beyond the lane's inner edge", c.beyond));
        Autopilot pilot(FreshSaveFolder());
        float inner = 1.0e9f;
        const GameObject& lane = testing_support::ObjectAt("AimLane");
        for (const Vector3& vertex : lane.GetComponent<MeshFilter>()->Mesh()->Vertices())
            inner = std::min(inner, lane.GetTransform().TransformPoint(vertex).x);
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        pilot.Frames(150);  // past the first ball
        // A turn of d degrees carries the glass at 30 degrees to 30 - d, which a drag of d pixels makes.
        const float radius = 1.75f;
        const float turn = 30.0f - std::acos((inner + c.beyond) / radius) / kDeg2Rad;
        pilot.DragAcross(turn);
        const int balls = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        while (CrendleCannonManager::Instance()->UsedBallCountThisLevel == balls) pilot.Frames(1);
        pilot.Frames(120);
        EXPECT_EQ(ScoreManager::Instance()->CurrentScore, c.points);
    }
}

// The cannon pops at every shot, and every glass knocked out clinks as its "+1" rises.
TEST(CrendleAutopilot, EveryShotPopsAndEveryGlassKnockedOutClinks) {
    Autopilot pilot(FreshSaveFolder());
    const AudioSource& shot = *testing_support::ObjectAt("Cannon/Shot").GetComponent<AudioSource>();
    int pops = 0, shots = 0;
    bool popping = false;
    std::set<std::pair<uint32_t, uint32_t>> texts, clinking;  // the "+1"s seen, by object
    EXPECT_TRUE(pilot.PlayLevel([&](int) {
        pops += shot.IsPlaying() && !popping ? 1 : 0;
        popping = shot.IsPlaying();
        shots = CrendleCannonManager::Instance()->UsedBallCountThisLevel;
        for (const FloatingText* text : FindAll<FloatingText>()) {
            if (!text->IsEnabled()) continue;
            const ObjectId id = text->Id();
            texts.insert({id.index, id.generation});
            const auto* sound = text->GetGameObject().GetComponent<AudioSource>();
            if (sound && sound->IsPlaying()) clinking.insert({id.index, id.generation});
        }
        return true;
    }));
    EXPECT_GE(shots, 7);
    EXPECT_GE(pops, shots - 1) << "the last shot's pop may still ring as the level is won";
    EXPECT_GE(texts.size(), 5u);
    EXPECT_EQ(clinking.size(), texts.size());
}

// A knocked glass comes at the player slowly enough to be seen on its way, and is gone soon after.
TEST(CrendleAutopilot, AKnockedGlassFliesAtThePlayerForAMomentBeforeItGoes) {
    Autopilot pilot(FreshSaveFolder());
    const Vector3 camera = MainCamera()->GetTransform().Position();
    struct Flight {
        const CrendleGlass* glass;
        float knocked, from, to;  // the time of the knock; the glass's distance to the camera then and now
    };
    std::vector<Flight> flying, flown;
    float fastest = 0.0f;  // units a second, of any glass in flight
    EXPECT_TRUE(pilot.PlayLevel([&](int) {
        const auto& glasses = pilot.Glasses().GlassInstances;
        const auto listed = [&](const CrendleGlass* glass) {
            return std::any_of(glasses.begin(), glasses.end(),
                               [&](const auto& g) { return g.Get() == glass; });
        };
        for (auto it = flying.begin(); it != flying.end();) {
            if (listed(it->glass)) {
                it->to = Distance(it->glass->MyRigidbody->Position(), camera);
                fastest = std::max(fastest, Magnitude(it->glass->MyRigidbody->Velocity()));
                ++it;
                continue;
            }
            flown.push_back(*it);
            flown.back().knocked = Time::Now() - it->knocked;
            it = flying.erase(it);
        }
        for (const auto& glass : glasses) {
            if (!glass || glass->GetGameObject().GetComponent<Collider>()->IsEnabled()) continue;
            if (std::none_of(flying.begin(), flying.end(),
                             [&](const Flight& f) { return f.glass == glass.Get(); })) {
                const float distance = Distance(glass->MyRigidbody->Position(), camera);
                flying.push_back({glass.Get(), Time::Now(), distance, distance});
            }
        }
        return true;
    }));
    ASSERT_GE(flown.size(), 4u);
    float seconds = 0.0f;
    for (const Flight& flight : flown) {
        seconds += flight.knocked / flown.size();
        EXPECT_LE(flight.knocked, 2.5f) << "seconds in flight";
        EXPECT_LT(flight.to, flight.from - 2.0f) << "came at the camera";
    }
    EXPECT_GE(seconds, 0.3f) << "in flight, on the average";
    EXPECT_LT(fastest, 20.0f) << "units a second";
}

// The total score stands clear of the cannon far across the table, on a phone and a tall one.
TEST(CrendleAutopilot, TheTotalScoreStandsClearOfTheCannon) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(FreshSaveFolder(), 540, height);
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        pilot.Frames(30);
        const Vector2Int screen(540, height);
        const Camera* camera = MainCamera();
        ASSERT_NE(camera, nullptr);
        float left = 1.0e9f, right = -1.0e9f, bottom = 1.0e9f, top = -1.0e9f;
        for (const MeshFilter* part :
             testing_support::ObjectAt("Cannon/Model").GetComponentsInChildren<MeshFilter>())
            for (const Vector3& vertex : part->Mesh()->Vertices()) {
                const Vector3 at =
                    camera->WorldToScreenPoint(part->GetTransform().TransformPoint(vertex), screen);
                left = std::min(left, at.x), right = std::max(right, at.x);
                bottom = std::min(bottom, at.y), top = std::max(top, at.y);
            }
        for (const char* path : {"Flow/UI/Hud/Score", "Flow/UI/Hud/ScoreLabel"}) {
            SCOPED_TRACE(path);
            const auto box = testing_support::ShownBox(testing_support::ObjectAt(path), screen);
            ASSERT_TRUE(box);
            const bool apart =
                box->right < left || box->left > right || box->top < bottom || box->bottom > top;
            EXPECT_TRUE(apart) << "over the cannon";
        }
    }
}

// Each next table has colours of its own, so the second does not look like the first again.
TEST(CrendleAutopilot, TheSecondTableLooksUnlikeTheFirst) {
    Autopilot pilot(FreshSaveFolder());
    const auto ring = [] {
        return testing_support::ObjectAt("Ring/Table").GetComponent<MeshRenderer>()->Material()->MainColor();
    };
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(10);
    const Color first = ring();
    pilot.QuitToMenu();
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(10);
    ASSERT_EQ(pilot.Level(), 1);
    const Color second = ring();
    EXPECT_GT(std::abs(first.r - second.r) + std::abs(first.g - second.g) + std::abs(first.b - second.b),
              0.3f);
}

// The emptied table bursts into confetti as the level is won, and it flies in real time through the win's
// slow motion; none shows in play.
TEST(CrendleAutopilot, TheWinBurstsIntoConfettiThatFliesThroughTheSlowMotion) {
    Autopilot pilot(FreshSaveFolder());
    const ParticleSystem& confetti = *testing_support::ObjectAt("WinConfetti").GetComponent<ParticleSystem>();
    int inPlay = 0, first = 0, later = 0;
    float slowest = 1.0f;
    pilot.onEndScreen = [&] {
        first = confetti.ParticleCount();
        pilot.Frames(140);  // two and a half seconds on the win card, from its start
        later = confetti.ParticleCount();
        slowest = Time::Scale();
    };
    EXPECT_TRUE(pilot.PlayLevel(
        [&](int) {
            inPlay = std::max(inPlay, confetti.ParticleCount());
            return true;
        },
        /*endScreenFrames=*/10));
    EXPECT_EQ(inPlay, 0);
    EXPECT_GT(first, 40);
    EXPECT_LT(slowest, 0.5f) << "the win's slow motion";
    EXPECT_LT(later, first / 2) << "most of the confetti has flown";
}
