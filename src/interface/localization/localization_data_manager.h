// The languages a game ships, their fonts and pictures, and the reader of their text files.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/device/locale.h"
#include "engine/object/asset.h"
#include "engine/reflect/serializer.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

enum class LanguageDetectionMode { ChosenAndSave = 0, SystemLanguage = 1, LanguageID = 2 };
ENUM_NAMES(LanguageDetectionMode, ChosenAndSave, SystemLanguage, LanguageID)

// A font for a language: an installed font's name and an optional shared look for it.
struct LanguageFontData {
    static void Describe(engine::Type<LanguageFontData>& type);
    std::string FontAsset;  // empty: none
    engine::Ref<engine::TextMaterial> Material;
};

// One localized picture: a sprite for each language ID.
class LocalizationSpriteData : public engine::DataAsset {
public:
    struct LanguageSpriteData {
        static void Describe(engine::Type<LanguageSpriteData>& type);
        std::string LanguageID;
        engine::Ref<engine::Sprite> Sprite;
    };

    static void Describe(engine::Type<LocalizationSpriteData>& type);

    // The sprite of the first entry for the language; otherwise an error and the first entry's sprite (none
    // without entries).
    engine::Sprite* GetSprite(const std::string& languageID);

    std::string Key;
    std::vector<LanguageSpriteData> LanguageSpriteDataList;
};

class LocalizationDataManager : public engine::DataAsset {
public:
    struct LanguageData {
        static void Describe(engine::Type<LanguageData>& type);
        std::string LanguageID;
        std::string RootFolderLocation;
        std::string NativeLanguageName;
        int NativeFontIndex = 0;
        std::vector<LanguageFontData> FontDataAssetList;
        engine::SystemLanguage SystemLanguage = engine::SystemLanguage::English;
        std::vector<std::string> LanguageIDsList;
    };

    static void Describe(engine::Type<LocalizationDataManager>& type);

    // Rebuilds LanguageCount and the ID and sprite-key maps. A repeated ID or key throws at its second
    // occurrence, leaving the earlier ones mapped.
    void Initialize() { ReloadData(); }
    void ReloadData();

    // A new dictionary of the language's texts, parsed from every text file of its folder; problems of
    // the files are logged and their lines skipped.
    std::map<std::string, std::string> LoadLanguage(int languageIndex);

    // Out of range: an error and the first language (an empty one when there is none).
    const LanguageData& GetLanguageDataForIndex(int index);
    const LanguageData& GetLanguageDataForID(const std::string& languageID);
    // Unknown: an error and 0.
    int GetIndexForLanguageID(const std::string& languageID);
    int GetLanguageIndexBySystemLanguage() const;
    int GetLanguageIndexByLanguageID() const;

    LanguageFontData GetFontAsset(int languageIndex, int fontIndex);
    // A native font index outside the language's fonts gives an error and DefaultFontAsset.
    LanguageFontData GetNativeFontAsset(int languageIndex);
    engine::Sprite* GetSpriteForIndex(const std::string& key, int languageIndex);

    static const std::vector<std::string>& NewlineSplit();

    ::LanguageDetectionMode LanguageDetectionMode = ::LanguageDetectionMode::LanguageID;
    int DefaultLanguageIndex = 0;
    std::string ResourcesFolderPrefix = "Localization_GameName/";
    std::vector<LanguageData> LanguageDataList;
    std::vector<engine::Ref<LocalizationSpriteData>> LanguageSpriteData;
    engine::Ref<engine::Sprite> DefaultLocalizationSprite;
    LanguageFontData DefaultFontAsset;
    std::vector<std::string> ContentDelimiter{";;"};
    std::string CommentCharacter = "#";  // its first byte starts a comment line
    std::string NewlineToken = "_newline_";
    std::string KeyToken = "$";
    bool LogDuplicateKeys = true;
    bool LogInvalidDelimiterLine = true;
    bool LogInvalidNoDelimiterLine = true;
    bool DoLogToConsole = true;
    int LanguageCount = 0;

private:
    void ParseFile(const std::string& fileName, std::string_view text,
                   std::map<std::string, std::string>& into);

    std::map<std::string, int> _languageSpriteDataKeyToIndex;
    std::map<std::string, int> _languageIDToDataIndex;
};
