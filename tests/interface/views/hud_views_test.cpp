// The HUD views in a real game rig: level number and marks, progress, lives, stars, state groups, score.
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progress/lives_controller.h"
#include "core/progress/progress_controller.h"
#include "core/progression/score_manager.h"
#include "engine/ui/slider.h"
#include "interface/scene_path.h"
#include "interface/views/completion_stars.h"
#include "interface/views/gameplay_view.h"
#include "interface/views/level_view.h"
#include "interface/views/lives_view.h"
#include "interface/views/progress_view.h"
#include "interface/views/race_leaderboard.h"
#include "interface/views/score_view.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Both pointers are followed unchecked, so the path must name an object that has a RichText.
RichText& LabelAt(const std::string& path) { return *At(path).GetComponent<RichText>(); }

// Writes the row of marks as one character each, so a whole row can be compared as a string: X is
// selected and filled, S selected only, F filled only and '.' neither. "FFS.." is two levels done,
// the third current and two to come. The state is read back from the image colours, so a node's
// active and selected colours must differ from its other ones.
std::string Marks(const LevelView& view) {
    std::string out;
    for (const auto& node : view.LevelAreaNodeList) {
        const bool filled = node->FillImage->GetColor() == node->FillActiveColor;
        const bool selected = node->BGImage->GetColor() == node->BGSelectedColor;
        out += selected ? (filled ? 'X' : 'S') : (filled ? 'F' : '.');
    }
    return out;
}

}  // namespace

TEST(LevelView, ShowsLevelsBonusCountsAndMarks) {
    // With a bonus level every fifth, indices 4 and 9 are bonus levels and are numbered among
    // themselves: (9 + 1) / 5 = 2. Ordinary levels keep their overall number, so index 5 reads 6
    // although a bonus came before it. The selected mark is index % 5, so index 7 selects position
    // 2 and fills the two before it.
    const struct {
        int index;
        const char* prefix;
        const char* number;
        const char* marks;
    } cases[] = {
        {0, "Level", "1", "S...."}, {4, "Bonus", "1", "FFFFS"}, {5, "Level", "6", "S...."},
        {7, "Level", "8", "FFS.."}, {9, "Bonus", "2", "FFFFS"},
    };
    TestWorld world;
    WriteTestLevels(world);
    std::string marks;
    // These entries are appended after View at the same indentation, which makes M0 to M4 its
    // siblings, where the ../M0 paths look for them.
    for (int i = 0; i < 5; ++i)
        marks += fmt::format(
            "      - name: M{0}\n        components: [{{LevelAreaNode: {{BGImage: B, FillImage: F}}}}]\n"
            "        children: [{{name: B, components: [Image]}}, {{name: F, components: [Image]}}]\n",
            i);
    world.LoadScene(
        GameRigYaml("", "UseBonusLevels: true, BonusLevelMod: 5", "Menu",
                    "  - name: UI\n    components: [Canvas]\n    children:\n"
                    "      - {name: Prefix, components: [RichText]}\n"
                    "      - {name: Number, components: [RichText]}\n"
                    "      - name: View\n"
                    "        components:\n"
                    "          - LevelView: {LevelText_RichText: ../Number, LevelPrefixText_RichText: "
                    "../Prefix, PrefixTextLevelKey: Level, PrefixTextBonusLevelKey: Bonus, "
                    "LevelAreaNodeList: [../M0, ../M1, ../M2, ../M3, ../M4]}\n" +
                        marks));
    world.Frame();
    LevelView& view = *FindFirst<LevelView>();
    EXPECT_EQ(LabelAt("UI/Number").GetText(), "1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The labels are read straight after this call, so the view has to react to the change
        // itself and not on the next frame.
        LevelManager::Instance()->SetCurrentLevelIndex(c.index);
        EXPECT_EQ(LabelAt("UI/Prefix").GetText(), c.prefix);
        EXPECT_EQ(LabelAt("UI/Number").GetText(), c.number);
        EXPECT_EQ(Marks(view), c.marks);
    }
    // Winning index 7 counts the mark at its position as done.
    LevelManager::Instance()->SetCurrentLevelIndex(7);
    // 7 % 5 = 2, so the third mark is filled and keeps its selection, which turns FFS.. into FFX..
    view.OnGameWon(7);
    EXPECT_EQ(Marks(view), "FFX..");
}

TEST(LevelView, WinningFillsTheMarkOfTheLevelJustPlayed) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        GameRigYaml("", "", "Menu",
                    "  - name: UI\n    components: [Canvas]\n    children:\n"
                    "      - {name: Number, components: [RichText]}\n"
                    "      - {name: View, components: [{LevelView: {LevelText_RichText: ../Number, "
                    "LevelAreaNodeList: [../M0, "
                    "../M1]}}]}\n"
                    "      - name: M0\n        components: [{LevelAreaNode: {BGImage: B, FillImage: F}}]\n"
                    "        children: [{name: B, components: [Image]}, {name: F, components: [Image]}]\n"
                    "      - name: M1\n        components: [{LevelAreaNode: {BGImage: B, FillImage: F}}]\n"
                    "        children: [{name: B, components: [Image]}, {name: F, components: [Image]}]\n"));
    world.Frame();
    GameplayManager& manager = *GameplayManager::Instance();
    manager.GoToSetup();
    world.Frame();
    EXPECT_EQ(LabelAt("UI/Number").GetText(), "1");
    // Here the win reaches the view through the manager, again without a frame in between. The
    // first mark is filled and still selected and the second is untouched, so the row shows the
    // level just won and not the one after it.
    manager.GameWon();
    EXPECT_EQ(Marks(*FindFirst<LevelView>()), "X.");
}

namespace {

// The argument is pasted inside the braces of the ProgressView entry, after its last field. It
// must therefore be empty or begin with a comma, as in ", LerpSpeed: 3".
std::string ProgressRig(const std::string& view) {
    return GameRigYaml(
        "", "", "Menu",
        "  - {name: Progress, components: [ProgressController]}\n"
        "  - name: UI\n    components: [Canvas]\n    children:\n"
        "      - {name: Bar, components: [Slider]}\n"
        "      - {name: Percent, components: [RichText]}\n"
        "      - {name: Hidden, active: false, components: [Text]}\n"
        "      - name: View\n        components:\n          - ProgressView: {ProgressSlider: ../Bar, "
        "ProgressText_RichText: ../Percent" +
            view + "}\n");
}

}  // namespace

TEST(ProgressView, ShowsFlooredPercentagesAndResetsTheRange) {
    // 0.29f lies slightly below 0.29: multiplied by 100 in double it gives 28.9999992, which would
    // floor to 28, while in float the product rounds to 29. 0.999 must show 99%, so that 100%
    // appears only at the very end.
    const struct {
        float value;
        const char* shown;
    } cases[] = {{0.0f, "0%"}, {0.29f, "29%"}, {0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}};
    TestWorld world;
    WriteTestLevels(world);
    // The standard label's object is inactive: the rich label is written instead.
    world.LoadScene(ProgressRig(", ProgressText: ../Hidden"));
    world.Frame();
    Slider& bar = *At("UI/Bar").GetComponent<Slider>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ProgressController::Instance()->SetProgress(c.value);
        EXPECT_EQ(LabelAt("UI/Percent").GetText(), c.shown);
        EXPECT_EQ(bar.Value(), c.value);
    }
    // The range is changed on purpose, so that the maximum of 1 below can only come from the
    // reset.
    bar.SetRange(0.0f, 4.0f);
    ProgressController::Instance()->ResetProgress();
    EXPECT_EQ(bar.MaxValue(), 1.0f);
}

TEST(ProgressView, SmoothingCoversATwelfthEachFrameAndLandsOnTheTarget) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(ProgressRig(", UseSmoothedProgressDisplay: true"));
    world.Frame();
    Slider& bar = *At("UI/Bar").GetComponent<Slider>();
    ProgressController::Instance()->SetProgress(1.0f);
    // With smoothing on, SetProgress sets just the target, and the bar waits for the next frame to
    // move.
    EXPECT_EQ(bar.Value(), 0.0f);
    world.Frame();
    EXPECT_NEAR(bar.Value(), 1.0f / 12.0f, 1e-5f);
    world.Frame();
    // Each step covers a twelfth of what is left, not of the whole way. After two frames (11/12)^2
    // = 0.8403 remains, so the bar stands near 0.1597.
    EXPECT_NEAR(bar.Value(), 1.0f - (11.0f / 12.0f) * (11.0f / 12.0f), 1e-5f);
    world.RunSeconds(10);
    // Steps of a twelfth always leave a remainder, so exact equality needs a final jump onto the
    // target. Without it the floored label could stay at 99%.
    EXPECT_EQ(bar.Value(), 1.0f);
    EXPECT_EQ(LabelAt("UI/Percent").GetText(), "100%");
}

TEST(ProgressView, DeltaStepsMoveAtLerpSpeedWithoutOvershoot) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(
        ProgressRig(", UseSmoothedProgressDisplay: true, UseDeltaUpdatePerFrame: true, LerpSpeed: 3"));
    world.Frame();
    Slider& bar = *At("UI/Bar").GetComponent<Slider>();
    ProgressController::Instance()->SetProgress(0.6f);
    world.Frame();
    // A step is LerpSpeed times the frame time, 3 / 60 = 0.05, so 0.6 takes about 12 frames. The
    // 20 further frames leave room for an overshoot to show.
    EXPECT_NEAR(bar.Value(), 0.05f, 1e-5f);
    world.RunFrames(20);
    EXPECT_EQ(bar.Value(), 0.6f);
    EXPECT_EQ(LabelAt("UI/Percent").GetText(), "60%");
}

TEST(HudViews, SwitchOffWithoutTheirSingletons) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas, ProgressView, LivesView, ScoreView, CompletionStarsView]
)");
    // The scene has no game rig and no controllers, so the first frame finds nothing for these
    // views to follow and each one disables itself.
    world.Frame();
    EXPECT_FALSE(FindFirst<ProgressView>()->IsEnabled());
    EXPECT_FALSE(FindFirst<LivesView>()->IsEnabled());
    EXPECT_FALSE(FindFirst<ScoreView>()->IsEnabled());
    EXPECT_FALSE(FindFirst<CompletionStarsView>()->IsEnabled());
}

TEST(LivesView, TintsKeptAndLostLives) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml(
        "", "", "Menu",
        "  - {name: Lives, components: [{LivesController: {InitialLives: 3}}]}\n"
        "  - name: UI\n    components: [Canvas]\n    children:\n"
        "      - {name: A, components: [Image]}\n"
        "      - {name: B, components: [Image]}\n"
        "      - {name: C, components: [Image]}\n"
        "      - {name: View, components: [{LivesView: {LivesImageList: [../A, ../B, ../C]}}]}\n"));
    world.Frame();
    const LivesView& view = *FindFirst<LivesView>();
    // One life of three is left: the first image stays white and the other two turn red, so kept
    // lives are counted from the front of the list.
    LivesController::Instance()->SetNewLives(1);
    std::vector<Color> colors;
    for (const auto& image : view.LivesImageList) colors.push_back(image->GetColor());
    EXPECT_EQ(colors, (std::vector<Color>{kWhite, {1, 0, 0, 1}, {1, 0, 0, 1}}));
}

TEST(CompletionStarsView, ShowsAsManyStarsAsTheCount) {
    // A count of 7 with three images lights all three, and the controller still reports 7. The
    // limit is applied by the view when it shows the stars, not to the stored count.
    const struct {
        int count;
        std::vector<bool> shown;
    } cases[] = {{0, {false, false, false}}, {2, {true, true, false}}, {7, {true, true, true}}};
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Stars, components: [CompletionStarsController]}
  - name: UI
    components: [Canvas]
    children:
      - {name: A, components: [Image]}
      - {name: B, components: [Image]}
      - {name: C, components: [Image]}
      - {name: View, components: [{CompletionStarsView: {StarImageList: [../A, ../B, ../C]}}]}
)");
    // No frame is run after loading, so the view must already be following the controller when
    // LoadScene returns.
    const CompletionStarsView& view = *FindFirst<CompletionStarsView>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        FindFirst<CompletionStarsController>()->SetStarCount(c.count);
        std::vector<bool> shown;
        for (const auto& image : view.StarImageList) shown.push_back(image->IsEnabled());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(FindFirst<CompletionStarsController>()->CurrentStarCount, c.count);
    }
}

namespace {

// Gameplay and Paused share one group, and PostOver belongs to two. Won alone therefore means
// LevelWon, while PostOver would show Won and Post together.
std::string GroupsRig() {
    return GameRigYaml(
        "", "", "Menu",
        "  - name: UI\n    components:\n      - Canvas\n      - GameplayView:\n"
        "          UIObjectsPerStateList:\n"
        "            - {StateList: [/Game/States/Gameplay, /Game/States/Paused], GoList: [Play]}\n"
        "            - {StateList: [/Game/States/Menu], GoList: [Menu]}\n"
        "            - {StateList: [/Game/States/LevelWon, /Game/States/PostOver], GoList: [Won]}\n"
        "            - {StateList: [/Game/States/PostOver], GoList: [Post]}\n"
        "    children: [{name: Play}, {name: Menu}, {name: Won}, {name: Post}]\n");
}

// Writes the name of each active group in a fixed order and '-' for a hidden one, so "-Menu--"
// means that only the second is shown. Adding 3 to the name skips its "UI/".
std::string Shown() {
    std::string out;
    for (const char* name : {"UI/Play", "UI/Menu", "UI/Won", "UI/Post"})
        out += At(name).ActiveSelf() ? name + 3 : std::string("-");
    return out;
}

// Returns the component itself and not a copy, because the tests compare its address with the
// states the manager reports. The state must exist in the rig, as nothing is checked.
State& StateNamed(const char* name) { return *At(std::string("Game/States/") + name).GetComponent<State>(); }

}  // namespace

TEST(GameplayView, ShowsGroupsPerStateThroughPauseAndEnd) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GroupsRig());
    world.Frame();
    // The group of the starting state is already shown after the first frame, before the test asks
    // for any change.
    EXPECT_EQ(Shown(), "-Menu--");
    GameplayManager& manager = *GameplayManager::Instance();
    manager.GoToSetup();
    EXPECT_EQ(Shown(), "Play---");
    // Paused is in the same group as Gameplay, so Play must stay on when the game is paused and
    // when it resumes.
    StateNamed("Paused").ChangeToThisState();
    EXPECT_EQ(Shown(), "Play---");
    StateNamed("Gameplay").ChangeToThisState();
    EXPECT_EQ(Shown(), "Play---");
    manager.GameWon();
    EXPECT_EQ(Shown(), "--Won-");
}

TEST(GameplayView, FollowsTheStateReachedWhenAListenerChangesItInsideAChange) {
    TestWorld world;
    WriteTestLevels(world);
    world.LoadScene(GroupsRig());
    world.Frame();
    GameplayManager& manager = *GameplayManager::Instance();
    manager.ShouldAutoGoToNextState = false;
    // Heard before the view: leaving PostOver at once, as a rewarded video does.
    GameplayView& view = *FindFirst<GameplayView>();
    // The view is removed and then added again behind the lambda, so that the lambda hears each
    // change first. The result is asserted because a failed removal would leave the view
    // registered ahead of the lambda, and the test would no longer cover the nested change.
    ASSERT_TRUE(manager.OnGameStateChanged.RemoveListener(&view, &GameplayView::OnGameStateChanged));
    manager.OnGameStateChanged.AddListener(nullptr, [&](State*, State* to) {
        if (to == &StateNamed("PostOver")) manager.ProgressToNextState();
    });
    manager.OnGameStateChanged.AddListener(&view, &GameplayView::OnGameStateChanged);
    manager.GoToSetup();
    manager.GameWon();
    EXPECT_EQ(Shown(), "--Won-");
    StateNamed("PostOver").ChangeToThisState();
    EXPECT_EQ(GameLogic::Instance()->GetCurrentState(), &StateNamed("Gameplay"));
    // The lambda changes state while PostOver is still being announced, so the view hears of the
    // inner move to Gameplay before the outer one to PostOver. A view that believed the last
    // announcement would end on Won and Post. It has to go by the state the game is really in.
    EXPECT_EQ(Shown(), "Play---");
}

namespace {

// A plain value type, so the test can write its racers as braced lists of a name and a player
// flag.
struct Racer : IEntityID {
    Racer(std::string name, bool player) : name(std::move(name)), player(player) {}
    bool IsPlayer() const override { return player; }
    std::string GetName() const override { return name; }
    std::string name;
    bool player;
};

class TestRaceProvider : public AbstractRaceLeaderboardDataProvider {
public:
    static void Describe(Type<TestRaceProvider>& type);
    // The pointers lead into racers and hold only until that vector is reassigned or grows. The
    // list is built anew on each call, so it reflects the racers set just before a win.
    std::vector<const IEntityID*> GetEntityIDList() override {
        std::vector<const IEntityID*> out;
        for (const Racer& racer : racers) out.push_back(&racer);
        return out;
    }
    std::vector<Racer> racers;
};

}  // namespace

DESCRIBE(TestRaceProvider, AbstractRaceLeaderboardDataProvider) {}

TEST(RaceLeaderboardManagerUI, FillsRowsOnlyWhenEveryRowHasARacer) {
    TestWorld world;
    WriteTestLevels(world);
    std::string rows;
    // Doubled braces come out of fmt as single ones, and {0} becomes the row number. Each label
    // starts with the text "row", which lets the test see whether a win has written to it.
    for (int i = 0; i < 2; ++i)
        rows += fmt::format(
            "      - name: Row{0}\n        components: [{{RaceLeaderboardElementUI: {{NameText: Name, "
            "PlayerSelectionCanvas: Mark}}}}]\n"
            "        children: [{{name: Name, components: [{{Text: {{_text: row}}}}]}}, {{name: Mark, "
            "components: "
            "[Canvas]}}]\n",
            i);
    world.LoadScene(
        GameRigYaml("", "", "Menu",
                    "  - {name: Racers, components: [TestRaceProvider]}\n"
                    "  - name: UI\n    components: [Canvas, {RaceLeaderboardManagerUI: {DataProvider: "
                    "/Racers, RaceLeaderboardElementUIList: [Row0, Row1]}}]\n    children:\n" +
                        rows));
    world.Frame();
    auto& provider = *FindFirst<TestRaceProvider>();
    const auto& list = FindFirst<RaceLeaderboardManagerUI>()->RaceLeaderboardElementUIList;
    GameplayManager& manager = *GameplayManager::Instance();
    // One racer cannot fill two rows, so the win must leave the list alone and the first row keeps
    // its starting text, although a racer for it exists.
    provider.racers = {{"Ada", false}};
    manager.GoToSetup();
    manager.GameWon();
    EXPECT_EQ(list[0]->NameText->GetText(), "row");
    // Moves on from the first win and lets two frames pass before GameWon is raised again with
    // more racers.
    StateNamed("PostOver").ChangeToThisState();
    world.RunFrames(2);
    // Three racers for two rows: the first two are taken in the provider's order and Bo is left
    // out. The mark goes by IsPlayer, not by position, so it lights in the second row only.
    provider.racers = {{"Ada", false}, {"You", true}, {"Bo", false}};
    manager.GameWon();
    EXPECT_EQ(list[0]->NameText->GetText(), "Ada");
    EXPECT_EQ(list[1]->NameText->GetText(), "You");
    EXPECT_FALSE(list[0]->PlayerSelectionCanvas->IsEnabled());
    EXPECT_TRUE(list[1]->PlayerSelectionCanvas->IsEnabled());
}
