// Tween controllers: the play state machine and its refusals, the one-shot action, sequences, the canvas-size
// preprocessor, the animation-driven controller, and the overlay-raising block controller and button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "effects/tween/qvo_tween_controllers.h"
#include "effects/tween/qvo_tween_preprocessors.h"
#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "interface/widgets/qvo_tween_input_blockers.h"
#include "interface/widgets/ui_block_manager.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts the calls a scene event makes to it.
class QvoTally : public Component {
public:
    // Defined through the DESCRIBE below, which makes the type known by name to the scene text.
    static void Describe(Type<QvoTally>& type);
    void Hit() { ++hits; }
    int hits = 0;
};

// Listing Hit as an operation is what lets the scene's OnComplete entry call it as QvoTally.Hit.
DESCRIBE(QvoTally, Component) { OPERATIONS(Hit); }

// A slide from 0 to 1 in y over 0.5 s that waits to be started. It is not killed on completion, so
// it can be rewound and played again. The one %s takes the name of the controller type under test,
// and the animation's own OnComplete reports to the tally.
const char* kSlide = R"(
objects:
  - {name: Tally, components: [QvoTally]}
  - name: Panel
    components:
      - TweenAnimation:
          _endValue: [0, 1, 0]
          _duration: 0.5
          _ease: Linear
          _autoPlay: false
          _autoKill: false
          _hasOnComplete: true
          _hasOnRewind: true
          OnComplete: [{target: /Tally, call: QvoTally.Hit}]
      - {%s: {MyTweenAnimation: .}}
)";

// Puts C's registered name into the scene text, loads it and runs one frame before handing out the
// controller. The text is changed by string replacement and not by a format call, so its YAML
// braces need no doubling.
template <class C>
C& LoadSlide(TestWorld& world) {
    std::string scene = kSlide;
    scene.replace(scene.find("%s"), 2, TypeOf<C>().Name());
    world.LoadScene(scene);
    world.Frame(0.125f);
    return *world->FindObject("Panel")->GetComponent<C>();
}

// Location and playback are separate states and are checked as a pair: a paused tween, for one, is
// Between and Paused.
template <class C>
void ExpectState(const C& controller, QvoTweenStateLocation location, QvoTweenStatePlayback playback) {
    EXPECT_EQ(controller.LocationState(), location);
    EXPECT_EQ(controller.PlaybackState(), playback);
}

using L = QvoTweenStateLocation;
using P = QvoTweenStatePlayback;

// The state machine as every kind of controller runs it.
template <class C>
void RunsTheStateMachine() {
    TestWorld world;
    C& controller = LoadSlide<C>(world);
    ExpectState(controller, L::Start, P::NotPlaying);
    // Each refusal is announced just before the call that causes it. A refused call reports its
    // error and leaves both states alone, as the check after the three shows.
    world.ExpectError("Cannot pause non-playing");
    controller.Pause();
    world.ExpectError("Cannot resume non-paused");
    controller.Resume();
    world.ExpectError("Cannot reverse non-playing");
    controller.ReverseDirection();
    ExpectState(controller, L::Start, P::NotPlaying);

    // The states change inside the call: Between and Playing hold before a frame has run.
    controller.ReverseAnyStateAndPlay();
    ExpectState(controller, L::Between, P::Playing);
    EXPECT_TRUE(controller.IsForward()) << "from the start it plays forward";
    controller.Pause();
    ExpectState(controller, L::Between, P::Paused);
    world.ExpectError("Cannot pause non-playing");
    // Pausing twice is refused with the same message as pausing a tween that was never started.
    controller.Pause();
    controller.ReverseAnyStateAndPlay();
    ExpectState(controller, L::Between, P::Playing);
    EXPECT_FALSE(controller.IsForward()) << "paused, it flips and resumes";

    // Jumping to the end is allowed in the middle of a run and stops it.
    controller.SetToEnd();
    ExpectState(controller, L::End, P::NotPlaying);
    controller.ReverseAnyStateAndPlay();
    ExpectState(controller, L::Between, P::Playing);
    EXPECT_FALSE(controller.IsForward()) << "from the end it plays backward";
    // Longer than the 0.5 s of the slide, so the backward run has arrived at the start.
    world.RunSeconds(0.7f);
    ExpectState(controller, L::Start, P::NotPlaying);
    EXPECT_EQ(controller.GetTransform().LocalPosition(), Vector3(0.0f));

    controller.PlayForward();
    world.RunSeconds(0.7f);
    ExpectState(controller, L::End, P::NotPlaying);
    EXPECT_EQ(controller.GetTransform().LocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
    controller.SetToStart();
    ExpectState(controller, L::Start, P::NotPlaying);
}

}  // namespace

// Each kind has a block of its own, so that its trace ends before the next kind begins.
TEST(QvoTweenControllers, EveryKindRunsTheSameStateMachine) {
    {
        SCOPED_TRACE("QvoTweenControllerTween");
        RunsTheStateMachine<QvoTweenControllerTween>();
    }
    {
        SCOPED_TRACE("QvoTweenControllerTweenStandalone");
        RunsTheStateMachine<QvoTweenControllerTweenStandalone>();
    }
    {
        SCOPED_TRACE("QvoTweenController");
        RunsTheStateMachine<QvoTweenController>();
    }
}

// The scene lists the tally under the animation's OnComplete. The two controllers that build their
// own tween leave that listener out, so it hears nothing; the one that drives the animation as it
// stands still lets it through.
TEST(QvoTweenControllers, BuildingControllersDropTheDesignersListenersAndTheAnimationDrivenOneKeepsThem) {
    const struct {
        const char* kind;
        int hits;
    } cases[] = {
        {"QvoTweenControllerTween", 0}, {"QvoTweenControllerTweenStandalone", 0}, {"QvoTweenController", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TestWorld world;
        std::string scene = kSlide;
        // The kind comes from the table as text, so the scene is filled in here and not by the
        // helper, which needs the type itself.
        scene.replace(scene.find("%s"), 2, c.kind);
        world.LoadScene(scene);
        world.Frame(0.125f);
        auto* animation = world->FindObject("Panel")->GetComponent<TweenAnimation>();
        // Plays the animation's tween directly, so the count depends on what the controller did on
        // loading and not on how it plays.
        animation->GetTween()->Restart();
        world.RunSeconds(0.7f);
        EXPECT_EQ(world->FindObject("Tally")->GetComponent<QvoTally>()->hits, c.hits);
    }
}

TEST(QvoTweenController, WithoutAnAnimationItSaysSoOnce) {
    TestWorld world;
    // Announced before the object exists, as the message may come as early as its creation. The
    // three frames afterwards would bring out a report repeated per frame.
    world.ExpectError("No MyTweenAnimation assigned on this object \"Panel\"");
    world.InstantiateYaml("name: Panel\ncomponents: [QvoTweenController]\n");
    world.RunFrames(3);
}

// The action sets its own successor while it runs. The controller must therefore let go of the old
// action before calling it; clearing it afterwards would throw the new one away.
TEST(QvoTweenControllerBase, RunsTheOneShotActionOnceKeepingOneSetInsideItAndOnTheJumpOfPlayBackward) {
    TestWorld world;
    auto& controller = LoadSlide<QvoTweenControllerTween>(world);
    int first = 0;
    int second = 0;
    controller.SetOnComplete([&] {
        ++first;
        controller.SetOnComplete([&] { ++second; });
    });
    controller.PlayForward();
    world.RunSeconds(0.7f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    controller.SetToStart();
    // Played backward from the start, the tween first jumps to its end. That jump counts as a
    // completion and uses up the second action, and then the run goes on.
    controller.PlayBackward();
    EXPECT_EQ(second, 1) << "the jump to the end reports completion first";
    ExpectState(controller, L::Between, P::Playing);
    // Reaches the end once more with no action left, so the sum stays at 2.
    controller.SetToEnd();
    EXPECT_EQ(first + second, 2) << "each ran once";
}

// Two animations of 0.5 s take 1 s one after another and 0.5 s side by side.
TEST(QvoTweenControllerSequence, AppendsOneAfterAnotherOrJoinsThemTogether) {
    const struct {
        const char* type;
        float endsAfter;
    } cases[] = {{"Append", 1.0f}, {"Join", 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - name: Panel
    components:
      - {{TweenAnimation: {{_endValue: [0, 1, 0], _duration: 0.5, _ease: Linear}}}}
      - {{TweenAnimation: {{_property: Scale, _endValue: [2, 2, 2], _duration: 0.5, _ease: Linear}}}}
      - {{QvoTweenControllerSequence: {{SequenceType: {}}}}}
)",
                                    c.type));
        auto& sequence = *world->FindObject("Panel")->GetComponent<QvoTweenControllerSequence>();
        ASSERT_EQ(sequence.MyTweenAnimationList.size(), 2u) << "filled with the object's animations";
        world.Frame(0.125f);
        sequence.PlayForward();
        // One frame short of the end: 7 frames when appended, 3 when joined. The two frames after
        // it go one past the end.
        world.RunFrames(static_cast<int>(c.endsAfter / 0.125f) - 1, 0.125f);
        EXPECT_EQ(sequence.PlaybackState(), P::Playing);
        world.RunFrames(2, 0.125f);
        ExpectState(sequence, L::End, P::NotPlaying);
        EXPECT_EQ(sequence.GetTransform().LocalScale(), Vector3(2.0f));
    }
}

// No frame is run after loading, so the preprocessor must have replaced the (5, 5, 5) of the scene
// while the controllers were being set up. The axis that is not chosen becomes 0 and does not keep
// its 5.
TEST(QvoTweenPreprocessorCanvasSize, SetsTheEndValueToTheCanvasSizeBeforeTheTweenIsBuilt) {
    for (const bool width : {true, false}) {
        SCOPED_TRACE(width ? "width" : "height");
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - name: UI
    components: [Canvas]
    children:
      - name: Panel
        components:
          - RectTransform
          - {{TweenAnimation: {{_endValue: [5, 5, 5], _duration: 0.5}}}}
          - {{QvoTweenPreprocessorCanvasSize: {{TargetTweenAnimation: ., SetWidth: {}}}}}
          - {{QvoTweenControllerTween: {{MyTweenAnimation: ., PreprocessorList: [.]}}}}
)",
                                    width));
        const Vector2 size = world->FindObject("UI")->GetComponent<RectTransform>()->Size();
        // A canvas without a size would make the expected vector zero and the comparison empty.
        ASSERT_GT(size.x * size.y, 0.0f);
        auto* animation = world->FindObject("Panel")->GetComponent<TweenAnimation>();
        EXPECT_EQ(animation->EndValue(), width ? Vector3(size.x, 0, 0) : Vector3(0, size.y, 0));
    }
}

// The first completion starts a second run from inside its own event. The end of the first run
// must not take down the overlay that the second has just raised.
TEST(QvoTweenBlockController, BlocksInputWhileItPlaysAndAgainWhenRunFromItsOwnCompletion) {
    TestWorld world;
    auto& block =
        LoadSlide<QvoTweenControllerTween>(world).GetGameObject().AddComponent<QvoTweenBlockController>();
    world->GetLifecycle().RunAuthoringReset(block);
    int runs = 0;
    block.OnComplete.AddListener(nullptr, [&] {
        if (++runs == 1) block.Execute();
    });
    block.Execute();
    EXPECT_TRUE(UIBlockManager::Instance()->IsActive());
    // The first run ended at about 0.5 s, so the second is about 0.2 s in. Another 0.7 s takes it
    // past its end, and the listener does not start a third.
    world.RunSeconds(0.7f);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(UIBlockManager::Instance()->IsActive()) << "run again from its completion";
    world.RunSeconds(0.7f);
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(UIBlockManager::Instance()->IsActive());
}

namespace {

// Calls the handler directly through its interface with blank event data. No pointer position or
// hit test is involved, so a press arrives even while the overlay is up.
void Press(QvoTweenButtonDown& button) {
    PointerEventData data;
    static_cast<IPointerDownHandler&>(button).PointerPressed(data);
}

// The button shares the panel with its controller, so the slide moves the button's own transform
// and its position shows how far the tween got.
QvoTweenButtonDown& Button(TestWorld& world, bool stoppable) {
    auto& controller = LoadSlide<QvoTweenControllerTween>(world);
    auto& button = controller.GetGameObject().AddComponent<QvoTweenButtonDown>();
    button.QvoTweenController = &controller;
    button.IsStoppableOnClickWhileProcessing = stoppable;
    return button;
}

}  // namespace

TEST(QvoTweenButtonDown, ASecondPressRewindsWhenStoppableAndIsIgnoredWithInputBlockedOtherwise) {
    for (const bool stoppable : {true, false}) {
        SCOPED_TRACE(stoppable ? "stoppable" : "not stoppable");
        TestWorld world;
        auto& button = Button(world, stoppable);
        const auto started = Count(button.OnPointerDownEventStarted);
        const auto completed = Count(button.OnPointerDownEventCompleted);
        Press(button);
        EXPECT_EQ(UIBlockManager::Instance()->IsActive(), !stoppable) << "only a non-stoppable one blocks";
        world.RunSeconds(0.25f);
        // Half way through the slide. The overlay cannot hold this press back, so the button
        // itself has to ignore it when it is not stoppable.
        Press(button);
        EXPECT_EQ(button.IsInProcessing(), !stoppable);
        world.RunSeconds(0.5f);
        // The second press is not a new start in either case: it rewinds or it is ignored.
        EXPECT_EQ(*started, 1);
        EXPECT_EQ(*completed, stoppable ? 0 : 1);
        // By now 0.75 s have passed, so the untouched slide has arrived at 1, while the stopped
        // one is back at 0 and has not reported completion.
        EXPECT_EQ(button.GetTransform().LocalPosition().y, stoppable ? 0.0f : 1.0f);
        EXPECT_FALSE(UIBlockManager::Instance()->IsActive());
        EXPECT_FALSE(button.IsInProcessing());
    }
}

// Switched off 0.2 s into a slide of 0.5 s, when the completion that would lower the overlay is
// still to come.
TEST(QvoTweenButtonDown, DeactivatedMidTweenItGivesUpThePressAndLowersTheOverlay) {
    TestWorld world;
    auto& button = Button(world, false);
    Press(button);
    world.RunSeconds(0.2f);
    button.GetGameObject().SetActive(false);
    // Checked without a frame, so the clean-up has to happen during the deactivation itself.
    EXPECT_FALSE(button.IsInProcessing());
    EXPECT_FALSE(UIBlockManager::Instance()->IsActive()) << "input is not left dead";
    button.GetGameObject().SetActive(true);
    // Attached after the interrupted press, so that just the completion of the new one is counted.
    const auto completed = Count(button.OnPointerDownEventCompleted);
    Press(button);
    world.RunSeconds(0.7f);
    EXPECT_EQ(*completed, 1) << "it answers presses again";
}

// The controller and the animation sit on different objects, so the controller can go while the
// panel and the running sequence stay. The sequence must still carry the panel to its end, and its
// completion must not reach for the destroyed controller.
TEST(QvoTweenControllerSequence, ASequenceOutlivingItsControllerReportsToNoOne) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Panel
    components: [{TweenAnimation: {_endValue: [0, 1, 0], _duration: 0.5, _ease: Linear}}]
  - {name: Controller, components: [{QvoTweenControllerSequence: {MyTweenAnimationList: [/Panel]}}]}
)");
    world.Frame(0.125f);
    world->FindObject("Controller")->GetComponent<QvoTweenControllerSequence>()->PlayForward();
    // Immediate, so the controller is already gone when the next frame moves the tween.
    world->DestroyImmediate(world->FindObject("Controller"));
    world.RunSeconds(0.7f);
    EXPECT_EQ(world->FindObject("Panel")->GetTransform().LocalPosition(), Vector3(0.0f, 1.0f, 0.0f));
}

// An empty content folder leaves the block controller without an overlay to find, so Execute has
// to throw. The process id in the folder's name keeps test runs at the same time from sharing it.
TEST(QvoTweenBlockController, WithoutAnOverlayToRaiseItFailsLikeAnEmptyReference) {
    const std::filesystem::path empty =
        std::filesystem::temp_directory_path() / ("qel-no-overlay-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    {
        // The world lives in an inner scope, so it is gone before its content folder is removed.
        WorldOptions options;
        options.contentRoot = empty.string();
        TestWorld world(options);
        auto& block = world.Create("Block").AddComponent<QvoTweenBlockController>();
        EXPECT_THROW(block.Execute(), EmptyReference);
    }
    std::filesystem::remove_all(empty);
}
