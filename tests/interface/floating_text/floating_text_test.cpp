// Floating texts: their animation, the spawner's placements and the praise spawners.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progression/score_manager.h"
#include "engine/object/world_time.h"
#include "engine/render/camera.h"
#include "interface/floating_text/floating_text.h"
#include "interface/floating_text/floating_text_spawners.h"
#include "interface/floating_text/floating_text_ui.h"
#include "interface/scene_path.h"
#include "interface/views/score_view.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A text template whose drift follows `position` (a curve) over one second; `extra` adds FloatingText
// fields.
void WriteWord(TestWorld& world, const std::string& extra = "",
               const std::string& position = "{linear: [0, 0, 1, 1]}") {
    // Doubled braces come out of fmt as single ones, while {0} and {1} take the extra fields and
    // the position curve. Over the second the scale runs from 1 to 2 and the alpha from 1 to 0.
    // The spawner scene refers to this file by path, so it is written before that scene loads.
    world.WriteFile("tests/word.yaml", fmt::format(R"(name: Word
components:
  - RectTransform: {{_sizeDelta: [200, 50]}}
  - RichText: {{_text: word}}
  - FloatingText: {{enabled: false, RichTextLabel: ., GraphicsToColor: [.], PositionCurve: {1},
      ScaleCurve: {{linear: [0, 1, 1, 2]}}, ColorCurve: {{linear: [0, 0, 1, 1]}},
      Gradient: {{colors: [["#ffffff", 0], ["#ffffff", 1]], alphas: [[1, 0], [0, 1]]}}, {0}}}
)",
                                                   extra.empty() ? "Amount: 0" : extra, position));
}

// Tests append further objects to this text, so it has to end inside the object list, with entries
// indented by two spaces. Counter sits 50 units in from the top right corner, well away from
// Middle, which makes a flight between them measurable.
const char* kSpawnerScene = R"(objects:
  - name: UI
    components: [Canvas]
    children:
      - name: Middle
        components: [{RectTransform: {_sizeDelta: [10, 10]}}]
      - name: Counter
        components: [{RectTransform: {_anchorMin: [1, 1], _anchorMax: [1, 1], _anchoredPosition: [-50, -50]}}]
  - name: Texts
    components:
      - FloatingTextUI: {FloatingTextWordPrefab: tests/word.yaml, FloatingTextScreenMiddleRoot: /UI/Middle}
)";

FloatingText& TextOf(GameObject* object) { return *object->GetComponent<FloatingText>(); }

// Relative to the parent, so a text spawned under Middle without an offset starts at zero.
Vector3 Local(GameObject* object) { return object->GetTransform().LocalPosition(); }

// The default tolerance suits values at rest. Checks made midway pass a wider one, since one frame
// is already about 0.017 of the one-second animation.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

}  // namespace

TEST(FloatingText, DriftsScalesAndFadesThenReportsCompletion) {
    TestWorld world;
    WriteWord(world);
    world.LoadScene(kSpawnerScene);
    world.Frame();
    GameObject* word = FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("+3");
    FloatingText& text = TextOf(word);
    std::vector<std::string> heard;
    text.OnCompletedSafe.AddListener(nullptr,
                                     [&](FloatingText* t) { heard.push_back(t == &text ? "safe" : "?"); });
    // Both events write to one list, so the order between them can be checked as well as the
    // number of calls.
    text.OnCompleted.AddListener(nullptr, [&] { heard.push_back("scene"); });
    EXPECT_EQ(word->GetComponent<RichText>()->GetText(), "+3");
    EXPECT_EQ(&word->GetTransform().Parent()->GetGameObject(), &At("UI/Middle"));
    ExpectNear(Local(word), {0, 0, 0});
    // Thirty frames are half a second, so each curve is at its middle: drift 0.5, alpha 0.5 and
    // scale 1.5.
    world.RunFrames(30);
    ExpectNear(Local(word), {0, 0.5f, 0}, 0.02f);
    EXPECT_NEAR(word->GetComponent<RichText>()->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(word->GetTransform().LocalScale().x, 1.5f, 0.02f);
    EXPECT_TRUE(heard.empty());
    // Seventy frames in all, ten beyond the end. The values must rest exactly on the end of their
    // curves, and completion must not be reported again in the spare frames.
    world.RunFrames(40);
    ExpectNear(Local(word), {0, 1, 0});
    EXPECT_EQ(word->GetComponent<RichText>()->GetColor().a, 0.0f);
    EXPECT_EQ(word->GetTransform().LocalScale(), Vector3(2.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"safe", "scene"}));
}

// The shake direction is the unit travel direction with x and y swapped, times the amplitude of 3.
// Travel (0, 10) gives (3, 0), and travel (10, 10) gives about 2.12 on both axes. Without a
// negated axis, diagonal travel is shaken along its own line. Zero travel has no direction to
// normalise and must give no shake.
TEST(FloatingText, ShakesAcrossTheTravelWithItsAxesExchanged) {
    const struct {
        Vector3 offset;
        Vector3 shake;
    } cases[] = {
        {{0, 10, 0}, {3, 0, 0}},
        {{10, 10, 0}, {3 / std::sqrt(2.0f), 3 / std::sqrt(2.0f), 0}},
        {{10, 0, 0}, {0, 3, 0}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.offset.x, c.offset.y));
        TestWorld world;
        // The drift stays at its start, so the shake alone moves the text.
        WriteWord(world,
                  fmt::format("UseNormalJitter: true, NormalJitterCurvesList: [{{constant: [0, 1, 1]}}], "
                              "JitterAmplitudeRange: [3, 3], UseJitterAmplitudeAsScreenPercentage: false, "
                              "PositionOffset: [{}, {}, 0]",
                              c.offset.x, c.offset.y),
                  "{constant: [0, 1, 0]}");
        world.LoadScene(kSpawnerScene);
        world.Frame();
        GameObject* word = FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("x");
        world.RunFrames(10);
        ExpectNear(Local(word), c.shake);
        // Past the end of the animation the shake must be gone, leaving the text where its drift
        // put it.
        world.RunSeconds(1.5f);
        ExpectNear(Local(word), {0, 0, 0});
    }
}

TEST(FloatingText, WithoutShakeProfilesThereIsNoShake) {
    TestWorld world;
    // Shaking is switched on but no curves are given, so there is nothing to choose from and the
    // text must stay still.
    WriteWord(world, "UseNormalJitter: true", "{constant: [0, 1, 0]}");
    world.LoadScene(kSpawnerScene);
    world.Frame();
    GameObject* word = FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("x");
    world.RunFrames(10);
    ExpectNear(Local(word), {0, 0, 0});
}

TEST(FloatingText, UntweenedTextStaysThenLandsAtTheCurvesEnd) {
    TestWorld world;
    WriteWord(world, "ShouldTweenPosition: false");
    world.LoadScene(kSpawnerScene);
    world.Frame();
    GameObject* word = FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("x");
    // Forty frames fall within the second and seventy lie past it. The position thus jumps to the
    // end of the curve on completion, without moving before.
    world.RunFrames(40);
    ExpectNear(Local(word), {0, 0, 0});
    world.RunFrames(30);
    ExpectNear(Local(word), {0, 1, 0});
}

TEST(FloatingText, AnUntweenedTextSpawnedAtAPointStaysThere) {
    TestWorld world;
    WriteWord(world, "ShouldTweenPosition: false");
    world.LoadScene(kSpawnerScene);
    world.Frame();
    GameObject* word =
        FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("a", {100, 200, 0}, nullptr, nullptr);
    // Stops halfway through the animation, so this covers the wait and not the landing at the end.
    world.RunFrames(30);
    ExpectNear(word->GetTransform().Position(), {100, 200, 0});
}

TEST(FloatingText, UnscaledTextsRunWhileTimeStands) {
    for (const bool unscaled : {true, false}) {
        SCOPED_TRACE(unscaled);
        TestWorld world;
        WriteWord(world, unscaled ? "UseUnscaledTime: true" : "");
        world.LoadScene(kSpawnerScene);
        world.Frame();
        // Time is stopped before the spawn, so the text lives its whole life under a scale of
        // zero.
        Time::SetScale(0.0f);
        FloatingText& text = TextOf(FloatingTextUI::Instance()->SpawnScreenSpaceFloatingText("x"));
        const auto done = Count(text.OnCompleted);
        world.RunSeconds(1.5f);
        EXPECT_EQ(*done, unscaled ? 1 : 0);
        Time::SetScale(1.0f);
        world.RunSeconds(1.5f);
        // The scaled text finishes once time runs again. The unscaled one had already finished and
        // must not report a second time.
        EXPECT_EQ(*done, 1);
    }
}

// Covers three ways to place a text: at a screen point, at a world point without a parent, and
// from a start point with separate offsets for the start and the end.
TEST(FloatingTextUI, PlacesTextsAtPointsAndFliesToAnEndTakenAtTheSpawn) {
    TestWorld world;
    WriteWord(world);
    world.LoadScene(kSpawnerScene);
    world.Frame();
    FloatingTextUI& spawner = *FloatingTextUI::Instance();
    GameObject* atPoint = spawner.SpawnScreenSpaceFloatingText("a", {100, 200, 0}, nullptr, nullptr);
    ExpectNear(atPoint->GetTransform().Position(), {100, 200, 0});
    GameObject* inWorld = spawner.SpawnWorldSpaceFloatingText("w", {1, 2, 3});
    EXPECT_EQ(inWorld->GetTransform().Parent(), nullptr);
    // The drift writes x and y only and zeroes z: world templates animate a child.
    ExpectNear(inWorld->GetTransform().Position(), {1, 2, 0});

    Transform& counter = At("UI/Counter").GetTransform();
    // Copied now because the counter is moved later in the test.
    const Vector3 target = counter.Position();
    GameObject* flying = spawner.SpawnScreenSpaceFloatingText("+1", nullptr, nullptr, {10, 20, 0}, {5, 0, 0},
                                                              {0, -7, 0}, &counter);
    // The start point (10, 20) plus the start offset (5, 0) gives (15, 20).
    ExpectNear(flying->GetTransform().Position(), {15, 20, 0});
    EXPECT_TRUE(TextOf(flying).ShouldOverrideEndPosition);
    // With no end transform it drifts from its start instead.
    GameObject* drifting = spawner.SpawnScreenSpaceFloatingText("+2", nullptr, nullptr, {10, 20, 0},
                                                                {5, 0, 0}, {0, -7, 0}, nullptr);
    EXPECT_FALSE(TextOf(drifting).ShouldOverrideEndPosition);
    // Moving the counter in flight must not bend the path. The text still lands at the old
    // position plus the end offset of -7 in y.
    counter.SetPosition({0, 0, 0});
    world.RunSeconds(1.5f);
    ExpectNear(flying->GetTransform().Position(), target + Vector3(0, -7, 0));
}

TEST(SpawnFloatingTextEffect, CyclesFromTheSecondTextOrPlacesOverAnObject) {
    TestWorld world;
    WriteWord(world);
    // Praise uses its default texts and Mute has an empty list. Over has a world target 10 units
    // along z from the origin, and Eye supplies the camera that projects it.
    world.LoadScene(std::string(kSpawnerScene) + R"(  - name: Praise
    components: [{SpawnFloatingTextEffect: {RootTransform: /UI/Middle}}]
  - name: Over
    components: [{SpawnFloatingTextEffect: {RootTransform: /UI/Middle, WorldToScreenTransform: /Target}}]
  - {name: Target, position: [0, 0, 10]}
  - {name: Eye, components: [Camera, {CameraManager: {Camera: .}}]}
  - {name: Mute, components: [{SpawnFloatingTextEffect: {TextList: []}}]}
)");
    world.Frame();
    auto& praise = *At("Praise").GetComponent<SpawnFloatingTextEffect>();
    // Five spawns are one more than the four texts, so the last one shows the wrap. The index
    // moves on before it is used, which is why Cool! comes first and Nice! fourth.
    for (int i = 0; i < 5; ++i) praise.Spawn();
    std::vector<std::string> shown;
    // Spawned texts become children of Middle in order, so the child index gives the order of
    // spawning.
    Transform& middle = At("UI/Middle").GetTransform();
    for (size_t i = 0; i < middle.ChildCount(); ++i)
        shown.push_back(middle.Child(i)->GetGameObject().GetComponent<RichText>()->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"Cool!", "Great!", "Awesome!", "Nice!", "Cool!"}));

    At("Over").GetComponent<SpawnFloatingTextEffect>()->Spawn();
    GameObject& over = middle.Child(middle.ChildCount() - 1)->GetGameObject();
    // The target lies straight ahead of the camera, so it projects to the middle of a 540 by 960
    // screen.
    ExpectNear(over.GetTransform().Position(), {270, 480, 0}, 0.5f);

    At("Mute").GetComponent<SpawnFloatingTextEffect>()->Spawn();
    // Five praises and the one placed over the target. The empty list added nothing.
    EXPECT_EQ(middle.ChildCount(), 6u);
}

// The order within a round is left open; what is fixed is that all five texts appear before one
// returns.
TEST(SpawnCustomFloatingTextsController, ShowsEveryTextOnceBeforeRepeating) {
    TestWorld world;
    WriteWord(world);
    world.LoadScene(std::string(kSpawnerScene) +
                    R"(  - {name: Praise, components: [SpawnCustomFloatingTextsController]}
  - {name: Mute, components: [{SpawnCustomFloatingTextsController: {TextList: []}}]}
)");
    world.Frame();
    auto& praise = *At("Praise").GetComponent<SpawnCustomFloatingTextsController>();
    // Run before the first praise, so a child count of zero shows that an empty list spawns
    // nothing.
    At("Mute").GetComponent<SpawnCustomFloatingTextsController>()->Spawn();
    Transform& middle = At("UI/Middle").GetTransform();
    EXPECT_EQ(middle.ChildCount(), 0u);
    for (int i = 0; i < 10; ++i) praise.Spawn();
    // Children 0 to 4 form the first round and 5 to 9 the second. Sorting removes the order, and a
    // repeated text within a round would make the lists differ.
    for (int round = 0; round < 2; ++round) {
        std::vector<std::string> shown;
        for (int i = 0; i < 5; ++i)
            shown.push_back(middle.Child(static_cast<size_t>(round * 5 + i))
                                ->GetGameObject()
                                .GetComponent<RichText>()
                                ->GetText());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"Amazing!", "Awesome!", "Fantastic!", "Great!", "Wow!"}));
    }
}

// Runs the same game with and without a TutorialManager. Its tutorial is switched off, so the
// presence of the manager is what decides whether Perfect! appears.
TEST(ScoreView, ShowsScoresAddedTextsAndPerfectOnlyWithATutorialManager) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        TestWorld world;
        WriteTestLevels(world);
        WriteWord(world);
        // The rig text already opens the object list, so substr(9) cuts the eight characters of
        // "objects:" and the line break after them. Changing the first line of kSpawnerScene would
        // break this.
        world.LoadScene(GameRigYaml(
            "", "", "Menu",
            std::string(tutorial
                            ? "  - {name: Tutorial, components: [{TutorialManager: {UseTutorial: false}}]}\n"
                            : "") +
                "  - {name: Score, components: [ScoreManager]}\n" + std::string(kSpawnerScene).substr(9) +
                "  - name: View\n    components:\n      - ScoreView: {CurrentScoreGameplay_RichText: /Label, "
                "HighScoreMenuText_RichText: /Best, ScoreFloatingTextTargetTransform: /UI/Counter, "
                "NewRecordGameOver: "
                "/Record, UseGameplayScoreScalingOnChange: true, CurrentScoreGameplayTransform: /Label}\n"
                "  - {name: Label, components: [RectTransform, RichText]}\n  - {name: Best, components: "
                "[RichText]}\n  - "
                "{name: Record, active: false}\n"));
        world.Frame();
        EXPECT_EQ(At("Best").GetComponent<RichText>()->GetText(), "0");
        GameplayManager& manager = *GameplayManager::Instance();
        manager.GoToSetup();
        ScoreManager& scores = *ScoreManager::Instance();
        // Adding to the score spawns the +5 text, and the label is checked after the second call
        // has brought the displayed score up to date.
        scores.AddToCurrentScore(5, {100, 100});
        scores.SetDiplayScoreToCurrentScore();
        EXPECT_EQ(At("Label").GetComponent<RichText>()->GetText(), "5");
        Transform& middle = At("UI/Middle").GetTransform();
        ASSERT_EQ(middle.ChildCount(), 1u);
        EXPECT_EQ(middle.Child(0)->GetGameObject().GetComponent<RichText>()->GetText(), "+5");
        // Five frames in, the pulse may be at any positive scale; after twenty more it must have
        // returned to exactly 1.
        world.RunFrames(5);
        EXPECT_GT(At("Label").GetTransform().LocalScale().x, 0.0f);
        world.RunFrames(20);
        EXPECT_EQ(At("Label").GetTransform().LocalScale(), Vector3(1.0f));
        // A hidden view still writes the score, without a pulse.
        GameObject& view = FindFirst<ScoreView>()->GetGameObject();
        view.SetActive(false);
        scores.AddToCurrentScore(1, {100, 100});
        scores.SetDiplayScoreToCurrentScore();
        EXPECT_EQ(At("Label").GetComponent<RichText>()->GetText(), "6");
        view.SetActive(true);
        // By now the +5 and +1 texts are both under Middle, the latter spawned while the view was
        // hidden. Winning adds a third with the manager present and none without it.
        manager.GameWon();
        // Has to stop the test on a mismatch, because child 2 is read next.
        ASSERT_EQ(middle.ChildCount(), tutorial ? 3u : 2u);
        if (tutorial) {
            EXPECT_EQ(middle.Child(2)->GetGameObject().GetComponent<RichText>()->GetText(), "Perfect!");
        }
    }
}
