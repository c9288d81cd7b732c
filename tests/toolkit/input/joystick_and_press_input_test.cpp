// The floating joystick and its knob, and the one-shot press, driven through the engine's pointer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/object/game_object.h"
#include "engine/ui/ui_scene.h"
#include "support/test_world.h"
#include "toolkit/input/gameplay_behaviour_input_manager_joystick.h"
#include "toolkit/input/input_manager_press_down.h"

using namespace engine;

namespace {

// A joystick base in the middle of the screen (270, 480) with its knob, under a root that shows them.
struct JoystickRig {
    // The knob is a child of the base and the base of the root, so moving the base carries the
    // knob along and hiding the root hides both. The listeners hold the rig's address, so the rig
    // must stay in place.
    explicit JoystickRig(TestWorld& world) : ui(world) {
        RectTransform& root = ui.Element("Root", {0, 0}, {1, 1}, {0, 0});
        base = &ui.Element("Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}, &root.GetGameObject());
        RectTransform& knob =
            ui.Element("Knob", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 80}, {0, 0}, &base->GetGameObject());
        knobTransform = &knob;
        joystick = &knob.GetGameObject().AddComponent<JoystickController>();
        world.Frame();  // lays the interface out before the manager caches the base's home
        // The manager gets its references before the next frame, so that it finds them when it
        // starts.
        manager = &world.Spawn<GameplayBehaviourInputManagerJoystick>("Input");
        manager->Joystick = joystick;
        manager->JoystickRoot = &root.GetGameObject();
        manager->JoystickBaseTransform = base;
        manager->OnJoystickDeltaChanged.AddListener(nullptr, [this](Vector2 d) { moves.push_back(d); });
        manager->OnJoystickReleased.AddListener(nullptr, [this] { ++released; });
        world.Frame();
    }
    UiScene ui;
    RectTransform* base = nullptr;
    RectTransform* knobTransform = nullptr;
    JoystickController* joystick = nullptr;
    GameplayBehaviourInputManagerJoystick* manager = nullptr;
    // Each reported offset in order, including the zero sent on release; tests clear it to look at
    // one step alone.
    std::vector<Vector2> moves;
    int released = 0;
};

}  // namespace

// Each case is one whole touch: press away from the base's home, drag by a given amount, then
// lift. The knob's place is checked relative to the press, because the base has moved there.
TEST(GameplayBehaviourInputManagerJoystick, KnobFollowsTheDragWithinItsTravel) {
    // The offset is the knob's travel divided by the range, with x negated: (-30, -40) at range
    // 100 gives (0.3, -0.4). Travel stops at the range, so 150 becomes 100 and the offset -1.
    // Fractions are cut towards zero, so (0.9, -0.9) does not move the knob. A range of 0 gives a
    // zero offset and no move.
    const struct {
        const char* name;
        JoystickController::AxisOption axes;
        int range;
        Vector2 to;      // relative to the press
        Vector2 knob;    // knob offset from rest
        Vector2 offset;  // DeltaOffset; x positive to the left
        bool moved;
    } cases[] = {
        {"150 right stops at 100",
         JoystickController::AxisOption::Both,
         100,
         {150, 0},
         {100, 0},
         {-1, 0},
         true},
        {"50 up", JoystickController::AxisOption::Both, 100, {0, 50}, {0, 50}, {0, 0.5f}, true},
        {"left and down",
         JoystickController::AxisOption::Both,
         100,
         {-30, -40},
         {-30, -40},
         {0.3f, -0.4f},
         true},
        {"fractions dropped",
         JoystickController::AxisOption::Both,
         100,
         {0.9f, -0.9f},
         {0, 0},
         {0, 0},
         false},
        {"only horizontal",
         JoystickController::AxisOption::OnlyHorizontal,
         100,
         {50, 80},
         {50, 0},
         {-0.5f, 0},
         true},
        {"only vertical",
         JoystickController::AxisOption::OnlyVertical,
         100,
         {50, 80},
         {0, 80},
         {0, 0.8f},
         true},
        {"no travel", JoystickController::AxisOption::Both, 0, {50, 80}, {0, 0}, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        JoystickRig rig(world);
        rig.joystick->AxesToUse = c.axes;
        rig.joystick->MovementRange = c.range;
        rig.manager->Setup();
        EXPECT_FALSE(rig.manager->JoystickRoot->ActiveSelf()) << "hidden until touched";

        const Vector2 press{100, 300};
        world.Press(press);
        world.Frame();
        EXPECT_TRUE(rig.manager->JoystickRoot->ActiveSelf());
        EXPECT_EQ(Vector2(rig.base->Position()), press) << "the base jumps to the touch";
        // Drops whatever the press reported, so the check after the drag sees the drag's own
        // moves.
        rig.moves.clear();
        world.Drag(press + c.to);
        world.Frame();
        EXPECT_NEAR(rig.knobTransform->Position().x - press.x, c.knob.x, 1e-3f);
        EXPECT_NEAR(rig.knobTransform->Position().y - press.y, c.knob.y, 1e-3f);
        EXPECT_NEAR(rig.joystick->DeltaOffset.x, c.offset.x, 1e-6f);
        EXPECT_NEAR(rig.joystick->DeltaOffset.y, c.offset.y, 1e-6f);
        EXPECT_EQ(rig.moves.empty(), !c.moved);

        world.Release(press + c.to);
        world.Frame();
        EXPECT_FALSE(rig.manager->JoystickRoot->ActiveSelf());
        EXPECT_EQ(rig.released, 1);
        // Holds for the cases without any travel too: the release alone reports a move. As an
        // assertion it also stops the test before back() is called on an empty vector.
        ASSERT_FALSE(rig.moves.empty());
        EXPECT_EQ(rig.moves.back(), Vector2(0, 0)) << "the release reports a zero move";
    }
}

// Both runs make the same touch with the joystick kept visible; they differ in where the base ends
// up, at its home or where the finger landed.
TEST(GameplayBehaviourInputManagerJoystick, KeptVisibleJoystickReturnsHomeWhenAsked) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "resets the base" : "leaves the base");
        TestWorld world;
        JoystickRig rig(world);
        // Read after the rig's layout frames and before any touch, while the base is still at its
        // home.
        const Vector3 home = rig.base->Position();
        rig.manager->KeepJoystickVisibleInGameplay = true;
        rig.manager->ResetJoystickRootOnTouchEnd = reset;
        rig.manager->Setup();
        EXPECT_TRUE(rig.manager->JoystickRoot->ActiveSelf()) << "shown for the whole level";

        world.Press({100, 300});
        world.Frame();
        world.Drag({160, 300});
        world.Frame();
        // 60 pixels to the right over the default range of 100, with x negated.
        EXPECT_EQ(rig.moves.back(), Vector2(-0.6f, 0));
        world.Release({160, 300});
        world.Frame();
        EXPECT_TRUE(rig.manager->JoystickRoot->ActiveSelf());
        EXPECT_EQ(rig.moves.back(), Vector2(0, 0));
        EXPECT_EQ(rig.joystick->DeltaOffset, Vector2(0, 0));
        EXPECT_EQ(rig.knobTransform->Position(), rig.base->Position()) << "the knob is back at rest";
        EXPECT_EQ(rig.base->Position(), reset ? home : Vector3(100, 300, 0));

        // Stop hides the joystick even though it is set to stay visible, and it leaves the base
        // where the touch end put it.
        rig.manager->Stop();
        EXPECT_FALSE(rig.manager->JoystickRoot->ActiveSelf()) << "Stop hides it";
        EXPECT_EQ(rig.base->Position(), reset ? home : Vector3(100, 300, 0));
    }
}

// Input is turned off after Setup, so the manager is already running when the touch comes. A whole
// press, drag and release must then leave no trace: no joystick shown, no move and no release
// reported.
TEST(GameplayBehaviourInputManagerJoystick, IgnoresTouchesWhileInputIsOff) {
    TestWorld world;
    JoystickRig rig(world);
    rig.manager->Setup();
    rig.manager->CanUseInput = false;
    world.Press({100, 300});
    world.Frame();
    world.Drag({200, 300});
    world.Frame();
    world.Release({200, 300});
    world.Frame();
    EXPECT_FALSE(rig.manager->JoystickRoot->ActiveSelf());
    EXPECT_EQ(rig.released, 0);
    EXPECT_TRUE(rig.moves.empty());
}

// The first finger is already down when Setup runs, so its press belongs to no one and its release
// raises nothing. Of the second touch only the landing point is heard, not the drag or the lift.
TEST(InputManagerPressDown, ReportsEachPressOnly) {
    TestWorld world;
    auto& press = world.Spawn<InputManagerPressDown>("Input");
    std::vector<Vector3> heard;
    press.OnTouch.AddListener(nullptr, [&](Vector3 p) { heard.push_back(p); });
    world.Press({10, 20});
    world.Frame();
    press.Setup();
    world.Release({10, 20});
    world.Frame();
    world.Press({30, 40});
    world.Frame();
    world.Drag({50, 60});
    world.Frame();
    world.Release({50, 60});
    world.Frame();
    EXPECT_EQ(heard, std::vector<Vector3>{Vector3(30, 40, 0)});
}

// The knob hears the interface's own pointer events too, unless it takes only the manager's drags.
TEST(JoystickController, FollowsTheInterfacesDragUntilReleased) {
    // The same drag is made twice without any manager. The interface moves the knob in one run and
    // is ignored in the other; after the release both must end at rest with a zero offset.
    for (const bool customOnly : {false, true}) {
        SCOPED_TRACE(customOnly ? "custom drags only" : "interface drags");
        TestWorld world;
        UiScene ui(world);
        Image& knobImage = ui.Box("Knob", {80, 80});
        auto& knob = knobImage.GetGameObject().AddComponent<JoystickController>();
        knob.UseOnlyCustomDrag = customOnly;
        world.Frame();
        // Called by hand after the layout frame, because here no manager sets the knob up. An
        // earlier call would record a place the layout had not settled yet.
        knob.CachePosition();
        const Vector3 rest = knob.GetTransform().Position();
        world.Press({270, 480});
        world.Frame();
        // The drag comes in two steps of 30, and the result is the full 60 from the press, an
        // offset of -0.6 at the default range of 100.
        world.Drag({300, 480});
        world.Frame();
        world.Drag({330, 480});
        world.Frame();
        EXPECT_EQ(knob.GetTransform().Position().x - rest.x, customOnly ? 0.0f : 60.0f);
        EXPECT_EQ(knob.DeltaOffset, customOnly ? Vector2(0, 0) : Vector2(-0.6f, 0));
        world.Release({330, 480});
        world.Frame();
        EXPECT_EQ(knob.GetTransform().Position(), rest);
        EXPECT_EQ(knob.DeltaOffset, Vector2(0, 0));
    }
}
