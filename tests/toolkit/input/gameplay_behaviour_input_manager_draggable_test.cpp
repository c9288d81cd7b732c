// Drag input through the engine's pointer: the event order and values, the tracking lifecycle, the wait for
// the menu's touch to end, and moves that arrive without a press.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "engine/object/game_object.h"
#include "engine/ui/ui_scene.h"
#include "support/test_world.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

using namespace engine;

namespace {

// Every raise of the six events, in order, as "name x,y".
struct DragLog {
    explicit DragLog(GameplayBehaviourInputManagerDraggable& drag) {
        const auto add = [this](SafeEvent<Vector3>& event, const char* name) {
            event.AddListener(nullptr, [this, name](Vector3 v) {
                lines.push_back(fmt::format("{} {},{}", name, v.x, v.y));
            });
        };
        add(drag.OnDragPressed, "pressed");
        add(drag.OnDragChangedDeltaFromLastMove, "step");
        add(drag.OnDragChangedDelta, "delta");
        add(drag.OnDragChangedNewPosition, "at");
        drag.OnDragReleased.AddListener(nullptr, [this] { lines.push_back("released"); });
        add(drag.OnDragReleasedPosition, "released at");
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(GameplayBehaviourInputManagerDraggable, ReportsPressMovesAndRelease) {
    TestWorld world;
    auto& drag = world.Spawn<GameplayBehaviourInputManagerDraggable>("Input");
    DragLog log(drag);
    drag.Setup();

    world.Press({100, 200});
    world.Frame();
    EXPECT_EQ(log.Take(), Lines{"pressed 100,200"});
    world.Drag({130, 190});
    world.Frame();
    EXPECT_EQ(log.Take(), (Lines{"step 30,-10", "delta 30,-10", "at 130,190"}));
    EXPECT_EQ(drag.PreviousDraggedPosition(), Vector3(100, 200, 0));
    world.Frame();
    EXPECT_EQ(log.Take(), (Lines{"step 0,0", "delta 30,-10", "at 130,190"})) << "a still finger moves too";
    world.Drag({90, 150});
    world.Release({90, 150});
    world.Frame();
    EXPECT_EQ(log.Take(),
              (Lines{"step -40,-40", "delta -10,-50", "at 90,150", "released", "released at 90,150"}))
        << "a slide and a lift in one frame drag the last stretch";
    world.RunFrames(3);
    EXPECT_EQ(log.Take(), Lines{});

    world.Press({10, 10});
    world.Frame();
    EXPECT_EQ(log.Take(), Lines{"pressed 10,10"});
    EXPECT_EQ(drag.DraggedVector(), Vector3(-10, -50, 0)) << "the last drag's vector until the first move";
    EXPECT_EQ(drag.CurrentDraggedPosition(), Vector3(10, 10, 0));

    // Down and up in one frame: a press only.
    world.Release({10, 10});
    world.Frame();
    log.Take();
    world.Press({50, 50});
    world.Release({50, 50});
    world.Frame();
    EXPECT_EQ(log.Take(), Lines{"pressed 50,50"});

    // On a slow frame a finger lands and moves on before the next frame: the press is where it landed and
    // the move follows in the next frame, so the drag keeps its first stretch.
    world.Frame();
    log.Take();
    world.Press({100, 200});
    world.Drag({160, 200});
    world.Frame(0.3f);
    EXPECT_EQ(log.Take(), Lines{"pressed 100,200"});
    world.Frame(0.3f);
    EXPECT_EQ(log.Take(), (Lines{"step 60,0", "delta 60,0", "at 160,200"}));
}

TEST(GameplayBehaviourInputManagerDraggable, ListensOnlyWhileTracking) {
    TestWorld world;
    auto& drag = world.Spawn<GameplayBehaviourInputManagerDraggable>("Input");
    DragLog log(drag);
    const struct {
        const char* step;
        void (*call)(GameplayBehaviourInputManagerDraggable&);
        bool heard;
    } steps[] = {
        {"before Setup", [](auto&) {}, false},
        {"after Setup", [](auto& d) { d.Setup(); }, true},
        {"paused", [](auto& d) { d.Pause(); }, false},
        {"resumed", [](auto& d) { d.Resume(); }, true},
        {"stopped", [](auto& d) { d.Stop(); }, false},
        {"set up again", [](auto& d) { d.Setup(); }, true},
        {"unset", [](auto& d) { d.Unsetup(false); }, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.call(drag);
        world.Press({1, 1});
        world.Frame();
        world.Release({1, 1});
        world.Frame();
        EXPECT_EQ(log.Take().size(), step.heard ? 3u : 0u);
    }
}

// A finger already down when tracking starts, or pressed over the interface, brings moves without a press:
// the first only anchors the drag, so the runner does not jump by the distance moved meanwhile.
TEST(GameplayBehaviourInputManagerDraggable, AMoveWithoutAPressAnchorsSilently) {
    TestWorld world;
    auto& drag = world.Spawn<GameplayBehaviourInputManagerDraggable>("Input");
    DragLog log(drag);
    drag.Setup();
    world.Press({0, 0});
    world.Frame();
    world.Drag({40, 0});
    world.Frame();
    drag.Pause();
    world.Drag({300, 0});
    world.Frame();
    log.Take();

    drag.Resume();
    world.Drag({310, 0});
    world.Frame();
    EXPECT_EQ(log.Take(), Lines{}) << "anchored at 310";
    world.Drag({315, 0});
    world.Frame();
    EXPECT_EQ(log.Take(), (Lines{"step 5,0", "delta 5,0", "at 315,0"}));
    EXPECT_EQ(drag.PressPosition(), Vector3(310, 0, 0));
    world.Release({315, 0});
    world.Frame();
    EXPECT_EQ(log.Take(), (Lines{"released", "released at 315,0"}));
}

TEST(GameplayBehaviourInputManagerDraggable, SwallowsTheMenuTouchUntilItEnds) {
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "waits" : "does not wait");
        TestWorld world;
        WriteTestLevels(world);
        world.LoadScene(GameRigYaml(
            "GameplayBehaviourList: [/Input]", "", "Menu",
            fmt::format("  - {{name: Input, components: [{{GameplayBehaviourInputManagerDraggable: "
                        "{{ShouldWaitForUpSetup: {}}}}}]}}\n",
                        wait)));
        auto& drag = *FindFirst<GameplayBehaviourInputManagerDraggable>();
        DragLog log(drag);
        world.Frame();
        world.Press({5, 5});  // the menu's button
        world.Frame();
        GameLogic::Instance()->ChangeState<GameStateSetup>();
        GameLogic::Instance()->ChangeState<GameStateGameplay>();
        world.RunFrames(2);
        world.Drag({50, 5});
        world.Frame();
        world.Release({60, 5});
        world.Frame();
        if (wait) {
            EXPECT_EQ(log.Take(), Lines{});
        } else {
            // The menu's finger anchors the drag on its first frame of tracking.
            EXPECT_EQ(log.Take(),
                      (Lines{"step 0,0", "delta 0,0", "at 5,5", "step 45,0", "delta 45,0", "at 50,5",
                             "step 10,0", "delta 55,0", "at 60,5", "released", "released at 60,5"}));
        }
        world.Press({7, 7});
        world.Frame();
        EXPECT_EQ(log.Take(), Lines{"pressed 7,7"}) << "the next press is reported";
    }
}

// The centre of the screen is a button 200 pixels wide.
TEST(GameplayBehaviourInputManagerDraggable, IgnoresOrEndsTheTouchOverTheInterface) {
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end ? "ends the touch" : "ignores the pointer");
        TestWorld world;
        UiScene ui(world);
        ui.Box("Button", {400, 400});
        auto& drag = world.Spawn<GameplayBehaviourInputManagerDraggable>("Input");
        drag.EndTouchOnPointerOverObjects = end;
        DragLog log(drag);
        drag.Setup();
        world.Frame();

        world.Press({270, 480});
        world.Frame();
        world.Drag({270, 700});
        world.Frame();
        world.Drag({280, 700});
        world.Frame();
        // Ended over the button, the mouse gives no touch while held, so the engine's touch brings moves
        // without a press: the first one anchors.
        const Lines away = {"step 10,0", "delta 10,0", "at 280,700"};
        if (end) {
            EXPECT_EQ(log.Take(), (Lines{"released", "released at 270,480", away[0], away[1], away[2]}));
        } else {
            EXPECT_EQ(log.Take(), away);
        }
        world.Drag({270, 480});
        world.Frame();
        world.Release({270, 480});
        world.Frame();
        if (end) {
            EXPECT_EQ(log.Take(),
                      (Lines{"released", "released at 270,480", "released", "released at 270,480"}))
                << "ends on every frame over the button";
        } else {
            EXPECT_EQ(log.Take(), Lines{}) << "nothing over the button, not even the release";
        }
    }
}
