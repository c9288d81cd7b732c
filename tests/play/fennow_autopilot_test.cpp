// Plays Fennow as a player would: it reads the things ahead, but acts only through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/object/world_time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/census.h"
#include "minigames/fennow/fennow_eating_controller.h"
#include "minigames/fennow/fennow_edible_object_controller.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"
#include "play/held_positions.h"
#include "play/hud_band.h"
#include "play/pointer_player.h"
#include "support/test_world.h"
#include "toolkit/camera/main_camera.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;
using SharkState = FennowPlayerMainController::GameStateType;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr float kLaneSize = 1.5f;
constexpr int kLanes = 3;

enum class Kind { Empty = 0, Rock = 1, Crab = 2, Food = 3, Reef = 4 };

Kind KindOf(FennowEdibleObjectController& thing) {
    if (thing.IsEaten()) return Kind::Empty;
    const Transform* parent = thing.GetTransform().Parent();
    if (parent && parent->GetGameObject().Name() == "Reef") return Kind::Reef;
    if (thing.IsObstacle()) return Kind::Rock;
    // Crabs are the long ones.
    return thing.GetGameObject().GetComponent<BoxCollider>() &&
                   thing.GetGameObject().GetComponent<BoxCollider>()->Size().z > 2.0f
               ? Kind::Crab
               : Kind::Food;
}

// How far in front of the piece's centre its contact with the shark's body begins: the body ends half a
// unit in front of the shark; a rock's ball reaches 0.55 in front of it, a crab's strip 1.5.
float Reach(Kind kind) { return kind == Kind::Crab ? 2.0f : 1.05f; }

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int width = 540, int height = 960)
        : PointerPlayer("fennow", saves, width, height) {}

    FennowPlayerMainController* Shark() { return FindFirst<FennowPlayerMainController>(); }
    int Stage() {
        return Shark()->GetGameObject().GetComponent<FennowPlayerEvolutionController>()->CurrentStageIndex();
    }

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
        // The nearest row still ahead decides the lane; things already met are behind. A reef bars its lane
        // from a little ahead of the nose until the tail has passed it.
        float rowZ = 1.0e9f;
        bool reef[kLanes] = {false, false, false};
        const auto laneOf = [](float x) { return static_cast<int>(std::lround(x / kLaneSize)) + 1; };
        for (Transform* piece : root->GetTransform().Children()) {
            if (piece->GetGameObject().Name() == "Reef") {
                const int lane = laneOf(piece->Position().x);
                if (lane >= 0 && lane < kLanes && piece->Position().z + 3.0f > at.z &&
                    piece->Position().z - 2.0f < at.z + 5.0f)
                    reef[lane] = true;
                continue;
            }
            auto* thing = piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>();
            if (!thing || KindOf(*thing) == Kind::Empty) continue;
            if (piece->Position().z - Reach(KindOf(*thing)) + 0.5f > at.z && piece->Position().z < rowZ)
                rowZ = piece->Position().z;
        }
        // A rock or a crab still beside the shark bars its lane to a move sideways until the tail has passed
        // it.
        bool beside[kLanes] = {false, false, false};
        for (Transform* piece : root->GetTransform().Children()) {
            auto* thing = piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>();
            if (!thing || piece->GetGameObject().Name() == "Reef") continue;
            const Kind kind = KindOf(*thing);
            const int lane = laneOf(piece->Position().x);
            if ((kind == Kind::Rock || kind == Kind::Crab) && lane >= 0 && lane < kLanes &&
                piece->Position().z - Reach(kind) - 0.4f <= at.z && piece->Position().z + 1.6f > at.z)
                beside[lane] = true;
        }
        Kind lanes[kLanes] = {Kind::Empty, Kind::Empty, Kind::Empty};
        for (Transform* piece : root->GetTransform().Children()) {
            auto* thing = piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>();
            if (!thing || std::abs(piece->Position().z - rowZ) > 0.5f) continue;
            const int lane = laneOf(piece->Position().x);
            if (lane >= 0 && lane < kLanes) lanes[lane] = KindOf(*thing);
        }
        const int current = std::clamp(static_cast<int>(std::lround(at.x / kLaneSize)) + 1, 0, kLanes - 1);
        const auto score = [&](int lane) {
            if (crash) return lanes[lane] == Kind::Rock ? 10 : 0;
            // A reef in the lane, or on the way to it, is never swum into.
            const int step = lane > current ? 1 : -1;
            for (int on = lane; on != current; on -= step)
                if (reef[on] || beside[on]) return -100;
            if (reef[current] && lane == current) return -100;
            // Food first, then a free lane, then a crab, a rock last; the nearer lane wins a tie.
            const int value[] = {6, 0, 3, 9, 0};
            return value[static_cast<int>(lanes[lane])] * 4 - std::abs(lane - current);
        };
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane)
            if (score(lane) > score(best)) best = lane;
        const float targetX = static_cast<float>(best - 1) * kLaneSize;
        // Bite into what waits in this lane just before the body meets it: late enough that the bite still
        // covers a rock a cell behind it.
        const Kind here = lanes[current];
        const float ahead = rowZ - at.z;
        const float early = here == Kind::Crab ? 1.0f : here == Kind::Rock ? 0.6f : 0.4f;
        if (!crash && here != Kind::Empty && !eating->IsEating() && std::abs(at.x - targetX) < 0.3f &&
            ahead < Reach(here) + early && ahead > Reach(here) - 0.2f) {
            Untouch();
            return;
        }
        // A rock or a crab in the lane being left, met before the shark is clear of it, is bitten as well.
        const float currentX = static_cast<float>(current - 1) * kLaneSize;
        if (!crash && (here == Kind::Rock || here == Kind::Crab) && !eating->IsEating() &&
            std::abs(at.x - currentX) < 0.8f && ahead < Reach(here) + 0.3f && ahead > Reach(here) - 0.2f) {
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
        EXPECT_EQ(pilot.Coins(), 0) << "the shark earns no coins: nothing here would buy anything";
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

TEST(FennowAutopilot, TheFirstRockMetWithoutABiteEndsTheRun) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    LevelManager::Instance()->SetCurrentLevelIndex(2);
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    const auto rocks = [] {
        int count = 0;
        for (auto* thing : engine::World::Current().FindAll<FennowEdibleObjectController>())
            count += thing->IsObstacle() ? 1 : 0;
        return count;
    };
    const int before = rocks();
    pilot.Play(/*crash=*/true, [&] { return pilot.Shark()->CurrentGameState() != SharkState::Running; });
    EXPECT_EQ(pilot.Shark()->CurrentGameState(), SharkState::Lose);
    pilot.Frames(2);
    EXPECT_TRUE(pilot.In<GameStateGameOver>());
    EXPECT_EQ(rocks(), before - 1) << "one rock met, and the run is over";
    // The boulder that ended the run still stands where it was met, so the lost screen shows what was hit.
    int standing = 0;
    for (Transform* piece : World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
        Transform* stone = piece->Find("Stone");
        standing += piece->GetGameObject().Name() == "Rock" &&
                    !piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>() && stone &&
                    stone->GetGameObject().ActiveInHierarchy();
    }
    EXPECT_EQ(standing, 1) << "boulders met and still drawn";
    // The loss says what a rock wants, and only that.
    const Transform& lost = *World::Current().FindObject("Flow")->GetTransform().Find("UI/Lost");
    std::string shown;
    for (const char* name : {"Rock", "Reef", "Crab"})
        if (lost.Find(name)->GetGameObject().ActiveInHierarchy())
            shown += lost.Find(name)->GetGameObject().GetComponent<RichText>()->GetText();
    EXPECT_EQ(shown, "Hit a rock: lift your finger to bite");
    // The end screen goes on at a tap, and the level is played again.
    pilot.Frames(30);
    pilot.Tap(pilot.Screen() * 0.5f);
    pilot.Frames(10);
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    EXPECT_EQ(pilot.Level(), 2);
    EXPECT_EQ(pilot.Shark()->CurrentGameState(), SharkState::Running);
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

TEST(FennowAutopilot, ABiteShowsTheJawsAndTheTipShowsForTheFirstSeconds) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    pilot.Frames(60);  // the start tap's lift is a bite too: let it end
    Transform& shark = pilot.Shark()->GetTransform();
    GameObject& jaws = shark.Find("Lift/Pitch/Scale/Model/Jaws")->GetGameObject();
    GameObject& tip = shark.Find("Bar/Panel/Tip")->GetGameObject();
    EXPECT_TRUE(tip.ActiveInHierarchy()) << "the level starts with the tip under the shark";
    EXPECT_FALSE(jaws.ActiveInHierarchy());
    pilot.Touch(pilot.Screen() * Vector2(0.5f, 0.3f));
    pilot.Frames(5);
    pilot.Lift();
    EXPECT_TRUE(jaws.ActiveInHierarchy()) << "the lift bites, and the bite shows";
    pilot.Frames(60);
    EXPECT_FALSE(jaws.ActiveInHierarchy()) << "the jaws go with the end of the bite";
    EXPECT_TRUE(tip.ActiveInHierarchy());
    pilot.Frames(60 * 7);
    EXPECT_FALSE(tip.ActiveInHierarchy()) << "the tip has gone once the first rows are met";
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

namespace {

// Swims the first level down the middle, steers into the left lane ahead of the middle lane's reef, where
// only a swimmer comes before the wall, and lifts the finger `lead` frames before the body meets the wall.
// True when the shark is through the wall.
bool BitesThroughTheWall(int lead) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    pilot.Frames(60);  // the start tap's lift is a bite too: let it end
    Transform& shark = pilot.Shark()->GetTransform();
    const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
    pilot.Touch(from);
    pilot.Frames(1);
    for (int frame = 0; frame < 60 * 20 && shark.Position().z < 50.0f; ++frame) pilot.Frames(1);
    for (int step = 1; step <= 20; ++step) {
        // A little further than the lane: the side of the track holds the shark there.
        pilot.DragTo(from - Vector2(1.2f * kLaneSize / kMoveFactor * pilot.Screen().x * step / 20.0f, 0.0f));
        pilot.Frames(1);
    }
    EXPECT_NEAR(shark.Position().x, -kLaneSize, 0.01f);
    float rockZ = 1.0e9f;
    for (auto* thing : World::Current().FindAll<FennowEdibleObjectController>()) {
        const Vector3 at = thing->GetTransform().Position();
        if (thing->IsObstacle() && std::abs(at.x + kLaneSize) < 0.5f && at.z > shark.Position().z)
            rockZ = std::min(rockZ, at.z);
    }
    const float contactZ = rockZ - Reach(Kind::Rock);
    const float perFrame = 6.0f / 60.0f;  // the shark's speed
    int lifted = -1;
    for (int frame = 0; frame < 60 * 40 && shark.Position().z < contactZ + 2.0f; ++frame) {
        if (pilot.Shark()->CurrentGameState() != SharkState::Running) return false;
        const int left = static_cast<int>(std::floor((contactZ - shark.Position().z) / perFrame));
        if (lifted < 0 && left <= lead && left >= 0) {
            pilot.Untouch();
            lifted = frame;
        }
        pilot.Frames(1);
    }
    return pilot.Shark()->CurrentGameState() == SharkState::Running;
}

}  // namespace

// The wall of rocks is got through by one bite lifted anywhere in the bite's span before the body meets it.
TEST(FennowAutopilot, ATimedBiteGetsThroughTheWall) {
    for (const int lead : {6, 15, 25, 35, 42})
        EXPECT_TRUE(BitesThroughTheWall(lead))
            << "a bite lifted " << lead << " frames before the wall does not get through";
}

namespace {

// Where the nearest of an object's shown meshes comes along the track, in world z.
float NearestMeshZ(GameObject& object) {
    float nearest = 1.0e9f;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
        if (!renderer->IsActiveAndEnabled() || !filter || !filter->Mesh()) continue;
        for (const Vector3& vertex : filter->Mesh()->Vertices())
            nearest = std::min(nearest, renderer->GetTransform().TransformPoint(vertex).z);
    }
    return nearest;
}

struct Meal {
    bool eaten = false;
    float count = 0.0f;  // the growth count after it
    int sinceShut = 0;   // frames from the jaws' shutting to the meal; less than 0 when it came before
};

// Steers the second level's shark, finger held, into the first swimmer, a side lane's, and lifts the finger
// `lag` frames after the first frame that shows the swimmer's front at the jaws (before it when less than 0).
// Frames last `seconds`.
Meal BiteASwimmer(int lag, float seconds) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    LevelManager::Instance()->SetCurrentLevelIndex(1);
    pilot.Start();
    pilot.Frames(60);  // the start tap's lift is a bite too: let it end
    Transform& shark = pilot.Shark()->GetTransform();
    FennowEdibleObjectController* swimmer = nullptr;
    for (auto* thing : World::Current().FindAll<FennowEdibleObjectController>()) {
        const Vector3 at = thing->GetTransform().Position();
        if (thing->GetGameObject().Name() == "Person" && std::abs(at.x) > 1.0f &&
            at.z > shark.Position().z + 10.0f && (!swimmer || at.z < swimmer->GetTransform().Position().z))
            swimmer = thing;
    }
    EXPECT_NE(swimmer, nullptr) << "no swimmer in a side lane";
    if (!swimmer) return {};
    const float x = swimmer->GetTransform().Position().x;
    pilot.Touch(pilot.Screen() * Vector2(0.5f, 0.3f));
    pilot.Frames(1);
    for (int step = 0; step < 30; ++step) {
        const float dx = std::clamp(x - shark.Position().x, -0.25f, 0.25f);
        pilot.DragTo(pilot.Finger() + Vector2(dx * pilot.Screen().x / kMoveFactor, 0.0f));
        pilot.Frames(1);
    }
    EXPECT_NEAR(shark.Position().x, x, 0.01f);
    const Transform& jaws = *shark.Find("Lift/Pitch/Scale/Model/Jaws");
    const Transform& gape = *shark.Find("Lift/Pitch/Scale/Model/Jaws/Gape");
    auto& growth = *pilot.Shark()->GetGameObject().GetComponent<FennowPlayerEvolutionController>();
    // The frame at which the swimmer's front is first shown at the jaws, from the speed and the distance.
    const float perFrame = 6.0f * seconds;
    const int meet =
        static_cast<int>(std::ceil((NearestMeshZ(swimmer->GetGameObject()) - jaws.Position().z) / perFrame));
    const int lift = meet + lag;
    EXPECT_GT(lift, 0) << "the swimmer is too near already";
    bool opened = false;
    int shut = -1;
    int eaten = -1;
    for (int frame = 0; frame < lift + static_cast<int>(1.5f / seconds); ++frame) {
        if (frame == lift) pilot.Untouch();
        pilot.Frames(1, seconds);
        opened = opened || (frame >= lift && gape.LocalScale().y > 1.0f);
        if (shut < 0 && opened && gape.LocalScale().y < 0.5f) shut = frame;
        if (eaten < 0 && swimmer->IsEaten()) eaten = frame;
    }
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    return {eaten >= 0, growth.CurrentEdibleCount(), eaten - shut};
}

}  // namespace

// A swimmer steered into is eaten by a bite lifted as the screen shows it meet the jaws, a little before or
// a frame or two after, at 60 frames a second and at a loaded machine's 25; the meal lands as the jaws shut
// on it.
TEST(FennowAutopilot, ABiteLiftedAsTheJawsMeetASwimmerEatsIt) {
    const struct {
        int lag;
        float seconds;
    } cases[] = {
        {-40, 1.0f / 60.0f}, {-9, 1.0f / 60.0f}, {0, 1.0f / 60.0f},
        {8, 1.0f / 60.0f},   {0, 1.0f / 25.0f},  {3, 1.0f / 25.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            fmt::format("lifted {} frames of {:.3f} s after the swimmer meets the jaws", c.lag, c.seconds));
        const Meal meal = BiteASwimmer(c.lag, c.seconds);
        EXPECT_TRUE(meal.eaten) << "the swimmer passes uneaten";
        EXPECT_EQ(meal.count, 1.0f) << "the count does not rise";
        if (c.lag >= -9 && meal.eaten) {
            EXPECT_LE(std::abs(static_cast<float>(meal.sinceShut) * c.seconds), 0.15f)
                << "the meal lands " << meal.sinceShut << " frames from the jaws' shutting";
        }
    }
}

// The first level's meals lead from lane to lane a step at a time, so a shark that steers at all meets them
// and one that follows them fills its count more than once; no lane alone holds a count's worth, a rock
// waits in a side lane, to be steered round, where a meal came just before it, and a reef in the middle lane
// asks for a steer.
TEST(FennowAutopilot, TheFirstLevelsMealsLeadFromLaneToLane) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    ASSERT_TRUE(pilot.In<GameStateGameplay>());
    std::map<int, std::array<Kind, kLanes>> rows;  // by whole units along the track
    for (Transform* piece : World::Current().FindObject("LevelRoot")->GetTransform().Children()) {
        auto* thing = piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>();
        if (!thing) continue;
        const int lane = static_cast<int>(std::lround(piece->Position().x / kLaneSize)) + 1;
        auto& row = rows.try_emplace(static_cast<int>(std::lround(piece->Position().z))).first->second;
        row[static_cast<size_t>(lane)] = KindOf(*thing);
    }
    const float perStage =
        pilot.Shark()->GetGameObject().GetComponent<FennowPlayerEvolutionController>()->EdibleCountPerStage();
    std::array<int, kLanes> perLane{};
    std::vector<int> path;  // the lane of each meal, in order
    int rocksAfterMeals = 0;
    bool middleReef = false;
    std::array<Kind, kLanes> last{};  // what came last in each lane
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        const auto& row = it->second;
        middleReef = middleReef || row[1] == Kind::Reef;
        const bool wall = std::count(row.begin(), row.end(), Kind::Rock) == kLanes;
        for (int lane = 0; lane < kLanes; ++lane) {
            if (row[static_cast<size_t>(lane)] == Kind::Food) {
                path.push_back(lane);
                ++perLane[static_cast<size_t>(lane)];
            }
            if (!wall && row[static_cast<size_t>(lane)] == Kind::Rock) {
                EXPECT_NE(lane, 1) << "a rock in the middle lane at " << it->first;
                rocksAfterMeals += last[static_cast<size_t>(lane)] == Kind::Food;
            }
            if (row[static_cast<size_t>(lane)] != Kind::Empty)
                last[static_cast<size_t>(lane)] = row[static_cast<size_t>(lane)];
        }
    }
    EXPECT_GE(static_cast<float>(path.size()), 2.0f * perStage) << "too few meals to fill the count";
    for (size_t k = 1; k < path.size(); ++k)
        EXPECT_LE(std::abs(path[k] - path[k - 1]), 1)
            << "meal " << k + 1 << " is two lanes from the one before";
    for (int lane = 0; lane < kLanes; ++lane)
        EXPECT_LT(static_cast<float>(perLane[static_cast<size_t>(lane)]), perStage)
            << "lane " << lane << " alone fills the count";
    EXPECT_GE(rocksAfterMeals, 2) << "no rock to steer round after a meal";
    EXPECT_TRUE(middleReef) << "the middle lane is swum without a steer";
}

// A swimmer the shark meets without a bite is bowled over, so it no longer stands inside the passing shark,
// and it counts for nothing.
TEST(FennowAutopilot, ASwimmerMetWithoutABiteIsBowledOver) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    FennowEdibleObjectController* swimmer = nullptr;
    for (auto* thing : World::Current().FindAll<FennowEdibleObjectController>())
        if (thing->GetGameObject().Name() == "Person" &&
            std::abs(thing->GetTransform().Position().x) < 0.5f &&
            (!swimmer || thing->GetTransform().Position().z < swimmer->GetTransform().Position().z))
            swimmer = thing;
    ASSERT_NE(swimmer, nullptr) << "no swimmer in the middle lane";
    const Transform& look = *swimmer->GetTransform().Find("Look");
    const auto tipped = [&] { return EulerAngles(look.LocalRotation()).x; };
    const float reach = swimmer->GetTransform().Position().z - 1.5f;
    // Only the start tap's lift bites, long before; the finger stays off.
    for (int frame = 0; frame < 60 * 10 && pilot.Shark()->GetTransform().Position().z < reach; ++frame)
        pilot.Frames(1);
    EXPECT_NEAR(tipped(), 0.0f, 1.0f) << "bowled over before the shark reached it";
    pilot.Frames(40);
    EXPECT_FALSE(swimmer->IsEaten());
    EXPECT_GT(tipped(), 60.0f) << "the swimmer still stands where the shark swims through it";
    EXPECT_EQ(
        pilot.Shark()->GetGameObject().GetComponent<FennowPlayerEvolutionController>()->CurrentEdibleCount(),
        0.0f);
}

// Growing a stage shows: the shark swells past its new size for a moment and settles back to it.
TEST(FennowAutopilot, ANewStageSwellsTheShark) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    pilot.Play(false, [&] { return pilot.Stage() >= 1; });
    ASSERT_EQ(pilot.Stage(), 1) << "the first level feeds the shark a stage";
    const Transform& model = *pilot.Shark()->GetTransform().Find("Lift/Pitch/Scale/Model");
    float most = 0.0f;
    int frames = 0;
    pilot.Play(false, [&] {
        most = std::max(most, model.LocalScale().x);
        return ++frames > 45;
    });
    EXPECT_GT(most, 1.15f) << "no swell at the new stage";
    EXPECT_NEAR(model.LocalScale().x, 1.0f, 1.0e-3f) << "the swell does not settle";
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

// The caption under the count asks for meals until the last stage, where the shark grows no more; the
// next level's shark starts small and is asked again.
TEST(FennowAutopilot, TheCaptionGoesAtTheLastStage) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    LevelManager::Instance()->SetCurrentLevelIndex(7);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the eighth level" : "the level after");
        pilot.Start();
        const auto caption = [&] {
            return pilot.Shark()
                ->GetTransform()
                .Find("Bar/Panel/Caption")
                ->GetGameObject()
                .ActiveInHierarchy();
        };
        EXPECT_EQ(pilot.Stage(), 0);
        EXPECT_TRUE(caption()) << "no caption at the start";
        pilot.Play(false, [&] { return pilot.Stage() >= 1; });
        EXPECT_TRUE(caption()) << "the caption goes before the last stage";
        pilot.Play(false, [&] { return pilot.Stage() >= 2; });
        ASSERT_EQ(pilot.Stage(), 2) << "the level does not feed the shark to its last stage";
        EXPECT_FALSE(caption()) << "the caption still asks for meals at the last stage";
        pilot.QuitToMenu();
    }
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

// The growth count answers each meal: its words swell for a moment and settle back.
TEST(FennowAutopilot, TheCountSwellsAtEachMeal) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    auto& growth = *pilot.Shark()->GetGameObject().GetComponent<FennowPlayerEvolutionController>();
    const Transform& label = *pilot.Shark()->GetTransform().Find("Bar/Panel/Label");
    for (int meal = 1; meal <= 2; ++meal) {
        SCOPED_TRACE(fmt::format("meal {}", meal));
        EXPECT_NEAR(label.LocalScale().x, 1.0f, 1.0e-3f) << "the count swells before the meal";
        pilot.Play(false, [&] { return growth.CurrentEdibleCount() >= static_cast<float>(meal); });
        ASSERT_EQ(growth.CurrentEdibleCount(), static_cast<float>(meal));
        float most = 0.0f;
        int frames = 0;
        pilot.Play(false, [&] {
            most = std::max(most, label.LocalScale().x);
            return ++frames > 30;
        });
        EXPECT_GT(most, 1.3f) << "no swell at the meal";
        EXPECT_NEAR(label.LocalScale().x, 1.0f, 1.0e-3f) << "the swell does not settle";
    }
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}

namespace {

// A box on the screen, in pixels from the bottom left: left, right, bottom, top; empty until widened.
using Extent = std::array<float, 4>;
constexpr Extent kNoExtent{1.0e9f, -1.0e9f, 1.0e9f, -1.0e9f};

// Widens `box` to take in the point `at`, in pixels.
void Widen(Extent& box, const Vector3& at) {
    box = {std::min(box[0], at.x), std::max(box[1], at.x), std::min(box[2], at.y), std::max(box[3], at.y)};
}

// Widens `box` to take in the world point `point` as the camera shows it.
void Widen(Extent& box, const Camera& camera, Vector2Int screen, const Vector3& point) {
    Widen(box, camera.WorldToScreenPoint(point, screen));
}

// Where a label's glyphs are drawn on the screen. A label of a screen canvas is laid out in pixels already;
// one of a world canvas is seen by the camera.
Extent InkOnScreen(const RichText& text, const Camera& camera, Vector2Int screen, bool world) {
    Extent ink = kNoExtent;
    const Transform& rect = text.GetTransform();
    for (const GlyphQuad& quad : text.Layout().quads) {
        if (!quad.visible) continue;
        for (const Vector2& corner : quad.positions) {
            const Vector3 point = rect.TransformPoint({corner.x, corner.y, 0.0f});
            if (world)
                Widen(ink, camera, screen, point);
            else
                Widen(ink, point);
        }
    }
    return ink;
}

// Where the shown meshes of an object and its children are drawn on the screen.
Extent MeshesOnScreen(GameObject& object, const Camera& camera, Vector2Int screen) {
    Extent box = kNoExtent;
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>()) {
        auto* filter = renderer->GetGameObject().GetComponent<MeshFilter>();
        if (!renderer->IsActiveAndEnabled() || !filter || !filter->Mesh()) continue;
        for (const Vector3& vertex : filter->Mesh()->Vertices())
            Widen(box, camera, screen, renderer->GetTransform().TransformPoint(vertex));
    }
    return box;
}

}  // namespace

// The growth bar's words, the first seconds' tip among them, stand whole on the screen with the shark at
// either side, on a phone's screen, a tall one and a wide one; the bar is the HUD's, drawn over whatever the
// world passes under the camera.
TEST(FennowAutopilot, TheBarsWordsStandWholeOnScreenOverTheWorldWithTheSharkAtEitherSide) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}}) {
        for (const float side : {-1.0f, 1.0f}) {
            SCOPED_TRACE(fmt::format("{}x{}, shark at the {}", width, height, side < 0 ? "left" : "right"));
            testing_support::PointerPlayer pilot("fennow", testing_support::FreshSaveFolder("fennow"), width,
                                                 height);
            pilot.Tap(pilot.Screen() * 0.5f);
            pilot.Frames(2);
            ASSERT_TRUE(pilot.In<GameStateGameplay>());
            auto* shark = FindFirst<FennowPlayerMainController>();
            ASSERT_NE(shark, nullptr);
            // A slide of a third of the screen takes the shark as far to the side as it goes.
            const Vector2 from = pilot.Screen() * Vector2(0.5f, 0.3f);
            pilot.Touch(from);
            pilot.Frames(1);
            for (int step = 1; step <= 20; ++step) {
                pilot.DragTo(from + Vector2(side * pilot.Screen().x / 3.0f * step / 20.0f, 0.0f));
                pilot.Frames(1);
            }
            ASSERT_NEAR(shark->GetTransform().Position().x, side * 1.5f, 0.01f);
            const Vector2Int screen(width, height);
            auto* bar = shark->GetTransform().Find("Bar")->GetGameObject().GetComponent<Canvas>();
            ASSERT_NE(bar, nullptr);
            EXPECT_NE(bar->Mode(), Canvas::RenderMode::World) << "the world draws over the bar";
            const bool world = bar->Mode() == Canvas::RenderMode::World;
            std::vector<Extent> inks;
            for (const char* path : {"Bar/Panel/Tip", "Bar/Panel/Label", "Bar/Panel/Caption"}) {
                SCOPED_TRACE(path);
                Transform* label = shark->GetTransform().Find(path);
                ASSERT_NE(label, nullptr);
                ASSERT_TRUE(label->GetGameObject().ActiveInHierarchy());
                const auto ink = InkOnScreen(*label->GetGameObject().GetComponent<RichText>(), *MainCamera(),
                                             screen, world);
                EXPECT_GE(ink[0], 0.0f) << "pixels off the left edge";
                EXPECT_LE(ink[1], static_cast<float>(width)) << "pixels off the right edge";
                EXPECT_GE(ink[2], 0.0f) << "pixels off the bottom";
                EXPECT_LT(ink[0], ink[1]) << "no words drawn";
                inks.push_back(ink);
            }
            // The tip stands clear above the count, the count above its caption.
            EXPECT_GT(inks[0][2] - inks[1][3], 0.02f * static_cast<float>(height))
                << "the tip sits on the count";
            EXPECT_GT(inks[1][2], inks[2][3]) << "the count sits on its caption";
            EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        }
    }
}

// The win stands whole on a phone's screen, a tall one and a wide one: the shark and the crowned prize it
// came for are on it, and the finish arch behind is either whole or gone below the foot, never cut there.
TEST(FennowAutopilot, TheWinStandsWholeOnScreen) {
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{540, 1260}, std::pair{720, 960}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Autopilot pilot(testing_support::FreshSaveFolder("fennow"), width, height);
        pilot.Start();
        pilot.Play(false);
        if (pilot.FingerDown()) pilot.Untouch();
        for (int wait = 0; wait < 600 && !pilot.In<GameStateLevelWon>(); ++wait) pilot.Frames(1);
        ASSERT_TRUE(pilot.In<GameStateLevelWon>());
        const Vector2Int screen(width, height);
        const Camera& camera = *MainCamera();
        GameObject& finale =
            pilot.World()->FindObject("Track")->GetTransform().Find("FinishLine/Finale")->GetGameObject();
        // Both bursts of confetti, the one as the shark comes in and the one after; the camera comes to
        // rest over the shark meanwhile.
        float confetti = 0.0f;
        int pieces = 0;
        for (int frame = 0; frame < 150; ++frame) {
            pilot.Frames(1);
            for (const char* path : {"ConfettiL", "ConfettiR"})
                for (const Particle& piece : finale.GetTransform()
                                                 .Find(path)
                                                 ->GetGameObject()
                                                 .GetComponent<ParticleSystem>()
                                                 ->Particles()) {
                    confetti = std::max(confetti, camera.WorldToScreenPoint(piece.position, screen).y);
                    ++pieces;
                }
        }
        float banner = static_cast<float>(height);
        for (const Vector3& corner :
             testing_support::ObjectAt("Flow/UI/Won/Banner").GetComponent<RectTransform>()->WorldCorners())
            banner = std::min(banner, corner.y);
        ASSERT_LT(banner, static_cast<float>(height)) << "no banner on the win";
        EXPECT_GT(pieces, 0) << "no confetti at the win";
        EXPECT_LT(confetti, banner) << "confetti flies over the win's banner";
        for (const char* path : {"Prize", "Sandbank/UmbrellaL", "Sandbank/UmbrellaR"}) {
            SCOPED_TRACE(path);
            const auto box =
                MeshesOnScreen(finale.GetTransform().Find(path)->GetGameObject(), camera, screen);
            EXPECT_GE(box[0], 0.0f) << "off the left edge";
            EXPECT_LE(box[1], static_cast<float>(width)) << "off the right edge";
            EXPECT_GE(box[2], 0.0f) << "off the bottom";
            EXPECT_LT(box[3], banner) << "under the win's banner";
        }
        // The line under the banner names the growth reached, whole on the screen and clear of the banner.
        const std::string reached = pilot.Stage() >= 2 ? "Full" : pilot.Stage() == 1 ? "Grown" : "Ungrown";
        for (const std::string name : {"Ungrown", "Grown", "Full"})
            EXPECT_EQ(testing_support::ObjectAt("Flow/UI/Won/" + name).ActiveInHierarchy(), name == reached)
                << name;
        const Extent ink =
            InkOnScreen(*testing_support::ObjectAt("Flow/UI/Won/" + reached).GetComponent<RichText>(), camera,
                        screen, false);
        EXPECT_GE(ink[0], 0.0f) << "the growth line runs off the left edge";
        EXPECT_LE(ink[1], static_cast<float>(width)) << "the growth line runs off the right edge";
        EXPECT_LT(ink[3], banner) << "the growth line runs into the banner";
        const auto shark = MeshesOnScreen(pilot.Shark()->GetGameObject(), camera, screen);
        EXPECT_GE(shark[2], 0.0f) << "the shark runs off the bottom";
        const auto arch = MeshesOnScreen(finale.GetTransform().Find("Arch")->GetGameObject(), camera, screen);
        EXPECT_TRUE(arch[3] <= 0.0f || arch[2] >= 0.0f)
            << "the arch is cut at the foot of the screen: it reaches from " << arch[2] << " to " << arch[3];
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
    }
}

// The arch's sign shows only once the camera sees it below the HUD, goes before the glide takes it to the
// foot of the screen, and each level starts without it.
TEST(FennowAutopilot, TheFinishSignNeverRunsIntoTheHud) {
    for (const int height : {960, 1260}) {
        Autopilot pilot(testing_support::FreshSaveFolder("fennow"), 540, height);
        const Vector2Int screen(pilot.Screen());
        for (int level = 0; level < 2; ++level) {
            SCOPED_TRACE(fmt::format("level {} at 540x{}", level + 1, height));
            testing_support::LabelWatch sign("Track/FinishLine/Finale/Arch/Sign", {"Flow/UI/Hud"});
            pilot.Start();
            ASSERT_TRUE(pilot.In<GameStateGameplay>());
            EXPECT_FALSE(sign.Label().ActiveInHierarchy());
            float lowest = static_cast<float>(screen.y);
            pilot.Play(false, [&] {
                sign.Look(screen);
                if (sign.Label().ActiveInHierarchy())
                    for (const Vector3& corner : sign.Label().GetComponent<RectTransform>()->WorldCorners())
                        lowest = std::min(lowest, MainCamera()->WorldToScreenPoint(corner, screen).y);
                return false;
            });
            EXPECT_GT(sign.shownFrames, 20) << "the sign shows on the way in";
            EXPECT_GT(lowest, 0.0f) << "the sign passes cut at the foot of the screen";
            EXPECT_LT(sign.worst, 0.0f) << "pixels of the sign above the HUD's lower edge";
            for (int wait = 0; wait < 600 && !pilot.In<GameStateLevelWon>(); ++wait) pilot.Frames(1);
            ASSERT_TRUE(pilot.In<GameStateLevelWon>());
            pilot.Frames(30);
            pilot.Tap(pilot.Screen() * 0.5f);
            pilot.Frames(10);
        }
    }
}

// A reef's warning strip reads red at once on the meadow's lane and on the sea's: drawn over the lane, red
// stands well above the other two colours, and the strip stands out from the lane it lies on.
TEST(FennowAutopilot, TheReefsStripReadsRedOnGrassAndOnWater) {
    for (const int level : {3, 5}) {  // a sea level and a meadow level, both with reefs
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Start();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        Transform* reef = nullptr;
        for (Transform* piece : World::Current().FindObject("LevelRoot")->GetTransform().Children())
            if (piece->GetGameObject().Name() == "Reef") reef = piece;
        ASSERT_NE(reef, nullptr);
        const Color strip =
            reef->Find("Warning")->GetGameObject().GetComponent<MeshRenderer>()->Material()->MainColor();
        Transform& ground = World::Current().FindObject("Ground")->GetTransform();
        Transform* lane = nullptr;
        for (const char* path : {"Sea/Lane", "Meadow/Lane"})
            if (ground.Find(path)->GetGameObject().ActiveInHierarchy()) lane = ground.Find(path);
        ASSERT_NE(lane, nullptr);
        const Color under = lane->GetGameObject().GetComponent<MeshRenderer>()->Material()->MainColor();
        const auto over = [&](float a, float b) { return strip.a * a + (1.0f - strip.a) * b; };
        const Color seen{over(strip.r, under.r), over(strip.g, under.g), over(strip.b, under.b), 1.0f};
        EXPECT_GT(seen.r - std::max(seen.g, seen.b), 0.4f) << "the strip does not read red";
        EXPECT_GT(std::abs(seen.r - under.r) + std::abs(seen.g - under.g) + std::abs(seen.b - under.b), 0.8f)
            << "the strip hardly stands out from the lane";
    }
}

// Every level has a wall of rocks that only a bite gets through: a start tap and nothing more, or a finger
// held in any one place, never bites at it.
TEST(FennowAutopilot, NeitherIdlingNorAHeldPositionWinsALevel) {
    testing_support::ExpectNoLazyWin("fennow", 0, 2, {{std::nullopt}});
    testing_support::ExpectNoLazyWin("fennow", 3, 9, testing_support::LazyWays({0.125f, 0.25f, 0.4f}));
}

// From the fourth level a reef, longer than a bite, lies in every lane in turn: biting over and over, by
// taps or by holds and lifts, in the middle, between two lanes or on one side, does not get past it.
TEST(FennowAutopilot, BitingOverAndOverWithoutSteeringWinsNoLaterLevel) {
    testing_support::ExpectNoLazyWin("fennow", 3, 9,
                                     testing_support::LiftingWays({0.125f, 0.25f}, {2, 3, 7, 20}));
}

// The first three levels are not won by a finger that never steers, however it bites: the middle lane's
// reefs are longer than a bite.
TEST(FennowAutopilot, TheFirstThreeLevelsAreNotWonWithoutASteer) {
    testing_support::ExpectNoLazyWin(
        "fennow", 0, 2,
        {{std::nullopt, 2}, {std::nullopt, 3}, {std::nullopt, 7}, {std::nullopt, 20}, {std::nullopt, 36}});
}

// Later levels bring their rows closer: the things to eat or swim round come more often.
TEST(FennowAutopilot, LaterLevelsBringTheirRowsCloser) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    const auto meanGap = [&](int level) {
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Start();
        EXPECT_TRUE(pilot.In<GameStateGameplay>());
        std::set<int> rows;  // in whole units along the track
        for (Transform* piece : World::Current().FindObject("LevelRoot")->GetTransform().Children())
            if (piece->GetGameObject().Name() != "Reef" &&
                piece->GetGameObject().GetComponentInChildren<FennowEdibleObjectController>())
                rows.insert(static_cast<int>(std::lround(piece->Position().z)));
        pilot.QuitToMenu();
        EXPECT_GT(rows.size(), 5u);
        return static_cast<float>(*rows.rbegin() - *rows.begin()) / static_cast<float>(rows.size() - 1);
    };
    const float first = meanGap(0);
    const float fourth = meanGap(3);
    const float last = meanGap(9);
    EXPECT_LT(fourth, first) << "the fourth level's rows come no closer than the first's";
    EXPECT_LT(last, 0.85f * first) << "the last level's rows come hardly closer than the first's";
    EXPECT_LT(last, fourth);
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

// The win is celebrated until its card is up: confetti bursts as the shark comes in, bursts again a little
// later, and is still in the air when the card shows.
TEST(FennowAutopilot, TheConfettiBurstsTwiceAndLastsUntilTheWinCardShows) {
    Autopilot pilot(testing_support::FreshSaveFolder("fennow"));
    pilot.Start();
    GameObject& finale =
        pilot.World()->FindObject("Track")->GetTransform().Find("FinishLine/Finale")->GetGameObject();
    // Only pieces over the sand are seen: those fallen through it are hidden.
    const auto pieces = [&] {
        size_t count = 0;
        for (const char* path : {"ConfettiL", "ConfettiR"})
            for (const Particle& piece : finale.GetTransform()
                                             .Find(path)
                                             ->GetGameObject()
                                             .GetComponent<ParticleSystem>()
                                             ->Particles())
                if (piece.position.y > 0.3f) ++count;
        return count;
    };
    pilot.Play(false, [&] { return pieces() > 0; });
    ASSERT_GT(pieces(), 0u) << "no confetti as the shark comes in";
    if (pilot.FingerDown()) pilot.Untouch();
    GameObject& banner = testing_support::ObjectAt("Flow/UI/Won/Banner");
    std::vector<size_t> counts{pieces()};
    int cardAt = -1;
    for (int frame = 1; frame < 60 * 8 && (cardAt < 0 || frame < cardAt + 200); ++frame) {
        pilot.Frames(1);
        counts.push_back(pieces());
        if (cardAt < 0 && banner.ActiveInHierarchy()) cardAt = frame;
    }
    ASSERT_GE(cardAt, 0) << "no win card";
    // A second burst: the count climbs again after it has fallen, a second or so after the first.
    int secondAt = -1;
    for (size_t frame = 30; frame < counts.size() && secondAt < 0; ++frame)
        if (counts[frame] > counts[frame - 1] + 20) secondAt = static_cast<int>(frame);
    EXPECT_GE(secondAt, 60) << "no second burst of confetti";
    EXPECT_LE(secondAt, 100) << "no second burst of confetti";
    EXPECT_GT(counts[cardAt], 40u) << "the confetti is gone before the win card shows";
    EXPECT_GT(counts[cardAt + 180], 60u) << "the confetti is gone within three seconds of the win card";
    EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
}
