// Plays Oskary as a player would: it reads the pieces ahead, but acts only through the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/content/layer_mask.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "interface/shop/skin_button_ui.h"
#include "interface/widgets/hud_band.h"
#include "minigames/oskary/oskary_cuttable_object_controller.h"
#include "minigames/oskary/oskary_level_end_controller.h"
#include "minigames/oskary/oskary_player_katana_controller.h"
#include "minigames/oskary/oskary_player_main_controller.h"
#include "play/hud_band.h"
#include "play/menu_hint.h"
#include "play/pointer_player.h"
#include "support/test_world.h"

using namespace engine;
using Run = OskaryPlayerMainController::GameStateType;

namespace {

constexpr float kMoveFactor = 6.0f;  // the player template's sideways factor
constexpr float kSpeed = 7.0f;       // and its speed along the track
constexpr int kLanes = 3;
constexpr float kLaneSize = 1.5f;

// What a piece is worth to a runner in its lane: spikes lose, cuttables charge; others are neutral. A
// cuttable cut as the runner nears it still holds the lane it was worth taking, so that its row is passed
// where it was met and not crossed to the far lane.
// A careless runner steers round the cuttables of two rows in three, where it can.
int Worth(GameObject& piece, bool passOver = false) {
    if (piece.Layer() == LayerMask::NameToLayer("Obstacle")) return -1000;
    if (piece.GetComponent<OskaryCuttableObjectController>()) return passOver ? -1 : 10;
    return 0;
}

class Autopilot : public testing_support::PointerPlayer {
public:
    explicit Autopilot(const std::string& saves, int screenHeight = 960, int screenWidth = 540)
        : PointerPlayer("oskary", saves, screenWidth, screenHeight) {}

    bool careless = false;  // steers round the cuttables of two rows in three

    OskaryPlayerMainController* Player() { return FindFirst<OskaryPlayerMainController>(); }

    void Start() { Tap(Screen() * 0.5f); }
    void SlideTo(float x) { SlideRunnerTo(Player()->GetTransform(), x, kMoveFactor); }

    // Starts the current level with the finger held where it steers the swordsman to `x`.
    void StartHeldAt(float x) {
        Start();
        const Vector2 from = Screen() * Vector2(0.5f, 0.3f);
        Touch(from);
        Frames(1);
        DragTo(from + Vector2(x * Screen().x / kMoveFactor, 0.0f));
        Frames(5);  // a long drag goes by physics steps of at most half a unit
    }

    // Plays the current level until the swordsman stops at the block (or the level ends).
    void RunToTheBlock(bool crash = false, int pauseAtFrame = -1) {
        for (int frame = 0; frame < 60 * 90; ++frame) {
            if (!In<GameStateGameplay>()) break;
            OskaryPlayerMainController* player = Player();
            if (player && player->CurrentGameState() == Run::EndSlash) break;
            if (frame == pauseAtFrame) PauseAndResume();
            Steer(crash);
            Frames(1);
            ExpectNothingWholeInTheSwordsman();
            NoteTheStage();
        }
        if (GameObject* root = engine::World::Current().FindObject("LevelRoot")) {
            for (Transform* piece : root->GetTransform().Children())
                if (Worth(piece->GetGameObject()) != 0)
                    lastPieceZ = std::max(lastPieceZ, piece->Position().z);
        }
        if (FingerDown()) Lift();
    }

    // How far along the pieces of the track, from the start to the last of them, each stage of the blade was
    // first held.
    float StageReachedAt(int stage) const {
        return stageZ[stage] < 0.0f || lastPieceZ <= 0.0f ? -1.0f : stageZ[stage] / lastPieceZ;
    }
    float stageZ[3] = {-1.0f, -1.0f, -1.0f};
    float lastPieceZ = -1.0f;

    void NoteTheStage() {
        OskaryPlayerMainController* player = Player();
        auto* katana = FindFirst<OskaryPlayerKatanaController>();
        if (!player || !katana || player->CurrentGameState() != Run::Running) return;
        const int stage = katana->CurrentIndex();
        if (stage >= 0 && stage < 3 && stageZ[stage] < 0.0f)
            stageZ[stage] = player->GetTransform().Position().z;
    }

    // A stalk or melon that the swordsman's body reaches is cut by then: none shows whole inside him.
    void ExpectNothingWholeInTheSwordsman() {
        OskaryPlayerMainController* player = Player();
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        if (!player || !root || player->CurrentGameState() != Run::Running) return;
        const Vector3 at = player->GetTransform().Position();
        for (Transform* piece : root->GetTransform().Children()) {
            if (!piece->GetGameObject().GetComponent<OskaryCuttableObjectController>()) continue;
            const Transform* whole = piece->Find("Whole");
            const Vector3 d = piece->Position() - at;
            // The body's half width and depth, and a stalk's or melon's half width.
            if (whole && whole->GetGameObject().ActiveSelf() && std::abs(d.x) < 0.32f + 0.3f &&
                std::abs(d.z) < 0.32f + 0.3f && _wholeInside++ == 0)
                ADD_FAILURE() << fmt::format("a whole {} inside the swordsman at ({:.2f}, {:.2f})",
                                             piece->GetGameObject().Name(), piece->Position().x,
                                             piece->Position().z);
        }
    }

    // Real seconds from the swordsman's stop at the block to the flash of the blade, to the block's break and
    // to the win, in the last level played to its end.
    struct Finale {
        float stopped = -1.0f, flash = -1.0f, broken = -1.0f;
        int breakIndex = -1;  // 0 the nick ... 3 the shards
    };
    std::shared_ptr<Finale> finale = std::make_shared<Finale>();
    float FlashToBreak() const { return finale->broken - finale->flash; }
    float StopToWin() const { return wonAt - finale->stopped; }
    float wonAt = -1.0f;

    // Plays the current level to its end; `crash` steers into the spikes it sees.
    bool PlayLevel(bool crash = false, int pauseAtFrame = -1) {
        Start();
        const float started = Time::Now();
        ListenToTheFinale();
        *finale = {};
        std::fill(std::begin(stageZ), std::end(stageZ), -1.0f);
        lastPieceZ = -1.0f;
        _lastRowZ = -1.0e9f;
        _rowsMet = 0;
        RunToTheBlock(crash, pauseAtFrame);
        if (Player() && Player()->CurrentGameState() == Run::EndSlash) finale->stopped = Time::UnscaledNow();
        CountTheCuts();
        if (In<GameStateGameOver>() && !crash) {
            const Vector3 at = Player()->GetTransform().Position();
            ADD_FAILURE() << fmt::format("lost at ({:.2f}, {:.2f})", at.x, at.z);
        }
        for (int wait = 0; wait < 60 * 30 && !In<GameStateLevelWon>() && !In<GameStateGameOver>(); ++wait)
            Frames(1);
        if (!In<GameStateLevelWon>() && !In<GameStateGameOver>()) {
            OskaryPlayerMainController* player = Player();
            ADD_FAILURE() << "the level never ended: player "
                          << (player ? fmt::format("at {:.2f} {:.2f} state {}",
                                                   player->GetTransform().Position().x,
                                                   player->GetTransform().Position().z,
                                                   static_cast<int>(player->CurrentGameState()))
                                     : "gone");
            return false;
        }
        const bool won = In<GameStateLevelWon>();
        wonAt = Time::UnscaledNow();
        seconds = Time::Now() - started;
        Frames(30);
        const GameObject* rig = engine::World::Current().FindObject("CameraRig");
        const Transform* reward = rig ? rig->GetTransform().Find("Reward") : nullptr;
        const auto* group = reward ? reward->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
        rewardAlpha = group ? group->Alpha() : 0.0f;
        const auto* words = reward ? reward->GetGameObject().GetComponent<RichText>() : nullptr;
        rewardText = words ? words->GetText() : "";
        if (won && atTheWinCard) atTheWinCard();
        Tap(Screen() * 0.5f);  // the end screen goes on at a press anywhere
        Frames(10);
        return won;
    }

    // Of the last level played, up to the block: the rows that offered a cut, and those of them cut.
    void CountTheCuts() {
        std::set<long> offered, cut;
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        for (Transform* piece : root ? root->GetTransform().Children() : std::vector<Transform*>{}) {
            if (!piece->GetGameObject().GetComponent<OskaryCuttableObjectController>()) continue;
            offered.insert(std::lround(piece->Position().z));
            const Transform* whole = piece->Find("Whole");
            if (whole && !whole->GetGameObject().ActiveSelf()) cut.insert(std::lround(piece->Position().z));
        }
        rowsOffered = static_cast<int>(offered.size());
        rowsCut = static_cast<int>(cut.size());
    }
    int rowsOffered = 0;
    int rowsCut = 0;

    float seconds = 0.0f;                // of game time from the start to the end of the last level played
    float rewardAlpha = 0.0f;            // of the coins won, on the last level's end screen
    std::string rewardText;              // and their figure
    std::function<void()> atTheWinCard;  // a look at the win card, half a second in, before it is tapped away

    void PauseAndResume() {
        OpenPause();
        const float z = Player()->GetTransform().Position().z;
        Frames(30);
        EXPECT_EQ(Player()->GetTransform().Position().z, z) << "paused";
        Resume();
    }

private:
    int _wholeInside = 0;
    bool _listening = false;
    float _lastRowZ = -1.0e9f;
    int _rowsMet = 0;

    void ListenToTheFinale() {
        if (std::exchange(_listening, true)) return;
        auto* end = FindFirst<OskaryLevelEndController>();
        ASSERT_NE(end, nullptr);
        end->OnFlashDelayed.AddListener(nullptr, [f = finale] { f->flash = Time::UnscaledNow(); });
        end->OnObjectDeactivate.AddListener(nullptr, [f = finale] { f->broken = Time::UnscaledNow(); });
        end->OnObjectDeactivateInt.AddListener(nullptr, [f = finale](int index) { f->breakIndex = index; });
    }

    void Steer(bool crash) {
        OskaryPlayerMainController* player = Player();
        if (!player || player->CurrentGameState() != Run::Running) return;
        const Vector3 at = player->GetTransform().Position();
        GameObject* root = engine::World::Current().FindObject("LevelRoot");
        if (!root) return;
        // The nearest row not yet wholly passed with anything in it decides the lane: a spike still beside
        // the swordsman keeps him in his lane.
        float rowZ = 1.0e9f;
        for (Transform* piece : root->GetTransform().Children()) {
            const float ahead = piece->Position().z - at.z;
            if (ahead > -0.9f && piece->Position().z < rowZ && Worth(piece->GetGameObject()) != 0)
                rowZ = piece->Position().z;
        }
        if (rowZ < 1.0e9f && rowZ > _lastRowZ + 0.5f) {
            _lastRowZ = rowZ;
            ++_rowsMet;
        }
        const bool passOver = careless && _rowsMet % 3 != 0;
        int worth[kLanes] = {};
        for (Transform* piece : root->GetTransform().Children()) {
            if (std::abs(piece->Position().z - rowZ) > 0.5f) continue;
            const int lane = static_cast<int>(std::lround(piece->Position().x / kLaneSize)) + 1;
            if (lane >= 0 && lane < kLanes) worth[lane] += Worth(piece->GetGameObject(), passOver);
        }
        const int current = std::clamp(static_cast<int>(std::lround(at.x / kLaneSize)) + 1, 0, kLanes - 1);
        int best = current;
        for (int lane = 0; lane < kLanes; ++lane) {
            const bool better = crash ? worth[lane] < worth[best] : worth[lane] > worth[best];
            // Of equal lanes, the nearer one.
            const bool nearer =
                worth[lane] == worth[best] && std::abs(lane - current) < std::abs(best - current);
            if (better || nearer) best = lane;
        }
        const float targetX = static_cast<float>(best - 1) * kLaneSize;
        const float dx = std::clamp(targetX - at.x, -0.3f, 0.3f);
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

std::string FreshSaveFolder() { return testing_support::FreshSaveFolder("oskary"); }

void ExpectSoundStart(Autopilot& pilot) {
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.02f);
    OskaryPlayerMainController* player = pilot.Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->CurrentGameState(), Run::Running);
    EXPECT_LT(player->GetTransform().Position().z, 4.0f);
}

}  // namespace

TEST(OskaryAutopilot, WinsEveryLevelLosesOnPurposePausesQuitsAndKeepsItsSave) {
    const std::string saves = FreshSaveFolder();
    int coinsAfterWins = 0;
    {
        Autopilot pilot(saves);
        ASSERT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.Level(), 0);
        EXPECT_TRUE(pilot.PlayLevel(/*crash=*/false, /*pauseAtFrame=*/200));
        // The shattered block of a clean first level pays forty, on the scale of the other games' first
        // rewards and of the shop's prices.
        EXPECT_EQ(pilot.finale->breakIndex, 3);
        EXPECT_EQ(pilot.Coins(), 40) << "the last slash pays";
        EXPECT_EQ(pilot.rewardText, "+40");
        float last = pilot.seconds;
        EXPECT_GE(last, 15.0f);
        for (int level = 1; level < 10; ++level) {
            SCOPED_TRACE(fmt::format("level {}", level + 1));
            ASSERT_EQ(pilot.Level(), level);
            if (level == 3) {
                EXPECT_FALSE(pilot.PlayLevel(/*crash=*/true)) << "running into the spikes loses";
                EXPECT_EQ(pilot.Level(), level) << "a lost level is played again";
            }
            if (level == 5) {
                // Quit in the middle of the last slash, with the slow motion under way.
                const int coins = pilot.Coins();
                pilot.Start();
                pilot.RunToTheBlock();
                ASSERT_EQ(pilot.Player()->CurrentGameState(), Run::EndSlash);
                pilot.Frames(50);
                EXPECT_LT(Time::Scale(), 1.0f) << "the last slash is in slow motion";
                pilot.QuitToMenu();
                EXPECT_TRUE(pilot.In<GameStateMenu>());
                pilot.Frames(240);
                EXPECT_EQ(pilot.Coins(), coins) << "a quit slash pays nothing";
                EXPECT_EQ(pilot.Level(), level);
                EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
                pilot.Start();
                ExpectSoundStart(pilot);
                pilot.QuitToMenu();
            }
            EXPECT_TRUE(pilot.PlayLevel()) << "the autopilot wins every shipped level";
            EXPECT_EQ(pilot.finale->breakIndex, 3) << "a clean run shatters the block";
            // The block falls apart as the blade comes down, not after a slow wait in front of it whole.
            EXPECT_GE(pilot.FlashToBreak(), 0.0f);
            EXPECT_LE(pilot.FlashToBreak(), 0.1f);
            EXPECT_LE(pilot.StopToWin(), 2.5f) << "the last slash is a moment, not a wait";
            EXPECT_GE(pilot.rewardAlpha, 0.99f) << "the coins won read in full";
            EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
            EXPECT_GE(pilot.seconds, 15.0f);
            EXPECT_LE(pilot.seconds, 45.0f);
            EXPECT_GT(pilot.seconds, last) << "each level is longer than the one before";
            last = pilot.seconds;
        }
        EXPECT_EQ(pilot.World()->CaughtFailures(), 0);
        // The coins buy a gi colour in the menu's shop, and the next swordsman wears it.
        const int coins = pilot.Coins();
        pilot.Tap(pilot.Canvas(-540 + 200, 960 - 270));
        for (SkinButtonUI* cell : engine::World::Current().FindAll<SkinButtonUI>())
            if (cell->MyIndex == 1) cell->Click();
        EXPECT_EQ(pilot.Coins(), coins - 30);
        coinsAfterWins = pilot.Coins();
        // The next level is under way: pause it and quit to the menu.
        pilot.Start();
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        ExpectSoundStart(pilot);
        const Transform* torso = pilot.Player()->GetTransform().Find("Model/Hips/Torso");
        ASSERT_NE(torso, nullptr);
        EXPECT_EQ(ToColor32(torso->GetGameObject().GetComponent<MeshRenderer>()->Material()->MainColor()),
                  (Color32{0xe0, 0x34, 0x4f, 0xff}))
            << "the crimson gi";
        pilot.Frames(30);
        pilot.QuitToMenu();
        EXPECT_TRUE(pilot.In<GameStateMenu>());
        EXPECT_EQ(pilot.World()->FindObject("CameraRig")->GetTransform().Position(), Vector3(0.0f))
            << "the camera rig goes home with the menu";
    }
    // The program starts again: the level and the coins are where they were.
    Autopilot again(saves);
    EXPECT_TRUE(again.In<GameStateMenu>());
    EXPECT_GE(again.Level(), 9);
    EXPECT_EQ(again.Coins(), coinsAfterWins);
}

// The break tells how well the rows were cut: the shards come only to a runner who cut at least three rows in
// four, and never to one who cut two in three or fewer. A careless runner, who steers round the cuttables of
// two rows in three where he can, still cuts what he crosses; on most levels that leaves him near half.
TEST(OskaryAutopilot, TheBestBreakTakesMostOfTheCuts) {
    int carelessLevels = 0;
    for (int level = 0; level < 10; ++level) {
        for (const bool careless : {false, true}) {
            SCOPED_TRACE(fmt::format("level {}{}", level + 1, careless ? ", careless" : ""));
            Autopilot pilot(FreshSaveFolder());
            pilot.careless = careless;
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            ASSERT_TRUE(pilot.PlayLevel());
            const int cut = pilot.rowsCut, offered = pilot.rowsOffered, broken = pilot.finale->breakIndex;
            const std::string rows = fmt::format("{} rows cut of {}, break {}", cut, offered, broken);
            EXPECT_GE(broken, 0);
            if (!careless) {
                EXPECT_EQ(broken, 3) << rows;
            }
            if (broken == 3) {
                EXPECT_GE(cut * 4, offered * 3) << rows;
            }
            if (cut * 3 <= offered * 2) {
                EXPECT_LT(broken, 3) << rows;
                carelessLevels += careless;
            }
        }
    }
    EXPECT_GE(carelessLevels, 5) << "levels on which the careless runner cut two rows in three or fewer";
}

// The blade grows through the whole run: steel comes past the first third of the track and gold only in its
// last fifth, so that every level, the first too, keeps an upgrade for its end.
TEST(OskaryAutopilot, TheBladeGrowsThroughTheWholeRun) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        ASSERT_TRUE(pilot.PlayLevel());
        const float steel = pilot.StageReachedAt(1), gold = pilot.StageReachedAt(2);
        EXPECT_GT(steel, 0.35f) << "steel, of the way along the track";
        EXPECT_LT(steel, 0.7f) << "steel, of the way along the track";
        EXPECT_GT(gold, 0.8f) << "gold, of the way along the track";
    }
}

namespace {

// Where the shown meshes under `root` stand on the screen; with `corners`, the corners of their bounds, a
// little larger and far quicker to find every frame.
testing_support::ScreenBox MeshesOnScreen(GameObject& root, Vector2Int screen, bool corners = false) {
    const float inf = std::numeric_limits<float>::infinity();
    testing_support::ScreenBox box{inf, inf, -inf, -inf, inf, -inf};
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>(false)) {
        std::vector<Vector3> points;
        if (corners) {
            const Bounds bounds = filter->Mesh()->GetBounds();
            for (int i = 0; i < 8; ++i)
                points.push_back(glm::mix(bounds.Min(), bounds.Max(),
                                          Vector3(float(i & 1), float((i >> 1) & 1), float((i >> 2) & 1))));
        }
        for (const Vector3& vertex : corners ? points : filter->Mesh()->Vertices()) {
            const Vector3 p =
                MainCamera()->WorldToScreenPoint(filter->GetTransform().TransformPoint(vertex), screen);
            box.left = std::min(box.left, p.x), box.right = std::max(box.right, p.x);
            box.bottom = std::min(box.bottom, p.y), box.top = std::max(box.top, p.y);
        }
    }
    return box;
}

bool Overlap(const testing_support::ScreenBox& a, const testing_support::ScreenBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

}  // namespace

// The first level teaches one swerve at a time: its lone spikes come after the player has had time to steer,
// a few seconds apart, with something to cut between one and the next.
TEST(OskaryAutopilot, TheFirstLevelsSpikesComeOneAtATimeWithCutsBetween) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Start();
    const float started = Time::Now();
    std::vector<float> spikes, cuts;
    for (Transform* piece : pilot.World()->FindObject("LevelRoot")->GetTransform().Children()) {
        if (piece->GetGameObject().Layer() == LayerMask::NameToLayer("Obstacle"))
            spikes.push_back(piece->Position().z);
        if (piece->GetGameObject().GetComponent<OskaryCuttableObjectController>())
            cuts.push_back(piece->Position().z);
    }
    std::sort(spikes.begin(), spikes.end());
    ASSERT_EQ(spikes.size(), 3u);
    for (int frame = 0; frame < 60 * 30 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
    ASSERT_TRUE(pilot.In<GameStateGameOver>()) << "left alone, he meets the first lone spike";
    EXPECT_GE(Time::Now() - started, 3.0f) << "the first spike comes after a few seconds of steering";
    for (size_t i = 0; i + 1 < spikes.size(); ++i) {
        SCOPED_TRACE(fmt::format("spikes at {:.0f} and {:.0f}", spikes[i], spikes[i + 1]));
        EXPECT_GE((spikes[i + 1] - spikes[i]) / kSpeed, 2.5f) << "seconds from one swerve to the next";
        // Beyond the melons that flank each spike.
        EXPECT_TRUE(std::any_of(cuts.begin(), cuts.end(), [&](float z) {
            return z > spikes[i] + 0.5f && z < spikes[i + 1] - 0.5f;
        })) << "something to cut between them";
    }
}

// The loss shows what ended it: the camera frames the fallen swordsman and the spikes he ran into clear of
// the title's banner, the reason and the prompt to try again, which stands low, on a phone's screen and a
// tall one.
TEST(OskaryAutopilot, TheLossShowsTheSwordsmanAndHisSpikesClearOfItsWords) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(FreshSaveFolder(), height);
        pilot.Start();
        for (int frame = 0; frame < 60 * 30 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        ASSERT_TRUE(pilot.In<GameStateGameOver>()) << "left alone, he meets the first lone spike";
        pilot.Frames(90);  // the fall played out
        const Vector2Int screen{540, height};
        GameObject& model = pilot.Player()->GetTransform().Find("Model")->GetGameObject();
        const Vector3 at = pilot.Player()->GetTransform().Position();
        GameObject* spike = nullptr;
        for (Transform* piece : pilot.World()->FindObject("LevelRoot")->GetTransform().Children())
            if (piece->GetGameObject().Layer() == LayerMask::NameToLayer("Obstacle") &&
                (!spike || Distance(piece->Position(), at) < Distance(spike->GetTransform().Position(), at)))
                spike = &piece->GetGameObject();
        ASSERT_NE(spike, nullptr);
        const auto swordsman = MeshesOnScreen(model, screen), spikes = MeshesOnScreen(*spike, screen);
        Transform& lost = *pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Lost");
        EXPECT_EQ(lost.Find("Reason")->GetGameObject().GetComponent<RichText>()->GetText(),
                  "No blade cuts the spikes")
            << "the loss says why";
        std::optional<testing_support::ScreenBox> above;
        for (const char* words : {"UI/Lost/Banner", "UI/Lost/Reason", "UI/Lost/RetryBack"}) {
            SCOPED_TRACE(words);
            const auto box = testing_support::ShownBox(
                pilot.World()->FindObject("Flow")->GetTransform().Find(words)->GetGameObject(), screen);
            ASSERT_TRUE(box.has_value());
            EXPECT_FALSE(Overlap(*box, swordsman))
                << fmt::format("the swordsman stands from {:.0f} to {:.0f}, the words from {:.0f} to {:.0f}",
                               swordsman.bottom, swordsman.top, box->bottom, box->top);
            EXPECT_FALSE(Overlap(*box, spikes))
                << fmt::format("the spikes stand from {:.0f} to {:.0f}, the words from {:.0f} to {:.0f}",
                               spikes.bottom, spikes.top, box->bottom, box->top);
            if (above) {
                EXPECT_LE(box->top, above->bottom) << "the words stand into those above them";
            }
            above = box;
        }
        EXPECT_LT(above->top, height / 3.0f) << "the prompt to try again stands low, as in the other games";

        // The next try runs under the camera the level opened with.
        Transform& camera = *pilot.World()->FindObject("CameraRig")->GetTransform().Find("Camera");
        pilot.Tap({0.5f, 0.5f});
        pilot.Frames(5);
        ASSERT_TRUE(pilot.In<GameStateGameplay>());
        EXPECT_LT(Distance(camera.LocalPosition(), Vector3(0.0f, 6.3f, -7.45f)), 1e-3f);
        EXPECT_LT(Distance(camera.LocalEulerAngles(), Vector3(20.0f, 0.0f, 0.0f)), 1e-2f);
    }
}

// Where he passes beside the first lone spike decides his fate, and the melon of the next lane agrees with
// it: a swordsman who has cut that melon has left the spike's lane and runs on, one who stands in its lane
// falls.
TEST(OskaryAutopilot, HeWhoCutsTheMelonBesideASpikeRunsOn) {
    const float spikeZ = 28.0f;  // the first level's lone spike in the middle lane, melons either side
    for (int step = 0; step <= 14; ++step) {
        const float x = 0.5f + 0.05f * static_cast<float>(step);
        SCOPED_TRACE(fmt::format("held at x {:.2f}", x));
        Autopilot pilot(FreshSaveFolder());
        pilot.Start();
        pilot.SlideRunnerTo(pilot.Player()->GetTransform(), x, 6.0f);
        while (pilot.In<GameStateGameplay>() && pilot.Player()->GetTransform().Position().z < spikeZ + 1.5f)
            pilot.Frames(1);
        const bool fell = pilot.In<GameStateGameOver>();
        bool cut = false, found = false;
        for (Transform* piece : pilot.World()->FindObject("LevelRoot")->GetTransform().Children()) {
            const Vector3 at = piece->Position();
            if (std::abs(at.z - spikeZ) > 0.1f || std::abs(at.x - 1.5f) > 0.1f || !piece->Find("Whole"))
                continue;
            found = true;
            cut = !piece->Find("Whole")->GetGameObject().ActiveSelf();
        }
        ASSERT_TRUE(found) << "a melon stands beside the spike";
        EXPECT_FALSE(fell && cut) << "the spike fells him after he cut the next lane's melon";
        if (x >= 0.85f) {
            EXPECT_FALSE(fell) << "he stands clear of the spike's lane";
        }
        if (x <= 0.55f) {
            EXPECT_TRUE(fell) << "the spike stands in his way";
        }
    }
}

// A stalk he has cut leaves a stump too low to hide him as he runs on from it: seen from behind, it stands no
// higher than his knees on the screen.
TEST(OskaryAutopilot, TheStumpsHeLeavesHideNoMoreThanHisFeet) {
    Autopilot pilot(FreshSaveFolder());
    pilot.Start();
    const Vector2Int screen{540, 960};
    int stumpsSeen = 0;
    float worst = 0.0f;
    // Left alone, he cuts the middle lane's stalks on his way to its first spike.
    for (int frame = 0; frame < 60 * 30 && pilot.In<GameStateGameplay>(); ++frame) {
        pilot.Frames(1);
        if (frame % 4 != 0) continue;  // a look every few frames is enough, and each look is dear
        const Vector3 at = pilot.Player()->GetTransform().Position();
        std::optional<testing_support::ScreenBox> body;
        for (Transform* piece : pilot.World()->FindObject("LevelRoot")->GetTransform().Children()) {
            Transform* stump = piece->Find("Halves/Bottom");
            if (!stump || !stump->GetGameObject().ActiveInHierarchy()) continue;
            const float behind = at.z - piece->Position().z;
            if (behind < 0.3f || behind > 4.0f || std::abs(piece->Position().x - at.x) > 0.75f) continue;
            ++stumpsSeen;
            if (!body)
                body = MeshesOnScreen(pilot.Player()->GetTransform().Find("Model")->GetGameObject(), screen);
            const auto box = MeshesOnScreen(stump->GetGameObject(), screen);
            worst = std::max(worst, (box.top - body->bottom) / (body->top - body->bottom));
        }
    }
    EXPECT_GT(stumpsSeen, 0) << "he runs on past a stump of his own lane";
    EXPECT_LE(worst, 0.3f) << "the share of his height that a stump behind him reaches up to: " << worst;
}

// The coins of the last slash stand whole between the win's banner and the swordsman, clear of him and of the
// prompt to continue, on a phone's screen and on a tall one.
TEST(OskaryAutopilot, TheWinsCoinsStandClearOfTheSwordsmanAndTheWords) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(FreshSaveFolder(), height);
        const Vector2Int screen{540, height};
        bool looked = false;
        pilot.atTheWinCard = [&] {
            looked = true;
            Transform& rig = pilot.World()->FindObject("CameraRig")->GetTransform();
            const auto coins = testing_support::ShownBox(rig.Find("Reward")->GetGameObject(), screen);
            ASSERT_TRUE(coins.has_value());
            EXPECT_EQ(pilot.rewardAlpha, 1.0f) << "the coins show whole";
            const auto swordsman =
                MeshesOnScreen(pilot.Player()->GetTransform().Find("Model")->GetGameObject(), screen);
            EXPECT_FALSE(Overlap(*coins, swordsman))
                << fmt::format("the swordsman stands from {:.0f} to {:.0f}, the coins from {:.0f} to {:.0f}",
                               swordsman.bottom, swordsman.top, coins->bottom, coins->top);
            for (const char* words : {"UI/Won/Banner", "UI/Won/ContinueBack"}) {
                SCOPED_TRACE(words);
                const auto box = testing_support::ShownBox(
                    pilot.World()->FindObject("Flow")->GetTransform().Find(words)->GetGameObject(), screen);
                ASSERT_TRUE(box.has_value());
                EXPECT_FALSE(Overlap(*box, *coins))
                    << fmt::format("the words stand from {:.0f} to {:.0f}, the coins from {:.0f} to {:.0f}",
                                   box->bottom, box->top, coins->bottom, coins->top);
            }
        };
        ASSERT_TRUE(pilot.PlayLevel());
        EXPECT_TRUE(looked);
    }
}

// The swordsman stays whole on the screen, blade and all, wherever he is steered and whatever he slices: held
// at either edge of the track through a level of bamboo and one of melons, on a phone's screen, a tall one
// and a wide one. He runs low on each, so that the screen shows the track ahead rather than behind him.
TEST(OskaryAutopilot, TheSwordsmanStaysWholeOnEveryScreen) {
    for (const Vector2Int& screen : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(720, 960)}) {
        for (const int level : {0, 1}) {
            for (const float x : {-1.6f, 1.6f}) {
                SCOPED_TRACE(fmt::format("{}x{}, level {} held at x {}", screen.x, screen.y, level + 1, x));
                Autopilot pilot(FreshSaveFolder(), screen.y, screen.x);
                LevelManager::Instance()->SetCurrentLevelIndex(level);
                pilot.StartHeldAt(x);
                pilot.Frames(25);  // the camera has caught up with the run
                int slashes = 0, outside = 0;
                float lowest = float(screen.y);
                pilot.Player()->OnEnterCuttable.AddListener(nullptr, [&] { ++slashes; });
                for (int frame = 0; frame < 60 * 8 && pilot.In<GameStateGameplay>(); ++frame) {
                    pilot.Frames(1);
                    if (pilot.Player()->CurrentGameState() != Run::Running) break;
                    const auto box =
                        MeshesOnScreen(pilot.Player()->GetTransform().Find("Model")->GetGameObject(), screen,
                                       /*corners=*/true);
                    lowest = std::min(lowest, box.bottom);
                    if ((box.left < 0.0f || box.right > float(screen.x) || box.bottom < 0.0f ||
                         box.top > float(screen.y)) &&
                        outside++ == 0)
                        ADD_FAILURE() << fmt::format(
                            "at frame {} he stands from {:.0f} to {:.0f} across, {:.0f} "
                            "to {:.0f} up",
                            frame, box.left, box.right, box.bottom, box.top);
                }
                EXPECT_GE(slashes, 3) << "cuts on his side lane";
                EXPECT_EQ(outside, 0) << "frames with him partly off the screen";
                // On a tall screen too he runs low on it: the track behind him is not a third of the view.
                EXPECT_LT(lowest, 0.27f * float(screen.y)) << "the screen below him, at his lowest";
            }
        }
    }
}

// A slash in passing lets go of the sword arm when it ends: through the rest of the run the arm goes back to
// the run's hold, the blade ahead of him, and not where the last cut left it, out to the side.
TEST(OskaryAutopilot, TheSwordArmComesBackAfterEverySlash) {
    Autopilot pilot(FreshSaveFolder());
    pilot.StartHeldAt(kLaneSize);  // the first level's right lane holds four cuts before its spike
    const Transform& arm = *pilot.Player()->GetTransform().Find("Model/Hips/ArmR");
    // Degrees the arm points round from straight ahead, to the right.
    const auto turned = [&] {
        const Vector3 along = arm.LocalRotation() * Vector3(0.0f, -1.0f, 0.0f);
        return glm::degrees(std::atan2(along.x, along.z));
    };
    pilot.Frames(10);
    const float held = turned();
    int cuts = 0;
    pilot.Player()->OnEnterCuttable.AddListener(nullptr, [&] { ++cuts; });
    for (int frame = 0; frame < 60 * 8 && cuts < 4; ++frame) {
        const int before = cuts;
        pilot.Frames(1);
        if (cuts == before) continue;
        float widest = 0.0f;
        for (int step = 0; step < 10; ++step, pilot.Frames(1))
            widest = std::max(widest, std::abs(turned() - held));
        EXPECT_GT(widest, 20.0f) << "the slash swings the arm";
        // The slash and its fade take 0.42 s; the next row comes 0.57 s after this one.
        pilot.Frames(16);
        for (int step = 0; step < 6 && cuts == before + 1; ++step, pilot.Frames(1))
            EXPECT_NEAR(turned(), held, 1.0f) << "back in the run's hold after cut " << cuts;
    }
    EXPECT_EQ(cuts, 4);
}

// Every level gives the swordsman something to cut at once, even left on his own lane, and a mixed level
// mixes: its bamboo and its melons each make a third of its cuttables at least.
TEST(OskaryAutopilot, EveryLevelOpensWithACutAndItsMixesMix) {
    for (int level = 0; level < 10; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Start();
        float firstCut = -1.0f;
        const float started = Time::Now();
        pilot.Player()->OnEnterCuttable.AddListener(nullptr, [&] {
            if (firstCut < 0.0f) firstCut = Time::Now() - started;
        });
        for (int frame = 0; frame < 60 * 4 && firstCut < 0.0f; ++frame) pilot.Frames(1);
        EXPECT_GE(firstCut, 0.0f);
        EXPECT_LE(firstCut, 1.5f) << "seconds before the first cut";
        if (level == 5 || level == 9) {
            int bamboo = 0, melons = 0;
            for (Transform* piece : pilot.World()->FindObject("LevelRoot")->GetTransform().Children()) {
                bamboo += piece->GetGameObject().Name().starts_with("Bamboo");
                melons += piece->GetGameObject().Name().starts_with("Melon");
            }
            EXPECT_GE(bamboo * 3, bamboo + melons) << bamboo << " bamboo, " << melons << " melons";
            EXPECT_GE(melons * 3, bamboo + melons) << bamboo << " bamboo, " << melons << " melons";
        }
    }
}

// The katana's bar reads at a glance on a phone's screen and on a tall one: a thick bar, wholly on the HUD's
// band, with the name of its stage across it.
TEST(OskaryAutopilot, TheKatanaBarReadsOnEveryScreen) {
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(fmt::format("540x{}", height));
        Autopilot pilot(FreshSaveFolder(), height);
        pilot.Start();
        pilot.Frames(60);
        const Vector2Int screen{540, height};
        Transform& hud = *pilot.World()->FindObject("Flow")->GetTransform().Find("UI/Hud");
        const auto bar = testing_support::ShownBox(hud.Find("Katana/Bar")->GetGameObject(), screen);
        const auto stage = testing_support::ShownBox(hud.Find("Katana/Stage")->GetGameObject(), screen);
        ASSERT_TRUE(bar.has_value() && stage.has_value());
        EXPECT_GE(bar->top - bar->bottom, height / 28.0f) << "pixels tall";
        const float name = (stage->bottom + stage->top) / 2.0f;
        EXPECT_TRUE(name > bar->bottom && name < bar->top) << "the stage's name reads on the bar";
        EXPECT_GE(bar->bottom, hud.Find("Band")->GetGameObject().GetComponent<HudBand>()->LowerEdge())
            << "the bar lies on the band";
    }
}

TEST(OskaryAutopilot, RunningStraightLosesTheLaterLevels) {
    for (int level : {0, 2, 6, 9}) {
        SCOPED_TRACE(fmt::format("level {}", level + 1));
        Autopilot pilot(FreshSaveFolder());
        LevelManager::Instance()->SetCurrentLevelIndex(level);
        pilot.Tap(pilot.Screen() * 0.5f);
        for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
        EXPECT_TRUE(pilot.In<GameStateGameOver>());
    }
}

// Every level gives a player time: the swordsman left alone, or held anywhere across the track, still runs
// two and a half seconds after the start tap.
TEST(OskaryAutopilot, NothingEndsARunInItsFirstSeconds) {
    testing_support::ExpectNoLossInTheFirstSeconds<Autopilot>(
        "oskary", {0.0f, -1.6f, -1.1f, -0.75f, -0.4f, 0.4f, 0.75f, 1.1f, 1.6f}, 2.5f);
}

// A single drag wins no level that counts: not the first, whose lone spikes stand on each lane in turn, nor
// any from the fourth on.
TEST(OskaryAutopilot, NoPlaceHeldAcrossTheTrackWinsTheFirstLevelOrAnyFromTheFourthOn) {
    for (const int level : {0, 3, 4, 5, 6, 7, 8, 9}) {
        for (const float x : {-1.6f, -1.1f, -0.75f, -0.4f, 0.0f, 0.4f, 0.75f, 1.1f, 1.6f}) {
            SCOPED_TRACE(fmt::format("level {} held at x {}", level + 1, x));
            Autopilot pilot(FreshSaveFolder());
            LevelManager::Instance()->SetCurrentLevelIndex(level);
            pilot.StartHeldAt(x);
            EXPECT_NEAR(pilot.Player()->GetTransform().Position().x, x, 0.05f);
            for (int frame = 0; frame < 60 * 60 && pilot.In<GameStateGameplay>(); ++frame) pilot.Frames(1);
            EXPECT_TRUE(pilot.In<GameStateGameOver>());
        }
    }
}

// The menu's hint keeps to one line in every language, on a phone's screen and a tall one.
TEST(OskaryAutopilot, TheMenuHintKeepsToOneLine) {
    for (const int height : {960, 1260}) {
        Autopilot pilot(FreshSaveFolder(), height);
        testing_support::ForEveryLanguageOfTheHint(
            pilot, "hint_slice", [&](RichText& hint, const std::string& id) {
                SCOPED_TRACE(fmt::format("540x{}, {}", height, id));
                EXPECT_EQ(hint.Layout().lineCount, 1) << "\"" << hint.GetText() << "\"";
                EXPECT_FALSE(hint.Layout().truncated);
            });
    }
}
