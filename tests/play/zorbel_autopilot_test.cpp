// Plays Zorbel as a player would: it reads the track ahead, but acts only through the pointer.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <limits>
#include <memory>
#include <set>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/currency_controller.h"
#include "core/progression/skin_color.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/math/geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "interface/floating_text/floating_text.h"
#include "interface/localization/localized_assigners.h"
#include "interface/reward/post_gameplay_reward_manager.h"
#include "interface/shop/skin_button_ui.h"
#include "interface/shop/skin_runtime_purchase_manager.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "minigames/zorbel/zorbel_weight_area_main_controller.h"
#include "play/hud_band.h"
#include "play/laps.h"
#include "play/pointer_player.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

namespace {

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

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int width = 540, int height = 960)
        : PointerPlayer("zorbel", saves, width, height) {}

    // A tap in the middle of what an interface object covers on the screen.
    static Vector2 CentreOf(const GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        return Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);
    }
    void TapOn(const GameObject& object) { Tap(CentreOf(object)); }
    void TapOn(const Component& component) { TapOn(component.GetGameObject()); }
    SkinRuntimePurchaseManager& Shop() { return *SkinRuntimePurchaseManager::Instance(); }
    int OwnedSkins() {
        int owned = 0;
        for (size_t i = 0; i < Shop().SkinPurchaseDataManager->SkinDataList.size(); ++i)
            owned += Shop().IsSkinDataAtIndexOwned(static_cast<int>(i)) ? 1 : 0;
        return owned;
    }

    // Plays the current level to its end; `crash` steers into the first barrier it sees.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Tap(Screen() * 0.5f);
        int frame = 0;
        for (; frame < 60 * 90; ++frame) {
            if (!In<GameStateGameplay>()) break;
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1);
            if (eachFrame) eachFrame();
        }
        levelSeconds = static_cast<float>(frame) * kFrame;
        if (FingerDown()) Lift();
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
        for (int wait = 0; wait < 60 * 30 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++wait) {
            Frames(1);
            if (eachFrame) eachFrame();
        }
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
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            if (eachFrame) eachFrame();
        }
        if (!leaveEndScreen) return won;
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        if (passRewardScreen) PassRewardScreen();
        return won;
    }

    // Starts the level, slides the magnet to `x` with one drag (none for 0), lets go, and leaves it there.
    bool PlayHeldAt(float x) {
        Tap(Screen() * 0.5f);
        return HoldAt(x);
    }
    // In a level under way, the same from the drag on.
    bool HoldAt(float x) {
        SlideTo(x);
        return PlayOutLevel();
    }
    void SlideTo(float x) {
        SlideRunnerTo(FindFirst<ZorbelPlayerMainController>()->GetTransform(), x, kMoveFactor);
    }

    PostGameplayRewardManager& RewardScreen() { return *FindFirst<PostGameplayRewardManager>(); }
    // Wins the current level and stays on its end screen; the awards come after it.
    PostGameplayRewardManager& WinAndStayOnTheEndScreen() {
        leaveEndScreen = false;
        EXPECT_TRUE(PlayLevel());
        EXPECT_TRUE(In<GameStateLevelWon>());
        return RewardScreen();
    }
    bool RewardScreenShown() { return RewardScreen().RewardChoiceCanvas->IsEnabled(); }

    // The reward screen that some wins bring: takes the middle award and goes on, or passes it by.
    void PassRewardScreen() {
        if (!RewardScreenShown()) return;
        PostGameplayRewardManager& screen = RewardScreen();
        if (claimAwards) {
            Frames(30);  // a look at the cards
            TapOn(*screen.RewardButtonsList[1]);
            TapOn(*screen.ContinueButton);
        } else {
            TapOn(*screen.SkipButton);
        }
        Frames(10);
    }

    bool leaveEndScreen = true;
    bool passRewardScreen = true;
    bool claimAwards = true;
    std::function<void()> eachFrame;  // looks at the game after every frame of a level played
    float levelSeconds = 0.0f;        // of play in the last level, from the start tap to the win or the loss

    void PauseAndResume() {
        OpenPause();
        const float x = FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().z;
        Frames(30);
        EXPECT_EQ(FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().z, x) << "paused";
        Resume();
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
        // Half the way each frame: a slide can reach the magnet a physics step late, and a full step on top
        // of one still under way overshoots the lane into the barriers beside it.
        const float dx = std::clamp((targetX - at.x) * 0.5f, -0.15f, 0.15f);
        if (!FingerDown()) {
            Touch(Screen() * Vector2(0.5f, 0.3f));
            return;
        }
        const Vector2 finger = Finger() + Vector2(dx * Screen().x / kMoveFactor, 0.0f);
        // Keep the finger on the screen: lift and land again when it nears an edge.
        if (finger.x < 20.0f || finger.x > Screen().x - 20.0f) {
            Untouch();
            return;
        }
        DragTo(finger);
    }

    std::vector<std::string> _history;
};

std::string FreshSaveFolder() { return testing_support::FreshSaveFolder("zorbel"); }

}  // namespace

TEST(ZorbelAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsSave) {
    const std::string saves = FreshSaveFolder();
    int coinsAfterWins = 0;
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/200));
        // The first track gives a newcomer time to watch the load gather, and no level is longer than 45 s.
        EXPECT_GE(pilot.levelSeconds, 25.0f);
        EXPECT_LE(pilot.levelSeconds, 45.0f);
        // Level 1 was won above; the rest, with one loss on purpose on the way.
        for (int level = 1; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 3) {
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "steering into a barrier loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            EXPECT_TRUE(pilot.PlayLevel()) << "the autopilot wins every shipped level";
            EXPECT_GE(pilot.levelSeconds, 15.0f);
            EXPECT_LE(pilot.levelSeconds, 45.0f);
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        coinsAfterWins = pilot.Coins();
        EXPECT_EQ(pilot.OwnedSkins(), 1 + 5) << "an award after the first, third, fifth, ... win";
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
    EXPECT_EQ(again.OwnedSkins(), 1 + 5);
}

TEST(ZorbelAutopilot, TheFirstDragAfterTheStartTapSteers) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(10);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const float startX = FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().x;
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
    pilot.Touch(from);
    for (int i = 1; i <= 30; ++i) {
        pilot.DragTo(from + Vector2(4.0f * static_cast<float>(i), 0.0f));
        pilot.Frames(1);
    }
    pilot.Lift();
    EXPECT_GT(FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().x - startX, 0.5f)
        << "the finger that started the level was already lifted: nothing is left to wait for";
}

// A quick drag in a window at four frames a second: the window queues the pointer's hover, press and slide
// between two frames, and the drag spans two or three of them. The magnet goes as far as the whole drag.
TEST(ZorbelAutopilot, AQuickDragOnASlowFrameRateSteersAsFarAsItGoes) {
    constexpr float kSlowFrame = 0.25f;
    // The slide's two halves come in the first and second frames, unless the lift comes first.
    const struct {
        const char* name;
        int liftFrame;
    } cases[] = {
        {"lands, slides and lifts within one frame", 0},
        {"slides on and lifts in the next frame", 1},
        {"slides on, then lifts still", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Autopilot pilot(FreshSaveFolder());
        pilot.Tap(pilot.Screen() * 0.5f);
        pilot.Frames(10);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        const Transform& magnet = FindFirst<ZorbelPlayerMainController>()->GetTransform();
        const float startX = magnet.Position().x;
        Input& input = pilot.World()->GetInput();
        input.SetMouseAsTouch(true);  // as the program sets it on a desktop
        const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
        const Vector2 slide(90.0f, 0.0f);  // a sixth of the screen: one lane
        input.MouseMove(from);
        input.MouseDown(0, from);
        for (int frame = 0; frame < 3; ++frame) {
            if (frame < 2 && frame <= c.liftFrame) {
                input.MouseMove(from + slide * (0.25f + 0.5f * static_cast<float>(frame)));
                input.MouseMove(from + slide * (0.5f + 0.5f * static_cast<float>(frame)));
            }
            if (frame == c.liftFrame) {
                if (frame == 0) input.MouseMove(from + slide);
                input.MouseUp(0, from + slide);
            }
            pilot.Frames(1, kSlowFrame);
        }
        pilot.Frames(2, kSlowFrame);
        EXPECT_NEAR(magnet.Position().x - startX, kMoveFactor * slide.x / pilot.Screen().x, 0.01f);
    }
}

// From the fourth level on, a magnet left alone after the start tap, or held in any one place across the
// track, crashes before the weigh-in.
TEST(ZorbelAutopilot, NoLaterLevelIsWonLeftAloneOrHeldInOnePlace) {
    testing_support::ExpectNoLaterLevelWonHeld<Autopilot>(
        "zorbel", {0.0f, -2.0f, -1.5f, -1.0f, -0.5f, 0.5f, 1.0f, 1.5f, 2.0f});
}

// The first level is easy, but the magnet has to be steered: left alone, or held in any one place across the
// track, it meets a barrier. (The autopilot above wins it.)
TEST(ZorbelAutopilot, TheFirstLevelIsNotWonWithoutSteering) {
    testing_support::ExpectNoLevelWonHeld<Autopilot>(
        "zorbel", {0.0f, -2.0f, -1.5f, -1.0f, -0.5f, 0.5f, 1.0f, 1.5f, 2.0f}, 0, 1);
}

// Every level gives a player time: the magnet left alone, or held anywhere across the track, still runs two
// and a half seconds after the start tap.
TEST(ZorbelAutopilot, NothingEndsARunInItsFirstSeconds) {
    testing_support::ExpectNoLossInTheFirstSeconds<Autopilot>(
        "zorbel", {0.0f, -2.0f, -1.5f, -1.0f, -0.5f, 0.5f, 1.0f, 1.5f, 2.0f}, 2.5f);
}

// The barrier's edge and the horseshoe's side meet: that is a crash, at the barrier.
TEST(ZorbelAutopilot, AMagnetThatTouchesABarrierWithItsSideCrashes) {
    Autopilot pilot(FreshSaveFolder());
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    pilot.Tap(pilot.Screen() * 0.5f);
    Vector3 first(0.0f, 0.0f, 1.0e9f);
    for (Transform* piece : engine::World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
        if (piece->GetGameObject().Name() == "Barrier" && piece->Position().z < first.z)
            first = piece->Position();
    }
    ASSERT_LT(first.z, 1.0e9f);
    // Its stripes are 0.67 wide and the smallest magnet 0.88 wide: 0.6 apart they overlap.
    EXPECT_FALSE(pilot.HoldAt(first.x + (first.x < 1.0f ? 0.6f : -0.6f)));
    EXPECT_NEAR(FindFirst<ZorbelPlayerMainController>()->GetTransform().Position().z, first.z, 1.5f);
}

// A bomb that lands on the magnet knocks the load off and falls off with it: nothing floats on.
TEST(ZorbelAutopilot, ABombThatLandsFallsOffWithTheLoad) {
    Autopilot pilot(FreshSaveFolder());
    LevelManager::Instance()->SetCurrentLevelIndex(2);
    pilot.Tap(pilot.Screen() * 0.5f);
    GameObject* bomb = nullptr;
    for (Transform* piece : engine::World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
        if (piece->GetGameObject().Name() == "Bomb" &&
            (!bomb || piece->Position().z < bomb->GetTransform().Position().z))
            bomb = &piece->GetGameObject();
    }
    ASSERT_TRUE(bomb);
    const Vector3 at = bomb->GetTransform().Position();
    pilot.SlideTo(at.x);
    auto* player = FindFirst<ZorbelPlayerMainController>();
    while (pilot.In<GameStateGameplay>() && player->GetTransform().Position().z < at.z) pilot.Frames(1);
    pilot.Frames(120);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    bool ridesOn = false;
    for (const Transform* at = bomb->GetTransform().Parent(); at; at = at->Parent())
        ridesOn = ridesOn || at == &player->GetTransform();
    EXPECT_FALSE(ridesOn);
    EXPECT_LT(bomb->GetTransform().Position().y, 0.5f) << "it lies on the track";
}

// A crash leaves the magnet in sight: it tips over where it hit, what it carried falls off, and the loss
// says why.
TEST(ZorbelAutopilot, ACrashTipsTheMagnetOverAndShedsItsLoad) {
    Autopilot pilot(FreshSaveFolder());
    LevelManager::Instance()->SetCurrentLevelIndex(3);
    ASSERT_FALSE(pilot.PlayHeldAt(0.0f));
    ASSERT_TRUE(pilot.In<GameStateGameOver>());
    auto* player = FindFirst<ZorbelPlayerMainController>();
    auto* pickups = player->GetGameObject().GetComponent<ZorbelPlayerPickupController>();
    const float z = player->GetTransform().Position().z;
    pilot.Frames(60);
    EXPECT_EQ(player->GetTransform().Position().z, z) << "it stays at the barrier";
    EXPECT_TRUE(player->GetTransform().Find("Follow/Pulse/Model")->GetGameObject().ActiveInHierarchy());
    EXPECT_NEAR(player->GetTransform().Find("Follow/Pulse")->LocalEulerAngles().x, 280.0f, 1.0f)
        << "tipped over";
    EXPECT_EQ(pickups->CurrentPickupCount(), 0);
    // The loss says what ended the run.
    const GameObject& reason =
        pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Lost/Reason")->GetGameObject();
    EXPECT_TRUE(reason.ActiveInHierarchy());
    EXPECT_EQ(reason.GetComponent<RichText>()->GetText(), "Steer round the spiked barriers");
}

// A crash shows what was hit: the barrier the magnet ran into turns red while the others keep their colour,
// and the camera keeps it in view, in front of the fallen magnet.
TEST(ZorbelAutopilot, TheBarrierThatWasHitStandsOutInView) {
    Autopilot pilot(FreshSaveFolder());
    LevelManager::Instance()->SetCurrentLevelIndex(3);
    ASSERT_FALSE(pilot.PlayHeldAt(0.0f));
    ASSERT_TRUE(pilot.In<GameStateGameOver>());
    pilot.Frames(60);
    const Vector3 magnet = FindFirst<ZorbelPlayerMainController>()->GetTransform().Position();
    const auto look = [](Transform& barrier) {
        const Transform* block = barrier.Find("Body/Block");
        return block ? block->GetGameObject().GetComponent<MeshRenderer>()->Material().Get() : nullptr;
    };
    Transform* hit = nullptr;
    std::set<const Material*> untouched;
    for (Transform* t : pilot.World()->FindAll<Transform>()) {
        if (t->GetGameObject().Name() != "Barrier") continue;
        const Vector3 at = t->Position();
        if (std::abs(at.x - magnet.x) < 0.8f && std::abs(at.z - magnet.z) < 1.0f)
            hit = t;
        else
            untouched.insert(look(*t));
    }
    ASSERT_NE(hit, nullptr) << "a barrier where the magnet stopped";
    ASSERT_EQ(untouched.size(), 1u) << "the other barriers all look alike";
    EXPECT_NE(look(*hit), *untouched.begin()) << "the barrier that was hit looks different";
    Camera* camera = nullptr;
    for (Camera* each : pilot.World()->FindAll<Camera>())
        if (each->IsActiveAndEnabled()) camera = each;
    ASSERT_NE(camera, nullptr);
    const Vector2Int screen(pilot.Screen());
    const Vector3 barrierOnScreen = camera->WorldToScreenPoint(hit->Position() + Vector3(0, 0.6f, 0), screen);
    const Vector3 magnetOnScreen = camera->WorldToScreenPoint(magnet, screen);
    EXPECT_GT(barrierOnScreen.x, 0.1f * screen.x);
    EXPECT_LT(barrierOnScreen.x, 0.9f * screen.x);
    EXPECT_GT(barrierOnScreen.y, 0.2f * screen.y) << "clear of the try-again prompt";
    EXPECT_LT(barrierOnScreen.y, 0.6f * screen.y) << "clear of the banner";
    EXPECT_GT(barrierOnScreen.y, magnetOnScreen.y) << "ahead of the magnet, not hidden behind it";

    pilot.Tap(pilot.Screen() * 0.5f);  // try again
    pilot.Frames(10);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    std::set<const Material*> again;
    for (Transform* t : pilot.World()->FindAll<Transform>())
        if (t->GetGameObject().Name() == "Barrier") again.insert(look(*t));
    EXPECT_EQ(again, untouched) << "the next try starts with every barrier plain";
}

// The menu's magnet stands on the start of the track, and the track runs to the bottom of the screen on a
// phone's screen, a wider one and tall ones: the bottom row looks onto the start pad across its middle. The
// title keeps clear of the skins button on all of them.
TEST(ZorbelMenu, StandsOnTheTrackToTheBottomOfEveryScreen) {
    for (const auto& [width, height] :
         {std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}, std::pair{1080, 2400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        testing_support::PointerPlayer player("zorbel", FreshSaveFolder(), width, height);
        ASSERT_TRUE(player.In<GameStateMenu>());
        Camera* camera = nullptr;
        for (Camera* each : player.World()->FindAll<Camera>())
            if (each->IsActiveAndEnabled()) camera = each;
        ASSERT_NE(camera, nullptr);
        const auto corners = [&](const char* path) {
            return player.World()
                ->FindObject("Flow")
                ->GetTransform()
                .Find(path)
                ->GetGameObject()
                .GetComponent<RectTransform>()
                ->WorldCorners();
        };
        EXPECT_LT(corners("UI/Menu/Title")[1].y, corners("UI/Menu/SkinsButton")[0].y)
            << "the title stands clear below the skins button";
        const Bounds pad = player.World()->FindObject("StartPad")->GetComponent<BoxCollider>()->WorldBounds();
        const Vector2Int screen(width, height);
        for (const float x : {0.25f, 0.5f, 0.75f}) {
            const Ray ray = camera->ScreenPointToRay(Vector2(x * width, 1.0f), screen);
            ASSERT_LT(ray.direction.y, 0.0f);
            const Vector3 ground = ray.GetPoint((pad.Max().y - ray.origin.y) / ray.direction.y);
            EXPECT_TRUE(pad.Contains({ground.x, pad.center.y, ground.z}))
                << fmt::format("the bottom at {} of the width sees ({:.2f}, {:.2f})", x, ground.x, ground.z);
        }
    }
}

// Ten laps of the shipped levels, a hundred levels, leave no more objects, bodies, listeners or routines
// than the first lap did. QEL_LAPS sets the number of laps.
TEST(ZorbelAutopilot, AHundredLevelsHoldNoMoreThanTheFirstLap) {
    Autopilot pilot(FreshSaveFolder());
    pilot.claimAwards = false;  // the awards would run out, and the screen says so at each level
    testing_support::ExpectLapsHoldNoMoreThanTheFirst(pilot, 10);
}

namespace {

void SaveCoins(const std::string& saves, int coins) {
    PreferenceStore store;
    store.Open(saves + "/preferences.txt");
    store.SetInt(CurrencyController::PPKey_Currency, coins);
    store.Flush();
    store.Close();
}

Color SkinColor(const std::string& id) {
    return engine::World::Current().GetContent().Load<SkinDataColorSO>("zorbel/skins/" + id + ".yaml")->Color;
}

// The colour of the attracting half of the magnet under `model`.
Color WornColor(const GameObject& model) {
    return model.GetTransform()
        .Find("Red")
        ->GetGameObject()
        .GetComponent<MeshRenderer>()
        ->Material()
        ->MainColor();
}

GameObject& Cell(SkinRuntimePurchaseManager& shop, const std::string& id) {
    const auto& list = shop.SkinPurchaseDataManager->SkinDataList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].ID == id) return shop.SkinButtonUIList[i]->GetGameObject();
    }
    throw std::runtime_error("no skin " + id);
}

}  // namespace

// The shop in the menu, worked by taps: too few coins buy nothing; a skin bought is worn at once by the
// menu's magnet and in the next level; an owned skin is chosen for free; all of it survives a restart.
TEST(ZorbelSkinShop, BuysChoosesAndWearsSkinsWithTheSavedCoins) {
    const std::string saves = FreshSaveFolder();
    SaveCoins(saves, 100);
    {
        Autopilot pilot(saves);
        SkinRuntimePurchaseManager& shop = pilot.Shop();
        GameObject& hero = *engine::World::Current().FindObject("MenuHero");
        ASSERT_EQ(shop.SelectedIndex, 0);
        EXPECT_EQ(WornColor(hero), SkinColor("classic"));
        EXPECT_FALSE(shop.SkinCanvas->IsEnabled());
        pilot.TapOn(*engine::World::Current().FindObject("SkinsButton"));
        ASSERT_TRUE(shop.SkinCanvas->IsEnabled());
        EXPECT_TRUE(pilot.In<GameStateMenu>()) << "the tap opened the shop and did not start the level";
        EXPECT_EQ(Cell(shop, "classic").GetComponent<SkinButtonUI>()->SelectedRoot->ActiveSelf(), true);

        pilot.TapOn(Cell(shop, "coal"));  // 300 coins
        EXPECT_EQ(pilot.Coins(), 100) << "too few coins buy nothing";
        EXPECT_FALSE(shop.SkinPurchaseDataManager->GetSkinDataForID("coal")->IsOwned());
        EXPECT_EQ(shop.SelectedIndex, 0);
        EXPECT_TRUE(Cell(shop, "coal").GetComponent<SkinButtonUI>()->UnpurchasedRoot->ActiveSelf());

        pilot.TapOn(Cell(shop, "sunset"));  // 60 coins
        EXPECT_EQ(pilot.Coins(), 40);
        EXPECT_TRUE(shop.SkinPurchaseDataManager->GetSkinDataForID("sunset")->IsOwned());
        EXPECT_TRUE(Cell(shop, "sunset").GetComponent<SkinButtonUI>()->SelectedRoot->ActiveSelf());
        EXPECT_TRUE(Cell(shop, "classic").GetComponent<SkinButtonUI>()->PurchasedRoot->ActiveSelf());
        EXPECT_EQ(WornColor(hero), SkinColor("sunset")) << "the menu's magnet shows the new look at once";
        EXPECT_NE(Cell(shop, "mint").GetComponent<SkinButtonUI>()->PriceText->GetColor(),
                  Cell(shop, "sunset").GetComponent<SkinButtonUI>()->PriceTextPurchaseableColor)
            << "the prices left out of reach are greyed";

        pilot.TapOn(Cell(shop, "classic"));
        EXPECT_EQ(WornColor(hero), SkinColor("classic"));
        pilot.TapOn(Cell(shop, "sunset"));
        EXPECT_EQ(pilot.Coins(), 40) << "choosing an owned skin is free";
        EXPECT_EQ(shop.SelectedIndex, 1);

        pilot.TapOn(*engine::World::Current().FindObject("SkinShop")->GetTransform().Find("Card/Close"));
        EXPECT_FALSE(shop.SkinCanvas->IsEnabled());
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        pilot.Frames(30);
        auto* player = FindFirst<ZorbelPlayerMainController>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(WornColor(player->GetTransform().Find("Follow/Pulse/Model")->GetGameObject()),
                  SkinColor("sunset"))
            << "the magnet in play wears the skin";
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    }
    Autopilot again(saves);
    EXPECT_EQ(again.Shop().SelectedIndex, 1);
    EXPECT_EQ(again.OwnedSkins(), 2);
    EXPECT_EQ(again.Coins(), 40);
    EXPECT_EQ(WornColor(*engine::World::Current().FindObject("MenuHero")), SkinColor("sunset"));
}

// The first win brings the reward screen, which holds the game until the player picks; the pick is owned
// after a restart. The second win goes straight on.
TEST(ZorbelRewardScreen, AnAwardClaimedAfterAWonLevelIsOwnedAfterARestart) {
    const std::string saves = FreshSaveFolder();
    std::string awarded;
    {
        Autopilot pilot(saves);
        pilot.passRewardScreen = false;
        ASSERT_TRUE(pilot.PlayLevel());
        PostGameplayRewardManager& screen = pilot.RewardScreen();
        ASSERT_TRUE(pilot.RewardScreenShown());
        pilot.Frames(60);
        EXPECT_TRUE(pilot.In<GameStatePostOver>()) << "the game waits for the pick";
        ASSERT_EQ(screen.AwardIDList.size(), 3u);
        std::set<std::string> distinct(screen.AwardIDList.begin(), screen.AwardIDList.end());
        EXPECT_EQ(distinct.size(), 3u) << "three different skins while six are left";
        for (const std::string& id : screen.AwardIDList)
            EXPECT_FALSE(pilot.Shop().SkinPurchaseDataManager->GetSkinDataForID(id)->IsOwned()) << id;
        EXPECT_TRUE(screen.SkipButton->GetGameObject().ActiveSelf());
        EXPECT_FALSE(screen.ContinueButton->GetGameObject().ActiveSelf());

        GameObject* tower = engine::World::Current().FindObject("Tower");
        ASSERT_NE(tower, nullptr);
        GameObject* towerLabels = &tower->GetTransform().Find("Labels")->GetGameObject();
        EXPECT_FALSE(towerLabels->ActiveSelf()) << "the tower's labels would show through the shade";
        EXPECT_FALSE(screen.RewardButtonsList[2]->RevealedRoot->ActiveSelf()) << "no prize before the pick";
        // A first pick comes before the menu's shop was ever opened: the cards say they hold magnet colours,
        // each with a mystery magnet drawn under its question mark.
        const Sprite* mystery =
            engine::World::Current().GetContent().Load<Sprite>("zorbel/sprites/magnet_mystery.yaml");
        for (const auto& card : screen.RewardButtonsList) {
            const Transform* picture = card->GetTransform().Find("Hidden/Picture");
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(picture->GetGameObject().ActiveInHierarchy());
            EXPECT_TRUE(picture->GetGameObject().GetComponent<Image>()->IsEnabled());
            EXPECT_EQ(picture->GetGameObject().GetComponent<Image>()->GetSprite(), mystery);
        }
        const Transform* hint = screen.GetTransform().Find("Hint");
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->GetGameObject().GetComponent<RichText>()->GetText(),
                  "Each card hides a new magnet colour");

        pilot.TapOn(*screen.RewardButtonsList[2]);
        awarded = screen.AwardIDList[2];
        // The card turns into the prize: the skin's picture, its name and the words saying it is won.
        GameObject& prize = *screen.RewardButtonsList[2]->RevealedRoot;
        EXPECT_TRUE(prize.ActiveInHierarchy());
        std::string name = awarded;
        name[0] = static_cast<char>(std::toupper(name[0]));
        EXPECT_EQ(screen.RewardButtonsList[2]->AwardNameText->RichTextLabel->GetText(), name);
        EXPECT_EQ(prize.GetTransform().Find("Won/Label")->GetGameObject().GetComponent<RichText>()->GetText(),
                  "New skin!");
        EXPECT_EQ(screen.RewardButtonsList[2]->RevealedImage->GetSprite(),
                  pilot.Shop().SkinPurchaseDataManager->GetSkinDataForID(awarded)->PreviewSprite.Get());
        EXPECT_FALSE(screen.RewardButtonsList[0]->RevealedRoot->ActiveSelf()) << "only the card picked";
        EXPECT_TRUE(pilot.Shop().SkinPurchaseDataManager->GetSkinDataForID(awarded)->IsOwned());
        EXPECT_TRUE(screen.RewardButtonsList[2]->RevealedImage->IsEnabled());
        EXPECT_TRUE(screen.ContinueButton->GetGameObject().ActiveSelf());
        EXPECT_FALSE(screen.SkipButton->GetGameObject().ActiveSelf());
        EXPECT_EQ(pilot.Shop().SelectedIndex, 0) << "an award is owned, not put on";

        pilot.TapOn(*screen.RewardButtonsList[0]);
        EXPECT_EQ(screen.LastAwardIndex, 2) << "one pick only";
        EXPECT_EQ(pilot.OwnedSkins(), 2);

        pilot.TapOn(*screen.ContinueButton);
        pilot.Frames(10);
        EXPECT_FALSE(pilot.RewardScreenShown());
        EXPECT_TRUE(towerLabels->ActiveSelf()) << "back for the next weigh-in";
        EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "on to the next level";
        EXPECT_EQ(pilot.Level(), 1);

        ASSERT_TRUE(pilot.PlayLevel());
        EXPECT_FALSE(pilot.RewardScreenShown()) << "not after the second win";
        EXPECT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_EQ(pilot.Level(), 2);
    }
    Autopilot again(saves);
    EXPECT_TRUE(again.Shop().SkinPurchaseDataManager->GetSkinDataForID(awarded)->IsOwned());
    EXPECT_EQ(again.OwnedSkins(), 2);
}

// The win card names what the weigh-in gave: the weight of the area the flag reached, which is the area
// paid, and the coins that came in for it.
TEST(ZorbelAutopilot, TheWinCardNamesTheWeightReachedAndTheCoinsEarned) {
    Autopilot pilot(FreshSaveFolder());
    pilot.claimAwards = false;
    std::set<std::string> weights;
    for (int level = 0; level < 3; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        const int coinsBefore = pilot.Coins();
        pilot.WinAndStayOnTheEndScreen();
        const int weighed =
            engine::World::Current().FindFirst<ZorbelWeightAreaMainController>()->PickupCount();
        const int area = std::min(weighed / 2, 11);  // two pieces an area, twelve areas of 2kg each
        const GameObject& card = *engine::World::Current().FindObject("Result");
        EXPECT_TRUE(card.ActiveInHierarchy());
        const auto text = [&card](const char* label) {
            return card.GetTransform().Find(label)->GetGameObject().GetComponent<RichText>()->GetText();
        };
        EXPECT_EQ(text("Weight"), fmt::format("{}kg", 2 * (area + 1)));
        EXPECT_EQ(text("Coins"), fmt::format("+{}", pilot.Coins() - coinsBefore));
        EXPECT_EQ(text("Coins"), fmt::format("+{}", 10 * (area + 1)));
        EXPECT_EQ(text("WeightLabel"), "Weight");
        EXPECT_EQ(text("CoinsLabel"), "Coins");
        weights.insert(text("Weight"));
        // The flag's cloth waves beside the block of the area paid, whose label the card repeats.
        const Transform& tower = engine::World::Current().FindObject("Tower")->GetTransform();
        const float block = tower.Find(fmt::format("A{:02}", area + 1))->Position().y;
        const float cloth = engine::World::Current().FindObject("Cloth")->GetTransform().Position().y + 0.33f;
        EXPECT_NEAR(cloth, block, 0.48f) << weighed << " pieces";
        // And the camera shows that block large enough to read its weight, between the banner and the card.
        Camera* camera = nullptr;
        for (Camera* each : pilot.World()->FindAll<Camera>())
            if (each->IsActiveAndEnabled()) camera = each;
        ASSERT_NE(camera, nullptr);
        const Vector2Int screen(pilot.Screen());
        const Vector3 face = tower.Find(fmt::format("A{:02}", area + 1))->Position() - Vector3(0, 0, 0.62f);
        const float low = camera->WorldToScreenPoint(face - Vector3(0, 0.48f, 0), screen).y;
        const float high = camera->WorldToScreenPoint(face + Vector3(0, 0.48f, 0), screen).y;
        // Bottom and top of an interface object on the screen.
        const auto edges = [](const GameObject& object) {
            const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
            return std::pair(corners[0].y, corners[2].y);
        };
        const GameObject& banner = card.GetTransform().Parent()->Find("Banner")->GetGameObject();
        EXPECT_GE(high - low, 20.0f) << "pixels of a 960 high screen for the block reached";
        EXPECT_LT(high, edges(banner).first) << "under the banner";
        EXPECT_GT(low, edges(card).second) << "over the card";
        pilot.Tap(pilot.Screen() * 0.5f);
        pilot.Frames(10);
        pilot.PassRewardScreen();
    }
    EXPECT_GT(weights.size(), 1u) << "each level's own result, not one left from the last";
}

// The weigh-in's payout on a balance at the top of an int keeps it there, also after a restart.
TEST(ZorbelAutopilot, AFullPurseStaysFullAfterAWin) {
    const std::string saves = FreshSaveFolder();
    SaveCoins(saves, std::numeric_limits<int>::max());
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.PlayLevel());
        EXPECT_EQ(pilot.Coins(), std::numeric_limits<int>::max());
    }
    Autopilot again(saves);
    EXPECT_EQ(again.Coins(), std::numeric_limits<int>::max());
}

// A quick click on the win screen, pressed and released within one frame, goes on to the awards and no
// further: the card that appears under the finger is not picked.
TEST(ZorbelRewardScreen, TheClickThatLeavesTheWinScreenPicksNoAward) {
    Autopilot pilot(FreshSaveFolder());
    PostGameplayRewardManager& screen = pilot.WinAndStayOnTheEndScreen();
    ASSERT_TRUE(pilot.In<GameStateLevelWon>());
    const Vector2 middle = Autopilot::CentreOf(screen.RewardButtonsList[1]->GetGameObject());
    pilot.World().Press(middle);
    pilot.World().Release(middle);
    pilot.Frames(5);
    ASSERT_TRUE(pilot.RewardScreenShown());
    EXPECT_EQ(screen.LastAwardIndex, -1);
    EXPECT_FALSE(screen.RewardButtonsList[1]->RevealedImage->IsEnabled());
    EXPECT_EQ(pilot.OwnedSkins(), 1);
    pilot.Frames(30);
    pilot.TapOn(*screen.RewardButtonsList[1]);
    EXPECT_EQ(screen.LastAwardIndex, 1) << "a click of its own picks it";
}

// A double tap on the win screen goes on to the awards and picks none: its second tap lands on a card the
// player has not seen yet, on a smooth frame rate or a slow one.
TEST(ZorbelRewardScreen, ADoubleTapThatLeavesTheWinScreenPicksNoAward) {
    // Each tap pressed and released over two frames, or, on a slow frame rate, within one.
    const struct {
        int gapFrames;
        float frameSeconds;
        bool quickClicks;
    } cases[] = {{0, 1.0f / 60.0f, false},
                 {3, 1.0f / 60.0f, false},
                 {10, 1.0f / 60.0f, false},
                 {1, 0.25f, true},
                 {0, 0.5f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} frames of {:.3f} s between the taps", c.gapFrames, c.frameSeconds));
        Autopilot pilot(FreshSaveFolder());
        PostGameplayRewardManager& screen = pilot.WinAndStayOnTheEndScreen();
        ASSERT_TRUE(pilot.In<GameStateLevelWon>());
        const Vector2 middle = Autopilot::CentreOf(screen.RewardButtonsList[1]->GetGameObject());
        for (int tap = 0; tap < 2; ++tap) {
            pilot.World().Press(middle);
            if (!c.quickClicks) pilot.Frames(1, c.frameSeconds);
            pilot.World().Release(middle);
            pilot.Frames(1, c.frameSeconds);
            if (tap == 0) {
                for (int wait = 0; wait < 5 && !pilot.RewardScreenShown(); ++wait)
                    pilot.Frames(1, c.frameSeconds);
                ASSERT_TRUE(pilot.RewardScreenShown()) << "the first tap leaves the win screen";
                pilot.Frames(c.gapFrames, c.frameSeconds);
            }
        }
        pilot.Frames(5);
        ASSERT_TRUE(pilot.RewardScreenShown());
        EXPECT_EQ(screen.LastAwardIndex, -1);
        EXPECT_FALSE(screen.RewardButtonsList[1]->RevealedImage->IsEnabled());
    }
}

// The weigh-in tower's labels climb up the screen as the magnet rises, and give way to the HUD's band, so
// the banner and the pills stay readable over them on short and tall screens alike.
TEST(ZorbelAutopilot, TheTowerLabelsStayOutOfTheHudBand) {
    testing_support::ExpectWorldTextsBelowTheHud(
        [](int height) { return std::make_unique<Autopilot>(FreshSaveFolder(), 540, height); }, 60);
}

// On the win screen the whole weigh-in tower, its top block and every mark, stands under the banner and over
// the card, and the coins' "+N" rises beside the marks, never over one, on short and tall screens alike.
TEST(ZorbelAutopilot, TheWinScreenShowsEveryMarkOfTheTowerClearOfTheBannerAndTheReward) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540 x {}", height));
        Autopilot pilot(FreshSaveFolder(), 540, height);
        const Vector2Int screen(pilot.Screen());
        std::vector<GameObject*> marks;
        for (Transform* label : engine::World::Current().FindObject("Labels")->GetTransform().Children())
            marks.push_back(&label->GetGameObject());
        ASSERT_EQ(marks.size(), 12u);
        int popsSeen = 0;
        pilot.eachFrame = [&] {
            for (FloatingText* pop : pilot.World()->FindAll<FloatingText>()) {
                const auto shown = testing_support::ShownBox(pop->GetGameObject(), screen);
                if (!shown) continue;
                ++popsSeen;
                // The rect is wider than its words: the box of the words themselves, as drawn.
                const auto& rect = *pop->GetGameObject().GetComponent<RectTransform>();
                const Vector2 words = pop->GetGameObject().GetComponent<RichText>()->PreferredSize();
                const float scale = (shown->right - shown->left) / rect.Size().x;
                const float midX = (shown->left + shown->right) * 0.5f;
                const float midY = (shown->bottom + shown->top) * 0.5f;
                for (GameObject* mark : marks) {
                    const auto box = testing_support::ShownBox(*mark, screen);
                    if (!box) continue;
                    const bool apart = midX - words.x * scale * 0.5f > box->right ||
                                       midX + words.x * scale * 0.5f < box->left ||
                                       midY - words.y * scale * 0.5f > box->top ||
                                       midY + words.y * scale * 0.5f < box->bottom;
                    EXPECT_TRUE(apart) << "the reward over the mark " << mark->Name();
                }
            }
        };
        pilot.WinAndStayOnTheEndScreen();
        pilot.eachFrame();
        EXPECT_GT(popsSeen, 0) << "the reward rose while the level ended";
        const GameObject& card = *engine::World::Current().FindObject("Result");
        const GameObject& banner = card.GetTransform().Parent()->Find("Banner")->GetGameObject();
        const auto bannerBottom = testing_support::ShownBox(const_cast<GameObject&>(banner), screen)->bottom;
        const auto cardTop = testing_support::ShownBox(const_cast<GameObject&>(card), screen)->top;
        for (GameObject* mark : marks) {
            SCOPED_TRACE(mark->Name());
            const auto box = testing_support::ShownBox(*mark, screen);
            ASSERT_TRUE(box) << "shown";
            EXPECT_LT(box->top, bannerBottom) << "under the banner";
            EXPECT_GT(box->bottom, cardTop) << "over the card";
            EXPECT_GE(box->top - box->bottom, 18.0f) << "pixels high, its words 13: still read";
        }
    }
}
