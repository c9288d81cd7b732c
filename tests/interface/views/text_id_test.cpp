// Views shown by their canvas, and texts written by an element's ID or through a provider.
#include <gtest/gtest.h>

#include "interface/floating_text/text_display_provider.h"
#include "interface/scene_path.h"
#include "interface/views/text_id.h"
#include "interface/views/view_base.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Checks that a view shows and hides through its canvas, and that text reaches a label either
// through an ID or through a provider on the label's object. Elements register their ID with the
// scene's one controller while they are enabled, and the controller's Setup writes to whichever
// element holds the ID. The ID tests share one scene in which two elements claim the same ID, so
// the order of enabling decides who holds it.
class PanelView : public UIViewBase {
public:
    static void Describe(Type<PanelView>& type);
    void Initialize() override {}
};

}  // namespace

DESCRIBE(PanelView, UIViewBase) {}

TEST(UIViewBase, ShowsAndHidesItsCanvasFoundEvenOnAnInactiveChild) {
    TestWorld world;
    GameObject& view = world.Create("View");
    GameObject& hidden = world.Create("Panel", &view);
    hidden.AddComponent<Canvas>();
    hidden.SetActive(false);
    PanelView& panel = view.AddComponent<PanelView>();
    // Reset fills the Canvas field by searching the children, and must look at inactive ones too,
    // since Panel is switched off before the view is added.
    panel.Reset();
    ASSERT_EQ(panel.Canvas.Get(), hidden.GetComponent<Canvas>());
    panel.Show();
    EXPECT_TRUE(panel.Canvas->IsEnabled());
    panel.Hide();
    EXPECT_FALSE(panel.Canvas->IsEnabled());
    EXPECT_TRUE(view.ActiveSelf());
}

namespace {

// Both and Twin claim the ID "title", so loading this scene raises the duplicate error; Both
// stands first and keeps the ID.
const char* kLabels = R"(objects:
  - {name: Texts, components: [TextIDMainController]}
  - name: UI
    components: [Canvas]
    children:
      - {name: Both, components: [Text, RichText, {TextID: {_id: title, RichTextLabel: ., StandardUIText: .}}]}
      - {name: Twin, components: [Text, {TextID: {_id: title, StandardUIText: .}}]}
      - {name: Plain, components: [Text, {TextID: {_id: plain, StandardUIText: .}}]}
)";

}  // namespace

TEST(TextID, WritesByIDOnlyWhileEnabledAndPrefersTheRichLabel) {
    TestWorld world;
    // The expectation is set before the load because the twin is refused while the scene comes up.
    world.ExpectError("TextID \"title\" is already registered");
    world.LoadScene(kLabels);
    TextIDMainController& texts = *TextIDMainController::Instance();
    GameObject& both = At("UI/Both");
    texts.Setup("title", "Hello");
    EXPECT_EQ(both.GetComponent<RichText>()->GetText(), "Hello");
    EXPECT_EQ(At("UI/Twin").GetComponent<Text>()->GetText(), "");
    texts.Setup("plain", "Plain");
    EXPECT_EQ(At("UI/Plain").GetComponent<Text>()->GetText(), "Plain");

    // The refused twin leaves the first holder registered when it goes.
    At("UI/Twin").SetActive(false);
    texts.Setup("title", "Still");
    EXPECT_EQ(both.GetComponent<RichText>()->GetText(), "Still");

    // Deactivating the holder frees the ID, after which Setup throws instead of ignoring the text;
    // activating it again registers it anew.
    both.SetActive(false);
    EXPECT_FALSE(texts.IsRegistered("title"));
    EXPECT_THROW(texts.Setup("title", "Gone"), std::out_of_range);
    both.SetActive(true);
    texts.Setup("title", "Back");
    EXPECT_EQ(both.GetComponent<RichText>()->GetText(), "Back");
}

TEST(TextID, AfterTheFirstHolderGoesTheIDIsFree) {
    TestWorld world;
    world.ExpectError("TextID \"title\" is already registered");
    world.LoadScene(kLabels);
    TextIDMainController& texts = *TextIDMainController::Instance();
    At("UI/Both").SetActive(false);
    EXPECT_FALSE(texts.IsRegistered("title"));
    GameObject& twin = At("UI/Twin");
    // A freed ID does not pass to the refused twin by itself. The twin has to be disabled and
    // enabled to try registering again.
    twin.GetComponent<TextID>()->SetIsEnabled(false);
    twin.GetComponent<TextID>()->SetIsEnabled(true);
    texts.Setup("title", "Twin");
    EXPECT_EQ(twin.GetComponent<Text>()->GetText(), "Twin");
}

TEST(TextID, NeedsAControllerInTheScene) {
    TestWorld world;
    world.ExpectError("the scene has no TextIDMainController");
    world.LoadScene(
        "objects:\n  - {name: Lone, components: [Text, {TextID: {_id: x, StandardUIText: .}}]}\n");
}

TEST(TextDisplayProvider, WritesItsOwnKindOfText) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Rich
    components: [RichText, {TextDisplayProviderRichText: {TextComponent: .}}]
  - name: Plain
    components: [Text, {TextDisplayProviderStandardUI: {TextComponent: .}}]
)");
    for (const char* name : {"Rich", "Plain"}) {
        GameObject& object = At(name);
        // The provider is asked for by its base type, so the same code serves both kinds of text.
        TextDisplayProvider& provider = *object.GetComponent<TextDisplayProvider>();
        provider.SetText(name + std::string("!"));
        EXPECT_EQ(object.GetComponent<Text>()->GetText(), name + std::string("!"));
    }
}
