/*
 * Keeps words that views insert into their own text in the current language. The base class
 * subscribes on creation and then calls its own listener once, so the first language and later
 * changes take the same path: the listener drops changes that need no work, records the index and
 * calls the subclass's AssignWords. Each subclass looks its keys up in the runtime and stores the
 * results in its view's fields. Order matters where text is already on screen, because the refresh
 * or swap depends on what those fields hold at that moment.
 */
#include "interface/localization/localized_view_words.h"

#include "core/flow/level_manager.h"
#include "core/progression/upgrade_view.h"
#include "engine/reflect/type.h"
#include "interface/countdown/start_countdown_view.h"
#include "interface/localization/localization_runtime_manager.h"
#include "interface/settings/gameplay_settings_views.h"
#include "interface/views/level_view.h"

DESCRIBE(LocalizedWordsAssign, engine::Component) { FIELDS(LastLanguageIndexAssigned, _didSubscribe); }

DESCRIBE(LocalizationLevelViewAssign, LocalizedWordsAssign) { FIELDS(LevelView, LevelKey, BonusLevelKey); }

DESCRIBE(LocalizationSettingsViewAssign, LocalizedWordsAssign) {
    FIELDS(VolumeView, VibrationView, OnKey, OffKey);
}

DESCRIBE(LocalizationCountdownAssign, LocalizedWordsAssign) { FIELDS(CountdownView, GoKey); }

DESCRIBE(LocalizationUpgradeItemViewAssign, LocalizedWordsAssign) {
    FIELDS(ItemView, MaxLevelKey, FreePriceKey);
}

namespace {

LocalizationRuntimeManager& Runtime() { return LocalizationRuntimeManager::Instance(); }

}  // namespace

// --- LocalizedWordsAssign

void LocalizedWordsAssign::Created() {
    _didSubscribe = true;
    Runtime().OnLanguageChanged.AddListener(this, &LocalizedWordsAssign::OnLanguageChangedListener);
    // A language chosen before this subscription would not be announced again, so the current one
    // is replayed by hand. The -1 stands in for the previous language, which the listener ignores.
    OnLanguageChangedListener(-1, Runtime().CurrentLanugageIndex);
}

void LocalizedWordsAssign::Destroyed() {
    // The instance check comes before Runtime() is called, because at teardown the manager may
    // already be gone.
    if (_didSubscribe && LocalizationRuntimeManager::HasRawInstance())
        Runtime().OnLanguageChanged.RemoveListener(this, &LocalizedWordsAssign::OnLanguageChangedListener);
}

// Before the runtime has chosen its first language there is nothing to show: its first change fills it in.
void LocalizedWordsAssign::OnLanguageChangedListener(int, int newLanguageID) {
    // With a LanguageCount of 3, indexes 0 to 2 pass, while -1 and 3 are refused.
    const bool hasLanguage = newLanguageID >= 0 && newLanguageID < Runtime().LanguageCount;
    // A refused change returns before the index is recorded, so a language missed for lack of a
    // view can still be assigned by a later call.
    if (!HasTarget() || !hasLanguage || newLanguageID == LastLanguageIndexAssigned) return;
    LastLanguageIndexAssigned = newLanguageID;
    AssignWords();
}

// --- LocalizationLevelViewAssign

bool LocalizationLevelViewAssign::HasTarget() const { return static_cast<bool>(LevelView); }

// The prefixes are stored before the level listener is called, since that call is what makes the
// view use them. It passes the unchanged level index just to refresh the label; without a level
// manager the new prefixes wait for the view's next update.
void LocalizationLevelViewAssign::AssignWords() {
    LevelView->PrefixTextLevelKey = Runtime().GetCurrentLanguageValueForKey(LevelKey, this);
    LevelView->PrefixTextBonusLevelKey = Runtime().GetCurrentLanguageValueForKey(BonusLevelKey, this);
    if (const LevelManager* levels = LevelManager::Instance())
        LevelView->OnLevelNumberChangedListener(levels->CurrentLevelIndex());
}

// --- LocalizationSettingsViewAssign

void LocalizationSettingsViewAssign::AssignWords() {
    // Either view may be unset, so each is tested separately and HasTarget keeps its base answer
    // of true. The captions are written before UpdateUI so that the refresh shows the new ones.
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

bool LocalizationCountdownAssign::HasTarget() const { return static_cast<bool>(CountdownView); }

// Writes the field without refreshing, so a word already on screen is left as it is.
void LocalizationCountdownAssign::AssignWords() {
    CountdownView->GoText = Runtime().GetCurrentLanguageValueForKey(GoKey, this);
}

// --- LocalizationUpgradeItemViewAssign

bool LocalizationUpgradeItemViewAssign::HasTarget() const { return static_cast<bool>(ItemView); }

namespace {

// Replaces a label only when its whole text equals the old word. If the old word is "MAX", a label
// reading "MAX" changes, but one reading "3" keeps its number. A null label is skipped.
void SwapShownWord(engine::RichText* text, const std::string& oldWord, const std::string& newWord) {
    if (text && text->GetText() == oldWord) text->SetText(newWord);
}

}  // namespace

void LocalizationUpgradeItemViewAssign::AssignWords() {
    const std::string max = Runtime().GetCurrentLanguageValueForKey(MaxLevelKey, this);
    const std::string free = Runtime().GetCurrentLanguageValueForKey(FreePriceKey, this);
    // Both swaps need the old words still held by the view. Storing the new words first would make
    // the comparison miss, and the old caption would stay on screen.
    SwapShownWord(ItemView->CurrentUpgradeIndexText.Get(), ItemView->MaxLevelText, max);
    SwapShownWord(ItemView->NextIndexPriceText.Get(), ItemView->FreePriceText, free);
    ItemView->MaxLevelText = max;
    ItemView->FreePriceText = free;
}
