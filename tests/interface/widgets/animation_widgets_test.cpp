// The interface's animation widgets: toggle and press looks, flip-books, text waves and sizes, and
// elements kept over world objects.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "interface/scene_path.h"
#include "interface/widgets/button_press_effects.h"
#include "interface/widgets/button_toggle_controller.h"
#include "interface/widgets/canvas_enabling_animation.h"
#include "interface/widgets/screen_space_placement.h"
#include "interface/widgets/text_animation_widgets.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Drives the animation widgets frame by frame and compares what is shown with short strings or
// computed positions. The toggle and flip-book tests share the pattern of a scene constant and a
// helper that folds several objects' states into one string. Touches go through the input and need
// a frame to take effect, while calls made directly on a widget are checked at once. The remaining
// tests cover the text wave, the font scaler and the placement of elements over world objects.
// This first scene is authored with On and Down showing, the opposite of the looks expected after
// loading.
const char* kToggleScene = R"(objects:
  - {name: Events, components: [EventSystem]}
  - name: UI
    components: [Canvas]
    children:
      - name: Sound
        components:
          - RectTransform: {_sizeDelta: [200, 200]}
          - Image
          - Button: {_targetGraphic: Face}
          - ButtonToggleController: {_button: ., _activeObject: On, _inactiveObject: Off, _initialIsActive: false}
          - ButtonPressActivateEffect: {_pressedObject: Down, _releasedObject: Up}
          - ButtonPressOffsetEffect  # its button and the button's image, filled from the object
        children:
          - {name: On, components: [RectTransform]}
          - {name: Off, active: false, components: [RectTransform]}
          - {name: Down, components: [RectTransform]}
          - {name: Up, active: false, components: [RectTransform]}
          - {name: Face, components: [{RectTransform: {_sizeDelta: [20, 20]}}, Image]}
)";

// Gives each object's name when it is active and a dash when it is not, in the order On, Off,
// Down, Up: "-Off-Up" means that the toggle is off and the button is released.
std::string Looks() {
    std::string out;
    for (const char* name : {"On", "Off", "Down", "Up"})
        out += At(std::string("UI/Sound/") + name).ActiveSelf() ? name : std::string("-");
    return out;
}

}  // namespace

TEST(ButtonToggleController, StartsInactiveAndFlipsOncePerTap) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(kToggleScene);
    ButtonToggleController& toggle = *FindFirst<ButtonToggleController>();
    EXPECT_FALSE(toggle.IsActive());
    // The widgets have put the authored looks right during the load, before the first frame.
    EXPECT_EQ(Looks(), "-Off-Up");
    std::vector<std::string> heard;
    toggle.OnSetActive.AddListener(nullptr, [&] { heard.push_back("active"); });
    toggle.OnSetInactive.AddListener(nullptr, [&] { heard.push_back("inactive"); });
    toggle.OnSetActiveValue.AddListener(nullptr, [&](bool v) { heard.push_back(v ? "true" : "false"); });

    world.Frame();
    const float faceY = At("UI/Sound/Face").GetTransform().LocalPosition().y;
    world.Press({270, 480});
    world.Frame();
    EXPECT_EQ(Looks(), "-OffDown-");
    // The offset effect lowers the button's target graphic, Face, by 10 units while the press
    // lasts, and the release puts it back.
    EXPECT_FLOAT_EQ(At("UI/Sound/Face").GetTransform().LocalPosition().y, faceY - 10);
    world.Release({270, 480});
    world.Frame();
    // The toggle flips on the release, when the tap is complete; during the press above it still
    // showed Off.
    EXPECT_EQ(Looks(), "On--Up");
    EXPECT_FLOAT_EQ(At("UI/Sound/Face").GetTransform().LocalPosition().y, faceY);
    EXPECT_EQ(heard, (std::vector<std::string>{"active", "true"}));

    // Setting the state it already has raises no event, so the list stays at two entries.
    toggle.SetActive();
    EXPECT_EQ(heard.size(), 2u);
    // A real change raises the plain event first and then the one carrying the value, just as a
    // tap does.
    toggle.SetActiveValue(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"active", "true", "inactive", "false"}));
    EXPECT_EQ(Looks(), "-Off-Up");
}

namespace {

// Fire has three canvases of 0.25 s each, Smoke has one entry without a time, and Empty has no
// entries, so that showing a view with nothing to light is covered as well.
const char* kFlipBook = R"(objects:
  - name: UI
    components:
      - Canvas
      - CanvasEnablingAnimationController: {ViewList: [Fire, Smoke, Empty]}
    children:
      - name: Fire
        components:
          - CanvasEnablingAnimationView:
              ID: fire
              DataList: [{Canvas: A, Time: 0.25}, {Canvas: B, Time: 0.25}, {Canvas: C, Time: 0.25}]
        children:
          - {name: A, components: [Canvas]}
          - {name: B, components: [Canvas]}
          - {name: C, components: [Canvas]}
      - name: Smoke
        components: [{CanvasEnablingAnimationView: {ID: smoke, DataList: [{Canvas: D}]}}]
        children: [{name: D, components: [Canvas]}]
      - {name: Empty, components: [{CanvasEnablingAnimationView: {ID: empty}}]}
)";

// Writes one character for each canvas: the last letter of its path when it is enabled, a dash
// otherwise. "A---" is Fire on its first canvas with Smoke dark.
std::string Lit() {
    std::string out;
    for (const char* name : {"UI/Fire/A", "UI/Fire/B", "UI/Fire/C", "UI/Smoke/D"})
        out += At(name).GetComponent<Canvas>()->IsEnabled() ? std::string_view(name).back() : '-';
    return out;
}

}  // namespace

TEST(CanvasEnablingAnimationView, ChangesAtMostOneFramePerFrameCarryingTheRest) {
    TestWorld world;
    world.LoadScene(kFlipBook);
    CanvasEnablingAnimationView& fire = *At("UI/Fire").GetComponent<CanvasEnablingAnimationView>();
    EXPECT_EQ(Lit(), "----");
    FindFirst<CanvasEnablingAnimationController>()->ShowAnimationWithID("fire");
    EXPECT_EQ(Lit(), "A---");
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        // Each step is longer than the 0.25 s a canvas lasts, and the surplus is carried over: 0.3
        // leaves 0.05 on B, 0.35 leaves 0.1 on C, 0.4 leaves 0.15 on A, and 0.45 leaves 0.2 on B.
        world.Frame(0.3f);
        seen += Lit();
    }
    EXPECT_EQ(seen, "-B----C-A----B--");
    EXPECT_NEAR(fire.CurrentTime, 0.2f, 1e-4f);

    // Both: real time while the game stands still.
    Time::SetScale(0.0f);
    // The 0.2 s carried over and this 0.3 s make about 0.5 s, enough for two canvases, yet the
    // view moves on by one only, from B to C.
    world.Frame(0.3f);
    EXPECT_EQ(Lit(), "--C-");
    Time::SetScale(1.0f);

    // A second Show restarts the flip-book rather than running two.
    fire.Show();
    fire.Show();
    world.Frame(0.3f);
    EXPECT_EQ(Lit(), "-B--");
    EXPECT_EQ(fire.CurrentIndex, 1);

    FindFirst<CanvasEnablingAnimationController>()->ShowAnimationWithID("smoke");
    EXPECT_EQ(Lit(), "---D");
    // IDs are matched by case, so "Smoke" finds no view; the request still hides the one that was
    // showing.
    FindFirst<CanvasEnablingAnimationController>()->ShowAnimationWithID("Smoke");
    EXPECT_EQ(Lit(), "----");
    // A view without entries must get through Show and a frame without failing.
    At("UI/Empty").GetComponent<CanvasEnablingAnimationView>()->Show();
    world.Frame();
    FindFirst<CanvasEnablingAnimationController>()->ShowAnimationWithID("fire");
    FindFirst<CanvasEnablingAnimationController>()->HideAll();
    EXPECT_EQ(Lit(), "----");
}

TEST(TextAnimationIncrease, ScalesVisibleLettersAroundTheirCentresAndLeavesSpaces) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - name: Word
        components:
          - {RectTransform: {_sizeDelta: [800, 200]}}
          - {RichText: {_text: "A B", _size: 60}}
          - {TextAnimationIncrease: {TextComponent: .}}
)");
    RichText& text = *FindFirst<RichText>();
    world.Frame();
    // This is a copy, so the rebuild below, which lays the letters out afresh without the wave,
    // leaves it as it was.
    const std::vector<GlyphQuad> waved = text.Characters();
    // No frame runs between the wave and this reading, so the clock gives the same time the widget
    // used.
    const float r = Time::RealNow();
    text.RebuildNow();
    const std::vector<GlyphQuad> base = text.Characters();
    ASSERT_EQ(base.size(), 3u);
    EXPECT_FALSE(base[1].visible);
    EXPECT_EQ(waved[1].positions, base[1].positions);
    for (size_t i : {size_t{0}, size_t{2}}) {
        SCOPED_TRACE(i);
        // The scale swings between -0.5 and 2.5, and each character is 0.5 radians ahead of the
        // one before. The space counts in the index though it is not scaled, so B has index 2 and
        // a lead of 1 radian.
        const float k = std::cos(r * -10.0f + 0.5f * static_cast<float>(i)) * 1.5f + 1.0f;
        // Corners 0 and 2 lie opposite each other, so their midpoint is the centre of the letter.
        const Vector2 centre = (base[i].positions[0] + base[i].positions[2]) / 2.0f;
        for (size_t v = 0; v < 4; ++v) {
            const Vector2 expected = centre + (base[i].positions[v] - centre) * k;
            EXPECT_NEAR(waved[i].positions[v].x, expected.x, 1e-3f);
            EXPECT_NEAR(waved[i].positions[v].y, expected.y, 1e-3f);
        }
    }
}

TEST(ScaleRichTextFontSize, ScalesFromTheSizeAtEnabling) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - {name: Title, components: [{RichText: {_size: 40}}, {ScaleRichTextFontSize: {Text: .}}]}
)");
    ScaleRichTextFontSize& scaler = *FindFirst<ScaleRichTextFontSize>();
    scaler.Scale(2.0f);
    EXPECT_EQ(scaler.Text->Size(), 80.0f);
    // Enabling takes the current size as the new base. Size 40 doubled is 80, and half of that
    // base is 40; had the first base been kept, the result would be 20.
    scaler.SetIsEnabled(false);
    scaler.SetIsEnabled(true);
    scaler.Scale(0.5f);
    EXPECT_EQ(scaler.Text->Size(), 40.0f);
}

TEST(ScreenSpacePlacement, KeepsElementsOverWorldObjectsAndGivesWorldCanvasesTheCamera) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(objects:
  - {name: Eye, components: [Camera, {CameraManager: {Camera: .}}]}
  - {name: Target, position: [0, 0, 10]}
  - name: UI
    components: [Canvas]
    children:
      - {name: Marker, components: [RectTransform, {TransformFollowInScreenSpace: {TransformToFollow: /Target, TransformScreenSpace: .}}]}
      - {name: Late, components: [RectTransform, {WorldToScreenPointPositionController: {SourceTransform: /Target, TargetTransform: ., CurrentUpdateType: Late}}]}
  - {name: Sign, components: [{Canvas: {_renderMode: World}}, {WorldSpaceAssignCamera: {Canvas: .}}]}
)");
    world.Frame();
    // The target stands 10 units straight ahead of the camera, so both elements land at the centre
    // of the 540 x 960 screen, with the depth of 10 kept in z.
    for (const char* name : {"UI/Marker", "UI/Late"}) {
        SCOPED_TRACE(name);
        const Vector3 at = At(name).GetTransform().Position();
        EXPECT_NEAR(at.x, 270.0f, 0.01f);
        EXPECT_NEAR(at.y, 480.0f, 0.01f);
        EXPECT_NEAR(at.z, 10.0f, 0.01f);
    }
    EXPECT_EQ(At("Sign").GetComponent<Canvas>()->GetCamera(), FindFirst<Camera>());
    // The scene gives this controller no camera, so it has to find one itself.
    EXPECT_EQ(FindFirst<WorldToScreenPointPositionController>()->Camera.Get(), FindFirst<Camera>());
}
