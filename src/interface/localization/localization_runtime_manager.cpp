/*
 * Holds the current language index and one text table per language, and answers lookups for texts,
 * fonts and sprites. Created claims the singleton slot and runs InitializeLoad, which sizes the
 * tables and picks the first language by the asset's detection mode. Every change of language goes
 * through SetLanguage(int), which loads the table on first use, saves the ID and then tells the
 * listeners. Lookups read the table at the current index and fall back to the key itself, so
 * callers get something to show even before a language is set.
 */
#include "interface/localization/localization_runtime_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/input/key_serializer.h"
#include "engine/log/log.h"
#include "engine/math/numbers.h"
#include "engine/object/game_object.h"
#include "engine/reflect/type.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE(LocalizationRuntimeManager, engine::Component) {
    FIELDS(LocalizationDataManager, IsDataLoadedList, LanguageCount, CurrentLanugageIndex, _didInitialize,
           _loadedLanguageIndex);
    // SetLanguage is overloaded, so each version is registered by its signature; the bare name
    // would not say which one is meant.
    OVERLOAD(SetLanguage, void(int));
    OVERLOAD(SetLanguage, void(const std::string&));
    OPERATIONS(InitializeLoad, SetNextLanguage, SetPrevLanguage, LoadLanguage, LoadEntireLanguageData,
               SaveLanguage);
}

DESCRIBE(LocalizationRuntimeManagerEditorTestBridge, engine::Component) {
    FIELDS(UseComboKeyForActivation, ComboKeyForActivation, PreviousLanguage, NextLanguage);
}

bool SaveLoadManager::Load(const std::string& key, std::string& value) {
    auto* store = engine::World::Current().Preferences();
    if (store && store->HasKey(key)) {
        value = store->GetString(key);
        engine::Log::Warning("SaveLoadManager - loaded key-value pair [" + key + "]->[" + value + "]");
        return true;
    }
    value.clear();
    engine::Log::Error("SaveLoadManager - no value for key \"" + key + "\"");
    return false;
}

void SaveLoadManager::Save(const std::string& key, const std::string& value) {
    // Without a preference store the value is dropped and nothing is logged, unlike in Load.
    if (auto* store = engine::World::Current().Preferences()) store->SetString(key, value);
}

LocalizationRuntimeManager& LocalizationRuntimeManager::Instance() {
    if (auto* found = FindSceneSingleton<LocalizationRuntimeManager>()) return *found;
    // This method gives the new component no data asset. Until it has one, InitializeLoad finds no
    // languages and text lookups return their keys.
    auto& object = engine::World::Current().CreateObject("LocalizationRuntimeManager_FORCED");
    return object.AddComponent<LocalizationRuntimeManager>();
}

// Looks only at the cache and never creates anything, which lets components ask during teardown
// whether there is a runtime to unsubscribe from.
bool LocalizationRuntimeManager::HasRawInstance() {
    return CachedSceneSingleton<LocalizationRuntimeManager>() != nullptr;
}

void LocalizationRuntimeManager::Created() {
    auto* cached = CachedSceneSingleton<LocalizationRuntimeManager>();
    if (!cached) {
        StoreSceneSingleton(this);
        cached = this;
    }
    // A second runtime, for instance one placed in a newly loaded scene, removes its whole game
    // object. It returns before InitializeLoad, so it neither initializes the asset again nor
    // saves a language over the current one.
    if (cached != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    engine::World::Current().KeepAcrossLoads(GetGameObject());
    InitializeLoad();
}

void LocalizationRuntimeManager::InitializeLoad() {
    // The flag is set before the asset is checked, so the first call uses up the only run. The
    // data asset has to be assigned before that.
    if (std::exchange(_didInitialize, true)) return;
    if (!LocalizationDataManager) return;
    LocalizationDataManager->Initialize();
    // The count and both vectors must be ready before the switch below: SetLanguage checks its
    // index against LanguageCount and then reads IsDataLoadedList at that position.
    LanguageCount = static_cast<int>(LocalizationDataManager->LanguageDataList.size());
    IsDataLoadedList.assign(static_cast<size_t>(LanguageCount), false);
    Data.assign(static_cast<size_t>(LanguageCount), {});
    switch (LocalizationDataManager->LanguageDetectionMode) {
        case LanguageDetectionMode::ChosenAndSave:
            LoadLanguage();
            break;
        case LanguageDetectionMode::SystemLanguage:
            SetLanguage(LocalizationDataManager->GetLanguageIndexBySystemLanguage());
            break;
        case LanguageDetectionMode::LanguageID:
            SetLanguage(LocalizationDataManager->GetLanguageIndexByLanguageID());
            break;
    }
}

void LocalizationRuntimeManager::LoadLanguage() {
    // With nothing saved, the first language is used and _loadedLanguageIndex keeps its old value.
    // SetLanguage then saves that language, so the next start finds an ID.
    int index = 0;
    std::string value;
    if (SaveLoadManager::Load(SaveLoadManager::LANGUAGE_KEY, value) && LocalizationDataManager) {
        _loadedLanguageIndex = LocalizationDataManager->GetIndexForLanguageID(value);
        engine::Log::Info("Localization: Loaded language id \"" + value + "\"");
        index = _loadedLanguageIndex;
        // The saved ID may belong to a language the asset no longer lists. With 5 languages, an
        // index of -1 or 5 is replaced by 0, both here and in _loadedLanguageIndex.
        if (index < 0 || index >= LanguageCount) {
            engine::Log::Error(
                "Loaded invalid language index = " + std::to_string(index) + ", resetting to 0", this);
            _loadedLanguageIndex = index = 0;
        }
    }
    SetLanguage(index);
}

void LocalizationRuntimeManager::SetLanguage(int index) {
    // Choosing the current language again does nothing: no load, no save and no event.
    if (index == CurrentLanugageIndex) return;
    if (index < 0 || index >= LanguageCount) {
        engine::Log::Error("Invalid language index = " + std::to_string(index) + " Data.Count = " +
                               std::to_string(LanguageCount) + ", keeping the current language",
                           this);
        return;
    }
    const int previous = CurrentLanugageIndex;
    // The order matters from here on. SaveLanguage takes the ID from CurrentLanugageIndex, so the
    // index changes first. Listeners look up texts as soon as they are called, so the table must
    // be loaded before the event is sent.
    CurrentLanugageIndex = index;
    // Tables stay in memory once loaded, so going back to an earlier language does not load it
    // again.
    if (!IsDataLoadedList[static_cast<size_t>(index)]) LoadEntireLanguageData(index);
    SaveLanguage();
    OnLanguageChanged.Invoke(previous, index);
}

void LocalizationRuntimeManager::SetLanguage(const std::string& languageID) {
    if (!LocalizationDataManager) return;
    SetLanguage(LocalizationDataManager->GetIndexForLanguageID(languageID));
}

void LocalizationRuntimeManager::SetNextLanguage() {
    if (LanguageCount <= 0) return;
    // Wraps at the end: with 3 languages, 2 leads to (2 + 1) % 3 = 0. Before any language is set
    // the index is -1, which leads to 0.
    SetLanguage((CurrentLanugageIndex + 1) % LanguageCount);
}

void LocalizationRuntimeManager::SetPrevLanguage() {
    if (LanguageCount <= 0) return;
    // In C++ the remainder of a negative number is not positive, so the count is added again
    // before the second remainder. With 3 languages, index 0 gives (3 + 0 - 1) % 3 = 2, then (2 +
    // 3) % 3 = 2, the last language.
    SetLanguage(((LanguageCount + CurrentLanugageIndex - 1) % LanguageCount + LanguageCount) % LanguageCount);
}

void LocalizationRuntimeManager::LoadEntireLanguageData(int languageIndex) {
    if (languageIndex < 0 || languageIndex >= LanguageCount || !LocalizationDataManager) return;
    const auto at = static_cast<size_t>(languageIndex);
    // SetLanguage tests this flag before it calls, so the error is reached by direct calls for a
    // language that is already loaded. The existing table is kept.
    if (IsDataLoadedList[at]) {
        engine::Log::Error("Language at index " + std::to_string(languageIndex) +
                           " already loaded, returning");
        return;
    }
    Data[at] = LocalizationDataManager->LoadLanguage(languageIndex);
    IsDataLoadedList[at] = true;
}

void LocalizationRuntimeManager::SaveLanguage() {
    // Stores the language's ID and not its index, so a saved choice still finds its language after
    // the asset's list is reordered.
    SaveLoadManager::Save(SaveLoadManager::LANGUAGE_KEY, GetCurrentLanguageID());
}

std::string LocalizationRuntimeManager::LookUp(const std::string& key, const engine::Object* source,
                                               const char* notLoaded, bool& found) {
    // `found` tells a real text from the key returned as a fallback; the returned string alone
    // cannot, since a text may equal its key.
    found = false;
    const std::string current = std::to_string(CurrentLanugageIndex);
    if (CurrentLanugageIndex < 0 || CurrentLanugageIndex >= LanguageCount) {
        engine::Log::Error("Invalid current language index = " + current + " Data.Count = " +
                               std::to_string(LanguageCount) + ", returning key, click for source",
                           source);
        return key;
    }
    const auto at = static_cast<size_t>(CurrentLanugageIndex);
    if (!IsDataLoadedList[at]) {
        engine::Log::Error("Language at current index " + current + notLoaded, source);
        return key;
    }
    if (auto hit = Data[at].find(key); hit != Data[at].end()) {
        found = true;
        return hit->second;
    }
    engine::Log::Error("Value not found for language index " + current + " and key \"" + key +
                           "\", returning key, click for source",
                       source);
    return key;
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(const std::string& key,
                                                                      const engine::Object* source) {
    bool found = false;
    return LookUp(key, source, " is not loaded, returning key, click for source", found);
}

std::string LocalizationRuntimeManager::GetCurrentLanguageValueForKey(
    const std::string& key, const engine::Object* source, const std::vector<std::string>& parameters) {
    bool found = false;
    std::string value =
        LookUp(key, source, " is not loaded, returning key, returning key, click for source", found);
    // A key returned as a fallback is not a format string, so it goes back as it is and the
    // parameters are ignored.
    if (!found) return value;
    try {
        return engine::FormatComposite(value, parameters);
    } catch (const engine::FormatError& error) {
        // One bad translation must not leave the rest of the screen in the old language.
        engine::Log::Error("Invalid format in the value of key \"" + key + "\": " + error.what(), source);
        return value;
    }
}

engine::Sprite* LocalizationRuntimeManager::GetCurrentLanguageSpriteForKey(const std::string& key) {
    // Sprites come straight from the asset, so unlike texts they do not depend on the language's
    // table being loaded.
    if (CurrentLanugageIndex >= 0 && CurrentLanugageIndex < LanguageCount && LocalizationDataManager)
        return LocalizationDataManager->GetSpriteForIndex(key, CurrentLanugageIndex);
    engine::Log::Error("Invalid current language index = " + std::to_string(CurrentLanugageIndex) +
                       " Data.Count = " + std::to_string(LanguageCount));
    // With an invalid index the asset's default sprite stands in; the result is null when there is
    // no asset at all.
    return LocalizationDataManager ? LocalizationDataManager->DefaultLocalizationSprite.Get() : nullptr;
}

LanguageFontData LocalizationRuntimeManager::GetCurrentLanguageFontAsset(int fontIndex) {
    if (!LocalizationDataManager) return {};
    return LocalizationDataManager->GetFontAsset(CurrentLanugageIndex, fontIndex);
}

LanguageFontData LocalizationRuntimeManager::GetDefaultFontAsset() {
    return LocalizationDataManager ? LocalizationDataManager->DefaultFontAsset : LanguageFontData{};
}

LanguageFontData LocalizationRuntimeManager::GetNativeLanguageFontAssetForIndex(int languageIndex) {
    return LocalizationDataManager ? LocalizationDataManager->GetNativeFontAsset(languageIndex)
                                   : LanguageFontData{};
}

std::string LocalizationRuntimeManager::GetNativeLanguageNameForIndex(int index) {
    return LocalizationDataManager
               ? LocalizationDataManager->GetLanguageDataForIndex(index).NativeLanguageName
               : std::string();
}

std::string LocalizationRuntimeManager::GetCurrentLanguageID() {
    return LocalizationDataManager
               ? LocalizationDataManager->GetLanguageDataForIndex(CurrentLanugageIndex).LanguageID
               : std::string();
}

bool LocalizationRuntimeManagerEditorTestBridge::IsComboKeyValid() const {
    // With the combo switched off this is true at all times; otherwise the combo key must be held
    // at the moment of the call.
    return !UseComboKeyForActivation || engine::World::Current().GetInput().KeyHeld(ComboKeyForActivation);
}
