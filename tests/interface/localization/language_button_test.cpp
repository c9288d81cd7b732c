// The settings' language button, the kept choice, and the rig's words in the chosen language.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/level_manager.h"
#include "engine/device/locale.h"
#include "engine/input/input.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/text.h"
#include "interface/localization/localization_language_button.h"
#include "interface/localization/localization_runtime_manager.h"
#include "interface/scene_path.h"
#include "support/test_world.h"

using testing_support::TestWorld;

namespace {

// Two languages are enough to test both a step and the wrap back. Japanese lists two fonts and
// names the second as its native one, so its own name needs index 1 where a plain lookup would
// take index 0.
constexpr const char* kLanguages = R"(
type: LocalizationDataManager
LanguageDetectionMode: LanguageID
ResourcesFolderPrefix: tests/loc/
LanguageDataList:
  - {LanguageID: en, RootFolderLocation: en, NativeLanguageName: English, LanguageIDsList: [en],
     FontDataAssetList: [{FontAsset: Quicksand Bold}]}
  - {LanguageID: ja, RootFolderLocation: ja, NativeLanguageName: 日本語, LanguageIDsList: [ja],
     NativeFontIndex: 1, FontDataAssetList: [{FontAsset: Quicksand Bold}, {FontAsset: Droid Sans Fallback}]}
)";

// A runtime (with the keeper of the chosen language before it, as the boot scene has it) and a button.
void LoadButtonScene(TestWorld& world) {
    // Has to come before the scene loads, because the runtime picks its language while loading.
    engine::SetLocaleOverride("en_US");
    world.WriteFile("tests/loc.yaml", kLanguages);
    world.WriteFile("tests/loc/en/a.txt", "hello;;Hello\n");
    world.WriteFile("tests/loc/ja/a.txt", "hello;;こんにちは\n");
    world->GetInput().SetScreenSize(540, 960);
    // The name label starts in Quicksand Regular, a font neither language lists, so a font seen
    // later must have been set by the button.
    world.LoadScene(R"(objects:
  - name: Localization
    components:
      - LocalizationKeepChosenLanguage: {LocalizationDataManager: tests/loc.yaml}
      - LocalizationRuntimeManager: {LocalizationDataManager: tests/loc.yaml}
  - name: UI
    components: [Canvas, EventSystem]
    children:
      - name: Language
        components:
          - RectTransform: {_sizeDelta: [300, 100]}
          - Image
          - Button
          - LocalizationLanguageButton: {Button: ., LanguageNameText: Name}
        children:
          - {name: Name, components: [{RichText: {_font: Quicksand Regular}}]}
)");
    world.Frame();
}

// Press and release get a frame each, so the interface sees the touch go down before it goes up.
// Positions are in pixels of the 540 by 960 screen.
void Tap(TestWorld& world, engine::Vector2 at) {
    world.Press(at);
    world.Frame();
    world.Release(at);
    world.Frame();
}

}  // namespace

TEST(LocalizationLanguageButton, StepsToTheNextLanguageShowsItsOwnNameAndKeepsTheChoice) {
    // Lives outside the blocks so that it outlasts each world pointing to it and carries the
    // choice from the first start to the second.
    engine::PreferenceStore store;
    {
        TestWorld world;
        // The store must be in place before the scene loads, or the saved language would be looked
        // up elsewhere.
        world->SetPreferences(&store);
        LoadButtonScene(world);
        auto& name = *At("UI/Language/Name").GetComponent<engine::RichText>();
        EXPECT_EQ(name.GetText(), "English");
        EXPECT_EQ(name.FontName(), "Quicksand Bold");
        // The runtime saves a detected language under "language" as well, so that entry cannot
        // tell a choice from a guess. This second key can, and it may appear only after a tap.
        EXPECT_FALSE(store.HasKey(LocalizationKeepChosenLanguage::CHOSEN_KEY)) << "detection is no choice";

        // The middle of the screen, where the button lies.
        Tap(world, {270, 480});
        EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 1);
        EXPECT_EQ(name.GetText(), "日本語");
        EXPECT_EQ(name.FontName(), "Droid Sans Fallback") << "the name shows in its own script's font";
        EXPECT_EQ(store.GetString("language"), "ja");
        EXPECT_TRUE(store.HasKey(LocalizationKeepChosenLanguage::CHOSEN_KEY));
    }
    {
        // The next start keeps the choice over the device's locale, without a missing-key error.
        TestWorld world;
        world->SetPreferences(&store);
        LoadButtonScene(world);
        // The scene sets the locale to en_US, which alone would give index 0; index 1 can come
        // only from the store.
        EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 1);
        EXPECT_EQ(At("UI/Language/Name").GetComponent<engine::RichText>()->GetText(), "日本語");
        Tap(world, {270, 480});
        EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 0) << "the last wraps around";
    }
    {
        // Without the player's choice the locale still decides, whatever an earlier start saved.
        engine::PreferenceStore detected;
        // A saved language without the key that marks a choice, as a start that merely detected
        // Japanese would leave it.
        detected.SetString("language", "ja");
        TestWorld world;
        world->SetPreferences(&detected);
        LoadButtonScene(world);
        EXPECT_EQ(LocalizationRuntimeManager::Instance().CurrentLanugageIndex, 0);
    }
}

// Runs the shared rig with its real language list. The taps are pixel positions in the rig's
// layout and the words come from its text files, so a change to either has to be carried over
// here.
TEST(LocalizedRig, HudAndSettingsWordsFollowTheLanguageButton) {
    TestWorld world;
    engine::PreferenceStore store;
    world->SetPreferences(&store);
    engine::SetLocaleOverride("es_ES");
    WriteTestLevels(world);
    world->GetInput().SetScreenSize(540, 960);
    world.LoadScene(R"(objects:
  - name: Localization
    components: [{LocalizationRuntimeManager: {LocalizationDataManager: common/localization.yaml}}]
  - template: common/rig/flow.yaml
    components: [{LevelManager: {LevelDataManager: tests/levels.yaml}}]
)");
    world.Frame();
    // Looks the label up anew on each call and so returns the words of the moment.
    const auto text = [](const char* path) { return At(path).GetComponent<engine::RichText>()->GetText(); };
    Tap(world, {100, 895});  // the settings button
    ASSERT_TRUE(At("Flow/UI/Settings").ActiveSelf());
    EXPECT_EQ(text("Flow/UI/Settings/Sound/State"), "Sí");
    EXPECT_EQ(text("Flow/UI/Settings/Language/Name"), "Español");
    Tap(world, {270, 635});  // sound off
    EXPECT_EQ(text("Flow/UI/Settings/Sound/State"), "No");

    // The button steps through the shipped list in order, Spanish, Portuguese, Japanese.
    // Reordering that list breaks the expectations from here on.
    Tap(world, {270, 470});  // the language button: Portuguese
    EXPECT_EQ(text("Flow/UI/Settings/Language/Name"), "Português");
    EXPECT_EQ(text("Flow/UI/Settings/Language/Label"), "Idioma");
    EXPECT_EQ(text("Flow/UI/Settings/Sound/State"), "Não");
    EXPECT_EQ(text("Flow/UI/Settings/Vibration/State"), "Sim");
    Tap(world, {270, 470});  // Japanese
    EXPECT_EQ(text("Flow/UI/Settings/Vibration/State"), "オン");
    // The font has to change together with the words, as the label would otherwise keep the one of
    // the language before.
    EXPECT_EQ(At("Flow/UI/Settings/Vibration/State").GetComponent<engine::RichText>()->FontName(),
              "Droid Sans Fallback");
    EXPECT_EQ(store.GetString("language"), "ja");

    // The settings are closed first so that the next tap reaches the start of the game.
    Tap(world, {270, 265});  // close
    Tap(world, {270, 480});  // start
    ASSERT_TRUE(At("Flow/UI/Hud").ActiveSelf());
    auto& prefix = *At("Flow/UI/Hud/Level/Prefix").GetComponent<engine::RichText>();
    EXPECT_EQ(prefix.GetText(), "レベル");
    EXPECT_EQ(prefix.FontName(), "Droid Sans Fallback");

    // A bonus level takes the other word, in the language of the moment.
    LevelManager::Instance()->UseBonusLevels = true;
    // With a value of 1 even the first level counts as a bonus level, so no other level has to be
    // played.
    LevelManager::Instance()->BonusLevelMod = 1;
    // Setting the two fields does not redraw the prefix. The language change does, and it takes
    // the word for a bonus level within the call, as no frame runs before the check.
    LocalizationRuntimeManager::Instance().SetLanguage(std::string("pt"));
    EXPECT_EQ(prefix.GetText(), "Bônus");
    EXPECT_EQ(text("Flow/UI/Hud/Level/Number"), "1");
}
