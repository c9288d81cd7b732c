#include "interface/localization/localized_view_words.h"

#include "core/levels/level_manager.h"
#include "core/progression/upgrade_view.h"
#include "engine/reflect/type.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/localization/localization_runtime_manager.h"
#include "interface/settings/gameplay_settings_views.h"
#include "interface/views/level_view.h"

DESCRIBE(LocalizationLevelViewAssign, engine::Component) {
    FIELDS(LevelView, LevelKey, BonusLevelKey, LastLanguageIndexAssigned, _didSubscribe);
}

DESCRIBE(LocalizationSettingsViewAssign, engine::Component) {
    FIELDS(VolumeView, VibrationView, OnKey, OffKey, LastLanguageIndexAssigned, _didSubscribe);
}

DESCRIBE(LocalizationCountdownAssign, engine::Component) {
    FIELDS(CountdownView, GoKey, LastLanguageIndexAssigned, _didSubscribe);
}

DESCRIBE(LocalizationUpgradeItemViewAssign, engine::Component) {
    FIELDS(ItemView, MaxLevelKey, FreePriceKey, LastLanguageIndexAssigned, _didSubscribe);
}

namespace {

LocalizationRuntimeManager& Runtime() { return LocalizationRuntimeManager::Instance(); }

// Before the runtime has chosen its first language there is nothing to show: its first change fills it in.
bool HasLanguage(int index) { return index >= 0 && index < Runtime().LanguageCount; }

template <class A>
void Unsubscribe(A* assigner, void (A::*listener)(int, int), bool did) {
    if (did && LocalizationRuntimeManager::HasRawInstance())
        Runtime().OnLanguageChanged.RemoveListener(assigner, listener);
}

}  // namespace

// --- LocalizationLevelViewAssign

void LocalizationLevelViewAssign::Created() {
    _didSubscribe = true;
    Runtime().OnLanguageChanged.AddListener(this, &LocalizationLevelViewAssign::OnLanguageChangedListener);
    OnLanguageChangedListener(-1, Runtime().CurrentLanugageIndex);
}

void LocalizationLevelViewAssign::Destroyed() {
    Unsubscribe(this, &LocalizationLevelViewAssign::OnLanguageChangedListener, _didSubscribe);
}

void LocalizationLevelViewAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!LevelView || !HasLanguage(newLanguageID) || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    LevelView->PrefixTextLevelKey = Runtime().GetCurrentLanguageValueForKey(LevelKey, this);
    LevelView->PrefixTextBonusLevelKey = Runtime().GetCurrentLanguageValueForKey(BonusLevelKey, this);
    if (const LevelManager* levels = LevelManager::Instance())
        LevelView->OnLevelNumberChangedListener(levels->CurrentLevelIndex());
}

// --- LocalizationSettingsViewAssign

void LocalizationSettingsViewAssign::Created() {
    _didSubscribe = true;
    Runtime().OnLanguageChanged.AddListener(this, &LocalizationSettingsViewAssign::OnLanguageChangedListener);
    OnLanguageChangedListener(-1, Runtime().CurrentLanugageIndex);
}

void LocalizationSettingsViewAssign::Destroyed() {
    Unsubscribe(this, &LocalizationSettingsViewAssign::OnLanguageChangedListener, _didSubscribe);
}

void LocalizationSettingsViewAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!HasLanguage(newLanguageID) || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    const std::string on = Runtime().GetCurrentLanguageValueForKey(OnKey, this);
    const std::string off = Runtime().GetCurrentLanguageValueForKey(OffKey, this);
    if (VolumeView) {
        VolumeView->VolumeTextOn = on;
        VolumeView->VolumeTextOff = off;
        VolumeView->UpdateUI();
    }
    if (VibrationView) {
        VibrationView->VibrationTextOn = on;
        VibrationView->VibrationTextOff = off;
        VibrationView->UpdateUI();
    }
}

// --- LocalizationCountdownAssign

void LocalizationCountdownAssign::Created() {
    _didSubscribe = true;
    Runtime().OnLanguageChanged.AddListener(this, &LocalizationCountdownAssign::OnLanguageChangedListener);
    OnLanguageChangedListener(-1, Runtime().CurrentLanugageIndex);
}

void LocalizationCountdownAssign::Destroyed() {
    Unsubscribe(this, &LocalizationCountdownAssign::OnLanguageChangedListener, _didSubscribe);
}

void LocalizationCountdownAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!CountdownView || !HasLanguage(newLanguageID) || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    CountdownView->GoText = Runtime().GetCurrentLanguageValueForKey(GoKey, this);
}

// --- LocalizationUpgradeItemViewAssign

void LocalizationUpgradeItemViewAssign::Created() {
    _didSubscribe = true;
    Runtime().OnLanguageChanged.AddListener(this,
                                            &LocalizationUpgradeItemViewAssign::OnLanguageChangedListener);
    OnLanguageChangedListener(-1, Runtime().CurrentLanugageIndex);
}

void LocalizationUpgradeItemViewAssign::Destroyed() {
    Unsubscribe(this, &LocalizationUpgradeItemViewAssign::OnLanguageChangedListener, _didSubscribe);
}

namespace {

void SwapShownWord(engine::RichText* text, const std::string& oldWord, const std::string& newWord) {
    if (text && text->GetText() == oldWord) text->SetText(newWord);
}

}  // namespace

void LocalizationUpgradeItemViewAssign::OnLanguageChangedListener(int, int newLanguageID) {
    if (!ItemView || !HasLanguage(newLanguageID) || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    const std::string max = Runtime().GetCurrentLanguageValueForKey(MaxLevelKey, this);
    const std::string free = Runtime().GetCurrentLanguageValueForKey(FreePriceKey, this);
    SwapShownWord(ItemView->CurrentUpgradeIndexText.Get(), ItemView->MaxLevelText, max);
    SwapShownWord(ItemView->NextIndexPriceText.Get(), ItemView->FreePriceText, free);
    ItemView->MaxLevelText = max;
    ItemView->FreePriceText = free;
}
