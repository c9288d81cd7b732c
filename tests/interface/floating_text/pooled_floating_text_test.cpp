// Pooled floating texts: placements of the controller's spawns, following, reuse, clearing and the proxy.
#include <gtest/gtest.h>

#include "core/pool/pool.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/floating_text/floating_text_ui.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The mover is disabled in the template and takes 0.5 seconds, which is why the tests below run
// 0.6 seconds to see a text arrive.
void WritePooled(TestWorld& world) {
    world.WriteFile("tests/pooled.yaml", R"(name: Pooled
components:
  - RectTransform: {_sizeDelta: [100, 40]}
  - RichText
  - TextDisplayProviderRichText: {TextComponent: .}
  - GenericPositioningController: {enabled: false, Duration: 0.5, MyRectTransform: .}
)");
}

// The canvas is as large as the screen the tests set, so a normalized start offset of 0.1 comes to
// 54 units of its 540 width. Target hangs from the lower left corner and serves as a moving end
// point. Mover is no floating text: its 100 seconds are far longer than a test runs, so it can
// reach its end only by being finished early.
const char* kScene = R"(objects:
  - name: UI
    components: [{RectTransform: {_sizeDelta: [540, 960]}}, Canvas]
    children:
      - {name: Target, components: [{RectTransform: {_anchorMin: [0, 0], _anchorMax: [0, 0], _anchoredPosition: [400, 800]}}]}
  - name: Texts
    components:
      - FloatingTextController:
          ScreenSpaceCanvasRectTransform: /UI
          DefaultScreenSpaceFloatingTextPrefab: tests/pooled.yaml
          DefaultScreenSpaceParentRectTransform: /UI
          DefaultScreenSpaceStartPositionOffsetNormalized: [0.1, 0, 0]
  - {name: Mover, components: [{GenericPositioningController: {IsScreenSpace: false, MyTransform: ., Duration: 100, EndPosition: [5, 0, 0]}}]}
)";

// The two lists run in parallel: index i holds the place and the words of the i-th completed text.
struct Arrivals {
    std::vector<Vector3> at;
    std::vector<std::string> texts;
};

// The listener shares ownership of the record, so it stays valid whichever of the two goes first,
// the test's copy or the controller's. Place and words are copied during the event because the
// pool may hand the same object out again afterwards. The text must carry its RichText on its own
// object, as the result of the lookup is used unchecked.
std::shared_ptr<Arrivals> Listen(FloatingTextController& controller) {
    auto arrivals = std::make_shared<Arrivals>();
    controller.OnFloatingTextCompleted.AddListener(nullptr, [arrivals](GenericPositioningController* text) {
        arrivals->at.push_back(text->GetTransform().Position());
        arrivals->texts.push_back(text->GetGameObject().GetComponent<RichText>()->GetText());
    });
    return arrivals;
}

// Leaves z out of the comparison, so a wrong depth would not show here.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 0.01f);
    EXPECT_NEAR(a.y, b.y, 0.01f);
}

}  // namespace

TEST(FloatingTextController, PlacesPooledTextsAndReturnsThemOnArrival) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    WritePooled(world);
    world.LoadScene(kScene);
    world.Frame();
    FloatingTextController& controller = *FloatingTextController::Instance();
    const auto arrivals = Listen(controller);
    int starts = 0;
    controller.OnFloatingTextStarted.AddListener(nullptr, [&](GenericPositioningController*) { ++starts; });

    // A start alone travels a quarter of the canvas up; the start offset is a tenth of its width.
    GenericPositioningController* first = controller.SpawnScreenSpaceFloatingText("+1", Vector3(100, 100, 0));
    world.RunSeconds(0.6f);
    // Start x is 100 + 0.1 * 540 = 154 and stays there; y climbs from 100 by 960 / 4 to 340.
    ExpectNear(arrivals->at.at(0), {154, 340, 0});
    EXPECT_EQ(arrivals->texts.at(0), "+1");
    // An inactive object is the sign that the text went back to the pool; the pointer stays usable
    // because the object is kept.
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    // Two positions: the end is the end position shifted by the start offset. The pool hands the text out
    // again.
    GenericPositioningController* second =
        controller.SpawnScreenSpaceFloatingText("+2", Vector3(100, 100, 0), Vector3(300, 300, 0));
    // The first text is back by now, so the same pointer must come out instead of a new instance.
    EXPECT_EQ(second, first);
    world.RunSeconds(0.6f);
    // The offset moves x from 300 to 354; y has no offset and ends at 300.
    ExpectNear(arrivals->at.at(1), {354, 300, 0});

    // An end transform is followed while the text moves.
    RectTransform& target = *dynamic_cast<RectTransform*>(&At("UI/Target").GetTransform());
    // Read before the move, so the expected end follows from the layout and needs no fixed
    // numbers.
    const Vector3 was = target.Position();
    controller.SpawnScreenSpaceFloatingText("+3", Vector3(0, 0, 0), &target);
    // Half of the 0.5 seconds: the target has to move while the text is still under way. The 0.4
    // seconds after it carry the text past its end.
    world.RunSeconds(0.25f);
    target.SetPosition(was + Vector3(-100, 0, 0));
    world.RunSeconds(0.4f);
    // Unlike the end of the two-position form, a followed transform is met exactly, without the 54
    // units of start offset.
    ExpectNear(arrivals->at.at(2), was + Vector3(-100, 0, 0));
    // A reused text raises the start event again, so three spawns of one object count as three.
    EXPECT_EQ(starts, 3);
}

TEST(FloatingTextController, TheFirstPooledTextShowsAtItsStartFromItsFirstFrame) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    WritePooled(world);
    world.LoadScene(kScene);
    world.Frame();
    GenericPositioningController* text =
        FloatingTextController::Instance()->SpawnScreenSpaceFloatingText("+1", Vector3(100, 100, 0));
    // A single frame, since a text that is placed one frame late would be caught only here.
    world.Frame();
    const Vector3 at = text->GetTransform().Position();
    EXPECT_NEAR(at.x, 154.0f, 0.01f);
    // The text starts at y 100 and the canvas centre is at 480, so a bound of 140 leaves room for
    // one frame of travel and still tells the two apart.
    EXPECT_LT(at.y, 140.0f) << "near its start, not at the canvas centre";
}

TEST(FloatingTextController, ClearingFinishesEveryMoverAtOnce) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    WritePooled(world);
    world.LoadScene(kScene);
    world.Frame();
    FloatingTextController& controller = *FloatingTextController::Instance();
    const auto arrivals = Listen(controller);
    controller.SpawnScreenSpaceFloatingText("+1", Vector3(100, 100, 0), Vector3(200, 100, 0));
    world.Frame();
    // No frame runs between this call and the checks: the texts must reach their ends and raise
    // their events before it returns.
    controller.ClearAllTexts();
    // One arrival, although Mover is finished as well: a mover the controller did not spawn raises
    // no event here.
    ASSERT_EQ(arrivals->at.size(), 1u);
    ExpectNear(arrivals->at[0], {254, 100, 0});
    // After two frames of a 100 second move it would still be close to its start, so standing at 5
    // shows that clearing reaches it too.
    ExpectNear(At("Mover").GetTransform().Position(), {5, 0, 0});
}

TEST(FloatingTextController, ResetsTheScaleOfTheElementItMoves) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    WritePooled(world);
    // Here the words sit on a child and the prefab names no MyRectTransform, so the element that
    // moves differs from the root of the prefab.
    world.WriteFile("tests/shrinking.yaml", R"(name: Shrinking
components:
  - TextDisplayProviderRichText: {TextComponent: Label}
  - GenericPositioningController: {enabled: false, Duration: 0.5}
children:
  - {name: Label, components: [RectTransform, RichText]}
)");
    world.LoadScene(kScene);
    world.Frame();
    FloatingTextController& controller = *FloatingTextController::Instance();
    GameObject& prefab = *world->GetContent().Template("tests/shrinking.yaml");
    GenericPositioningController* text =
        controller.SpawnScreenSpaceFloatingText("+1", Vector3(0.0f), &prefab);
    Transform& label = *text->MyRectTransform;
    // Guards the premise of the test: were the moved element the root itself, the scale check
    // below would say nothing about a child.
    ASSERT_NE(&label, &text->GetTransform());
    // Stands in for a text that has shrunk to nothing by the time it is returned.
    label.SetLocalScale(Vector3(0.0f));
    controller.ClearAllTexts();
    // The same object must come back for the same prefab, or the scale below would belong to a
    // text no longer in use.
    EXPECT_EQ(controller.SpawnScreenSpaceFloatingText("+2", Vector3(0.0f), &prefab), text);
    EXPECT_EQ(label.LocalScale(), Vector3(1.0f));
}

TEST(FloatingTextProxy, PrefersTheSpawnerAndLeavesThePoolAlone) {
    TestWorld world;
    world->GetInput().SetScreenSize(540, 960);
    WritePooled(world);
    world.WriteFile(
        "tests/word.yaml",
        "name: Word\ncomponents:\n  - RichText\n  - FloatingText: {enabled: false, RichTextLabel: .}\n");
    // The scene has a FloatingTextUI but no FloatingTextController, so the proxy has just the one
    // way to show a word.
    world.LoadScene(R"(objects:
  - name: UI
    components: [Canvas]
    children: [{name: Middle, components: [RectTransform]}]
  - {name: Words, components: [{FloatingTextUI: {FloatingTextWordPrefab: tests/word.yaml, FloatingTextScreenMiddleRoot: /UI/Middle}}]}
)");
    FloatingTextProxy& proxy = *FloatingTextProxy::Instance();
    // The scene holds no object of this name: asking for the instance creates it, and asking again
    // returns the same one.
    EXPECT_EQ(proxy.GetGameObject().Name(), "FloatingTextProxy");
    EXPECT_EQ(FloatingTextProxy::Instance(), &proxy);
    GameObject* word = proxy.SpawnScreenSpaceFloatingText("Hi", nullptr, nullptr);
    EXPECT_EQ(word->GetComponent<RichText>()->GetText(), "Hi");
    // Looking for a Pool anywhere in the world shows that the spawn did not create one on the
    // side.
    EXPECT_EQ(FindFirst<Pool>(), nullptr);
}
