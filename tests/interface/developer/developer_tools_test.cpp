// Developer tools kept in test scenes: value-bar feeders, the free-fly camera, the bounds inspector, the
// particle kill, the haptics panel, the frame-time label, the note plot and the condition holder.
#include <gtest/gtest.h>

#include "effects/camera/camera_feedback.h"
#include "engine/input/input.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "interface/developer/debug_test_collider_bounds.h"
#include "interface/developer/debug_test_kill_particles_in_proximity_controller.h"
#include "interface/developer/midi_example_usage.h"
#include "interface/developer/pc_movement_rotation_controller.h"
#include "interface/developer/test_vibration_manager_ui.h"
#include "interface/developer_options/developer_test_harnesses.h"
#include "interface/scene_path.h"
#include "interface/tools/fps_counter.h"
#include "support/test_world.h"

using namespace engine;

// Each feeder turns its test values positive, writes them back into its own field and passes them
// to the bar beside it. The bar then spreads them over its sliders as shares of their sum.
TEST(TestValueUIBars, FeedAbsoluteValuesAndKeepThem) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Triple
    components:
      - TripleValueUIBar: {LeftSlider: L, MiddleSlider: M, RightSlider: R}
      - TestTripleValueUIBar: {TripleValueUIBar: ., TestValues: [-1, 2, 0]}
    children:
      - {name: L, components: [Slider]}
      - {name: M, components: [Slider]}
      - {name: R, components: [Slider]}
  - name: Multiple
    components:
      - MultipleValueUIBar: {SliderList: [A, B]}
      - TestMultipleValueUIBar: {MultipleValueUIBar: ., ValueList: [-1, 3]}
    children:
      - {name: A, components: [Slider]}
      - {name: B, components: [Slider]}
)");
    world.Frame();
    // The -1 from the scene has become 1 in the component itself, so the change outlasts the
    // frame.
    EXPECT_EQ(At("Triple").GetComponent<TestTripleValueUIBar>()->TestValues, Vector3(1, 2, 0));
    EXPECT_EQ(At("Multiple").GetComponent<TestMultipleValueUIBar>()->ValueList, (std::vector<float>{1, 3}));
    // Running totals of the shares 1/4 and 3/4.
    EXPECT_FLOAT_EQ(At("Multiple/A").GetComponent<Slider>()->Value(), 0.25f);
    // The last slider holds 1/4 + 3/4, so it is full whenever the sum is not zero.
    EXPECT_FLOAT_EQ(At("Multiple/B").GetComponent<Slider>()->Value(), 1.0f);
}

// Speeds are measured from the distance covered, since the test reads nothing from the controller
// but its transform.
TEST(PCMovementRotationController, ShiftGrowsTheSpeedUpToTheClampAndSpaceKeepsTheHeight) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: Camera, components: [PCMovementRotationController]}\n");
    auto& fly = *At("Camera").GetComponent<PCMovementRotationController>();
    world.Frame();
    Input& input = world->GetInput();
    const Vector3 before = fly.GetTransform().Position();
    input.KeyDown(Key::W);
    world.RunSeconds(1);
    // One second of W without Shift covers about 10 units, the plain speed. The tolerance of 0.5
    // allows for a frame more or less.
    EXPECT_NEAR(fly.GetTransform().Position().z - before.z, 10.0f, 0.5f);

    input.KeyDown(Key::LeftShift);
    world.RunSeconds(2);  // shift time 1 to about 3
    float z = fly.GetTransform().Position().z;
    // The speed is still growing while Shift is held, so it is taken from a single frame's step
    // divided by that frame's length, not from an average.
    world.Frame();
    EXPECT_NEAR((fly.GetTransform().Position().z - z) / Time::Delta(), 75.0f, 3.0f);
    // At a shift time of about 3 the speed was 75, or 25 for each unit. Another 1.5 seconds would
    // bring it to roughly 112, so exactly 100 means that the clamp has taken over.
    world.RunSeconds(1.5f);
    z = fly.GetTransform().Position().z;
    world.Frame();
    EXPECT_NEAR((fly.GetTransform().Position().z - z) / Time::Delta(), 100.0f, 0.01f);

    // Both keys go up first, so the climb below starts from plain movement without the Shift gain.
    input.KeyUp(Key::LeftShift);
    input.KeyUp(Key::W);
    // The pitch is what gives the Space check its meaning: in level flight W would keep the height
    // anyway.
    fly.GetTransform().SetEulerAngles({-30, 0, 0});  // looking up: forward climbs
    input.KeyDown(Key::W);
    input.KeyDown(Key::Space);
    const float height = fly.GetTransform().Position().y;
    world.RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(fly.GetTransform().Position().y, height);
}

TEST(PCMovementRotationController, RightDragTurnsButNotInThePressFrame) {
    TestWorld world;
    world.LoadScene("objects:\n  - {name: Camera, components: [PCMovementRotationController]}\n");
    auto& fly = *At("Camera").GetComponent<PCMovementRotationController>();
    world.Frame();
    Input& input = world->GetInput();
    // The drag is read as a mouse button, so the mouse must not be turned into a touch here.
    input.SetMouseAsTouch(false);
    input.MouseDown(1, {100, 100});
    // The press frame only notes where the pointer is. Turning already here would swing the camera
    // by the whole distance from the pointer's earlier position.
    world.Frame();
    EXPECT_NEAR(fly.GetTransform().EulerAngles().y, 0.0f, 1e-3f);
    input.MouseMove({140, 100});
    world.Frame();
    EXPECT_NEAR(fly.GetTransform().EulerAngles().y, 10.0f, 1e-3f);  // 40 px x 0.25
}

// The inspector's scale enters twice. It first sizes the child's collider in the world, and then
// the inspector's own transform is applied to those world bounds.
TEST(DebugTestColliderBounds, TransformsTheColliderBoxKeepingItsCentre) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Inspector
    scale: [2, 2, 2]
    components: [DebugTestColliderBounds]
    children:
      - name: Box
        position: [1, 0, 0]
        components: [{BoxCollider: {_size: [1, 2, 4]}}]
)");
    world.Frame();
    const auto& inspector = *At("Inspector").GetComponent<DebugTestColliderBounds>();
    // The child's local x of 1 doubles to 2 under the parent's scale. The size (1, 2, 4) doubles
    // to (2, 4, 8), and the extents are half of that.
    EXPECT_EQ(inspector.RawBounds().center, Vector3(2, 0, 0));
    EXPECT_EQ(inspector.RawBounds().extents, Vector3(1, 2, 4));
    // Only the extents are doubled again; a centre put through the same transform would land at 4.
    EXPECT_EQ(inspector.TransformedBounds().center, Vector3(2, 0, 0));
    EXPECT_EQ(inspector.TransformedBounds().extents, Vector3(2, 4, 8));
    Overlay overlay;
    overlay.DrawFrom(*At("Inspector").GetComponent<DebugTestColliderBounds>());
    // Two boxes match the two sets of bounds, raw and transformed.
    EXPECT_EQ(overlay.CountOf(Overlay::ShapeKind::WireBox), 2);
}

// The particles stand still and live for 100 seconds, so within a few frames nothing but the
// controller can remove one.
TEST(DebugTestKillParticlesInProximityController, KillsOnlyParticlesStrictlyInsideTheRadius) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Sparks
    components:
      - ParticleSystem: {main: {playOnAwake: false, startLifetime: 100, startSpeed: 0, maxParticles: 10}}
  - name: Target
    position: [0, 0, 0]
  - name: Kill
    components: [{DebugTestKillParticlesInProximityController: {PS: /Sparks, TargetTransform: /Target, TargetRadius: 3}}]
)");
    auto& sparks = *At("Sparks").GetComponent<ParticleSystem>();
    // The particle at 3.0 lies exactly on the radius and must survive, which tells a strict
    // comparison from an inclusive one.
    for (const float x : {1.0f, 2.9f, 3.0f, 5.0f}) sparks.EmitAt({x, 0, 0});
    world.Frame();
    world.Frame();
    std::vector<float> left;
    for (const Particle& p : sparks.Particles()) left.push_back(sparks.WorldPosition(p).x);
    EXPECT_EQ(left, (std::vector<float>{3.0f, 5.0f}));
}

// The slider's value is rounded to a whole number and used as the haptic kind, so its range of 0
// to 9 has to match the values of the enum.
TEST(TestVibrationManagerUI, SlidersPickTheKindByNearestIntegerAndShowTheDelay) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Panel
    components:
      - TestVibrationManagerUI: {ModeText: ModeText, ModeSlider: Mode, ModeDelayText: DelayText, ModeDelaySlider: Delay}
    children:
      - {name: ModeText, components: [Text]}
      - {name: Mode, components: [{Slider: {_minValue: 0, _maxValue: 9, _value: 2.4}}]}
      - {name: DelayText, components: [Text]}
      - {name: Delay, components: [{Slider: {_minValue: 0, _maxValue: 1, _value: 0.25}}]}
)");
    world.Frame();
    auto& panel = *At("Panel").GetComponent<TestVibrationManagerUI>();
    // 2.4 rounds down to 2, which is Warning.
    EXPECT_EQ(panel.Mode, HapticFeedbackType::Warning);
    EXPECT_EQ(At("Panel/ModeText").GetComponent<Text>()->GetText(), "Warning");
    EXPECT_EQ(At("Panel/DelayText").GetComponent<Text>()->GetText(), "0.25");
    // 5.5 lies midway between 5 and 6 and goes to the even 6, HeavyImpact. No frame follows, so
    // the mode and its text must change inside the slider's own change event.
    At("Panel/Mode").GetComponent<Slider>()->SetValue(5.5f);  // halves to even
    EXPECT_EQ(panel.Mode, HapticFeedbackType::HeavyImpact);
    EXPECT_EQ(At("Panel/ModeText").GetComponent<Text>()->GetText(), "HeavyImpact");
}

TEST(FPSDisplayGUI, SmoothsTheFrameTimeAndShowsNoRateWhilePaused) {
    TestWorld world;
    auto& gui = world.Spawn<FPSDisplayGUI>("Fps");
    // With the time scale at zero every frame lasts zero scaled seconds, so the smoothed time
    // never leaves 0. A rate would mean dividing by it, hence the empty label.
    Time::SetScale(0.0f);
    world.RunFrames(5);
    EXPECT_EQ(gui.deltaTime, 0.0f);
    EXPECT_EQ(gui.Label(), "");
    Time::SetScale(1.0f);
    // Smoothing closes only part of the gap each frame. After 200 frames the value is near enough
    // to 1/60 of a second to print as 16.7ms.
    world.RunFrames(200);
    EXPECT_EQ(gui.Label(), "16.7ms 60fps");
}

// Each note becomes a horizontal line at the height of its number, starting at its time and as
// long as its length.
TEST(MidiExampleUsage, PlotsTheFirstNotesInTheirColours) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Plot
    components:
      - MidiExampleUsage:
          GizmoMaxDrawIndex: 2
          DurationMidi: 5000000000
          NoteInfoList:
            - {NoteNumber: 60, TimeMetric: 0.5, LengthMetric: 0.25}
            - {NoteNumber: -1, TimeMetric: 1.0, LengthMetric: 0.5}
            - {NoteNumber: 62, TimeMetric: 2.0, LengthMetric: 1.0}
)");
    auto& plot = *At("Plot").GetComponent<MidiExampleUsage>();
    // Five billion does not fit in 32 bits, so this fails if the field or the scene reader narrows
    // the number.
    EXPECT_EQ(plot.DurationMidi, 5000000000LL);
    Overlay overlay;
    overlay.DrawFrom(plot, true);
    // The draw limit of 2 is exclusive: notes 0 and 1 are drawn and the third is left out.
    ASSERT_EQ(overlay.Lines().size(), 2u);
    // The start time is stretched by ten, 0.5 to 5, but the length is added as it stands, so the
    // line ends at 5.25 and not at 7.5.
    EXPECT_EQ(overlay.Lines()[0].from, Vector3(5, 60, 0));
    EXPECT_EQ(overlay.Lines()[0].to, Vector3(5.25f, 60, 0));
    // A note number of -1 still gets a line, in the colour for rests.
    EXPECT_EQ(overlay.Lines()[1].color, plot.GizmoColorRest);
}

// The scene sets no fields on the component, so whatever it holds must come from its own defaults.
TEST(TestSerializableConditions, HoldsOneConditionOfEachKindWithItsDefaults) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Conditions, components: [TestSerializableConditions]}
)");
    world.Frame();
    auto& holder = *At("Conditions").GetComponent<TestSerializableConditions>();
    EXPECT_TRUE(holder.ExecutionModuloCount);
    EXPECT_TRUE(holder.ExecutionConsumableCount);
    EXPECT_TRUE(holder.ExecutionChance);
    EXPECT_TRUE(holder.ExecutionTimeSinceLastCall);
    EXPECT_TRUE(holder.ScopeConsumableCount);
}

// The touch goes through the input manager to the test controller, which passes each move on to
// the pan controller on the rig. The rig is the transform that moves; the eye only follows as its
// child.
TEST(TestCameraDragPanController, PansTheCameraByEachDragMove) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Cameras, components: [{CameraManager: {Camera: /Rig/Eye}}]}
  - name: Rig
    position: [0, 10, 0]
    components: [{CameraDragPanController: {_cameraTransform: ., _panMode: XZ}}]
    children:
      - {name: Eye, rotation: [90, 0, 0], components: [Camera]}
  - name: Input
    components:
      - GameplayBehaviourInputManagerDraggable
      - TestCameraDragPanController: {_inputManager: ., _cameraDragPanController: /Rig}
)");
    world.Frame();
    // Setup is called by hand after the first frame, before any touch is sent.
    At("Input").GetComponent<GameplayBehaviourInputManagerDraggable>()->Setup();
    const Vector2 centre = world->GetInput().ScreenSize() * 0.5f;
    world.Press(centre);
    world.Frame();
    // A press alone gives a starting point but no movement, so the rig must not have moved yet.
    EXPECT_EQ(At("Rig").GetTransform().Position().x, 0.0f);
    world.Drag(centre + Vector2(50, 0));
    world.Frame();
    // Only the sign is checked, because the distance depends on the screen size and on the
    // camera's view.
    EXPECT_LT(At("Rig").GetTransform().Position().x, 0.0f) << "a finger moving right moves the camera left";
    world.Release(centre + Vector2(50, 0));
    world.Frame();
}
