// The two-tap aim, the swipe and tap recognizer and the horizontal value, driven through the engine's input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_scene.h"
#include "support/test_world.h"
#include "toolkit/input/horizontal_position_input.h"
#include "toolkit/input/input_manager_double_axis_aim.h"
#include "toolkit/input/input_manager_press_down.h"
#include "toolkit/input/joystick_controller.h"
#include "toolkit/input/swipe_gesture_recognizer.h"

using namespace engine;

namespace {

// A complete aiming screen: two sliders with handles, a crosshair, a centre marker and the
// component that drives them. The pointers refer to objects owned by the world, so the world has
// to outlive the rig.
struct AimRig {
    explicit AimRig(TestWorld& world) : ui(world) {
        group = &ui.canvas->GetGameObject().AddComponent<CanvasGroup>();
        horizontal = MakeSlider("Horizontal", {0, -200}, horizontalHandle);
        vertical = MakeSlider("Vertical", {0, 200}, verticalHandle);
        vertical->SetDirection(Slider::Direction::BottomToTop);
        target = &ui.Element("Crosshair", {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {0, 0});
        center = &ui.Element("Center", {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 100});
        GameObject& holder = world.Create("Aim");
        // The holder is inactive while the references are filled in, so the component first
        // becomes active with every one of them set. Adding it to an active object would wake it
        // with null fields.
        holder.SetActive(false);
        aim = &holder.AddComponent<InputManagerDoubleAxisAim>();
        aim->AimingCanvas = ui.canvas;
        aim->CanvasGroup = group;
        aim->SliderHorizontal = horizontal;
        aim->HorizontalHandleTransform = horizontalHandle;
        aim->SliderVertical = vertical;
        aim->VerticalHandleTransform = verticalHandle;
        aim->TargetTransform = target;
        aim->CenterTransform = center;
        holder.SetActive(true);
        // One frame lets the component start and the interface lay itself out before a test reads
        // positions.
        world.Frame();
    }
    // Returns the slider and hands its handle back through the reference parameter, which lets the
    // constructor fill two members with one call. The handle is a child of the slider's box.
    Slider* MakeSlider(std::string name, Vector2 at, RectTransform*& handle) {
        Image& back = ui.Box(name, {400, 400}, at);
        Slider& slider = back.GetGameObject().AddComponent<Slider>();
        handle = &ui.Element(name + "Handle", {0, 0}, {1, 1}, {0, 0}, {0, 0}, &back.GetGameObject());
        slider.SetHandleRect(handle);
        return &slider;
    }
    // Declared first because the constructor body builds everything else on this canvas.
    UiScene ui;
    CanvasGroup* group = nullptr;
    Slider* horizontal = nullptr;
    Slider* vertical = nullptr;
    RectTransform* horizontalHandle = nullptr;
    RectTransform* verticalHandle = nullptr;
    RectTransform* target = nullptr;
    RectTransform* center = nullptr;
    InputManagerDoubleAxisAim* aim = nullptr;
};

// The point lies up and to the right of the screen centre (270, 480), clear of the sliders, so the
// tap reaches the aim and not a control.
void Tap(TestWorld& world) { UiScene::Tap(world, {500, 900}); }

}  // namespace

// Walks the states in order: Hidden, Aim1 after Setup, Aim2 after the first tap, Fading after the
// second press, then Hidden again once the fade has run out.
TEST(InputManagerDoubleAxisAim, TwoTapsAimThenItFadesOut) {
    TestWorld world;
    AimRig rig(world);
    auto& aim = *rig.aim;
    using State = InputManagerDoubleAxisAim::DoubleAxisStateType;
    EXPECT_FALSE(rig.ui.canvas->IsEnabled()) << "hidden when created";
    EXPECT_FALSE(rig.vertical->GetGameObject().ActiveSelf());

    aim.Setup();
    EXPECT_EQ(aim.CurrentState, State::Aim1);
    EXPECT_TRUE(rig.ui.canvas->IsEnabled());
    // In the first stage the crosshair takes its x from the moving horizontal handle and its y
    // from the centre marker.
    EXPECT_EQ(rig.target->Position().x, rig.horizontalHandle->Position().x);
    EXPECT_EQ(rig.target->Position().y, rig.center->Position().y);
    world.RunFrames(15);  // a quarter period: the slider swings to its top
    // The value is 0.5 + 0.5 sin(2 pi t) with a period of one second. Fifteen frames at 60 per
    // second count as t = 14/60, an angle of 84 degrees, which gives about 0.997 and not quite 1.
    EXPECT_NEAR(rig.horizontal->Value(), 0.5f + 0.5f * std::sin(2 * 3.14159265f * 14 / 60.0f), 1e-4f);
    EXPECT_EQ(rig.target->Position().x, rig.horizontalHandle->Position().x) << "the crosshair follows";

    Tap(world);
    EXPECT_EQ(aim.CurrentState, State::Aim2);
    EXPECT_TRUE(rig.vertical->GetGameObject().ActiveSelf());
    world.RunFrames(10);
    // In the second stage the y comes from the vertical handle instead.
    EXPECT_EQ(rig.target->Position().y, rig.verticalHandle->Position().y);

    std::vector<Vector3> fired;
    aim.OnAimComplete.AddListener(nullptr, [&](Vector3 v) { fired.push_back(v); });
    // Announced before the press, because the shot logs this text in the very frame that handles
    // the press.
    world.ExpectError("On fire (");
    // Pressed and held rather than tapped: the shot has to come from the press itself, with the
    // finger still down.
    world.Press({500, 900});
    world.Frame();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], Vector3(rig.horizontalHandle->Position().x, rig.verticalHandle->Position().y, 0));
    EXPECT_EQ(aim.CurrentState, State::Fading);
    world.Release({500, 900});
    // The fade takes one second, so alpha is near 0.5 halfway through. The tolerance of 0.02
    // leaves room for one frame, about 0.017. Another 0.6 seconds passes the end of it.
    world.RunSeconds(0.5f);
    EXPECT_NEAR(rig.group->Alpha(), 0.5f, 0.02f);
    world.RunSeconds(0.6f);
    EXPECT_EQ(rig.group->Alpha(), 0.0f);
    EXPECT_EQ(aim.CurrentState, State::Hidden);
    EXPECT_FALSE(rig.ui.canvas->IsEnabled());
    EXPECT_EQ(world.CountLogged("On fire ("), 1);

    // The fade left alpha at 0, so Setup has to restore it or the second aim would be invisible.
    aim.Setup();
    EXPECT_EQ(rig.group->Alpha(), 1.0f) << "a new aim shows again";
    // Stop goes from Aim1 to Hidden at once; no frame runs in between and there is no fade.
    aim.Stop();
    EXPECT_EQ(aim.CurrentState, State::Hidden);
}

TEST(InputManagerDoubleAxisAim, ShortPeriodsAreRaisedAndKept) {
    TestWorld world;
    AimRig rig(world);
    rig.aim->Period = 0.001f;
    EXPECT_NEAR(rig.aim->GetPeriodValue(0.0025f), 1.0f, 1e-5f) << "a quarter of 0.01";
    EXPECT_EQ(rig.aim->Period, 0.01f);
}

namespace {

// Writes the recognizer's events down as words in the order they arrive, so a test can compare a
// whole sequence at once. The callbacks hold this object's address, so it must not be moved or
// copied while the recognizer is in use.
struct SwipeLog {
    explicit SwipeLog(SwipeGestureRecognizer& swipe) {
        swipe.OnSwipeStarted.AddListener(nullptr, [this](Vector2) { lines.push_back("started"); });
        swipe.OnSwipeCompleted.AddListener(nullptr, [this](SwipeDirection d) {
            lines.push_back(std::string("completed ") + DescribeEnum(d).NameOf(static_cast<int>(d)));
        });
        // Kept out of lines so that the sequences stay free of coordinates. A later swipe
        // overwrites it.
        swipe.OnSwipeCompletedVector.AddListener(nullptr, [this](Vector2 v) { vector = v; });
        swipe.OnSwipeCancelled.AddListener(nullptr, [this] { lines.push_back("cancelled"); });
        swipe.OnSwipeEnded.AddListener(nullptr, [this] { lines.push_back("ended"); });
        swipe.OnTapCompleted.AddListener(nullptr, [this] { lines.push_back("tap"); });
    }
    std::vector<std::string> lines;
    Vector2 vector{0.0f};
};

using Lines = std::vector<std::string>;

}  // namespace

// Each case presses, waits, moves far enough for a swipe, moves on with the same finger and lifts.
// The second move is long enough to be a swipe of its own, so it shows that a touch yields one at
// most.
TEST(SwipeGestureRecognizer, ClassifiesSwipesByAngle) {
    using Tracking = SwipeGestureRecognizer::SwipeTrackingType;
    // The rows sit on and beside the borders. With four directions, exactly 45 degrees is Right
    // and 135 is Up, while 225 and 315 are both Down; one pixel less, as in (199, 200) or (-200,
    // 199), tips the result to the neighbour. With LeftRight, x must be above 0 for Right. With
    // UpDown, y must be below 0 for Down, so a level move is Up.
    const struct {
        Tracking tracking;
        Vector2 delta;
        const char* direction;
    } cases[] = {
        {Tracking::FourDirections, {200, 0}, "Right"},
        {Tracking::FourDirections, {200, 200}, "Right"},
        {Tracking::FourDirections, {199, 200}, "Up"},
        {Tracking::FourDirections, {-200, 200}, "Up"},
        {Tracking::FourDirections, {-200, 0}, "Left"},
        {Tracking::FourDirections, {-200, -200}, "Down"},
        {Tracking::FourDirections, {200, -200}, "Down"},
        {Tracking::FourDirections, {0, -200}, "Down"},
        {Tracking::FourDirections, {-200, 199}, "Left"},
        {Tracking::LeftRight, {0, 200}, "Left"},
        {Tracking::LeftRight, {0, -200}, "Left"},
        {Tracking::LeftRight, {1, 200}, "Right"},
        {Tracking::LeftRight, {100, -200}, "Right"},
        {Tracking::UpDown, {200, 0}, "Up"},
        {Tracking::UpDown, {-200, 0}, "Up"},
        {Tracking::UpDown, {200, -1}, "Down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} by {},{}", static_cast<int>(c.tracking), c.delta.x, c.delta.y));
        TestWorld world;
        auto& swipe = world.Spawn<SwipeGestureRecognizer>("Swipe");
        swipe.TrackingType = c.tracking;
        SwipeLog log(swipe);
        const Vector2 start{270, 480};
        const Vector2 to = start + c.delta;
        world.Press(start);
        // A swipe also needs a minimum time since the press. Without these frames the move would
        // come too soon and nothing would complete.
        world.RunFrames(4);
        world.Drag(to);
        world.Frame();
        world.Drag(to + Vector2(0, 300));
        world.Frame();
        world.Release(to);
        world.Frame();
        EXPECT_EQ(log.lines, (Lines{"started", std::string("completed ") + c.direction}))
            << "one swipe per touch, and no end after it";
        // The vector is the move from the press to the point where the swipe completed; the extra
        // 300 pixels are not in it.
        EXPECT_EQ(log.vector, to - start);
    }
}

// Three touches in turn, each missing a different condition: a quick one that is a tap, a slow
// short one that is neither tap nor swipe, and a long one that is cancelled before it may
// complete.
TEST(SwipeGestureRecognizer, TapsShortMovesAndCancels) {
    TestWorld world;
    auto& swipe = world.Spawn<SwipeGestureRecognizer>("Swipe");
    SwipeLog log(swipe);
    EXPECT_EQ(SwipeGestureRecognizer::Instance(), &swipe);

    world.Press({100, 100});
    world.Frame();
    world.Release({100, 100});
    world.Frame();
    // The exchange empties the log as it reads it, so each touch is compared on its own.
    EXPECT_EQ(std::exchange(log.lines, {}), (Lines{"started", "tap", "ended"}));

    world.Press({100, 100});
    world.RunSeconds(0.4f);
    world.Drag({150, 100});  // 50 px, under a tenth of 960
    world.Frame();
    world.Release({150, 100});
    world.Frame();
    EXPECT_EQ(std::exchange(log.lines, {}), (Lines{"started", "ended"})) << "too long for a tap";

    // 200 pixels is well over the limit of 96, but only one frame has passed since the press, so
    // the swipe stays open and can still be cancelled.
    world.Press({100, 100});
    world.Frame();
    world.Drag({100, 300});  // far enough but too soon
    world.Frame();
    EXPECT_EQ(std::exchange(log.lines, {}), Lines{"started"});
    swipe.CancelSwipe();
    world.Release({100, 300});
    world.Frame();
    EXPECT_EQ(log.lines, Lines{"cancelled"}) << "nothing after a cancel";
}

// With the time scale at 0, scaled time stands still. The swipe can complete only if its minimum
// time is measured on the unscaled clock.
TEST(SwipeGestureRecognizer, WorksWhileTheGameIsPaused) {
    TestWorld world;
    auto& swipe = world.Spawn<SwipeGestureRecognizer>("Swipe");
    SwipeLog log(swipe);
    Time::SetScale(0);
    world.Press({100, 100});
    world.RunFrames(5);
    world.Drag({100, 400});
    world.Frame();
    EXPECT_EQ(log.lines, (Lines{"started", "completed Up"}));
}

TEST(SwipeDirectionUtilities, TablesAndNames) {
    using namespace SwipeDirectionUtilities;
    EXPECT_EQ(ToVector2Int(SwipeDirection::Left), Vector2Int(-1, 0));
    // The XZ form lays the direction on the ground plane: the 2D y goes into z, so Down is -1 in z
    // and y stays 0.
    EXPECT_EQ(ToVector3XZ(SwipeDirection::Down), Vector3(0, 0, -1));
    EXPECT_EQ(ToVector3RotationEuler(SwipeDirection::Right), Vector3(0, 0, -180));
    EXPECT_EQ(ToVector3RotationEuler(SwipeDirection::Up), Vector3(180, 0, 0));
    // Names match in lower case only, and text that matches none gives Right. So "Up" with a
    // capital is Right, not Up.
    const struct {
        const char* text;
        SwipeDirection direction;
    } names[] = {{"up", SwipeDirection::Up},     {"down", SwipeDirection::Down},
                 {"left", SwipeDirection::Left}, {"right", SwipeDirection::Right},
                 {"Up", SwipeDirection::Right},  {"", SwipeDirection::Right}};
    for (const auto& n : names) EXPECT_EQ(ToSwipeDirection(n.text), n.direction) << n.text;
}

// One component is carried through all the steps, so settings stay as they were left: the touch
// speed of 2 set early on still applies to the later drags.
TEST(HorizontalPositionInput, DragsAndKeysMoveTheValueClampedAndWrapped) {
    TestWorld world;
    auto& input = world.Spawn<HorizontalPositionInput>("Ring");
    world.Press({100, 100});
    world.Frame();
    world.Drag({150, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 50.0f);
    // Changed in the middle of a drag, it affects later moves only: the 50 already gained stays,
    // and the 10 pixels back count double, 50 - 20 = 30.
    input.TouchInputSpeed = 2;
    world.Drag({140, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 30.0f);
    world.Release({140, 100});
    world.Frame();

    // 5 pixels to the left at speed 2 make -10, which lands exactly on the lower border: -350 - 10
    // = -360.
    input.CurrentValue = -350;
    world.Press({100, 100});
    world.Frame();
    world.Drag({95, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 0.0f) << "-360 becomes 0";
    world.Release({95, 100});
    world.Frame();

    input.CurrentValue = 368;
    // The raw axis jumps straight to full deflection, so a single physics step moves by a known
    // amount.
    input.UseKeyboardAxisRaw = true;
    world->GetInput().KeyDown(Key::Right);
    world.Frame(0.02f);  // the frame reads the axis, the next physics step moves by 2
    EXPECT_EQ(input.CurrentValue, 368.0f);
    world.Frame(0.02f);
    EXPECT_NEAR(input.CurrentValue, 10.0f, 1e-4f) << "370 wraps to 10";
    world->GetInput().KeyUp(Key::Right);
    // Two frames, because a physics step can still use the axis read before the key went up. The
    // value is sampled after that last step.
    world.Frame(0.02f);
    world.Frame(0.02f);
    const float held = input.CurrentValue;
    world.RunFrames(5, 0.02f);
    EXPECT_EQ(input.CurrentValue, held) << "still once the key is up";

    // The drag is worth 200 * 2 = 400, far past the new upper limit, so the value stops at 20.
    input.MinMaxXLimits = {-20, 20};
    input.CurrentValue = 0;
    world.Press({100, 100});
    world.Frame();
    world.Drag({300, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 20.0f);
    input.ResetPosition();
    EXPECT_EQ(input.CurrentValue, 0.0f);

    // At most one turn is added or taken off: 721 becomes 361, not 1. The borders differ, since
    // 360 stays as it is while -360 already wraps to 0.
    const struct { float in, out; } wraps[] = {{360, 360}, {-360, 0}, {400, 40}, {-400, -40}, {721, 361}};
    for (const auto& w : wraps) EXPECT_EQ(HorizontalPositionInput::Wrap(w.in), w.out) << w.in;
}

// On a slow frame a short flick can land, move and lift between two frames: the whole stretch still counts.
TEST(HorizontalPositionInput, AShortFlickWithinOneOrTwoFramesMovesTheValueByItsWholeLength) {
    // framesBetween holds the frames run between landing and moving, then between moving and
    // lifting. With 0 no frame runs, so both events reach the component in the same frame.
    const struct {
        const char* name;
        int framesBetween[2];
    } cases[] = {
        {"landed, moved and lifted in one frame", {0, 0}},
        {"landed and moved in one frame, lifted in the next", {0, 1}},
        {"landed in one frame, moved and lifted in the next", {1, 0}},
        {"a frame for each", {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& input = world.Spawn<HorizontalPositionInput>("Ring");
        world.Frame();
        world.Press({100, 100});
        world.RunFrames(c.framesBetween[0]);
        world.Drag({115, 100});
        world.RunFrames(c.framesBetween[1]);
        world.Release({115, 100});
        // Extra frames leave time for input that is handled a frame late. After them the value
        // must be exactly the 15 pixels travelled, neither lost nor counted twice.
        world.RunFrames(3);
        EXPECT_EQ(input.CurrentValue, 15.0f);
    }
}

// Input turned on under a held finger: the first move only anchors, so the value does not jump.
TEST(HorizontalPositionInput, InputTurnedOnUnderAHeldFingerDoesNotJump) {
    TestWorld world;
    auto& input = world.Spawn<HorizontalPositionInput>("Ring");
    input.CanUseInput = false;
    world.Press({100, 100});
    world.Frame();
    world.Drag({300, 100});
    world.Frame();
    input.CanUseInput = true;
    // 310 becomes the anchor. Measured from the press at 100 the value would have jumped by 210;
    // instead the next move to 320 adds just 10.
    world.Drag({310, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 0.0f);
    world.Drag({320, 100});
    world.Frame();
    EXPECT_EQ(input.CurrentValue, 10.0f);
}

// Checks that content can set these fields by name: enums by the name of their value, a pair of
// limits as a two-element list, and numbers and flags as plain values. No frame is run, so the
// values are read as loaded.
TEST(ToolkitInput, LoadsFromContent) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Input
    components:
      - SwipeGestureRecognizer: {TrackingType: UpDown, MaxTouchDurationForTap: 0.5}
      - HorizontalPositionInput: {MinMaxXLimits: [-5, 5], KeyboardInputSpeed: 7}
      - InputManagerPressDown: {ShouldWaitForUpSetup: false}
  - name: Knob
    components: [{JoystickController: {MovementRange: 50, AxesToUse: OnlyVertical}}]
)");
    auto& swipe = *FindFirst<SwipeGestureRecognizer>();
    EXPECT_EQ(swipe.TrackingType, SwipeGestureRecognizer::SwipeTrackingType::UpDown);
    EXPECT_EQ(swipe.MaxTouchDurationForTap, 0.5f);
    EXPECT_EQ(FindFirst<HorizontalPositionInput>()->MinMaxXLimits, Vector2(-5, 5));
    EXPECT_FALSE(FindFirst<InputManagerPressDown>()->ShouldWaitForUpSetup);
    EXPECT_EQ(FindFirst<JoystickController>()->AxesToUse, JoystickController::AxisOption::OnlyVertical);
}
