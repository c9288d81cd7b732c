// Plays Vantic as a player would: it reads the gates ahead, but acts only through the pointer.
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/currency_controller.h"
#include "core/progression/upgrade_controller.h"
#include "core/progression/upgrade_view.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_multiplier_area_controller.h"
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"
#include "minigames/vantic/vantic_player_view.h"
#include "minigames/vantic/vantic_swarm_element_controller.h"
#include "minigames/vantic/vantic_swarm_pickup_controller.h"
#include "minigames/vantic/vantic_swarm_pickup_timed_controller.h"
#include "play/held_positions.h"
#include "play/hud_band.h"
#include "play/laps.h"
#include "play/pointer_player.h"
#include "support/test_world.h"
#include "toolkit/camera/main_camera.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

using namespace engine;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr int kLanes = 3;

constexpr float kLaneSize = 1.5f;

// The count a gate leaves a swarm of `count` bees with; obstacles and drains count as losing everything.
// Pieces that are not gates (floor tiles) leave it as it is.
std::optional<int64_t> After(GameObject& piece, int64_t count) {
    if (piece.GetComponent<VanticSwarmPickupTimedController>()) return count / 2 - 20;
    auto* gate = piece.GetComponent<VanticSwarmPickupController>();
    if (!gate) return std::nullopt;
    if (gate->IsObstacle()) return -1000;
    return gate->IsMultiplier() ? count * gate->SwarmCountNumber() : count + gate->SwarmCountNumber();
}

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int width = 540, int height = 960)
        : PointerPlayer("vantic", saves, width, height) {}

    int Bees() { return FindFirst<VanticPlayerSwarmMainController>()->CurrentCount(); }

    // A tap in the middle of what an interface object covers on the screen.
    void TapOn(const GameObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        Tap(Vector2((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f));
    }

    // Plays the current level to its end; `crash` steers into the worst gate it sees.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Tap(Screen() * 0.5f);
        int frame = 0;
        for (; frame < 60 * 90; ++frame) {
            if (!In<GameStateGameplay>()) break;
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1, frameSeconds);
            if (eachFrame) eachFrame();
        }
        levelSeconds = static_cast<float>(frame) * kFrame;
        if (FingerDown()) Lift();
        if (In<GameStateGameOver>() && !crash) {
            const Vector3 at = FindFirst<VanticPlayerMainController>()->GetTransform().Position();
            std::string near;
            for (Transform* piece :
                 engine::World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
                const Vector3 p = piece->Position();
                if (std::abs(p.z - at.z) < 3 && std::abs(p.x - at.x) < 2) {
                    near += fmt::format(" {}@({:.2f},{:.2f})", piece->GetGameObject().Name(), p.x, p.z);
                }
            }
            ADD_FAILURE() << fmt::format("lost at ({:.2f}, {:.2f}) near{}", at.x, at.z, near);
        }
        for (int wait = 0; wait < 60 * 30 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++wait) {
            Frames(1, frameSeconds);
            if (eachFrame) eachFrame();
        }
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            auto* player = FindFirst<VanticPlayerMainController>();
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
        for (int frame = 0; frame < 30; ++frame) {
            Frames(1);
            if (eachFrame) eachFrame();
        }
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return won;
    }

    // Starts the level, slides the swarm to `x` with one drag (none for 0), lets go, and leaves it there.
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
        SlideRunnerTo(FindFirst<VanticPlayerMainController>()->GetTransform(), x, kMoveFactor);
    }

    std::function<void()> eachFrame;  // looks at the game after every frame of a level played
    float frameSeconds = kFrame;      // each frame's length while a level is played
    float levelSeconds = 0.0f;        // of play in the last level, from the start tap to the win or the loss

    void PauseAndResume() {
        OpenPause();
        const float x = FindFirst<VanticPlayerMainController>()->GetTransform().Position().z;
        Frames(30);
        EXPECT_EQ(FindFirst<VanticPlayerMainController>()->GetTransform().Position().z, x) << "paused";
        Resume();
    }

private:
    void Steer(bool crash) {
        auto* player = FindFirst<VanticPlayerMainController>();
        auto* swarm = FindFirst<VanticPlayerSwarmMainController>();
        if (!player || !swarm ||
            player->CurrentGameState() != VanticPlayerMainController::GameStateType::Running)
            return;
        const Vector3 at = player->GetTransform().Position();
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        if (!root) return;
        // The nearest row of gates still ahead decides the lane.
        float rowZ = 1.0e9f;
        for (Transform* piece : root->GetTransform().Children()) {
            const float ahead = piece->Position().z - at.z;
            if (ahead > -0.2f && piece->Position().z < rowZ &&
                (piece->GetGameObject().GetComponent<VanticSwarmPickupController>() ||
                 piece->GetGameObject().GetComponent<VanticSwarmPickupTimedController>()))
                rowZ = piece->Position().z;
        }
        int64_t result[kLanes];
        for (int64_t& r : result) r = swarm->CurrentCount();
        for (Transform* piece : root->GetTransform().Children()) {
            if (std::abs(piece->Position().z - rowZ) > 0.5f) continue;
            const int lane = static_cast<int>(std::lround(piece->Position().x / kLaneSize)) + 1;
            if (lane < 0 || lane >= kLanes) continue;
            if (const auto after = After(piece->GetGameObject(), swarm->CurrentCount()))
                result[lane] = *after;
        }
        const int current = std::clamp(static_cast<int>(std::lround(at.x / kLaneSize)) + 1, 0, kLanes - 1);
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (crash ? result[lane] < result[best] : result[lane] > result[best]) best = lane;
        }
        const float targetX = static_cast<float>(best - 1) * kLaneSize;
        const float dx = std::clamp(targetX - at.x, -0.25f, 0.25f);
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
};

std::string FreshSaveFolder() { return testing_support::FreshSaveFolder("vantic"); }

}  // namespace

TEST(VanticAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsSave) {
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
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "steering into the worst gate loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            EXPECT_TRUE(pilot.PlayLevel()) << "the autopilot wins every shipped level";
            EXPECT_GE(pilot.levelSeconds, 15.0f);
            EXPECT_LE(pilot.levelSeconds, 45.0f);
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        coinsAfterWins = pilot.Coins();
        EXPECT_GT(coinsAfterWins, 0) << "the coins carry over from level to level";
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

// From the fourth level on, a swarm left alone after the start tap, or held in any one place across the
// track, runs out of bees before the finish line.
TEST(VanticAutopilot, NoLaterLevelIsWonLeftAloneOrHeldInOnePlace) {
    testing_support::ExpectNoLaterLevelWonHeld<Autopilot>(
        "vantic", {0.0f, -1.5f, -1.1f, -0.75f, -0.4f, 0.4f, 0.75f, 1.1f, 1.5f});
}

// Every level gives a player time: the swarm left alone, or held anywhere across the track, still flies
// past the first row of gates, three and a half seconds after the start tap, for every gate of that row adds.
TEST(VanticAutopilot, NothingEndsARunInItsFirstSeconds) {
    testing_support::ExpectNoLossInTheFirstSeconds<Autopilot>(
        "vantic", {0.0f, -1.5f, -1.1f, -0.75f, -0.4f, 0.4f, 0.75f, 1.1f, 1.5f}, 3.5f);
}

// The first levels ask for steering as well: a swarm left in the middle, or slid once to a side and held
// there, runs out of bees.
TEST(VanticAutopilot, NoFirstLevelIsWonLeftAloneOrHeldToOneSide) {
    testing_support::ExpectNoLazyWin("vantic", 0, 2, testing_support::LazyWays({0.25f}));
}

// The first level forgives a rough crossing: a player who takes the gift on one side and slides over to the
// other a row of gates late pays some bees for it and still brings the swarm home.
TEST(VanticAutopilot, TheFirstLevelForgivesACrossingARowLate) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    std::vector<std::pair<float, float>> gates;  // (z, x) of the gates ahead, the finale's floor left out
    for (VanticSwarmPickupController* gate : FindAll<VanticSwarmPickupController>())
        if (!gate->GetGameObject().GetComponent<VanticMultiplierAreaController>())
            gates.emplace_back(gate->GetTransform().Position().z, gate->GetTransform().Position().x);
    std::sort(gates.begin(), gates.end());
    std::vector<float> rows;
    for (const auto& [z, x] : gates)
        if (rows.empty() || z > rows.back() + 0.5f) rows.push_back(z);
    ASSERT_GE(rows.size(), 3u);
    // The gift is the second row's one gate that adds.
    float giftX = 0.0f;
    for (VanticSwarmPickupController* gate : FindAll<VanticSwarmPickupController>())
        if (std::abs(gate->GetTransform().Position().z - rows[1]) < 0.5f && !gate->IsMultiplier() &&
            gate->SwarmCountNumber() > 0)
            giftX = gate->GetTransform().Position().x;
    ASSERT_NE(giftX, 0.0f) << "no gift beside the middle of the second row";

    pilot.SlideTo(giftX);
    const Transform& player = FindFirst<VanticPlayerMainController>()->GetTransform();
    int beesBeforeTheLateRow = 0;
    while (pilot.In<GameStateGameplay>() && player.Position().z < rows[2] + 0.5f) {
        if (player.Position().z < rows[2] - 0.5f) beesBeforeTheLateRow = pilot.Bees();
        pilot.Frames(1);
    }
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_LT(pilot.Bees(), beesBeforeTheLateRow) << "the row met late takes bees";
    EXPECT_TRUE(pilot.HoldAt(-giftX)) << "the swarm crossing over late reaches the hive";
}

// Each level opens on a first row of gates of its own, and every gate of it leaves the lone bee more bees.
TEST(VanticAutopilot, EveryLevelOpensOnARowOfItsOwn) {
    Autopilot pilot(FreshSaveFolder());
    std::set<std::vector<std::string>> openings;
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Tap(pilot.Screen() * 0.5f);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        std::vector<std::pair<float, VanticSwarmPickupController*>> gates;
        for (VanticSwarmPickupController* gate : FindAll<VanticSwarmPickupController>())
            if (!gate->GetGameObject().GetComponent<VanticMultiplierAreaController>())
                gates.emplace_back(gate->GetTransform().Position().z, gate);
        ASSERT_FALSE(gates.empty());
        const float firstRow = std::min_element(gates.begin(), gates.end())->first;
        std::vector<std::pair<float, std::string>> row;
        for (const auto& [z, gate] : gates) {
            if (z > firstRow + 0.5f) continue;
            EXPECT_GT(gate->IsMultiplier() ? gate->SwarmCountNumber() : 1 + gate->SwarmCountNumber(), 1)
                << "a first gate takes the lone bee";
            row.emplace_back(gate->GetTransform().Position().x,
                             fmt::format("{}{}", gate->IsMultiplier() ? "x" : "+", gate->SwarmCountNumber()));
        }
        std::sort(row.begin(), row.end());
        std::vector<std::string> labels;
        for (const auto& [x, label] : row) labels.push_back(label);
        EXPECT_EQ(labels.size(), 3u);
        EXPECT_TRUE(openings.insert(labels).second) << fmt::format("{} again", fmt::join(labels, " "));
        pilot.QuitToMenu();
    }
}

// The count's pill, seen on a tall phone: whole on the screen at either edge of the track, under the swarm
// it counts wherever that flies, and clear of its bees.
TEST(VanticAutopilot, TheBeeCountFollowsTheSwarmOnATallScreenAndStaysOffIt) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    const Vector2Int tall(540, 1260);
    auto* swarm = FindFirst<VanticPlayerSwarmMainController>();
    for (const float x : {1.5f, -1.5f, 0.0f}) {
        SCOPED_TRACE(fmt::format("at {}", x));
        pilot.SlideTo(x);
        pilot.Frames(40);
        const Camera& camera = *MainCamera();
        Vector2 low(1.0e9f), high(-1.0e9f);
        for (const Vector3& corner :
             FindFirst<VanticPlayerView>()->GetGameObject().GetComponent<RectTransform>()->WorldCorners()) {
            const Vector3 p = camera.WorldToScreenPoint(corner, tall);
            low = glm::min(low, Vector2(p));
            high = glm::max(high, Vector2(p));
        }
        EXPECT_GE(low.x, 0.0f);
        EXPECT_LE(high.x, 540.0f);
        ASSERT_FALSE(swarm->SpawnList().empty());
        float beesLeft = 1.0e9f, beesRight = -1.0e9f;
        for (const auto& bee : swarm->SpawnList()) {
            const Vector3 p = camera.WorldToScreenPoint(bee->MyTransform()->Position(), tall);
            EXPECT_FALSE(p.x > low.x && p.x < high.x && p.y > low.y && p.y < high.y)
                << "a bee under the pill";
            beesLeft = std::min(beesLeft, p.x);
            beesRight = std::max(beesRight, p.x);
        }
        const float swarmMiddle = (beesLeft + beesRight) * 0.5f;
        EXPECT_TRUE(swarmMiddle >= low.x && swarmMiddle <= high.x) << fmt::format(
            "the pill from {:.0f} to {:.0f}, the swarm's middle at {:.0f}", low.x, high.x, swarmMiddle);
    }
}

// However many bees the gates have given it, the swarm stays on the screen at either edge of the track and
// in its middle, on short and tall screens alike: no bee leaves the screen's sides.
TEST(VanticAutopilot, ALargeSwarmStaysOnTheScreenAtTheTracksEdges) {
    for (const int height : {960, 1260}) {
        const Vector2Int screen(540, height);
        Autopilot pilot(FreshSaveFolder(), screen.x, screen.y);
        pilot.Tap(pilot.Screen() * 0.5f);
        auto* swarm = FindFirst<VanticPlayerSwarmMainController>();
        for (const int count : {30, 90, 200, 1000}) {
            // As an adding gate would, bee objects and all.
            swarm->ApplyOffset(count - swarm->CurrentCount(), false, false, nullptr);
            for (const float x : {-1.5f, 1.5f, 0.0f}) {
                SCOPED_TRACE(fmt::format("540x{}, {} bees at {}", height, count, x));
                pilot.SlideTo(x);
                pilot.Frames(40);
                ASSERT_EQ(pilot.In<GameStateGameplay>(), true);
                float left = 1.0e9f, right = -1.0e9f;
                for (const auto& bee : swarm->SpawnList()) {
                    const float p =
                        MainCamera()->WorldToScreenPoint(bee->MyTransform()->Position(), screen).x;
                    left = std::min(left, p);
                    right = std::max(right, p);
                }
                // A bee's centre this far in keeps the whole bee on the screen.
                const float margin = 0.03f * static_cast<float>(screen.x);
                EXPECT_GE(left, margin);
                EXPECT_LE(right, static_cast<float>(screen.x) - margin);
            }
        }
    }
}

// The flight home is short: from the swarm's arrival at the multiplier end to the win card a player waits
// no more than a few seconds, however many bees fly home, and a slow window (the swarm past the gates at five
// frames a second) waits no longer than a quick one.
TEST(VanticAutopilot, TheFlightHomeKeepsThePlayerWaitingBriefly) {
    using State = VanticPlayerMainController::GameStateType;
    float longest[2] = {0.0f, 0.0f};
    for (const int slow : {0, 1}) {
        SCOPED_TRACE(slow ? "slow window" : "60 frames a second");
        Autopilot pilot(FreshSaveFolder());
        int flights = 0;
        float flying = 0.0f;  // seconds of the window's frames since the swarm reached the multiplier end
        pilot.eachFrame = [&] {
            auto* player = FindFirst<VanticPlayerMainController>();
            const bool home = player && (player->CurrentGameState() == State::Tweening ||
                                         player->CurrentGameState() == State::Win);
            if (home && !pilot.In<GameStateLevelWon>()) {
                flights += flying == 0.0f ? 1 : 0;
                flying += pilot.frameSeconds;
                longest[slow] = std::max(longest[slow], flying);
            } else {
                flying = 0.0f;
            }
            // Slow from the end of the gates on, so that the steering sees every frame it needs.
            const bool pastGates = player && player->CurrentGameState() != State::Running;
            pilot.frameSeconds = slow && pastGates ? 0.2f : Autopilot::kFrame;
        };
        for (int level = 0; level < 10; ++level) {
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            EXPECT_TRUE(pilot.PlayLevel());
        }
        EXPECT_GE(flights, 3) << "swarms reached the multiplier end";
    }
    EXPECT_LE(longest[0], 3.5f) << "seconds of the longest flight home";
    // A slow frame may overrun each of the flight's few waits.
    EXPECT_LE(longest[1], longest[0] + 3 * 0.2f)
        << "seconds of the slow window's longest flight, against " << longest[0] << " at 60 frames a second";
}

// Gate labels far down the track, the finale's and the bee count give way to the HUD's band as they climb
// toward it, on short and tall screens alike.
TEST(VanticAutopilot, NoWorldLabelReachesTheHudBand) {
    testing_support::ExpectWorldTextsBelowTheHud(
        [](int height) { return std::make_unique<Autopilot>(FreshSaveFolder(), 540, height); }, 600);
}

// Far down the track the gates' labels fade out before they shrink into a band of figures at the horizon: on
// a tall screen, which shows the track furthest, every gate label that shows is drawn large enough to read.
TEST(VanticAutopilot, FarGateLabelsFadeBeforeTheyCrowdTheHorizon) {
    const Vector2Int tall(540, 1260);
    Autopilot pilot(FreshSaveFolder(), tall.x, tall.y);
    float smallest = 1.0e9f;
    std::string smallestText;
    int shown = 0;
    pilot.eachFrame = [&] {
        for (VanticSwarmPickupView* view : FindAll<VanticSwarmPickupView>()) {
            const GameObject& label = view->GetGameObject();
            const auto* group = label.GetComponent<CanvasGroup>();
            if (!label.ActiveInHierarchy() || !group || group->Alpha() <= 0.0f) continue;
            float low = 1.0e9f, high = -1.0e9f;
            bool onScreen = true;
            for (const Vector3& corner : label.GetComponent<RectTransform>()->WorldCorners()) {
                const Vector3 p = MainCamera()->WorldToScreenPoint(corner, tall);
                onScreen = onScreen && p.z > 0.0f && p.y >= 0.0f && p.y <= static_cast<float>(tall.y);
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
            if (!onScreen) continue;
            ++shown;
            if (high - low < smallest) {
                smallest = high - low;
                smallestText = label.GetComponent<RichText>()->GetText();
            }
        }
    };
    EXPECT_TRUE(pilot.PlayLevel());
    EXPECT_GT(shown, 600) << "gate labels show on the way";
    EXPECT_GE(smallest, 26.0f) << "pixels tall, \"" << smallestText << "\"";
}

// Among the gates the bee count hides no label of the gates ahead, over the finale's floor it hides no
// multiplier the swarm flies over, and no world label shows under the banner of the loss or of the win, on
// short and tall screens alike.
TEST(VanticAutopilot, NoLabelAheadSitsUnderTheBeeCountOrABanner) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(FreshSaveFolder(), 540, height);
        const Vector2Int screen(pilot.Screen());
        // Among the gates; over the finale's floor the swarm flies over the marks it reaches.
        testing_support::CoveredTextWatch pill([] {
            auto* view = FindFirst<VanticPlayerView>();
            auto* player = FindFirst<VanticPlayerMainController>();
            const bool amongGates =
                player && player->CurrentGameState() == VanticPlayerMainController::GameStateType::Running;
            return std::vector<GameObject*>{view && amongGates ? &view->GetGameObject() : nullptr};
        });
        testing_support::CoveredTextWatch finale([] {
            using State = VanticPlayerMainController::GameStateType;
            auto* view = FindFirst<VanticPlayerView>();
            auto* player = FindFirst<VanticPlayerMainController>();
            const bool onFinale = player && player->CurrentGameState() != State::Running &&
                                  player->CurrentGameState() != State::Lose;
            return std::vector<GameObject*>{view && onFinale ? &view->GetGameObject() : nullptr};
        });
        testing_support::CoveredTextWatch banners([] {
            return std::vector<GameObject*>{&testing_support::ObjectAt("Flow/UI/Won/Banner"),
                                            &testing_support::ObjectAt("Flow/UI/Lost/Banner")};
        });
        // Where the count stands on the screen over the finale's floor: whole, inside both edges.
        float finaleLeft = 1.0e9f, finaleRight = -1.0e9f;
        pilot.eachFrame = [&] {
            pill.Look(screen);
            finale.Look(screen);
            banners.Look(screen);
            using State = VanticPlayerMainController::GameStateType;
            auto* player = FindFirst<VanticPlayerMainController>();
            if (!player || player->CurrentGameState() == State::Running ||
                player->CurrentGameState() == State::Lose)
                return;
            for (const Vector3& corner : FindFirst<VanticPlayerView>()
                                             ->GetGameObject()
                                             .GetComponent<RectTransform>()
                                             ->WorldCorners()) {
                const float x = MainCamera()->WorldToScreenPoint(corner, screen).x;
                finaleLeft = std::min(finaleLeft, x);
                finaleRight = std::max(finaleRight, x);
            }
        };
        LevelManager::Instance()->SetCurrentLevelIndex(3);
        EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true));
        EXPECT_TRUE(pilot.PlayLevel());
        pilot.eachFrame = {};
        EXPECT_GT(pill.coveredFrames, 600);
        EXPECT_GT(banners.coveredFrames, 40) << "both banners were watched";
        EXPECT_LT(pill.worst, 0.2f) << "of the height of " << pill.worstText;
        EXPECT_GT(finale.coveredFrames, 30) << "the count was watched over the finale";
        EXPECT_LT(finale.worst, 0.2f) << "of the height of " << finale.worstText;
        EXPECT_GE(finaleLeft, 0.0f) << "the count runs off the left edge over the finale: " << finaleLeft;
        EXPECT_LE(finaleRight, static_cast<float>(screen.x))
            << "the count runs off the right edge over the finale: " << finaleRight;
        EXPECT_EQ(banners.worst, 0.0f) << "of the height of " << banners.worstText;
    }
}

// The end screens say what happened: the win card names the multiplier the swarm reached and the coins
// earned, the loss says the swarm ran out of bees; a lost run earns nothing, and the coins shown hold still
// through it.
TEST(VanticAutopilot, TheEndScreensSayWhatHappenedAndALostRunEarnsNothing) {
    Autopilot pilot(FreshSaveFolder());
    auto text = [](const char* path) -> std::string {
        GameObject& object = testing_support::ObjectAt(path);
        EXPECT_TRUE(object.ActiveInHierarchy()) << path;
        return object.GetComponent<RichText>()->GetText();
    };
    EXPECT_TRUE(pilot.PlayLevel());
    const int coinsAfterWin = pilot.Coins();
    // Looked at again on the next win, while the card is up: it names the multiplier and the coins that
    // level brought, not the balance.
    std::string named, reached, earned;
    pilot.eachFrame = [&] {
        if (!pilot.In<GameStateLevelWon>() || !named.empty()) return;
        named = text("Flow/UI/Won/Result/Multiplier");
        earned = text("Flow/UI/Won/Result/Coins");
        const auto* area = FindFirst<VanticMultiplierAreaMainController>()->LastEnteredArea();
        reached = area ? "x" + area->MultiplierDisplayText() : "none";
    };
    EXPECT_TRUE(pilot.PlayLevel());
    EXPECT_FALSE(named.empty());
    EXPECT_EQ(named, reached);
    ASSERT_GT(pilot.Coins(), coinsAfterWin);
    EXPECT_EQ(earned, "+" + std::to_string(pilot.Coins() - coinsAfterWin));

    // Lost steering into the worst gates, and left alone, on the fourth level and on the last.
    const std::string amount = "Flow/UI/Coins/Amount";
    for (const auto& [level, crash] : {std::pair{3, true}, std::pair{9, true}, std::pair{9, false}}) {
        SCOPED_TRACE(
            fmt::format("level {} {}", level + 1, crash ? "steered into the worst gates" : "left alone"));
        const int coins = pilot.Coins();
        std::string reason;
        bool held = true;
        pilot.eachFrame = [&] {
            held = held && pilot.Coins() == coins && text(amount.c_str()) == std::to_string(coins);
            if (pilot.In<GameStateGameOver>() && reason.empty()) reason = text("Flow/UI/Lost/Reason");
        };
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        if (crash) {
            EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true));
        } else {
            EXPECT_FALSE(pilot.PlayHeldAt(0.0f));
            pilot.Frames(30);
            held = held && pilot.Coins() == coins;
            reason = text("Flow/UI/Lost/Reason");
            pilot.Tap(pilot.Screen() * 0.5f);
            pilot.Frames(10);
        }
        EXPECT_TRUE(held) << "the coins moved during a lost run";
        EXPECT_EQ(reason, "Your swarm ran out of bees");
        EXPECT_EQ(pilot.Coins(), coins);
    }
}

// The loss line stands on a plate far darker than its words, which the pale road behind it would wash out.
TEST(VanticAutopilot, TheLossLineStandsOnADarkPlate) {
    Autopilot pilot(FreshSaveFolder());
    ASSERT_FALSE(pilot.PlayHeldAt(0.0f));
    pilot.Frames(30);
    const auto corners = [](const char* path) {
        const GameObject& object = testing_support::ObjectAt(path);
        EXPECT_TRUE(object.ActiveInHierarchy()) << path;
        return object.GetComponent<RectTransform>()->WorldCorners();
    };
    const auto words = corners("Flow/UI/Lost/Reason");
    const auto plate = corners("Flow/UI/Lost/ReasonBack");
    EXPECT_GE(words[0].x, plate[0].x);
    EXPECT_GE(words[0].y, plate[0].y);
    EXPECT_LE(words[2].x, plate[2].x);
    EXPECT_LE(words[2].y, plate[2].y);
    const Color back = testing_support::ObjectAt("Flow/UI/Lost/ReasonBack").GetComponent<Image>()->GetColor();
    // Laid over the palest road there is: white.
    const Color seen = Lerp(kWhite, Color{back.r, back.g, back.b, 1.0f}, back.a);
    const Color ink = testing_support::ObjectAt("Flow/UI/Lost/Reason").GetComponent<RichText>()->GetColor();
    EXPECT_GE(Grayscale(ink) - Grayscale(seen), 0.6f);
}

// A swarm that reaches the finish line with fewer bees than the first area takes has still reached the
// finale: it runs out inside the first area and wins there, with its multiplier.
TEST(VanticAutopilot, FewBeesAtTheFinishLineWinTheFirstArea) {
    for (const int bees : {1, 3, 5}) {
        SCOPED_TRACE(fmt::format("{} bees", bees));
        Autopilot pilot(FreshSaveFolder());
        std::string named;
        bool cut = false;
        pilot.eachFrame = [&] {
            auto* swarm = FindFirst<VanticPlayerSwarmMainController>();
            const auto* track = FindFirst<GenericStraightRunnerLevelController>();
            if (!cut && swarm && track &&
                swarm->GetTransform().Position().z > track->FinishLineTransform->Position().z - 3.0f) {
                // As a draining patch would, bee objects and all.
                swarm->ApplyOffset(bees - swarm->CurrentCount(), false, false, nullptr);
                cut = true;
            }
            if (pilot.In<GameStateLevelWon>() && named.empty())
                named = testing_support::ObjectAt("Flow/UI/Won/Result/Multiplier")
                            .GetComponent<RichText>()
                            ->GetText();
        };
        EXPECT_TRUE(pilot.PlayLevel());
        EXPECT_TRUE(cut);
        EXPECT_EQ(named, "x1");
    }
}

// The count keeps to one line inside its pill, however many bees the gates have multiplied.
TEST(VanticAutopilot, TheBeeCountKeepsToOneLineInItsPill) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    auto* swarm = FindFirst<VanticPlayerSwarmMainController>();
    const GameObject& pill = FindFirst<VanticPlayerView>()->GetGameObject();
    const auto* label = pill.GetTransform().Find("Text")->GetGameObject().GetComponent<RichText>();
    const float width = pill.GetComponent<RectTransform>()->Rect().width;
    for (const int count : {7, 88, 1848, 56160}) {
        SCOPED_TRACE(count);
        swarm->SetCurrentCount(count);
        pilot.Frames(1);
        ASSERT_EQ(label->GetText(), std::to_string(count));
        const TextLayout& layout = label->Layout();
        EXPECT_EQ(layout.lineCount, 1);
        EXPECT_FALSE(layout.truncated);
        EXPECT_LE(layout.bounds.width, width * 0.9f) << "room is left for the pill's round ends";
    }
}

// The count is drawn over the world: no gate flown through, nearer the camera, covers it.
TEST(VanticAutopilot, TheBeeCountIsDrawnOverTheWorld) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Tap(pilot.Screen() * 0.5f);
    const auto* canvas = FindFirst<VanticPlayerView>()->GetGameObject().GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->Mode() != Canvas::RenderMode::World || canvas->OverWorld());
}

// Ten laps of the shipped levels, a hundred levels, leave no more objects, bodies, listeners or routines
// than the first lap did. QEL_LAPS sets the number of laps.
TEST(VanticAutopilot, AHundredLevelsHoldNoMoreThanTheFirstLap) {
    Autopilot pilot(FreshSaveFolder());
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

struct Row {
    UpgradeItemView& view;
    GameObject& Buy() { return view.PurchaseButton->GetGameObject(); }
    std::string Level() { return view.CurrentUpgradeIndexText->GetText(); }
    std::string Price() { return view.NextIndexPriceText->GetText(); }
    bool Enabled() { return view.PurchaseButton->Interactable(); }
    bool Hinted() { return view.UpgradeRoot->ActiveSelf(); }
};

Row RowOf(const std::string& id) {
    return {*engine::World::Current().FindObject(id)->GetComponent<UpgradeItemView>()};
}

}  // namespace

// The menu's upgrade rows, worked by taps: a row too dear is greyed and a tap on it buys nothing but starts
// the level; the start upgrade bought adds bees to the swarm of every later level, and its level survives a
// restart.
TEST(VanticUpgrades, AStartUpgradeBoughtInTheMenuAddsBeesAndSurvivesARestart) {
    const std::string saves = FreshSaveFolder();
    SaveCoins(saves, 50);
    int coinsAfterLevel = 0;
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        Row bees = RowOf("StartBees");
        Row coins = RowOf("BeeCoins");
        EXPECT_EQ(bees.Level(), "1");
        EXPECT_EQ(bees.Price(), "40");
        EXPECT_TRUE(bees.Enabled());
        EXPECT_EQ(coins.Price(), "60");
        EXPECT_FALSE(coins.Enabled()) << "60 coins are more than the 50 saved";

        pilot.TapOn(bees.Buy());
        EXPECT_EQ(pilot.Coins(), 10);
        EXPECT_EQ(bees.Level(), "2");
        EXPECT_EQ(bees.Price(), "700");
        EXPECT_FALSE(bees.Enabled());
        ASSERT_TRUE(pilot.In<GameStateMenu>()) << "a purchase does not start the level";

        // Both rows too dear now: a tap on a greyed price buys nothing and starts the level, as the menu
        // says.
        pilot.TapOn(coins.Buy());
        EXPECT_EQ(pilot.Coins(), 10) << "a row too dear buys nothing";
        EXPECT_EQ(coins.Level(), "1");
        ASSERT_TRUE(pilot.In<GameStateGameplay>()) << "the tap starts the level";
        EXPECT_EQ(pilot.Bees(), 1 + 2) << "the level starts with the bought bees";
        EXPECT_TRUE(pilot.PlayLevel());
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_EQ(pilot.Bees(), 1 + 2) << "and so does the next";
        coinsAfterLevel = pilot.Coins();
        EXPECT_GT(coinsAfterLevel, 10);
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    }
    Autopilot again(saves);
    EXPECT_EQ(RowOf("StartBees").Level(), "2");
    EXPECT_EQ(again.Coins(), coinsAfterLevel);
    again.Tap(again.Screen() * 0.5f);
    ASSERT_TRUE(again.In<GameStateGameplay>());
    EXPECT_EQ(again.Bees(), 1 + 2);
}

// A first level played well pays for the first upgrade, which the menu sells at the next start; it buys the
// first level of both rows, but no more, so the next one is a choice saved up for.
TEST(VanticUpgrades, AGoodFirstLevelBuysTheFirstUpgrade) {
    const std::string saves = FreshSaveFolder();
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.PlayLevel());
        pilot.Frames(30);
    }
    Autopilot again(saves);
    ASSERT_TRUE(again.In<GameStateMenu>());
    Row bees = RowOf("StartBees");
    EXPECT_TRUE(bees.Enabled()) << again.Coins() << " coins for a price of " << bees.Price();
    again.TapOn(bees.Buy());
    EXPECT_EQ(bees.Level(), "2");
    Row coins = RowOf("BeeCoins");
    EXPECT_TRUE(coins.Enabled()) << again.Coins() << " coins for a price of " << coins.Price();
    again.TapOn(coins.Buy());
    EXPECT_EQ(coins.Level(), "2");
    EXPECT_FALSE(bees.Enabled()) << again.Coins() << " coins buy " << bees.Price() << " too";
    EXPECT_FALSE(coins.Enabled()) << again.Coins() << " coins buy " << coins.Price() << " too";
}

// "Tap anywhere to start" holds over the upgrade rows: a tap on a row's words, on a price the coins do not
// cover or on a row at its top level starts the level and buys nothing.
TEST(VanticUpgrades, ATapOnTheRowsThatBuysNothingStartsTheLevel) {
    const struct {
        const char* where;
        const char* row;
        const char* object;  // under the row; empty for its buy button
        int startLevel;
    } cases[] = {
        {"a row's name", "StartBees", "Title", 0},
        {"a row's level", "BeeCoins", "Level", 0},
        {"a price too dear", "BeeCoins", "", 0},
        {"a row at the top", "StartBees", "", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const std::string saves = FreshSaveFolder();
        SaveCoins(saves, 30);
        {
            PreferenceStore store;
            store.Open(saves + "/preferences.txt");
            store.SetInt("Upgrade_StartBees", c.startLevel);
            store.Flush();
            store.Close();
        }
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        Row row = RowOf(c.row);
        EXPECT_FALSE(row.Enabled());
        pilot.TapOn(*c.object ? row.view.GetTransform().Find(c.object)->GetGameObject() : row.Buy());
        EXPECT_TRUE(pilot.In<GameStateGameplay>()) << "the tap starts the level";
        EXPECT_EQ(pilot.Coins(), 30);
    }
}

// The upgrade rows stand clear above the shade under the gesture hint, the level of play and the start
// line, on every screen shape, so that a row's own level is not read as the one the tap starts.
TEST(VanticUpgrades, TheRowsStandClearAboveTheMenusHintAndLevel) {
    constexpr float kGap = 12.0f;  // pixels, at least
    for (const auto& [width, height] : {std::pair(540, 960), std::pair(540, 1260), std::pair(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Autopilot pilot(FreshSaveFolder(), width, height);
        pilot.Frames(5);
        const auto span = [](const char* path) {
            const auto corners =
                testing_support::ObjectAt(path).GetComponent<RectTransform>()->WorldCorners();
            return std::pair(corners[0].y, corners[2].y);  // bottom and top, in pixels
        };
        const float shadeTop = span("Flow/UI/Menu/HintBack").second;
        for (const char* row :
             {"Flow/UI/Menu/Upgrades/Rows/StartBees", "Flow/UI/Menu/Upgrades/Rows/BeeCoins"}) {
            SCOPED_TRACE(row);
            const auto [bottom, rowTop] = span(row);
            EXPECT_GE(bottom, shadeTop + kGap) << "the row sits on the hint's shade";
            EXPECT_LE(rowTop, static_cast<float>(height));
        }
    }
}

// The red hints mark every row the coins still cover, not only until the first purchase.
TEST(VanticUpgrades, HintsStayOnTheRowsTheCoinsStillCover) {
    const std::string saves = FreshSaveFolder();
    SaveCoins(saves, 800);
    Autopilot pilot(saves);
    Row bees = RowOf("StartBees");
    Row coins = RowOf("BeeCoins");
    EXPECT_TRUE(bees.Hinted());
    EXPECT_TRUE(coins.Hinted());
    pilot.TapOn(bees.Buy());  // 40
    EXPECT_EQ(pilot.Coins(), 760);
    EXPECT_TRUE(bees.Hinted()) << "700 for the next level is covered";
    EXPECT_TRUE(coins.Hinted());
    pilot.TapOn(coins.Buy());  // 60
    EXPECT_EQ(pilot.Coins(), 700);
    EXPECT_TRUE(bees.Hinted());
    EXPECT_EQ(coins.Hinted(), coins.Enabled()) << "a hint only where a tap would buy";
}

// Bought coin levels multiply what each bee home earns, fractions carried from bee to bee.
TEST(VanticUpgrades, TheCoinUpgradeMultipliesWhatTheBeesBringHome) {
    auto playOneLevel = [](int coinLevel) {
        const std::string saves = FreshSaveFolder();
        {
            PreferenceStore store;
            store.Open(saves + "/preferences.txt");
            store.SetInt("Upgrade_BeeCoins", coinLevel);
            store.Flush();
            store.Close();
        }
        Autopilot pilot(saves);
        EXPECT_TRUE(pilot.PlayLevel());
        return pilot.Coins();
    };
    const int plain = playOneLevel(0);
    ASSERT_GT(plain, 0);
    EXPECT_EQ(playOneLevel(1), plain * 5 / 4) << "factor 1.25: the fractions add up over the bees";
    EXPECT_EQ(playOneLevel(3), plain * 2);
}
