// The start countdown: its items and timer events, real-time waits, the freeze, and stops and pauses.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "engine/object/world_time.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/floating_text/floating_text.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Extra fields are appended inside the view's inline map, so they must begin with a comma. Both
// canvases start disabled, which lets the tests see the countdown switch them on.
std::string CountdownRig(const std::string& fields = "") {
    return GameRigYaml(
        "", "", "Menu",
        "  - name: Count\n    components:\n      - RectTransform\n      - Canvas: {enabled: false}\n"
        "      - RichText\n"
        "      - StartCountdownView: {CountdownCanvas: ., Text_RichText: ., BlockInputCanvas: Block" +
            fields + "}\n    children:\n      - {name: Block, components: [{Canvas: {enabled: false}}]}\n");
}

struct Heard {
    std::vector<std::string> items;  // "counter:text" at each timer event
    int starts = 0;
    int ends = 0;
};

// The listeners share ownership of the record, so it stays valid as long as either side needs it.
// The view is captured by reference and must outlive its events. Call this before GoToSetup, or
// the start event is missed.
std::shared_ptr<Heard> Listen(StartCountdownView& view) {
    auto heard = std::make_shared<Heard>();
    view.OnTimerChanged.AddListener(nullptr, [heard, &view](int counter) {
        // Reads the label at the moment of the event: the counter has already stepped down while
        // the finished item still shows, which gives "2:3" for the first one.
        heard->items.push_back(fmt::format("{}:{}", counter, view.Text_RichText->GetText()));
    });
    view.OnCountdownStart.AddListener(nullptr, [heard] { ++heard->starts; });
    view.OnCountdownEnd.AddListener(nullptr, [heard] { ++heard->ends; });
    return heard;
}

// Looks the state up by its path in the rig and dereferences it unchecked, so the name must be one
// of the rig's states.
State& StateNamed(const char* name) { return *At(std::string("Game/States/") + name).GetComponent<State>(); }

}  // namespace

TEST(StartCountdownView, CountsDownFrozenInRealTimeThenLetsTimeRun) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(CountdownRig());
    world.Frame();
    StartCountdownView& view = *StartCountdownView::Instance();
    const auto heard = Listen(view);
    GameplayManager::Instance()->GoToSetup();
    // The first item, the freeze and both canvases take effect within GoToSetup, before a frame
    // has passed.
    EXPECT_EQ(view.Text_RichText->GetText(), "3");
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(view.CountdownCanvas->IsEnabled());
    EXPECT_TRUE(view.BlockInputCanvas->IsEnabled());
    // Three items of 0.5 s end at 1.5 s, so at 2 s "GO!" has been up for half a second. The count
    // must use real time, because the time scale is 0 throughout.
    world.RunSeconds(2.0f);
    EXPECT_EQ(heard->items, (std::vector<std::string>{"2:3", "1:2", "0:1"}));
    EXPECT_EQ(view.Text_RichText->GetText(), "GO!");
    EXPECT_EQ(Time::Scale(), 0.0f);
    world.RunSeconds(0.4f);
    // Time runs again while "GO!" is still showing; the end event and the closing of the canvases
    // follow later, within the next half second.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(heard->ends, 0);
    world.RunSeconds(0.5f);
    EXPECT_EQ(heard->starts, 1);
    EXPECT_EQ(heard->ends, 1);
    EXPECT_FALSE(view.CountdownCanvas->IsEnabled());
    EXPECT_FALSE(view.BlockInputCanvas->IsEnabled());
}

TEST(StartCountdownView, ShowsNumbersOrCustomTextsBeforeGo) {
    // Counters run one below the number shown, so starting at 0 gives a single "-1:0". MinNumber
    // is itself the last number shown: 5, 4, 3. For custom texts the counter is the number of
    // texts left.
    const struct {
        const char* fields;
        std::vector<std::string> items;
    } cases[] = {
        {", StartNumber: 1", {"0:1"}},
        {", StartNumber: 0", {"-1:0"}},
        {", StartNumber: 5, MinNumber: 3", {"4:5", "3:4", "2:3"}},
        {", UseCustomTextList: true, CustomTextList: [Ready, Set, Steady]", {"2:Ready", "1:Set", "0:Steady"}},
        {", UseCustomTextList: true", {}},  // no texts: straight to GO!
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        WriteTestLevels(world);
        world.LoadScene(CountdownRig(c.fields));
        world.Frame();
        StartCountdownView& view = *StartCountdownView::Instance();
        const auto heard = Listen(view);
        GameplayManager::Instance()->GoToSetup();
        // Long enough for the longest case, three items and "GO!", to finish.
        world.RunSeconds(4.0f);
        EXPECT_EQ(heard->items, c.items);
        EXPECT_EQ(view.Text_RichText->GetText(), "GO!");
        EXPECT_EQ(heard->ends, 1);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST(StartCountdownView, WithoutGoWaitsTimeRunsAndTheCountEndsWithGo) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(CountdownRig(", StartNumber: 1, GoTimeBeforeUnscaleTime: 0, GoTimeAfterUnscaleTime: 0"));
    world.Frame();
    StartCountdownView& view = *StartCountdownView::Instance();
    const auto heard = Listen(view);
    GameplayManager::Instance()->GoToSetup();
    while (view.Text_RichText->GetText() != "GO!") world.Frame();
    // The loop above stops at the first frame that shows "GO!". With both waits at 0, time must be
    // running and the end event raised in that same frame, with no extra frame between.
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_EQ(heard->ends, 1);
}

TEST(StartCountdownView, ASlowFrameShortensTheNextWait) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(CountdownRig());
    world.Frame();
    StartCountdownView& view = *StartCountdownView::Instance();
    GameplayManager::Instance()->GoToSetup();
    // "2" replaced "3" at 0.5 s and is due to stay until 1 s, so the slow frames fall in the
    // middle of its wait.
    world.RunSeconds(0.8f);
    ASSERT_EQ(view.Text_RichText->GetText(), "2");
    world.Frame(0.3f);
    world.Frame(0.3f);
    world.Frame();
    ASSERT_EQ(view.Text_RichText->GetText(), "1");
    // About 0.15 s of the slow frames carried over: the next item stays about 0.35 s, not 0.5 s.
    world.RunSeconds(0.3f);
    EXPECT_EQ(view.Text_RichText->GetText(), "1");
    // Checking at 0.3 s and again at 0.4 s brackets the shortened wait; a full 0.5 s would still
    // show "1" here.
    world.RunSeconds(0.1f);
    EXPECT_EQ(view.Text_RichText->GetText(), "GO!");
}

TEST(StartCountdownView, AStopDuringTheCountEndsItAndLetsTimeRun) {
    // The count can be cut off directly by a loss, or from the pause screen by going to the menu.
    // Both must release the freeze, or the game would stay at time scale 0.
    for (const bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "lost" : "quit to menu from the pause");
        TestWorld world;
        WriteTestLevels(world);
        world.LoadScene(CountdownRig());
        world.Frame();
        StartCountdownView& view = *StartCountdownView::Instance();
        const auto heard = Listen(view);
        GameplayManager& manager = *GameplayManager::Instance();
        manager.GoToSetup();
        world.RunSeconds(1.0f);
        if (lost) {
            manager.GameOver();
        } else {
            StateNamed("Paused").ChangeToThisState();
            manager.GoToMenu();
        }
        // Checked without a frame in between: the stop takes effect within the state change
        // itself.
        EXPECT_FALSE(view.IsCounting());
        EXPECT_FALSE(view.CountdownCanvas->IsEnabled());
        EXPECT_FALSE(view.BlockInputCanvas->IsEnabled());
        EXPECT_EQ(Time::Scale(), 1.0f);
        // Outlasts what was left of the count, to show that no wait still pending raises the end
        // event or touches the time scale later. Listeners to OnCountdownEnd hear nothing of a
        // count that was stopped.
        world.RunSeconds(3.0f);
        EXPECT_EQ(heard->ends, 0);
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}

TEST(StartCountdownView, TimeStaysStoppedUnderThePauseScreenWhenGoComes) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(CountdownRig());
    world.Frame();
    StartCountdownView& view = *StartCountdownView::Instance();
    const auto heard = Listen(view);
    GameplayManager::Instance()->GoToSetup();
    world.RunSeconds(0.3f);
    StateNamed("Paused").ChangeToThisState();
    // The count goes on in real time under the pause screen and reaches its end there, but it must
    // not restart time while the game is paused.
    world.RunSeconds(3.0f);
    EXPECT_EQ(heard->ends, 1);
    EXPECT_EQ(view.Text_RichText->GetText(), "GO!");
    EXPECT_EQ(Time::Scale(), 0.0f);
    StateNamed("Gameplay").ChangeToThisState();
    // Leaving the pause for gameplay is what sets time running, since the countdown has already
    // finished.
    EXPECT_EQ(Time::Scale(), 1.0f);
}

TEST(StartCountdownView, ShowsEachItemAsAFloatingText) {
    TestWorld world;
    WriteTestLevels(world);
    world.WriteFile("tests/word.yaml", R"(name: Word
components:
  - RichText
  - FloatingText: {enabled: false, RichTextLabel: ., UseUnscaledTime: true}
)");
    // The root for the floating texts is the view's own object, so they appear among its children.
    // The word prefab uses unscaled time because the texts are shown while time is frozen.
    world.LoadScene(
        CountdownRig(", UseFloatingText: true, FloatingTextRoot: /Count") +
        "  - {name: Texts, components: [{FloatingTextUI: {FloatingTextWordPrefab: tests/word.yaml}}]}\n");
    world.Frame();
    StartCountdownView& view = *StartCountdownView::Instance();
    GameplayManager::Instance()->GoToSetup();
    world.RunSeconds(3.0f);
    std::vector<std::string> shown;
    for (Transform* child : view.GetTransform().Children()) {
        // The view's Block child has no FloatingText and is skipped here.
        if (auto* text = child->GetGameObject().GetComponent<FloatingText>())
            shown.push_back(text->RichTextLabel->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "GO!"}));
    // In this mode the items go to the floating texts and the view's own label stays empty.
    EXPECT_EQ(view.Text_RichText->GetText(), "");
    EXPECT_FALSE(view.CountdownCanvas->IsEnabled());
}
