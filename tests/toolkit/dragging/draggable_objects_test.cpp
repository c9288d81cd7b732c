// Draggable and interactive objects, picked by the camera ray under the finger and moved by the pointer.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "support/test_world.h"
#include "toolkit/dragging/drag_object_controller.h"
#include "toolkit/dragging/draggable_object_controller.h"
#include "toolkit/dragging/draggable_object_position_2axis_controller.h"
#include "toolkit/dragging/draggable_object_position_2axis_view.h"
#include "toolkit/dragging/interactive_objects.h"
#include "toolkit/dragging/proxy_movable_mouse_input_controller.h"

using namespace engine;

// Records the moves it is handed.
class ProxyMovableProbe : public Component, public IProxyMovable {
public:
    // The description lets scene text create the probe by its type name; its body is empty because
    // no field is set from there.
    static void Describe(Type<ProxyMovableProbe>& type);
    // Adds the moves up, so a test can check the whole drag however many frames it was split over.
    void MoveBy(Vector2 delta) override { moved += delta; }
    Vector2 moved{0.0f};
};
DESCRIBE(ProxyMovableProbe, Component) {}

namespace {

// A camera 20 units above the origin looking down, the screen's top toward +z: the centre pixel (270, 480)
// sees the origin, the top edge z = 20 tan 30 = 11.547 and the right edge x = 11.547 x 540 / 960 = 6.4952 on
// the ground.
std::string DragScene(const std::string& objects) {
    // The text ends inside the objects list, so whatever is appended must be list items indented
    // by two spaces. The picker refers to the input object by path.
    return R"(
objects:
  - {name: Camera, tag: MainCamera, position: [0, 20, 0], rotation: [90, 0, 0], components: [Camera]}
  - {name: Services, components: [CameraManager]}
  - {name: Input, components: [{GameplayBehaviourInputManagerDraggable: {ShouldWaitForUpSetup: false}}]}
  - {name: Picker, components: [{DraggableObjectController: {_inputManager: /Input}}]}
)" + objects;
}

// One list item for DragScene: a unit box on a kinematic body, which gravity does not pull away.
// `fields` lands inside the controller's braces after `_rigidbody`, so it must be plain `key:
// value` pairs separated by commas. Doubled braces are fmt's way to print a single one.
std::string Slider(const std::string& name, float y, const std::string& fields) {
    return fmt::format(
        "  - {{name: {}, position: [0, {}, 0], components: [{{Rigidbody: {{_isKinematic: true, _useGravity: "
        "false}}}}, "
        "{{BoxCollider: {{_size: [1, 1, 1]}}}}, {{DraggableObjectPosition2AxisController: {{_rigidbody: ., "
        "{}}}}}]}}\n",
        name, y, fields);
}

// Drives a DragScene. The pointer methods run a frame after each event, so that its effects can be
// checked as soon as they return. It holds the world by reference, so the world must be declared
// before it and outlive it.
struct DragRig {
    DragRig(TestWorld& world, const std::string& objects) : world(world) {
        world.LoadScene(DragScene(objects));
        input = FindFirst<GameplayBehaviourInputManagerDraggable>();
        picker = FindFirst<DraggableObjectController>();
        // The scene turns off the input manager's waiting, and the rig sets it up by hand before
        // the first press.
        input->Setup();
        world.Frame();
    }
    template <class T>
    T& Get(const std::string& name) {
        // The object and its component must both exist, as neither pointer is checked.
        return *world->FindObject(name)->GetComponent<T>();
    }
    // Records starts and stops from this call on. Calling it after a press leaves that press's
    // starts out of `lines`. The name is captured by copy because the listeners outlive the call.
    void Log(DraggableObjectBase& object, const std::string& name) {
        object.OnDragStart.AddListener(nullptr, [this, name] { lines.push_back(name + " start"); });
        object.OnDragStop.AddListener(nullptr, [this, name] { lines.push_back(name + " stop"); });
    }
    void Press(Vector2 at) {
        world.Press(at);
        world.Frame();
    }
    void Drag(Vector2 to) {
        world.Drag(to);
        world.Frame();
    }
    void Release(Vector2 at) {
        world.Release(at);
        world.Frame();
    }
    TestWorld& world;
    GameplayBehaviourInputManagerDraggable* input = nullptr;
    DraggableObjectController* picker = nullptr;
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;
// Half of the 540 x 960 screen, the pixel whose ray meets the origin in DragScene.
constexpr Vector2 kCentre{270, 480};

}  // namespace

TEST(DraggableObjectPosition2AxisController, SlidesOnItsPlaneWithinLimits) {
    using Axes = DraggableObjectPosition2AxisController::DraggableObject2AxisType;
    // The top right pixel sees (6.4952, 0, 11.547). With no limits given z still stops at 10, and
    // the second case also cuts x to 3. The third stays inside the limits: 27 of 270 pixels right
    // is a tenth of 6.4952, and 48 of 480 down is a tenth of 11.547, toward -z.
    const struct {
        const char* fields;
        Vector2 to;
        Vector3 at;
    } cases[] = {
        {"_2axisType: XZ", {540, 960}, {6.4952f, 0, 10}},
        {"_2axisType: XZ, _axis1PositionLimits: [-3, 3]", {540, 960}, {3, 0, 10}},
        {"_2axisType: XZ", {270 + 27, 480 - 48}, {0.64952f, 0, -1.1547f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} to {},{}", c.fields, c.to.x, c.to.y));
        TestWorld world;
        DragRig rig(world, Slider("Slab", 0, c.fields));
        auto& slab = rig.Get<DraggableObjectPosition2AxisController>("Slab");
        EXPECT_EQ(slab.AxisType(), Axes::XZ);
        rig.Log(slab, "slab");
        rig.Press(kCentre);
        EXPECT_EQ(rig.picker->CurrentDraggableObject(), &slab);
        EXPECT_TRUE(slab.IsInteracting());
        EXPECT_EQ(rig.lines, (Lines{"slab start", "slab start"})) << "the hook and the drag both announce it";
        rig.Drag(c.to);
        EXPECT_NEAR(slab.Position().x, c.at.x, 2e-3f);
        EXPECT_EQ(slab.Position().y, 0.0f) << "stays at the plane's height";
        EXPECT_NEAR(slab.Position().z, c.at.z, 2e-3f);
        rig.Release(c.to);
        EXPECT_EQ(rig.picker->CurrentDraggableObject(), nullptr);
        EXPECT_FALSE(slab.IsInteracting());
        // Two starts and two stops, since the end of a drag is announced twice like its beginning.
        EXPECT_EQ(rig.lines.size(), 4u);
    }
}

// Both boxes lie under the centre ray. From the camera at y = 20, Front's top at 3.5 is 16.5 away
// and Back's top at 0.5 is 19.5 away.
TEST(DraggableObjectController, PicksTheFirstInteractableHit) {
    TestWorld world;
    DragRig rig(world, Slider("Front", 3, "_2axisType: XZ") + Slider("Back", 0, "_2axisType: XZ"));
    auto& front = rig.Get<DraggableObjectPosition2AxisController>("Front");
    auto& back = rig.Get<DraggableObjectPosition2AxisController>("Back");
    // The nearer box still has its collider, so the pick has to pass over it and go on to the next
    // hit.
    front.SetCanBeInteracted(false);
    rig.Press(kCentre);
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), &back);
    // Lets go of Back, so the second press starts with nothing held.
    rig.Release(kCentre);
    front.SetCanBeInteracted(true);
    rig.Press(kCentre);
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), &front) << "nearest first";
}

// An interrupted drag stops twice and hears no more moves; the forgotten object's later changes reach no
// one, so they neither end another drag nor fail on a missing object.
TEST(DraggableObjectController, InterruptionEndsTheDragForGood) {
    TestWorld world;
    DragRig rig(world, Slider("A", 0, "_2axisType: XZ") + Slider("B", 0, "_2axisType: XZ"));
    auto& a = rig.Get<DraggableObjectPosition2AxisController>("A");
    auto& b = rig.Get<DraggableObjectPosition2AxisController>("B");
    // Slider puts both boxes at x = 0; B moves aside so that the centre press can only find A.
    b.GetTransform().SetPosition({4, 0, 0});
    world.Frame();
    rig.Log(a, "a");
    rig.Log(b, "b");
    rig.Press(kCentre);
    // Drops the two start lines, so the next check sees only what the interruption causes.
    rig.lines.clear();
    // Making the held object non-interactable is what interrupts the drag; the finger is still
    // down.
    a.SetCanBeInteracted(false);
    EXPECT_EQ(rig.lines, (Lines{"a stop", "a stop"}));
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), nullptr);
    const Vector3 kept = a.Position();
    rig.Drag({400, 600});
    EXPECT_EQ(a.Position(), kept) << "no updates after the interruption";
    rig.Release({400, 600});

    // 270 pixels right of the centre cover 6.4952 units, so x = 4 lies about 166 pixels from the
    // centre, at pixel 436.
    rig.Press({270 + 4 * 270 / 6.4952f, 480});
    ASSERT_EQ(rig.picker->CurrentDraggableObject(), &b);
    rig.lines.clear();
    // Were the picker still listening to A, turning it off here would end B's drag.
    a.SetCanBeInteracted(true);
    a.SetCanBeInteracted(false);
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), &b) << "b's drag goes on";
    EXPECT_EQ(rig.lines, Lines{});
}

// The press at (20, 20) is far from the slab, so only the drag left over from the first press can
// respond to it.
TEST(DraggableObjectController, APressOnNothingRestartsAnUnreleasedDrag) {
    TestWorld world;
    DragRig rig(world, Slider("Slab", 0, "_2axisType: XZ"));
    auto& slab = rig.Get<DraggableObjectPosition2AxisController>("Slab");
    rig.Press(kCentre);
    rig.input->Pause();  // the release goes unheard
    rig.Release(kCentre);
    rig.input->Resume();
    // Logging begins after the first press, so the two starts below belong to the restart alone.
    rig.Log(slab, "slab");
    rig.Press({20, 20});
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), &slab);
    EXPECT_EQ(rig.lines, (Lines{"slab start", "slab start"}));
    EXPECT_FALSE(world.Logged("Prevented adding duplicate listener.")) << "subscribed once";
    // The screen is 2 x 6.4952 = 12.9904 units wide over 540 pixels, so pixel 20 lies 0.481 from
    // the left edge, at x = -6.014.
    EXPECT_NEAR(slab.Position().x, -6.4952f + 20 * 12.9904f / 540, 2e-3f)
        << "the start moves it to the finger";

    // Called with false, this drops the held slab but does not end its interaction, so the slab
    // still counts itself as held.
    rig.picker->Unsetup(false);
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), nullptr);
    EXPECT_TRUE(slab.IsInteracting()) << "forgotten without a stop";
}

// A press is the whole click: the button fires at once, turns itself non-interactable and is not
// held afterwards.
TEST(ClickableInteractiveObjectController, FiresOnceUntilMadeInteractableAgain) {
    TestWorld world;
    DragRig rig(
        world,
        R"(  - {name: Button, components: [{BoxCollider: {_size: [2, 2, 2]}}, ClickableInteractiveObjectController]}
)");
    auto& button = rig.Get<ClickableInteractiveObjectController>("Button");
    rig.Log(button, "button");
    button.OnInteracted.AddListener(nullptr, [&] { rig.lines.push_back("interacted"); });
    std::vector<bool> changes;
    button.OnCanBeInteractedChanged.AddListener(nullptr, [&](bool v) { changes.push_back(v); });

    rig.Press(kCentre);
    // The two stops match those of an interrupted drag, as the click turns the button off during
    // its own start. The second start announcement therefore comes last, after the interaction.
    EXPECT_EQ(rig.lines, (Lines{"button start", "button stop", "button stop", "interacted", "button start"}));
    EXPECT_EQ(rig.picker->CurrentDraggableObject(), nullptr) << "nothing held";
    rig.Release(kCentre);
    rig.lines.clear();
    rig.Press(kCentre);
    rig.Release(kCentre);
    EXPECT_EQ(rig.lines, Lines{}) << "inert";

    button.SetCanBeInteracted(true);
    button.SetCanBeInteracted(true);
    // The false comes from the click itself and the two trues from the calls just above.
    EXPECT_EQ(changes, (std::vector<bool>{false, true, true})) << "raised also when unchanged";
    rig.Press(kCentre);
    // The same five lines as the first click; a listener left over from that click would add more
    // or log the duplicate warning.
    EXPECT_EQ(rig.lines.size(), 5u);
    EXPECT_FALSE(world.Logged("Prevented adding duplicate listener."));
}

TEST(DragObjectController, MovesItsBodyByTheDragWithinTheBox) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Input, components: [{GameplayBehaviourInputManagerDraggable: {ShouldWaitForUpSetup: false}}]}
  - {name: Home, position: [0, 0, 5]}
  - name: Body
    position: [0, 0, 5]
    components:
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - DragObjectController: {InputDraggable: /Input, InitialPositionTransform: /Home, RigidbodyToMove: ., MaxLimit: [2, 0.5, 1]}
)");
    FindFirst<GameplayBehaviourInputManagerDraggable>()->Setup();
    auto& drag = *FindFirst<DragObjectController>();
    std::vector<Vector3> moves;
    drag.OnPositionChanged.AddListener(nullptr, [&](Vector3 d) { moves.push_back(d); });
    // Starts at the left edge, so that the next drag covers exactly one screen width of 540
    // pixels.
    world.Press({0, 100});
    world.Frame();
    world.Drag({540, 100});
    world.Frame();
    EXPECT_EQ(drag.RigidbodyToMove->Position(), Vector3(1, 0, 5)) << "a screen width is one unit";
    world.Drag({540, 100 + 540});
    world.Frame();
    EXPECT_EQ(drag.RigidbodyToMove->Position(), Vector3(1, 0.5f, 5))
        << "y divides by the width too, then clamps";
    // The move counts from where the body stands, not from the press: y drops 540 / 540 = 1 from
    // the clamped 0.5 to -0.5. For x, -2540 / 540 = -4.7 would carry the body far past the -1
    // where it stops.
    world.Drag({-2000, 100});
    world.Frame();
    EXPECT_EQ(drag.RigidbodyToMove->Position(), Vector3(-1, -0.5f, 5));
    world.Frame();
    EXPECT_EQ(moves.back(), Vector3(0, 0, 0)) << "a still finger reports a zero move";

    // With the flag off, a moving finger leaves the body where it was.
    drag.CanMove = false;
    world.Drag({300, 300});
    world.Frame();
    EXPECT_EQ(drag.RigidbodyToMove->Position(), Vector3(-1, -0.5f, 5));
}

// Runs once with a target that implements IProxyMovable and once with one that does not. The probe
// sits on the target both times, so the second run shows that nothing reaches it by another way.
TEST(ProxyMovableMouseInputController, ForwardsDragsOnThePlaneToItsTarget) {
    for (const bool movable : {true, false}) {
        SCOPED_TRACE(movable ? "a movable target" : "a target that cannot be moved");
        TestWorld world;
        world.LoadScene(R"(
objects:
  - {name: Camera, tag: MainCamera, position: [0, 0, -20], components: [Camera]}
  - {name: Services, components: [CameraManager]}
  - {name: Target, components: [ProxyMovableProbe, Rigidbody]}
)");
        GameObject& target = *world->FindObject("Target");
        GameObject& holder = world.Create("Proxy");
        // The holder stays inactive while the fields are filled in, so the component has its
        // target by the time it becomes active.
        holder.SetActive(false);
        auto& proxy = holder.AddComponent<ProxyMovableMouseInputController>();
        proxy.Speed = 2;
        // The two pointers have unrelated types, so each is cast to the common base for the
        // conditional to compile.
        proxy.IProxyMovableBehaviour = movable
                                           ? static_cast<Component*>(target.GetComponent<ProxyMovableProbe>())
                                           : static_cast<Component*>(target.GetComponent<Rigidbody>());
        holder.SetActive(true);
        proxy.Setup();
        world.Press(kCentre);
        world.Frame();
        world.Drag({540, 480});
        world.Frame();
        const Vector2 moved = FindFirst<ProxyMovableProbe>()->moved;
        // Centre to right edge is 6.4952 units on the plane 20 in front of the camera, and Speed
        // doubles it to 12.99.
        EXPECT_NEAR(moved.x, movable ? 2 * 6.4952f : 0.0f, 2e-3f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    }
}

TEST(DraggableObjectPosition2AxisView, SpansTheLimitsAndShowsInSlowMotion) {
    TestWorld world;
    GameObject& root = world.InstantiateYaml(R"(
name: Slab
components:
  - Rigidbody: {_isKinematic: true}
  - DraggableObjectPosition2AxisController: {_rigidbody: ., _2axisType: XZ, _axis1PositionLimits: [-3, 3], _axis2PositionLimits: [0, 8]}
children:
  - name: View
    components:
      - LineRenderer
      - DraggableObjectPosition2AxisView: {author: [Setup]}
)");
    GameObject& view = root.GetTransform().Find("View")->GetGameObject();
    auto& line = *view.GetComponent<LineRenderer>();
    // The line runs from the corner of both lower limits to the corner of both upper ones, raised
    // 0.01 above the drag plane.
    EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{-3, 0.01f, 0}, {3, 0.01f, 8}}));
    // The diagonal of the 6 x 8 area: sqrt(36 + 64) = 10.
    EXPECT_EQ(view.GetComponent<DraggableObjectPosition2AxisView>()->Length(), 10.0f);
    EXPECT_FALSE(line.IsEnabled()) << "hidden until a slow-motion moment";
    view.GetComponent<DraggableObjectPosition2AxisView>()->OnSlowdownStarted();
    EXPECT_TRUE(line.IsEnabled());
    view.GetComponent<DraggableObjectPosition2AxisView>()->OnSlowdownFinished();
    EXPECT_FALSE(line.IsEnabled());
}

// A camera ray that runs along the drag plane has no crossing: the body stays put instead of flying off.
TEST(DraggableObjectPosition2AxisController, IgnoresRaysAlongItsPlane) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Camera, tag: MainCamera, position: [0, 0, -20], components: [Camera]}
  - {name: Services, components: [CameraManager]}
  - {name: Input, components: [{GameplayBehaviourInputManagerDraggable: {ShouldWaitForUpSetup: false}}]}
  - {name: Picker, components: [{DraggableObjectController: {_inputManager: /Input}}]}
  - name: Slab
    components:
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - BoxCollider: {_size: [1, 1, 1]}
      - DraggableObjectPosition2AxisController: {_rigidbody: ., _2axisType: XZ}
)");
    FindFirst<GameplayBehaviourInputManagerDraggable>()->Setup();
    auto& slab = *FindFirst<DraggableObjectPosition2AxisController>();
    world.Press(kCentre);
    world.Frame();
    EXPECT_EQ(FindFirst<DraggableObjectController>()->CurrentDraggableObject(), &slab);
    EXPECT_EQ(slab.Position(), Vector3(0, 0, 0));
    // The caller has to test the optional: a parallel ray gives no value, not a far-off point.
    EXPECT_FALSE(slab.RayToAxisPlanePos(Ray({0, 0, -20}, {0, 0, 1})).has_value());
    // Falls one unit for each unit forward: from height 2 it meets the plane after 2, at z = -20 +
    // 2 = -18.
    const Vector3 crossing = *slab.RayToAxisPlanePos(Ray({0, 2, -20}, {0, -1, 1}));
    EXPECT_NEAR(crossing.y, 0.0f, 1e-5f);
    EXPECT_NEAR(crossing.z, -18.0f, 1e-5f);
}
