// The running game's localization service: the current language, its texts, and the saved choice.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/input/input.h"
#include "engine/object/component.h"
#include "interface/localization/localization_data_manager.h"

// Strings kept in the preference store.
struct SaveLoadManager {
    static constexpr const char* LANGUAGE_KEY = "language";
    // False, the empty string and an error when the store lacks the key.
    static bool Load(const std::string& key, std::string& value);
    // Set without forcing the store to disk.
    static void Save(const std::string& key, const std::string& value);
};

class LocalizationRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationRuntimeManager>& type);

    // The cached instance, else the first in the scene, else a new one on its own object; never null.
    static LocalizationRuntimeManager& Instance();
    static bool HasRawInstance();

    void InitializeLoad();
    void SetLanguage(int index);
    void SetLanguage(const std::string& languageID);
    void SetNextLanguage();
    void SetPrevLanguage();
    void LoadLanguage();
    void LoadEntireLanguageData(int languageIndex);
    void SaveLanguage();

    // The key itself, with an error naming `source`, whenever no text can be found.
    std::string GetCurrentLanguageValueForKey(const std::string& key, const engine::Object* source);
    // The text composite-formatted with the parameters; a malformed one is logged and shown unformatted.
    std::string GetCurrentLanguageValueForKey(const std::string& key, const engine::Object* source,
                                              const std::vector<std::string>& parameters);
    engine::Sprite* GetCurrentLanguageSpriteForKey(const std::string& key);
    // Without a data asset: an empty font record, and no sprite.
    LanguageFontData GetCurrentLanguageFontAsset(int fontIndex);
    LanguageFontData GetDefaultFontAsset();
    LanguageFontData GetNativeLanguageFontAssetForIndex(int languageIndex);
    std::string GetNativeLanguageNameForIndex(int index);
    std::string GetCurrentLanguageID();
    int LoadedLanguageIndex() const { return _loadedLanguageIndex; }

    engine::Ref<::LocalizationDataManager> LocalizationDataManager;
    std::vector<bool> IsDataLoadedList;
    int LanguageCount = 0;
    int CurrentLanugageIndex = -1;
    SafeEvent<int, int> OnLanguageChanged;  // (previous index, new index)
    std::vector<std::map<std::string, std::string>> Data;

private:
    void Created() override;
    std::string LookUp(const std::string& key, const engine::Object* source, const char* notLoaded,
                       bool& found);

    bool _didInitialize = false;
    int _loadedLanguageIndex = -1;
};

// Development keys for switching languages; nothing in the game acts on them.
class LocalizationRuntimeManagerEditorTestBridge : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationRuntimeManagerEditorTestBridge>& type);
    bool IsComboKeyValid() const;

    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key PreviousLanguage = engine::Key::X;
    engine::Key NextLanguage = engine::Key::C;
};
