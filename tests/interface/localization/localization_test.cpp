/*
 * Checks localization from the text files up to the labels and pictures on screen. The helpers
 * write a language list with its text files into a test world and load a scene with a runtime
 * manager, while the tests of the data manager load the list directly and call Initialize before
 * they query it. The runtime chooses its language during loading, so locale and preferences are
 * set before that. Later switches go through the runtime, whose change event makes the assigners
 * redraw. Expected log messages are declared through the world, and the last test instead collects
 * the errors that content loading itself reports.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/device/locale.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "interface/localization/localization_data_manager.h"
#include "interface/localization/localization_runtime_manager.h"
#include "interface/localization/localized_assigners.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Index 0 is English, 1 French, 2 Portuguese. The default index is 1, so a fall back to the
// default can be told from one to the first entry. The font lists hold one, no and two fonts to
// cover a normal, a missing and an indexed lookup. The IDs differ in case and separator on
// purpose, for the locale matching.
constexpr const char* kLanguages = R"(
type: LocalizationDataManager
LanguageDetectionMode: %MODE%
DefaultLanguageIndex: 1
ResourcesFolderPrefix: tests/loc/
DefaultFontAsset: {FontAsset: Quicksand Regular}
LanguageDataList:
  - {LanguageID: en, RootFolderLocation: en, NativeLanguageName: English, LanguageIDsList: [en-US, en-au],
     FontDataAssetList: [{FontAsset: Quicksand Bold}]}
  - {LanguageID: fr, RootFolderLocation: fr, NativeLanguageName: Francais, SystemLanguage: French,
     LanguageIDsList: [FR]}
  - {LanguageID: pt, RootFolderLocation: pt, NativeLanguageName: Portugues, SystemLanguage: Portuguese,
     LanguageIDsList: [pt_br], FontDataAssetList: [{FontAsset: Quicksand Medium}, {FontAsset: Quicksand Light}]}
)";

// Fills in the detection mode and writes the list plus one text file per language. The three files
// share the same four keys; a key missing in one would log an error on switching to it.
void WriteLanguages(TestWorld& world, std::string mode = "LanguageID") {
    std::string yaml = kLanguages;
    // The 6 is the length of the marker. The marker has to stay in the list text: if find came up
    // empty, replace would throw.
    yaml.replace(yaml.find("%MODE%"), 6, mode);
    world.WriteFile("tests/loc.yaml", yaml);
    // The value of "bad" lacks its closing brace in English alone, so a label can fail in one
    // language and recover in the next.
    world.WriteFile("tests/loc/en/a.txt", "hello;;Hello\ngreet;;Hi {0} and {1}\nbad;;Broken {0\nyes;;Yes\n");
    world.WriteFile("tests/loc/fr/a.txt",
                    "hello;;Bonjour\ngreet;;Salut {0} et {1}\nyes;;Oui\nbad;;Mal {0}\n");
    world.WriteFile("tests/loc/pt/a.txt", "hello;;Ola\ngreet;;Oi {0} e {1}\nyes;;Sim\nbad;;Mau {0}\n");
}

// Returns the runtime with its language already chosen, without running a frame. Set the locale
// override and the preferences before calling it, as later changes to them come too late for that
// choice.
LocalizationRuntimeManager& LoadRuntime(TestWorld& world, std::string mode = "LanguageID") {
    WriteLanguages(world, mode);
    world.LoadScene(
        "objects:\n  - {name: Loc, components: [{LocalizationRuntimeManager: "
        "{LocalizationDataManager: tests/loc.yaml}}]}\n");
    return LocalizationRuntimeManager::Instance();
}

}  // namespace

TEST(LocalizationDataManager, ParsesEntriesAndReportsEveryBadLine) {
    // The rules behind the cases: a line is split at ";;", empty pieces are dropped and the rest
    // trimmed, and exactly two pieces must remain. So "k;;;;v" is fine, while ";;v" leaves one
    // piece and is reported. In "k;;;v" the first two semicolons split and the third belongs to
    // the value. A value of just "$" repeats the key, and "_newline_" becomes a line break. A "#"
    // marks a comment only as the very first character, so " #x" is a key.
    const struct {
        const char* line;
        const char* key;  // nullptr: nothing stored
        const char* value;
        const char* error;  // nullptr: no report
    } cases[] = {
        {"k;;v", "k", "v", nullptr},
        {" k ;;  v ", "k", "v", nullptr},
        {"k;;;;v", "k", "v", nullptr},
        {"k;;;v", "k", ";v", nullptr},
        {"k;;$", "k", "k", nullptr},
        {"k;; $ ", "k", "k", nullptr},
        {"k;;$$", "k", "$$", nullptr},
        {"k;;_newline_", "k", "\n", nullptr},
        {"k;;a_newline_b", "k", "a\nb", nullptr},
        {" #x;;y", "#x", "y", nullptr},
        {"#x;;y", nullptr, nullptr, nullptr},
        {"k;;", nullptr, nullptr, "wrong amount of delimited (by \";;\"content = 1"},
        {";;v", nullptr, nullptr, "wrong amount of delimited (by \";;\"content = 1"},
        {"k;;a;;b", nullptr, nullptr, "wrong amount of delimited (by \";;\"content = 3"},
        {"   ", nullptr, nullptr,
         "Invalid line in file a\" line 2 \"   \"\nnot a comment (#) nor a delimited line (;;)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new world for each case keeps files and expected errors of one case out of the next.
        TestWorld world;
        WriteLanguages(world);
        world.WriteFile("tests/loc/en/a.txt", fmt::format("\n{}\n", c.line));
        auto* data = world->GetContent().Load<LocalizationDataManager>("tests/loc.yaml");
        data->Initialize();
        if (c.error) world.ExpectError(c.error);
        const auto texts = data->LoadLanguage(0);
        if (c.key) {
            // Exactly one entry, so a case cannot pass by storing something extra beside the
            // expected key.
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts.at(c.key), c.value);
        } else {
            EXPECT_TRUE(texts.empty());
        }
    }
}

TEST(LocalizationDataManager, FirstFileWinsAndLinesCountAcrossLineEnds) {
    TestWorld world;
    WriteLanguages(world);
    // Lone carriage returns end lines here, and the empty line between them is skipped.
    world.WriteFile("tests/loc/en/a.txt", "# one\r\rk;;first\r");
    world.WriteFile("tests/loc/en/b.txt", "\r\n\r\nk;;second\r\nm;;more");
    // Has a valid entry but not the ending .txt, so its key must not turn up.
    world.WriteFile("tests/loc/en/notes.md", "not;;read");
    auto* data = world->GetContent().Load<LocalizationDataManager>("tests/loc.yaml");
    data->Initialize();
    // The report names the file without its ending and quotes both values; the one read first
    // stays.
    world.ExpectError(
        "Warning line in file b\" line 3 \"k;;second\"\nKey = \"k\" already present with value = \"first\" "
        "new "
        "value = \"second\"");
    const auto texts = data->LoadLanguage(0);
    EXPECT_EQ(texts.at("k"), "first");
    EXPECT_EQ(texts.at("m"), "more");
    EXPECT_EQ(texts.count("not"), 0u);

    world.ExpectError("No text files found for language index=1 at location=\"tests/loc/fr-missing\"");
    // Changes the loaded list in memory. A folder without texts gives an empty map and a logged
    // error, not an exception.
    data->LanguageDataList[1].RootFolderLocation = "fr-missing";
    EXPECT_TRUE(data->LoadLanguage(1).empty());
}

TEST(LocalizationDataManager, LooksUpByLocaleAndFallsBackOnBadIndexes) {
    // Matching ignores case, treats "_" and "-" alike and drops an encoding, so "en_AU.UTF-8"
    // finds "en-au". The region counts: en_GB and pt_PT are not listed and get the default index
    // 1, even though other regions of both languages are.
    const struct {
        const char* locale;
        int index;
    } locales[] = {{"en_US", 0}, {"en_AU.UTF-8", 0}, {"en_GB", 1}, {"fr_CA", 1}, {"pt_BR", 2}, {"pt_PT", 1}};
    for (const auto& c : locales) {
        SCOPED_TRACE(c.locale);
        TestWorld world;
        WriteLanguages(world);
        engine::SetLocaleOverride(c.locale);
        auto* data = world->GetContent().Load<LocalizationDataManager>("tests/loc.yaml");
        data->Initialize();
        EXPECT_EQ(data->GetLanguageIndexByLanguageID(), c.index);
    }

    TestWorld world;
    WriteLanguages(world);
    engine::SetLocaleOverride("fr_FR");
    auto* data = world->GetContent().Load<LocalizationDataManager>("tests/loc.yaml");
    data->Initialize();
    EXPECT_EQ(data->GetLanguageIndexBySystemLanguage(), 1);
    EXPECT_EQ(data->GetIndexForLanguageID("pt"), 2);
    // Index -1 asks for no particular font and yields the first of the list; 1 picks the second.
    EXPECT_EQ(data->GetFontAsset(2, -1).FontAsset, "Quicksand Medium");
    EXPECT_EQ(data->GetFontAsset(2, 1).FontAsset, "Quicksand Light");
    EXPECT_EQ(data->GetFontAsset(1, -1).FontAsset, "Quicksand Regular") << "no fonts: the default, silently";
    // Portuguese has fonts 0 and 1, so 2 is one past the end. A wrong index is logged, whereas a
    // language without fonts asked with -1 is not.
    world.ExpectError("Invalid font index 2 for language index 2, returning default");
    EXPECT_EQ(data->GetFontAsset(2, 2).FontAsset, "Quicksand Regular");
    world.ExpectError("Error - LocalizationDataManager - unknown language id \"xx\"");
    // An unknown ID gives index 0, the first language, and not the default index 1 of the list.
    EXPECT_EQ(data->GetIndexForLanguageID("xx"), 0);
    world.ExpectError("Error - LocalizationDataManager - Invalid index 5 language count = 3");
    // An index out of range also ends at the first language, so the caller still gets usable data.
    EXPECT_EQ(data->GetLanguageDataForIndex(5).LanguageID, "en");
    // The French language has no font at its native index.
    world.ExpectError("Invalid native font index 0 for language index 1");
    EXPECT_EQ(data->GetNativeFontAsset(1).FontAsset, "Quicksand Regular");
    world.ExpectError("No sprite found for key \"flag\" and language id \"en\", returning default sprite");
    // The list names no default sprite, which leaves nothing to return but null.
    EXPECT_EQ(data->GetSpriteForIndex("flag", 0), nullptr);

    data->LanguageDataList.clear();
    // Initialize runs again so that what it derives from the list matches the emptied one.
    data->Initialize();
    world.ExpectError("Invalid index 0 language count = 0");
    EXPECT_EQ(data->GetLanguageDataForIndex(0).LanguageID, "") << "no languages: an empty one";
}

TEST(LocalizationRuntimeManager, ChoosesSavesAndSwitchesLanguages) {
    TestWorld world;
    engine::PreferenceStore store;
    world->SetPreferences(&store);
    engine::SetLocaleOverride("pt_BR");
    auto& runtime = LoadRuntime(world);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 2);
    // A detected language is saved too, not just one that was set by a call.
    EXPECT_EQ(store.GetString("language"), "pt");

    std::vector<std::pair<int, int>> changes;
    runtime.OnLanguageChanged.AddListener(nullptr, [&](int from, int to) { changes.emplace_back(from, to); });
    runtime.SetLanguage(2);
    EXPECT_TRUE(changes.empty()) << "the current language raises nothing";
    runtime.SetNextLanguage();
    runtime.SetPrevLanguage();
    runtime.SetPrevLanguage();
    runtime.SetLanguage(std::string("fr"));
    // From 2 the next step wraps to 0, the step back wraps to 2 and another leads to 1. French is
    // index 1 already, so setting it by its ID adds no fourth pair.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {2, 1}}));
    EXPECT_EQ(store.GetString("language"), "fr");
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("hello", nullptr), "Bonjour");
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("greet", nullptr, {"A", "B"}), "Salut A et B");

    world.ExpectError(
        "Value not found for language index 1 and key \"missing {0}\", returning key, click for source");
    // A missing key comes back as it is: its placeholder stays although a parameter was given.
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("missing {0}", nullptr, {"A"}), "missing {0}");
    // Out of range: logged, nothing changes.
    world.ExpectError("Invalid language index = 3 Data.Count = 3");
    // One past the last of three languages. The call is refused as a whole, so index and event
    // count below stay as they were.
    runtime.SetLanguage(3);
    EXPECT_EQ(runtime.CurrentLanugageIndex, 1);
    EXPECT_EQ(changes.size(), 3u);
}

TEST(LocalizationRuntimeManager, RestoresTheSavedChoiceAndKeepsTheFirstRuntime) {
    TestWorld world;
    engine::PreferenceStore store;
    // Saved before the runtime loads, and different from the en_US locale, so index 2 can come
    // only from the store.
    store.SetString("language", "pt");
    world->SetPreferences(&store);
    engine::SetLocaleOverride("en_US");
    auto& runtime = LoadRuntime(world, "ChosenAndSave");
    EXPECT_EQ(runtime.CurrentLanugageIndex, 2);
    EXPECT_TRUE(world.Logged("SaveLoadManager - loaded key-value pair [language]->[pt]"));
    EXPECT_TRUE(world.Logged("Localization: Loaded language id \"pt\""));

    // The reference turns false once its object is destroyed, which lets the test look at the
    // outcome without touching a dead object.
    const engine::Ref<engine::GameObject> second(&world.InstantiateYaml(
        "name: Other\ncomponents: [{LocalizationRuntimeManager: {LocalizationDataManager: "
        "tests/loc.yaml}}]\n"));
    // The second runtime is gone after this frame, and the first must still be the shared
    // instance.
    world.Frame();
    EXPECT_FALSE(static_cast<bool>(second)) << "a second runtime destroys its own object";
    EXPECT_EQ(&LocalizationRuntimeManager::Instance(), &runtime);

    TestWorld fresh;
    engine::PreferenceStore empty;
    fresh->SetPreferences(&empty);
    // With nothing saved the lookup logs an error and the locale decides: index 0 is English from
    // en_US, not the default index 1. That result is saved at once for the next start.
    fresh.ExpectError("SaveLoadManager - no value for key \"language\"");
    EXPECT_EQ(LoadRuntime(fresh, "ChosenAndSave").CurrentLanugageIndex, 0);
    EXPECT_EQ(empty.GetString("language"), "en");
}

TEST(LocalizationRuntimeManager, AForcedRuntimeWithoutDataAnswersKeysAndIgnoresSwitches) {
    TestWorld world;
    // Must be asked before Instance, which creates a runtime when there is none; this query only
    // looks.
    EXPECT_FALSE(LocalizationRuntimeManager::HasRawInstance());
    auto& runtime = LocalizationRuntimeManager::Instance();
    EXPECT_TRUE(LocalizationRuntimeManager::HasRawInstance());
    EXPECT_EQ(runtime.GetGameObject().Name(), "LocalizationRuntimeManager_FORCED");
    // With no languages there is nothing to step to, so both calls have to leave the index at -1.
    runtime.SetNextLanguage();
    runtime.SetPrevLanguage();
    EXPECT_EQ(runtime.CurrentLanugageIndex, -1);
    EXPECT_EQ(runtime.GetCurrentLanguageFontAsset(-1).FontAsset, "");
    // Without a current language a key is answered with itself, and the log says so. The sprite
    // lookup below has no such substitute and returns null.
    world.ExpectError("Invalid current language index = -1 Data.Count = 0, returning key, click for source");
    EXPECT_EQ(runtime.GetCurrentLanguageValueForKey("hello", nullptr), "hello");
    world.ExpectError("Invalid current language index = -1 Data.Count = 0");
    EXPECT_EQ(runtime.GetCurrentLanguageSpriteForKey("flag"), nullptr);
}

TEST(LocalizedAssigners, FollowLanguageChangesAndSurviveABadTranslation) {
    TestWorld world;
    engine::SetLocaleOverride("en_US");
    auto& runtime = LoadRuntime(world);
    // Each child covers one way to fill a label: a plain key, a value with a broken format,
    // parameters that are keys themselves, text joined from keys and raw pieces, and a label that
    // waits for its first setup from code.
    auto& root = world.InstantiateYaml(R"(
name: Screen
children:
  - name: Title
    components: [{Text: {}}, {LocalizationUITextAssign: {ContentKey: hello, StandardUIText: .}}]
  - name: Broken
    components: [{Text: {}}, {LocalizationUITextAssign: {ContentKey: bad, Params: [x], StandardUIText: .}}]
  - name: Keys
    components:
      - RichText: {}
      - LocalizationUITextAssign: {ContentKey: greet, Params: [hello, yes], LocalizeParameters: true,
                                   UseStandardUIText: false, RichTextLabel: .}
  - name: Joined
    components:
      - RichText: {}
      - LocalizationUITextAssignMultipleKey:
          Text: .
          Pieces: [{KeyOrRawValue: hello, IsKey: true}, {KeyOrRawValue: " - "}, {KeyOrRawValue: yes, IsKey: true}]
  - name: Later
    components:
      - Text: {}
      - LocalizationUITextAssign: {ContentKey: hello, StandardUIText: ., ShouldSubscribeAndSetupInEnable: false,
                                   ShouldSubscribeAndSetupOnFirstExternalSetup: true}
)");
    // Asks for Text, which finds the RichText labels as well, so one helper reads every child.
    auto text = [&](const char* name) {
        return root.GetTransform().Find(name)->GetGameObject().GetComponent<engine::Text>()->GetText();
    };
    world.ExpectError("Invalid format in the value of key \"bad\"");
    EXPECT_EQ(text("Title"), "Hello");
    // When formatting fails the unformatted value is shown, so the label is not left blank.
    EXPECT_EQ(text("Broken"), "Broken {0");
    // Both parameters are looked up as keys before they go into the sentence: "hello" turns into
    // Hello and "yes" into Yes.
    EXPECT_EQ(text("Keys"), "Hi Hello and Yes");
    EXPECT_EQ(text("Joined"), "Hello - Yes");
    // This label does nothing on being enabled and stays empty until code sets it up.
    EXPECT_EQ(text("Later"), "");

    auto& later =
        *root.GetTransform().Find("Later")->GetGameObject().GetComponent<LocalizationUITextAssign>();
    // The first setup from code also subscribes the label, which is why it follows the switch to
    // French further down.
    later.SetupKeyAndLocalize("greet", {"1", "2"}, false);
    later.SetupKeyAndLocalize("greet", {}, false);
    EXPECT_EQ(text("Later"), "Hi 1 and 2") << "no new parameters keep the old ones";

    auto& title = root.GetTransform().Find("Title")->GetGameObject();
    // While inactive, the label misses both switches and keeps its English text. On activation it
    // reads the language of that moment, French, without any replay of the one in between.
    title.SetActive(false);
    runtime.SetLanguage(2);
    runtime.SetLanguage(1);
    EXPECT_EQ(text("Title"), "Hello") << "a hidden label waits";
    title.SetActive(true);
    EXPECT_EQ(text("Title"), "Bonjour");
    EXPECT_EQ(text("Keys"), "Salut Bonjour et Oui");
    EXPECT_EQ(text("Joined"), "Bonjour - Oui");
    EXPECT_EQ(text("Later"), "Salut 1 et 2");
    // The failed English format did not end the subscription: the French value is well formed and
    // takes the parameter x.
    EXPECT_EQ(text("Broken"), "Mal x");
}

TEST(LocalizedAssigners, SetFontsFromTheLanguage) {
    TestWorld world;
    engine::SetLocaleOverride("pt_BR");
    LoadRuntime(world);
    auto& root = world.InstantiateYaml(R"(
name: Screen
children:
  - {name: Font, components: [{RichText: {}}, {LocalizationUIFontOnlyAssign: {Text: .}}]}
  - {name: Raw, components: [{RichText: {}}, {LocalizationInputKeyUITextAssign: {Text: ., NoneKey: hello}}]}
)");
    auto label = [&](const char* name) {
        return root.GetTransform().Find(name)->GetGameObject().GetComponent<engine::RichText>();
    };
    // Portuguese lists Quicksand Medium first, and this assigner sets the font without being given
    // a key.
    EXPECT_EQ(label("Font")->FontName(), "Quicksand Medium");
    EXPECT_EQ(label("Raw")->GetText(), "Ola");
    // Replaces the translated text by a literal one. Such text belongs to no language, so the font
    // goes back to the default of the list, too.
    label("Raw")->GetGameObject().GetComponent<LocalizationInputKeyUITextAssign>()->SetRawValueExplicit(
        "typed");
    EXPECT_EQ(label("Raw")->GetText(), "typed");
    EXPECT_EQ(label("Raw")->FontName(), "Quicksand Regular") << "raw text shows in the default font";
}

TEST(LocalizationDataManager, ShippedLanguagesCarryEveryEnglishWord) {
    TestWorld world;
    auto* data = world->GetContent().Load<LocalizationDataManager>("common/localization.yaml");
    data->Initialize();
    // A count fixed on purpose: adding or removing a shipped language means changing it here.
    ASSERT_EQ(data->LanguageCount, 6);
    const auto english = data->LoadLanguage(0);
    // A lower bound, since an English list that failed to load would be empty and let the
    // comparisons below pass too easily.
    EXPECT_GE(english.size(), 20u);
    for (int i = 1; i < data->LanguageCount; ++i) {
        SCOPED_TRACE(data->LanguageDataList[static_cast<size_t>(i)].LanguageID);
        const auto texts = data->LoadLanguage(i);
        // Equal sizes together with the presence of each English key mean the same set of keys, so
        // a leftover key in a translation is found as well.
        EXPECT_EQ(texts.size(), english.size());
        for (const auto& [key, value] : english) EXPECT_EQ(texts.count(key), 1u) << key;
    }
    // German in Austria still finds German, while Korean is not shipped and falls back to English.
    const struct {
        const char* locale;
        const char* id;
    } cases[] = {{"ja_JP", "ja"}, {"pt_BR", "pt"}, {"de_AT", "de"}, {"ko_KR", "en"}, {"", "en"}};
    for (const auto& c : cases) {
        engine::SetLocaleOverride(c.locale);
        EXPECT_EQ(
            data->LanguageDataList[static_cast<size_t>(data->GetLanguageIndexByLanguageID())].LanguageID,
            c.id)
            << c.locale;
    }
}

TEST(LocalizedAssigners, PicturesFollowTheLanguageAndFallBackWhenMissing) {
    TestWorld world;
    engine::SetLocaleOverride("en_US");
    WriteLanguages(world);
    // The three assets step down in coverage: flag has both languages, badge just English, blank
    // no sprite at all.
    world.WriteFile("tests/flag.yaml", R"(
type: LocalizationSpriteData
Key: flag
LanguageSpriteDataList:
  - {LanguageID: en, Sprite: common/sprites/circle.yaml}
  - {LanguageID: fr, Sprite: common/sprites/pill.yaml}
)");
    world.WriteFile("tests/badge.yaml", R"(
type: LocalizationSpriteData
Key: badge
LanguageSpriteDataList: [{LanguageID: en, Sprite: common/sprites/circle.yaml}]
)");
    world.WriteFile("tests/blank.yaml", "type: LocalizationSpriteData\nKey: blank\n");
    std::string yaml = kLanguages;
    yaml.replace(yaml.find("%MODE%"), 6, "LanguageID");
    // Appended without indentation, so both entries become top-level fields of the list. The file
    // written below replaces the one from WriteLanguages, which has no sprites.
    yaml +=
        "LanguageSpriteData: [tests/flag.yaml, tests/badge.yaml, tests/blank.yaml]\n"
        "DefaultLocalizationSprite: common/sprites/rounded.yaml\n";
    world.WriteFile("tests/loc.yaml", yaml);
    world.LoadScene(
        "objects:\n  - {name: Loc, components: [{LocalizationRuntimeManager: "
        "{LocalizationDataManager: tests/loc.yaml}}]}\n");
    auto& runtime = LocalizationRuntimeManager::Instance();
    auto& content = world->GetContent();
    engine::Sprite* circle = content.Load<engine::Sprite>("common/sprites/circle.yaml");
    engine::Sprite* pill = content.Load<engine::Sprite>("common/sprites/pill.yaml");
    engine::Sprite* rounded = content.Load<engine::Sprite>("common/sprites/rounded.yaml");
    auto& flag = world.InstantiateYaml(
        "name: Flag\ncomponents: [{Image: {}}, {LocalizationSpriteUIImageAssign: {ContentKey: flag, Image: "
        ".}}]\n");
    auto& image = *flag.GetComponent<engine::Image>();
    EXPECT_EQ(image.GetSprite(), circle);
    runtime.SetLanguage(1);
    EXPECT_EQ(image.GetSprite(), pill);

    // French is current by now. Badge lacks it and shows the sprite it does have. Blank has none
    // and shows nothing, even though the list has a default sprite. That default serves only a key
    // that no asset carries, as with "nope".
    const struct {
        const char* key;
        engine::Sprite* shown;
        const char* error;
    } cases[] = {
        {"badge", circle, "No sprite found for language \"fr\" in asset "},
        {"blank", nullptr, "No sprite found for language \"fr\" in asset "},
        {"nope", rounded,
         "No sprite found for key \"nope\" and language id \"fr\", returning default sprite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        world.ExpectError(c.error);
        flag.GetComponent<LocalizationSpriteUIImageAssign>()->SetupKeyAndLocalize(c.key);
        EXPECT_EQ(image.GetSprite(), c.shown);
    }

    auto* data = runtime.LocalizationDataManager.Get();
    // Puts the flag asset in a second time, behind flag, badge and blank.
    data->LanguageSpriteData.push_back(data->LanguageSpriteData.front());
    EXPECT_THROW(data->ReloadData(), std::runtime_error) << "sprite keys must be unique";
    // The map is filled in order, so the exception at the fourth entry leaves the first three in
    // place.
    EXPECT_EQ(data->GetSpriteForIndex("flag", 0), circle) << "the keys before the repeat stay mapped";
}

TEST(LocalizationRuntimeManagerEditorTestBridge, TheComboKeyMustBeHeldOnlyWhenAsked) {
    TestWorld world;
    auto& bridge = world.Spawn<LocalizationRuntimeManagerEditorTestBridge>("Keys");
    auto& input = world->GetInput();
    // Holding the combo key is required by default, so without it the bridge refuses.
    EXPECT_FALSE(bridge.IsComboKeyValid());
    input.KeyDown(engine::Key::LeftShift);
    // The key state is read after a frame has taken in the input.
    world.Frame();
    EXPECT_TRUE(bridge.IsComboKeyValid());
    input.KeyUp(engine::Key::LeftShift);
    world.Frame();
    // With the requirement off the answer is true although the key has just been released.
    bridge.UseComboKeyForActivation = false;
    EXPECT_TRUE(bridge.IsComboKeyValid());
}

// What the game would meet only on switching language is found as the list loads.
TEST(LocalizationDataManager, LoadingReportsLanguagesTheGameCouldNotShow) {
    TestWorld world;
    // Each entry brings one fault, and the default index 5 is one past the last of five languages,
    // 0 to 4.
    world.WriteFile("tests/langs.yaml", R"(type: LocalizationDataManager
DefaultLanguageIndex: 5
ResourcesFolderPrefix: tests/langs/
LanguageDataList:
  - {LanguageID: en, RootFolderLocation: en}
  - {LanguageID: en, RootFolderLocation: en}
  - {LanguageID: xx, RootFolderLocation: missing}
  - {LanguageID: yy, RootFolderLocation: empty}
  - {LanguageID: zz, RootFolderLocation: binary}
)");
    world.WriteFile("tests/langs/en/a.txt", "hello;;Hello\n");
    // A byte order mark, spaces and line ends carry no text, so the file counts as empty despite
    // its size.
    world.WriteFile("tests/langs/empty/a.txt", "\xEF\xBB\xBF\n  \n");
    // The length is given because of the zero byte: without it the string would end there and look
    // like the plain text "hello;;". Seven visible characters and three control bytes make 10.
    world.WriteFile("tests/langs/binary/a.txt", std::string("hello;;\0\x01\x02", 10));
    // Loading alone has to find the faults; neither Initialize nor LoadLanguage is called.
    world->GetContent().Load<LocalizationDataManager>("tests/langs.yaml");
    const auto errors = world->GetContent().TakeErrors();
    std::vector<std::string> found;
    for (const auto& e : errors) found.push_back(e.where + ": " + e.message);
    EXPECT_EQ(found, (std::vector<std::string>{
                         "tests/langs.yaml:2: DefaultLanguageIndex 5 is not one of the 5 languages",
                         "tests/langs.yaml:6: the language ID \"en\" appears twice",
                         "tests/langs.yaml:7: there are no text files in tests/langs/missing",
                         "tests/langs/empty/a.txt: the file is empty",
                         "tests/langs/binary/a.txt: the file is not text",
                     }));
}
