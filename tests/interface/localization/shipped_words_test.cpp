// Every word a shipped game shows comes from the translations, and every translation can be drawn in its
// language's font: a label left in literal English, or a character no font of the chain has, fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/progression/upgrade_view.h"
#include "engine/content/content.h"
#include "engine/device/locale.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_library.h"
#include "engine/ui/text/utf8.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/localization/localization_data_manager.h"
#include "interface/localization/localization_runtime_manager.h"
#include "interface/localization/localized_assigners.h"
#include "interface/localization/localized_view_words.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Both tests that load a whole game walk this list and pass the name as the world's `game` option,
// so a game that is not listed here has neither its words nor its label sizes checked.
const char* const kGames[] = {"crendle", "drubbet", "fennow", "oskary", "plimsy", "vantic", "zorbel"};

// Two Latin letters in a row: a word rather than a number, a sign or a mark.
bool HasLatinWord(const std::string& text) {
    // The bound is written as i + 1 < size because size() - 1 would wrap around on an empty
    // string. "x2" and "3/5" have no two letters side by side and pass as marks, while "Lv 3"
    // counts as a word. The cast keeps bytes above 127 from reaching isalpha as negative values,
    // and in the C locale such bytes are not letters, so Japanese text in UTF-8 is not taken for
    // Latin.
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) &&
            std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

// The text around "{0}"-style parameters, which code fills in.
std::string WithoutParameters(const std::string& text) {
    std::string out;
    bool inParameter = false;
    for (char c : text) {
        // The order of the three checks drops both braces: the opening one switches copying off
        // before the append, the closing one switches it on again after. "Level {0}!" becomes
        // "Level !". A brace that is never closed drops the rest of the text.
        if (c == '{') inParameter = true;
        if (!inParameter) out += c;
        if (c == '}') inParameter = false;
    }
    return out;
}

// "12kg": the unit reads the same in every language.
bool IsWeight(const std::string& text) {
    // The size check asks for at least one character before the unit, because all_of is true on an
    // empty range and a bare "kg" would otherwise pass. "12kg" passes on "12"; "1.5kg" does not,
    // since the point is no digit.
    return text.size() > 2 && text.ends_with("kg") && std::all_of(text.begin(), text.end() - 2, [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

// Looks for an assigner on the label's own object. An assigner that sits elsewhere and points at
// the label does not count here, and what the assigner writes is not examined.
bool TextComesFromTranslations(const engine::GameObject& object) {
    return object.GetComponent<LocalizationUITextAssign>() ||
           object.GetComponent<LocalizationInputKeyUITextAssign>() ||
           object.GetComponent<LocalizationUITextAssignMultipleKey>() ||
           // The HUD's level prefix, written by its view in the current language.
           object.GetComponent<LocalizationUIFontOnlyAssign>();
}

// Returns one "path: text" entry for each offending label, so a failing run names them together
// instead of stopping at the first. `allowed` is matched against the whole text: "On" is let
// through, "On sale" would be reported.
std::vector<std::string> LiteralWords(engine::World& world, const std::set<std::string>& allowed) {
    std::vector<std::string> found;
    for (engine::Scene* scene : world.Scenes())
        for (engine::GameObject* root : scene->Roots())
            for (engine::RichText* label : root->GetComponentsInChildren<engine::RichText>(true)) {
                // ActiveSelf is the label's own flag, not that of its parents, so a visible label
                // inside a closed panel is still checked.
                const std::string& text = label->GetText();
                // A label whose own object starts hidden is a spare the view keeps off screen.
                if (!HasLatinWord(text) || allowed.count(text) || !label->GetGameObject().ActiveSelf() ||
                    IsWeight(text) || TextComesFromTranslations(label->GetGameObject()))
                    continue;
                found.push_back(label->GetGameObject().Path() + ": " + text);
            }
    return found;
}

}  // namespace

// Labels with an assigner are skipped whatever they show, so what this really catches is text
// saved in a scene or written by a view without going through the translations.
TEST(ShippedWords, EveryGameShowsOnlyTranslatedWords) {
    // Names, and the words that views write from their own localized fields.
    const std::set<std::string> allowed = {"CRENDLE", "DRUBBET", "FENNOW", "OSKARY", "PLIMSY", "VANTIC",
                                           "ZORBEL", "II", "On", "English",
                                           // Oskary's blade stage, written by its view from the blade IDs.
                                           "Wooden Blade"};
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        TestWorld world(engine::WorldOptions{.game = game});
        // Japanese makes leftover English stand out, because its own script has no Latin letters.
        // The override comes before the scene loads so that the first language chosen is already
        // this one.
        engine::SetLocaleOverride("ja_JP");
        world->LoadScene(0);
        // The views need a few frames to write their first texts; reading the labels straight
        // after loading would check the words saved in the scene instead.
        world.RunFrames(3);
        const auto found = LiteralWords(world.World(), allowed);
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
        world->Shutdown();
    }
}

TEST(ShippedWords, EveryTranslationHasItsGlyphsInItsLanguagesFont) {
    TestWorld world;
    // No scene is loaded here, so the test initializes the data itself before it reads the
    // language count.
    auto* data = world->GetContent().Load<LocalizationDataManager>("common/localization.yaml");
    data->Initialize();
    for (int i = 0; i < data->LanguageCount; ++i) {
        const auto& language = data->LanguageDataList[static_cast<size_t>(i)];
        SCOPED_TRACE(language.LanguageID);
        // front() on an empty list is undefined, so this has to be an ASSERT. It leaves the whole
        // test, and the languages after the failing one are then not checked.
        ASSERT_FALSE(language.FontDataAssetList.empty());
        // The labels take the language's first font; the chain adds the fallback after it.
        const auto chain = engine::UiFonts().Chain(language.FontDataAssetList.front().FontAsset);
        for (const auto& [key, value] : data->LoadLanguage(i))
            for (char32_t c : engine::DecodeUtf8(WithoutParameters(value))) {
                // One font of the chain having the glyph is enough. The check is an EXPECT for
                // each character, so one run lists the missing ones with their translation key and
                // hexadecimal code point.
                const bool drawn = std::any_of(chain.begin(), chain.end(),
                                               [c](const engine::Font* font) { return font->HasGlyph(c); });
                // Spaces and line breaks are laid out, not drawn.
                EXPECT_TRUE(drawn || c == U' ' || c == U'\n')
                    << key << ": U+" << std::hex << static_cast<uint32_t>(c);
            }
    }
}

namespace {

// The words a label shows in a language, its parameters filled with the widest digits.
std::string Filled(const std::string& words) {
    // "Level {0}" becomes "Level 888": the digits go in at the opening brace, and everything up to
    // and including the closing brace is left out. The length of the parameter's name therefore
    // has no effect on the measured width.
    std::string out;
    bool inParameter = false;
    for (char c : words) {
        if (c == '{') {
            inParameter = true;
            out += "888";
        }
        if (!inParameter) out += c;
        if (c == '}') inParameter = false;
    }
    return out;
}

// Where a label's glyphs are inked: each quad holds the distance field's spread around its outline.
engine::TextRect Ink(const engine::TextLayout& layout) {
    // The spread is given at the size the distance field was made for, so it is scaled to the
    // label's font size. If the spread were 8 at size 64, a label at 32 px would have 4 px around
    // its outline. The cast keeps the division in floating point.
    const float spread =
        static_cast<float>(engine::Font::kSdfSpread) / engine::Font::kSdfSize * layout.fontSize;
    // The starting values are inverted so that the first visible quad replaces both. Corner 0 is
    // the lower one and corner 1 the upper one, with y growing upwards, so the spread is added
    // below and taken off above.
    float bottom = 1e9f, top = -1e9f;
    for (const engine::GlyphQuad& quad : layout.quads) {
        if (!quad.visible) continue;
        bottom = std::min(bottom, quad.positions[0].y + spread);
        top = std::max(top, quad.positions[1].y - spread);
    }
    // With no visible quad the two extremes are still inverted, and the result is a rectangle of
    // zero height at the layout's lower edge rather than a huge negative one. Only the vertical
    // extent is measured from the quads; x and width come from the layout's bounds.
    if (top < bottom) return {layout.bounds.x, layout.bounds.y, layout.bounds.width, 0.0f};
    return {layout.bounds.x, bottom, layout.bounds.width, top - bottom};
}

}  // namespace

// Loads each game once and then writes the words and font of one language after another straight
// into its labels, without a language change through the runtime manager. A failure therefore
// concerns size, not the assigners.
TEST(ShippedWords, EveryTranslatedLabelFitsItsBoxInEveryLanguage) {
    constexpr float kSlack = 1.0f;  // pixels
    for (const char* game : kGames) {
        SCOPED_TRACE(game);
        TestWorld world(engine::WorldOptions{.game = game});
        engine::SetLocaleOverride("en_US");
        world->LoadScene(0);
        world.RunFrames(2);
        auto* data = world->GetContent().Load<LocalizationDataManager>("common/localization.yaml");
        // The pairs are gathered once for each game and reused for its languages. They are plain
        // pointers into the scene, so they must not be used after the shutdown at the end of the
        // loop.
        std::vector<std::pair<LocalizationUITextAssign*, engine::Text*>> labels;
        for (engine::Scene* scene : world->Scenes())
            for (engine::GameObject* root : scene->Roots())
                for (auto* assign : root->GetComponentsInChildren<LocalizationUITextAssign>(true)) {
                    // The standard text is taken only when the flag is set and the reference is
                    // filled; otherwise the rich label is used, which may be null and is filtered
                    // out just below.
                    engine::Text* label = assign->UseStandardUIText && assign->StandardUIText
                                              ? assign->StandardUIText.Get()
                                              : static_cast<engine::Text*>(assign->RichTextLabel.Get());
                    if (label && label->Rect()) labels.emplace_back(assign, label);
                }
        // Without this a game in which no label was found would pass with nothing measured.
        ASSERT_FALSE(labels.empty());
        for (int i = 0; i < data->LanguageCount; ++i) {
            const auto& language = data->LanguageDataList[static_cast<size_t>(i)];
            SCOPED_TRACE(language.LanguageID);
            const auto words = data->LoadLanguage(i);
            for (auto& [assign, label] : labels) {
                // A key the language does not have leaves the label with the words and font it
                // already had.
                const auto found = words.find(assign->ContentKey);
                if (found == words.end()) continue;
                label->SetFontName(language.FontDataAssetList.front().FontAsset);
                label->SetText(Filled(found->second));
            }
            // The layout groups size their elements to the new words at the frame's end.
            world.RunFrames(2);
            for (auto& [assign, label] : labels) {
                const engine::TextRect box = label->Rect()->Rect();
                // A box not laid out yet: its panel has never been shown.
                if (box.width <= 0.0f || box.height <= 0.0f) continue;
                const engine::TextLayout& layout = label->Layout();
                const engine::TextRect ink = Ink(layout);
                // The slack widens the box on its four sides: a box from 0 to 100 accepts ink from
                // -1 to 101, so rounding in the layout does not fail a label that fits.
                const bool fits = ink.x >= box.x - kSlack && ink.Right() <= box.Right() + kSlack &&
                                  ink.y >= box.y - kSlack && ink.Top() <= box.Top() + kSlack;
                EXPECT_TRUE(fits) << label->GetGameObject().Path() << " \"" << label->GetText() << "\" at "
                                  << layout.fontSize << " px: " << ink.width << " x " << ink.height << " in "
                                  << box.width << " x " << box.height;
            }
        }
        world->Shutdown();
    }
}

// The assigners are given no keys in the scene, so "go", "max" and "free" are the ones they look
// up by themselves; renaming a default key breaks this test.
TEST(LocalizedViewWords, CountdownAndUpgradeRowFollowTheLanguage) {
    TestWorld world;
    engine::SetLocaleOverride("en_US");
    world.WriteFile("tests/loc.yaml", R"(
type: LocalizationDataManager
LanguageDetectionMode: LanguageID
ResourcesFolderPrefix: tests/loc/
LanguageDataList:
  - {LanguageID: en, RootFolderLocation: en, LanguageIDsList: [en], FontDataAssetList: [{FontAsset: Quicksand Bold}]}
  - {LanguageID: fr, RootFolderLocation: fr, LanguageIDsList: [fr], FontDataAssetList: [{FontAsset: Quicksand Bold}]}
)");
    // Each line of a translation file is a key, two semicolons and the words. The French words all
    // differ from the English ones, so a text that was not swapped cannot pass by chance.
    world.WriteFile("tests/loc/en/a.txt", "go;;GO!\nmax;;MAX\nfree;;FREE\n");
    world.WriteFile("tests/loc/fr/a.txt", "go;;PARTEZ !\nmax;;MAXI\nfree;;GRATUIT\n");
    world.LoadScene(R"(objects:
  - name: Localization
    components: [{LocalizationRuntimeManager: {LocalizationDataManager: tests/loc.yaml}}]
  - name: Flow
    components: [GameLogic, GameplayManager]
  - name: Countdown
    components: [StartCountdownView, {LocalizationCountdownAssign: {CountdownView: .}}]
  - name: Row
    components:
      - UpgradeItemView: {CurrentUpgradeIndexText: Level, NextIndexPriceText: Price, PurchaseButton: Buy, PriceCoinObject: Coin}
      - LocalizationUpgradeItemViewAssign: {ItemView: .}
    children:
      - {name: Level, components: [RichText]}
      - {name: Price, components: [RichText]}
      - {name: Buy, components: [Image, Button]}
      - {name: Coin}
)");
    world.Frame();
    auto& countdown = *At("Countdown").GetComponent<StartCountdownView>();
    auto& row = *At("Row").GetComponent<UpgradeItemView>();
    auto& level = *At("Row/Level").GetComponent<engine::RichText>();
    auto& price = *At("Row/Price").GetComponent<engine::RichText>();
    EXPECT_EQ(countdown.GoText, "GO!");
    row.UpdateData(3, -1, 0);  // the top level
    EXPECT_EQ(level.GetText(), "MAX");
    // Written by hand to stand for a price on show, which the language change below must leave
    // alone.
    price.SetText("40");

    // The std::string selects the language by its ID, whereas the next test passes an index into
    // the language list.
    LocalizationRuntimeManager::Instance().SetLanguage(std::string("fr"));
    // No frame runs between the change and these checks, so the assigners have to do their work
    // inside the change event itself.
    EXPECT_EQ(countdown.GoText, "PARTEZ !");
    EXPECT_EQ(level.GetText(), "MAXI") << "a caption on show is swapped at once";
    EXPECT_EQ(price.GetText(), "40") << "a price is no caption";
    EXPECT_EQ(row.FreePriceText, "GRATUIT");
    // The second argument is the price: -1 above meant there is no next level, and 0 means the
    // level costs nothing, which shows the free caption in place of a number.
    row.UpdateData(3, 0, 0);  // a free level
    EXPECT_EQ(price.GetText(), "GRATUIT");
}

TEST(LocalizedViewWords, WriteOncePerLanguageOnlyWithTheirViewAndStopListeningWhenDestroyed) {
    TestWorld world;
    engine::SetLocaleOverride("en_US");
    world.WriteFile("tests/loc.yaml", R"(
type: LocalizationDataManager
LanguageDetectionMode: LanguageID
ResourcesFolderPrefix: tests/loc/
LanguageDataList:
  - {LanguageID: en, RootFolderLocation: en, LanguageIDsList: [en]}
  - {LanguageID: fr, RootFolderLocation: fr, LanguageIDsList: [fr]}
  - {LanguageID: de, RootFolderLocation: de, LanguageIDsList: [de]}
)");
    world.WriteFile("tests/loc/en/a.txt", "go;;GO!\n");
    world.WriteFile("tests/loc/fr/a.txt", "go;;PARTEZ !\n");
    world.WriteFile("tests/loc/de/a.txt", "go;;LOS!\n");
    // Here the assigner gets no CountdownView, unlike in the test above, so the language chosen at
    // the start finds nothing to write to.
    world.LoadScene(R"(objects:
  - name: Localization
    components: [{LocalizationRuntimeManager: {LocalizationDataManager: tests/loc.yaml}}]
  - name: Flow
    components: [GameLogic, GameplayManager]
  - name: Countdown
    components: [StartCountdownView, LocalizationCountdownAssign]
)");
    world.Frame();
    auto& runtime = LocalizationRuntimeManager::Instance();
    auto& countdown = *At("Countdown").GetComponent<StartCountdownView>();
    auto& assign = *At("Countdown").GetComponent<LocalizationCountdownAssign>();
    // -1 stands for no language written yet. Had the assigner recorded the language without a
    // view, it would later skip that language as done and the view would never get its words.
    EXPECT_EQ(assign.LastLanguageIndexAssigned, -1) << "without its view a change is not taken";

    assign.CountdownView = &countdown;
    runtime.SetLanguage(1);
    EXPECT_EQ(countdown.GoText, "PARTEZ !");
    EXPECT_EQ(assign.LastLanguageIndexAssigned, 1);
    countdown.GoText = "edited";
    // Raises the event without a real change of language. The index 1 is already recorded as
    // written, so the edited text must survive.
    runtime.OnLanguageChanged.Invoke(0, 1);
    EXPECT_EQ(countdown.GoText, "edited") << "a language already written is not written again";

    // The count is taken just before the destruction and compared with one less, so other
    // listeners on the event do not matter. `assign` refers to a destroyed component after the
    // next line.
    const int listeners = runtime.OnLanguageChanged.GetListenerCount();
    world->DestroyImmediate(&assign);
    EXPECT_EQ(runtime.OnLanguageChanged.GetListenerCount(), listeners - 1);
    // Index 2 is German. An assigner that was still listening would replace "edited" with "LOS!".
    runtime.SetLanguage(2);
    EXPECT_EQ(countdown.GoText, "edited");
}
