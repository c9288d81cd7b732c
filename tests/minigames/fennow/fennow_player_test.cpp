/*
 * Plays levels to check the shark's course: its look at setup, steering, the glide and win past
 * the finish, death, the clean-up on return to the menu and the line on the win screen. Tests
 * start through StartFennowLevel, or load the scene and call GoToSetup themselves when something
 * must happen before the start. They then step frames and read back states, positions and event
 * counts. Distances assume 60 frames a second, so at speed 20 a frame covers a third of a unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/camera_manager.h"
#include "engine/input/input.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_rig.h"

using namespace engine;
using SharkState = FennowPlayerMainController::GameStateType;

TEST(FennowPlayer, TheLevelTagWaterPicksTheWaterLookExactly) {
    // The tag must equal a whole list entry, case included. "Grass, Water" becomes a YAML list of
    // two entries and matches by its second, while "Waterfall" merely contains the word.
    const struct {
        const char* tags;
        bool water;
    } cases[] = {
        {"Water", true},  {"Grass, Water", true}, {"", false},
        {"water", false}, {"Waterfall", false},   {"WATER", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tags);
        TestWorld world;
        world.LoadScene(FennowRigScene(world, {.tags = c.tags}));
        auto* fennow = FindFirst<FennowMainController>();
        // The listeners must be in place before GoToSetup, because the event is raised during that
        // call.
        const auto water = Count(fennow->OnWaterLevelStart);
        const auto land = Count(fennow->OnNonWaterLevelStart);
        GameplayManager::Instance()->GoToSetup();
        GameObject& shark = fennow->Player()->GetGameObject();
        EXPECT_EQ(*water, c.water ? 1 : 0);
        EXPECT_EQ(*land, c.water ? 0 : 1);
        EXPECT_EQ(shark.GetTransform().Find("Water")->GetGameObject().ActiveSelf(), c.water);
        EXPECT_EQ(shark.GetTransform().Find("Land")->GetGameObject().ActiveSelf(), !c.water);
    }
}

TEST(FennowPlayer, GlidesToTheCentrePastTheFinishAndWinsFiveUnitsOn) {
    TestWorld world;
    // One 4-long cell and an offset of 96: the finish line stands at z 100.
    FennowRig rig = StartFennowLevel(world, {.finishOffset = 96, .speed = 20});
    FennowPlayerMainController& player = rig.Player();
    std::vector<SharkState> states;
    player.OnCurrentGameStateChanged.AddListener(nullptr, [&](SharkState s) { states.push_back(s); });
    const auto reached = Count(player.OnReachTrackEnd);
    const auto won = Count(player.OnWin);
    player.Move(0.25f);  // 6 x 0.25 = 1.5 units to the right, by steps of at most 0.5
    // Three steps of 0.5 cover the 1.5 units; the fourth frame is slack.
    world.RunFrames(4);
    EXPECT_NEAR(rig.Movement().PositionX(), 1.5f, 1e-4f);
    RunUntilZ(world, rig, 100.0f);
    world.Frame();
    ASSERT_EQ(player.CurrentGameState(), SharkState::RunningToEnd);
    EXPECT_EQ(*reached, 1);
    EXPECT_TRUE(states.empty());  // entering the finish run is not announced

    // Steering is over: a drag changes nothing, an obstacle kills nothing.
    const float before = rig.Movement().PositionX();
    player.Move(-0.5f);
    player.Die();
    EXPECT_EQ(player.CurrentGameState(), SharkState::RunningToEnd);
    world.Frame();
    bool sawHalfway = false;
    // The limit at z 110 ends the loop if the win never comes, so the checks below fail instead of
    // the test hanging.
    while (player.CurrentGameState() == SharkState::RunningToEnd && rig.Movement().PositionZ() < 110.0f) {
        const float z = rig.Movement().PositionZ();
        if (z < 105.0f) {
            // The sideways offset shrinks linearly over 5 units: at z 102.5 half of the 1.5 is
            // left, 0.75. The tolerance allows for a few frames of lag, as a third of a unit in z
            // changes x by only 0.1.
            EXPECT_NEAR(rig.Movement().PositionX(), 1.5f * (1.0f - (z - 100.0f) / 5.0f), 0.35f)
                << "at z " << z;
            EXPECT_LE(rig.Movement().PositionX(), before + 1e-4f);
            // Steps of a third of a unit cannot jump over this 0.8-wide window, so a run that
            // passes through it sets the flag.
            sawHalfway |= std::abs(z - 102.5f) < 0.4f;
        }
        world.Frame();
    }
    EXPECT_TRUE(sawHalfway);
    EXPECT_EQ(player.CurrentGameState(), SharkState::Win);
    EXPECT_GE(rig.Movement().PositionZ(), 105.0f);
    EXPECT_LT(rig.Movement().PositionZ(), 105.0f + 20.0f / 60.0f + 0.05f);  // the first frame past 105
    EXPECT_EQ(states, std::vector<SharkState>{SharkState::Win});
    EXPECT_EQ(*won, 1);
    EXPECT_TRUE(rig.manager->IsGameWon());
    // It has stopped.
    const float z = rig.Movement().PositionZ();
    world.RunFrames(5);
    EXPECT_NEAR(rig.Movement().PositionZ(), z, 1e-4f);
}

TEST(FennowPlayer, DiesOnceAndOnlyWhileRunning) {
    TestWorld world;
    FennowRig rig = StartFennowLevel(world, {.lane = "_;_;_"});
    FennowPlayerMainController& player = rig.Player();
    std::vector<SharkState> states;
    player.OnCurrentGameStateChanged.AddListener(nullptr, [&](SharkState s) { states.push_back(s); });
    const auto died = Count(player.OnDie);
    world.RunFrames(10);
    player.Die();
    // The state is already Lose, so this call must add neither a state change nor a second OnDie.
    player.Die();
    EXPECT_EQ(states, std::vector<SharkState>{SharkState::Lose});
    EXPECT_EQ(*died, 1);
    EXPECT_TRUE(rig.manager->IsGameLost());
    const float z = rig.Movement().PositionZ();
    // While running, this would steer 6 x 0.2 = 1.2 units to the side.
    player.Move(0.2f);
    world.RunFrames(5);
    EXPECT_NEAR(rig.Movement().PositionZ(), z, 1e-4f);
    EXPECT_NEAR(rig.Movement().PositionX(), 0.0f, 1e-4f);
}

TEST(FennowPlayer, UnsetupRecentresTheCameraManagerAndRemovesTheShark) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "after a win" : "after a loss");
        TestWorld world;
        FennowRig rig = StartFennowLevel(world, {.finishOffset = 2, .speed = 20});
        // The Ref tests false once its object is gone, so it can be checked after the removal,
        // where a plain reference would dangle.
        Ref<GameObject> shark = &rig.Player().GetGameObject();
        // The finish line stands at 4 + 2 = 6. Twenty frames cover about 6.7 units, while five
        // cover about 1.7, so the loss comes well before the finish.
        world.RunFrames(win ? 20 : 5);
        if (!win) rig.Player().Die();
        for (int i = 0; i < 120 && rig.manager->IsInGameplay(); ++i) world.Frame();
        EXPECT_EQ(rig.manager->IsGameWon(), win);
        // The camera has to have left the origin first, or finding it there after GoToMenu would
        // prove nothing.
        EXPECT_NE(CameraManager::Instance()->GetTransform().Position(), Vector3{0.0f});
        rig.manager->GoToMenu();
        EXPECT_EQ(CameraManager::Instance()->GetTransform().Position(), Vector3{0.0f});
        // The camera is back as soon as GoToMenu returns; the shark's removal is checked a frame
        // later.
        world.Frame();
        EXPECT_FALSE(shark);
        EXPECT_EQ(rig.fennow->Player(), nullptr);
    }
}

TEST(FennowPlayer, DragAndReleaseReachTheSharkOnlyInGameplay) {
    TestWorld world;
    world.LoadScene(FennowRigScene(world, {.lane = "_;_;_;_"}));
    auto* fennow = FindFirst<FennowMainController>();
    const Vector2 screen = world->GetInput().ScreenSize();
    // In the menu nobody listens and nothing breaks.
    world.Press(screen * 0.5f);
    world.Drag(screen * Vector2(0.6f, 0.5f));
    world.Release(screen * Vector2(0.6f, 0.5f));
    world.Frame();
    GameplayManager::Instance()->GoToSetup();
    world.Frame();
    FennowPlayerMainController& player = *fennow->Player();
    const auto released = Count(player.OnRelease);
    world.Press(screen * 0.5f);
    world.Frame();
    world.Drag(screen * Vector2(0.6f, 0.5f));  // a tenth of the screen: 0.6 units
    world.RunFrames(3);
    EXPECT_NEAR(player.GetGameObject().GetComponent<GenericStraightRunnerMovementController>()->PositionX(),
                0.6f, 0.02f);
    // Dragging alone must not count as a release.
    EXPECT_EQ(*released, 0);
    world.Release(screen * Vector2(0.6f, 0.5f));
    world.Frame();
    EXPECT_EQ(*released, 1);
}

// The win screen names what the shark grew to on the way: nothing, a stage, or its last stage.
TEST(FennowPlayer, TheWinNamesWhatTheSharkGrewTo) {
    // The rig's shark has three stages of 5 to grow through: 4 and 5 lie on either side of the
    // first change, 9 and 10 on either side of the last, and 14 goes beyond the cap.
    const struct {
        float eaten;
        const char* shown;
    } cases[] = {{0, "Ungrown"}, {4, "Ungrown"}, {5, "Grown"}, {9, "Grown"}, {10, "Full"}, {14, "Full"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} eaten", c.eaten));
        TestWorld world;
        FennowRig rig = StartFennowLevel(world, {.finishOffset = 16, .speed = 20});
        EXPECT_EQ(ShownLines(), "") << "a line shows as the level starts";
        if (c.eaten > 0) rig.Growth().Eat(c.eaten);
        // The finish is at 4 + 16 = 20 and the win at about 25. The shark stops there, short of
        // 30, so RunUntilZ ends on its time limit.
        RunUntilZ(world, rig, 30.0f);
        world.RunSeconds(0.5f);
        ASSERT_EQ(rig.Player().CurrentGameState(), SharkState::Win);
        EXPECT_EQ(ShownLines(), c.shown);
        rig.manager->GoToSetup();
        EXPECT_EQ(ShownLines(), "") << "the line stays up in the next level";
    }
}
