/*
 * Ties a UI button to the localization runtime. A click moves the runtime to its next language,
 * and the runtime's change event brings the new index back to the listener, which redraws the
 * label. The click also stores a marker key; a second component looks for it when created and sets
 * the detection mode that InitializeLoad later reads.
 */
#include "interface/localization/localization_language_button.h"

#include <utility>

#include "engine/object/game_object.h"
#include "engine/reflect/type.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"
#include "interface/localization/localization_runtime_manager.h"

DESCRIBE(LocalizationLanguageButton, engine::Component) {
    FIELDS(Button, LanguageNameText, LastLanguageIndexAssigned, _didFirstEnable);
    OPERATIONS(OnClicked);
}

DESCRIBE(LocalizationKeepChosenLanguage, engine::Component) { FIELDS(LocalizationDataManager); }

void LocalizationLanguageButton::Started() {
    if (Button) Button->onClick.AddListener(this, &LocalizationLanguageButton::OnClicked);
}

void LocalizationLanguageButton::Enabled() {
    auto& runtime = LocalizationRuntimeManager::Instance();
    // Redraws on each enable, because the listener ignores changes that arrive while the button is
    // inactive.
    OnLanguageChangedListener(0, runtime.CurrentLanugageIndex);
    if (!std::exchange(_didFirstEnable, true))
        runtime.OnLanguageChanged.AddListener(this, &LocalizationLanguageButton::OnLanguageChangedListener);
}

void LocalizationLanguageButton::Destroyed() {
    // Instance() would build a new runtime when none exists, so the cache is tested first.
    if (_didFirstEnable && LocalizationRuntimeManager::HasRawInstance())
        LocalizationRuntimeManager::Instance().OnLanguageChanged.RemoveListener(
            this, &LocalizationLanguageButton::OnLanguageChangedListener);
}

void LocalizationLanguageButton::OnClicked() {
    auto& runtime = LocalizationRuntimeManager::Instance();
    if (runtime.LanguageCount <= 0) return;
    runtime.SetNextLanguage();
    // Created tests only that this key exists. With a single language the index stays put, yet the
    // click still counts as a choice.
    SaveLoadManager::Save(LocalizationKeepChosenLanguage::CHOSEN_KEY, runtime.GetCurrentLanguageID());
}

void LocalizationLanguageButton::OnLanguageChangedListener(int, int newLanguageID) {
    if (!IsActiveAndEnabled() || newLanguageID == LastLanguageIndexAssigned || !LanguageNameText) return;
    auto& runtime = LocalizationRuntimeManager::Instance();
    // Rejected before the index is recorded, so a later valid index still gets through.
    if (newLanguageID < 0 || newLanguageID >= runtime.LanguageCount) return;
    LastLanguageIndexAssigned = newLanguageID;
    const LanguageFontData font = runtime.GetNativeLanguageFontAssetForIndex(newLanguageID);
    if (!font.FontAsset.empty() && font.FontAsset != LanguageNameText->FontName()) {
        LanguageNameText->SetFontName(font.FontAsset);
        if (font.Material) LanguageNameText->SetSharedMaterial(font.Material.Get());
    }
    LanguageNameText->SetText(runtime.GetNativeLanguageNameForIndex(newLanguageID));
}

void LocalizationKeepChosenLanguage::Created() {
    const auto* store = engine::World::Current().Preferences();
    if (LocalizationDataManager && store && store->HasKey(CHOSEN_KEY))
        LocalizationDataManager->LanguageDetectionMode = ::LanguageDetectionMode::ChosenAndSave;
}
