/*
 * Sends pointer input through the event system and checks which objects hear of it, in what order,
 * and how buttons, triggers and tints respond. Tests queue presses, drags and releases in screen
 * pixels on the TestWorld, and Frame() delivers them, so the number of frames between two inputs
 * is part of what is tested. PointerProbe records the raw event order, while Count watches an
 * event such as onClick. UiScene's canvas is at half scale on a 540 by 960 screen, so {270, 480}
 * is the centre.
 */
#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

// Writes down every pointer event its object receives.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    static void Describe(Type<PointerProbe>& type);
    void PointerPressed(PointerEventData&) override { events.push_back("down"); }
    void PointerReleased(PointerEventData&) override { events.push_back("up"); }
    void PointerClicked(PointerEventData&) override { events.push_back("click"); }
    void DragBegan(PointerEventData&) override { events.push_back("begin"); }
    // Writes the horizontal delta as well, which lets a test tell a step since the last move from
    // the distance since the press.
    void Dragged(PointerEventData& data) override { events.push_back(fmt::format("drag {}", data.delta.x)); }
    void DragEnded(PointerEventData&) override { events.push_back("end"); }
    void PointerEntered(PointerEventData&) override { events.push_back("enter"); }
    void PointerExited(PointerEventData&) override { events.push_back("exit"); }
    std::vector<std::string> events;
};
DESCRIBE(PointerProbe, Component) {}

using Events = std::vector<std::string>;

TEST(EventSystem, ButtonClicksThroughPointerInputUnlessSomethingBlocks) {
    // Blocking and PassingGroup add a full-screen panel over the button, LockedGroup puts a group
    // on the button itself, and HiddenCanvas switches off the canvas component.
    enum class Cover { None, Blocking, PassingGroup, LockedGroup, HiddenCanvas };
    const struct {
        const char* name;
        Cover cover;
        int clicks;
    } cases[] = {
        {"nothing above", Cover::None, 1},
        {"a panel above", Cover::Blocking, 0},
        {"a panel in a group that lets hits through", Cover::PassingGroup, 1},
        {"the button in a group that is not interactable", Cover::LockedGroup, 0},
        {"the canvas disabled", Cover::HiddenCanvas, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        UiScene ui(world);
        Image& image = ui.Box("Button", {400, 200}, {0, 0});
        auto& button = image.GetGameObject().AddComponent<Button>();
        const auto clicks = Count(button.onClick);
        if (c.cover == Cover::Blocking || c.cover == Cover::PassingGroup) {
            Image& panel = ui.Box("Panel", {1080, 1920});
            panel.SetColor({0, 0, 0, 0.5f});
            if (c.cover == Cover::PassingGroup)
                panel.GetGameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
        }
        if (c.cover == Cover::LockedGroup)
            image.GetGameObject().AddComponent<CanvasGroup>().SetInteractable(false);
        if (c.cover == Cover::HiddenCanvas) ui.canvas->SetIsEnabled(false);
        world.Frame();
        ui.Tap({270, 480});
        EXPECT_EQ(*clicks, c.clicks);
        // Off the button nothing clicks.
        ui.Tap({20, 20});
        // (20, 20) lies outside the button, which spans 170 to 370 across and 430 to 530 up in
        // pixels, so the count must stay as it was.
        EXPECT_EQ(*clicks, c.clicks);
        // Rules out a simpler cause for a zero: the object is still active, so with the canvas
        // disabled it is the canvas that keeps the click away.
        EXPECT_TRUE(image.GetGameObject().ActiveInHierarchy());
    }
}

// A slow frame may bring a finger's lift and the pointer's next moves together, as a mouse clicks a button
// and at once leaves it: the lift happened on the button, so the button clicks, once.
TEST(EventSystem, AClickCountsWhereTheFingerLiftedWhateverFollowsInItsFrame) {
    // Both rows send the lift and a later move in one frame. In the second the press is in that
    // frame too, so three inputs have to be worked through in order.
    const struct {
        const char* name;
        bool pressedInTheLiftsFrame;
    } cases[] = {{"pressed a frame before", false}, {"pressed in the same frame", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        UiScene ui(world);
        Image& image = ui.Box("Button", {400, 200}, {0, 0});
        const auto clicks = Count(image.GetGameObject().AddComponent<Button>().onClick);
        world.Frame();
        world.Press({270, 480});
        if (!c.pressedInTheLiftsFrame) world.Frame();
        world.Release({270, 480});
        // This is where the pointer ends the frame, well off the button. If the release were
        // judged by this last position, the click would be lost.
        world.Drag({500, 100});
        world.Frame();
        world.Frame();
        EXPECT_EQ(*clicks, 1);
        world.Frame();
        EXPECT_EQ(*clicks, 1);
    }
}

TEST(EventSystem, EveryHandlerOnTheReceivingObjectHearsTheSequence) {
    TestWorld world;
    UiScene ui(world);
    Image& image = ui.Box("Target", {400, 400});
    // Two probes sit on one object, and both must be told, not just the first one found.
    auto& first = image.GetGameObject().AddComponent<PointerProbe>();
    auto& second = image.GetGameObject().AddComponent<PointerProbe>();
    // A child without handlers passes its hits to the parent.
    ui.Box("Label", {100, 100}, {0, 0}, &image.GetGameObject());
    world.Frame();

    world.Press({270, 480});
    world.Frame();
    world.Drag({275, 480});  // under the drag threshold
    world.Frame();
    // This move passes the threshold and brings both begin and the first drag. Its delta is 300 -
    // 275 = 25, counted from the last position and not from the press at 270.
    world.Drag({300, 480});
    world.Frame();
    world.Drag({320, 480});
    world.Frame();
    world.Release({320, 480});
    world.Frame();
    // The extra frame leaves room for the exit, since a lifted finger still counts as over the
    // interface on its release frame.
    world.Frame();
    const Events expected = {"enter", "down", "begin", "drag 25", "drag 20", "up", "click", "end", "exit"};
    EXPECT_EQ(first.events, expected);
    EXPECT_EQ(second.events, expected);

    // Released elsewhere: the pressed object hears the release but no click.
    first.events.clear();
    world.Press({270, 480});
    world.Frame();
    // The release itself carries the new position with no drag before it, so neither begin nor end
    // is expected. The first probe is compared alone, as the second one's list was not cleared.
    world.Release({10, 10});
    world.Frame();
    world.Frame();
    const Events away = {"enter", "down", "up", "exit"};
    EXPECT_EQ(first.events, away);
}

TEST(EventSystem, PointerOverInterfaceHoldsOnPressAndReleaseFrames) {
    TestWorld world;
    UiScene ui(world);
    ui.Box("Box", {400, 400});
    // Its centre is 600 units, or 300 pixels, under the middle of the screen, at (270, 180). That
    // is the second place pressed in this test: an image is there, but it takes no hits.
    Image& decoration = ui.Box("Decoration", {200, 200}, {0, -600});
    decoration.SetRaycastTarget(false);
    world.Frame();
    EXPECT_FALSE(IsPointerOverInterface());
    const struct {
        Vector2 at;
        bool over;
    } cases[] = {{{270, 480}, true}, {{270, 180}, false}, {{10, 900}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.at.x, c.at.y));
        world.Press(c.at);
        world.Frame();
        EXPECT_EQ(IsPointerOverInterface(), c.over);
        world.Release(c.at);
        world.Frame();
        EXPECT_EQ(IsPointerOverInterface(), c.over);
        world.Frame();
        EXPECT_FALSE(IsPointerOverInterface());
    }
}

TEST(EventSystem, TopmostCanvasTakesTheHit) {
    TestWorld world;
    UiScene ui(world);
    Image& below = ui.Box("Below", {400, 400});
    auto& belowProbe = below.GetGameObject().AddComponent<PointerProbe>();
    // A second canvas, whose higher sort order puts its cover in front of the box although both
    // contain the screen centre.
    Canvas& top = world.Spawn<Canvas>("Top");
    top.SetSortOrder(5);
    RectTransform& rect = EnsureRectTransform(world.Create("Cover", &top.GetGameObject()));
    auto& coverProbe = rect.GetGameObject().AddComponent<PointerProbe>();
    rect.GetGameObject().AddComponent<Image>();
    world.Frame();
    ui.Tap({270, 480});
    EXPECT_TRUE(belowProbe.events.empty());
    // No exit is listed: Tap returns before the frame that would bring it.
    EXPECT_EQ(coverProbe.events, (Events{"enter", "down", "up", "click"}));
    // Both orders are written, so the result rests on -5 against 0 and not on a default.
    top.SetSortOrder(-5);
    ui.canvas->SetSortOrder(0);
    ui.Tap({270, 480});
    EXPECT_FALSE(belowProbe.events.empty());
}

TEST(EventTrigger, AuthoredEntriesFireForTheirEvents) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    // The target "." is the pad itself. The two callbacks change different things, the fill on
    // press and the raycast target on click, so the checks can tell which event has fired. The
    // second call names Graphic, and it must reach the pad's Image.
    world.LoadScene(R"(
objects:
  - name: Events
    components: [EventSystem]
  - name: Canvas
    components: [Canvas]
    children:
      - name: Pad
        components:
          - RectTransform: {_sizeDelta: [200, 200]}
          - Image
          - EventTrigger:
              _triggers:
                - {eventID: PointerDown, callback: [{target: ., call: Image.SetFillAmount, arg: 0.25}]}
                - {eventID: PointerClick, callback: [{target: ., call: Graphic.SetRaycastTarget, arg: false}]}
)");
    auto* image = world->FindObject("Pad")->GetComponent<Image>();
    auto* trigger = world->FindObject("Pad")->GetComponent<EventTrigger>();
    const auto ups = Count(trigger->AddEntry(EventTrigger::EventType::PointerUp));
    world.Frame();
    world.Press({270, 480});
    world.Frame();
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.25f);
    EXPECT_TRUE(image->RaycastTarget());
    world.Release({270, 480});
    world.Frame();
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_EQ(*ups, 1);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Button, TintsItsImageForEachState) {
    TestWorld world;
    UiScene ui(world);
    Image& image = ui.Box("Button", {400, 200});
    image.SetColor({1, 0.5f, 0.5f, 1});
    auto& button = image.GetGameObject().AddComponent<Button>();
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {1, 1, 1, 0.25f};
    button.SetColors(colors);
    world.Frame();
    EXPECT_EQ(image.Tint(), kWhite);
    world.Press({270, 480});
    world.Frame();
    EXPECT_EQ(image.Tint(), colors.pressedColor);
    world.Drag({10, 10});  // slides off: no longer shown pressed
    world.Frame();
    EXPECT_EQ(image.Tint(), kWhite);
    world.Release({10, 10});
    world.Frame();
    button.SetInteractable(false);
    // Checked with no frame in between: the tint follows SetInteractable at once. A change on a
    // canvas group, as made further down, is given a frame first.
    EXPECT_EQ(image.Tint(), colors.disabledColor);
    // The image keeps its own colour; the tint multiplies it when drawn.
    EXPECT_EQ(image.GetColor(), (Color{1, 0.5f, 0.5f, 1}));
    // The button is disabled here, so the drawn colour is (1, 0.5, 0.5, 1) times (1, 1, 1, 0.25),
    // which changes the alpha alone.
    EXPECT_EQ(ui.canvas->BuildDrawList().batches.at(0).vertices.at(0).color, (Color{1, 0.5f, 0.5f, 0.25f}));
    button.SetInteractable(true);
    // The group sits on the canvas, above the button, and the button itself is interactable again,
    // so the disabled tint can come from the group alone.
    auto& group = ui.canvas->GetGameObject().AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    world.Frame();
    EXPECT_EQ(image.Tint(), colors.disabledColor);
    // A group that ignores the ones above it lets the button work again.
    image.GetGameObject().AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    world.Frame();
    EXPECT_EQ(image.Tint(), kWhite);
    const auto clicks = Count(button.onClick);
    ui.Tap({270, 480});
    EXPECT_EQ(*clicks, 1);
}

TEST(Canvas, ContentWritesAButtonAndALabel) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    // The whole interface comes from content, with the click wired by name: Play's onClick calls
    // SetText on Label. The label covers the button but is no raycast target, so the press lands
    // on the button's image.
    world.LoadScene(R"(
objects:
  - name: EventSystem
    components: [EventSystem]
  - name: Canvas
    components:
      - RectTransform
      - Canvas: {_sortOrder: 1}
      - CanvasScaler: {_referenceResolution: [1080, 1920], _matchWidthOrHeight: 0.5}
    children:
      - name: Play
        components:
          - RectTransform: {_anchorMin: [0.5, 0], _anchorMax: [0.5, 0], _anchoredPosition: [0, 300], _sizeDelta: [600, 160]}
          - Image: {_color: [0.95, 0.45, 0.38, 1]}
          - Button:
              _colors: {pressedColor: [0.8, 0.8, 0.8, 1]}
              onClick:
                - {target: Label, call: Text.SetText, arg: "Again"}
        children:
          - name: Label
            components:
              - RectTransform: {_anchorMin: [0, 0], _anchorMax: [1, 1], _sizeDelta: [0, 0]}
              - Text: {_text: "Play", _fontSize: 64, _alignment: MiddleCenter, _raycastTarget: false}
)");
    auto* label = world->FindObject("Label")->GetComponent<Text>();
    world.Frame();
    // 300 units up at half scale: the button spans 110..190 px high.
    UiScene::Tap(world, {270, 150});
    EXPECT_EQ(label->GetText(), "Again");
    EXPECT_EQ(world->FindObject("Play")->GetComponent<Image>()->Tint(), kWhite);
}

}  // namespace
}  // namespace engine
