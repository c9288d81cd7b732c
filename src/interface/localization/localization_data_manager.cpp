/*
 * Finds the right language for a device and supplies its texts, fonts and sprites. ReloadData must
 * run first and again after each change to the language or sprite lists, because lookups by ID and
 * key go through maps of list positions that it builds. LoadLanguage then reads the text files of
 * one language folder and ParseFile turns their lines into one dictionary. Failed lookups mostly
 * log an error and fall back to a first entry or a default instead of throwing. A content check
 * registered at program start tests the same folders and files ahead of play.
 */
#include "interface/localization/localization_data_manager.h"

#include <stdexcept>

#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/math/text.h"
#include "engine/reflect/content_file_error.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(LanguageFontData) { FIELDS(FontAsset, Material); }

DESCRIBE_RECORD(LocalizationSpriteData::LanguageSpriteData) { FIELDS(LanguageID, Sprite); }

DESCRIBE(LocalizationSpriteData, engine::DataAsset) { FIELDS(Key, LanguageSpriteDataList); }

DESCRIBE_RECORD(LocalizationDataManager::LanguageData) {
    FIELDS(LanguageID, RootFolderLocation, NativeLanguageName, NativeFontIndex, FontDataAssetList,
           SystemLanguage, LanguageIDsList);
}

// The two lookup maps are not among the described fields; they are filled by ReloadData alone.
DESCRIBE(LocalizationDataManager, engine::DataAsset) {
    FIELDS(LanguageDetectionMode, DefaultLanguageIndex, ResourcesFolderPrefix, LanguageDataList,
           LanguageSpriteData, DefaultLocalizationSprite, DefaultFontAsset, ContentDelimiter,
           CommentCharacter, NewlineToken, KeyToken, LogDuplicateKeys, LogInvalidDelimiterLine,
           LogInvalidNoDelimiterLine, DoLogToConsole, LanguageCount);
    OPERATIONS(Initialize, ReloadData);
}

namespace {

// Makes locale spellings comparable: "pt-BR" and "pt_br" both become "ptbr".
std::string Normalized(std::string_view id) {
    std::string out;
    for (char c : engine::ToLowerAscii(id))
        if (c != '-' && c != '_') out += c;
    return out;
}

// Splits at "\r\n", "\r" or "\n" and keeps blank lines, so that positions in the result match line
// numbers in the file. "a\r\n\nb\n" gives "a", "" and "b"; a closing line break adds no extra
// line. The views point into the given text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The search goes on behind the inserted text, so a replacement that contains the token is not
// replaced again. An empty token is found at every position and would never let the loop end,
// hence the early return.
std::string ReplaceAll(std::string text, std::string_view token, std::string_view with) {
    if (token.empty()) return text;
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + with.size()))
        text.replace(at, token.size(), with);
    return text;
}

// Drops the folder and the last extension: "texts/en/menu.v2.txt" gives "menu.v2".
std::string FileStem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// What the game would meet only on switching language: two languages of one ID, a default that is no
// language, and a language whose texts are missing, empty or not text.
void CheckLanguages(engine::Object& object, const engine::ContentNode& node, engine::LoadContext& context) {
    auto& manager = static_cast<LocalizationDataManager&>(object);
    const auto& languages = manager.LanguageDataList;
    const engine::ContentNode& list = engine::PlaceOf(node, "LanguageDataList");
    // Finds the node to blame for language i. If the list node is no list or is shorter than the
    // loaded one, the error is placed on the list node itself.
    const auto placeOf = [&](size_t i, std::string_view key) -> const engine::ContentNode& {
        return list.IsList() && i < list.Size() ? engine::PlaceOf(list[i], key) : list;
    };
    if (manager.DefaultLanguageIndex < 0 ||
        manager.DefaultLanguageIndex >= static_cast<int>(languages.size())) {
        context.Error(engine::PlaceOf(node, "DefaultLanguageIndex"),
                      fmt::format("DefaultLanguageIndex {} is not one of the {} languages",
                                  manager.DefaultLanguageIndex, languages.size()));
    }
    auto& content = context.GetContent();
    for (size_t i = 0; i < languages.size(); ++i) {
        // Compares only with earlier languages, so the error lands on the repeat and not on the
        // first use. The break keeps it to one error for each repeat: three equal IDs give two.
        for (size_t j = 0; j < i; ++j) {
            if (languages[j].LanguageID == languages[i].LanguageID) {
                context.Error(placeOf(i, "LanguageID"),
                              fmt::format("the language ID \"{}\" appears twice", languages[i].LanguageID));
                break;
            }
        }
        const std::string folder = manager.ResourcesFolderPrefix + languages[i].RootFolderLocation;
        std::vector<std::string> files;
        // A folder that cannot be listed counts as one without text files, so it is reported below
        // and the remaining languages are still checked.
        try {
            for (auto& path : content.ListFolder(folder))
                if (path.ends_with(".txt")) files.push_back(std::move(path));
        } catch (const std::exception&) {
        }
        if (files.empty()) {
            context.Error(placeOf(i, "RootFolderLocation"),
                          fmt::format("there are no text files in {}", folder));
        }
        for (const std::string& path : files) {
            std::string text;
            // A file that cannot be read is recorded, and the check goes on with the next one.
            try {
                text = content.ReadText(path);
            } catch (const engine::ContentFileError& failure) {
                context.Errors().push_back({failure.where, failure.message});
                continue;
            }
            // The byte order mark is removed first, so that a file holding nothing else counts as
            // empty. A zero byte marks a file as not text; UTF-16 files with plain Latin letters
            // are caught this way too.
            if (engine::Trim(engine::StripUtf8Bom(text)).empty()) {
                context.Errors().push_back({path, "the file is empty"});
            } else if (text.find('\0') != std::string::npos) {
                context.Errors().push_back({path, "the file is not text"});
            }
        }
    }
}

// The constant exists for its initializer, which registers the check during static initialization.
[[maybe_unused]] const bool kChecked = [] {
    engine::RegisterContentCheck("LocalizationDataManager", &CheckLanguages);
    return true;
}();

}  // namespace

engine::Sprite* LocalizationSpriteData::GetSprite(const std::string& languageID) {
    for (const auto& entry : LanguageSpriteDataList)
        if (entry.LanguageID == languageID) return entry.Sprite.Get();
    engine::Log::Error("No sprite found for language \"" + languageID + "\" in asset " + Name(), this);
    return LanguageSpriteDataList.empty() ? nullptr : LanguageSpriteDataList.front().Sprite.Get();
}

const std::vector<std::string>& LocalizationDataManager::NewlineSplit() {
    // The pair stands before its single characters, so a splitter that tries the entries in order
    // takes "\r\n" as one break.
    static const std::vector<std::string> split{"\r\n", "\r", "\n"};
    return split;
}

// The languages come first: if a repeated ID throws, the sprite map still holds the positions of
// the previous run.
void LocalizationDataManager::ReloadData() {
    _languageIDToDataIndex.clear();
    LanguageCount = static_cast<int>(LanguageDataList.size());
    for (int i = 0; i < LanguageCount; ++i) {
        const auto& id = LanguageDataList[static_cast<size_t>(i)].LanguageID;
        if (!_languageIDToDataIndex.emplace(id, i).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + id);
    }
    _languageSpriteDataKeyToIndex.clear();
    for (size_t i = 0; i < LanguageSpriteData.size(); ++i) {
        // An unset entry is filed under the empty key. One such entry passes, but a second one, or
        // an asset whose Key is empty, throws as a repeat.
        const std::string key = LanguageSpriteData[i] ? LanguageSpriteData[i]->Key : std::string();
        if (!_languageSpriteDataKeyToIndex.emplace(key, static_cast<int>(i)).second)
            throw std::runtime_error("An item with the same key has already been added. Key: " + key);
    }
}

// An invalid index loads the first language, through the fallback of GetLanguageDataForIndex.
// Unlike the content check, this does not catch a failure to list the folder or read a file; the
// exception reaches the caller.
std::map<std::string, std::string> LocalizationDataManager::LoadLanguage(int languageIndex) {
    const LanguageData& language = GetLanguageDataForIndex(languageIndex);
    const std::string folder = ResourcesFolderPrefix + language.RootFolderLocation;
    auto& content = engine::World::Current().GetContent();
    std::vector<std::string> files;
    for (auto& path : content.ListFolder(folder))
        if (path.ends_with(".txt")) files.push_back(std::move(path));
    std::map<std::string, std::string> texts;
    if (files.empty()) {
        if (DoLogToConsole)
            engine::Log::Error("No text files found for language index=" + std::to_string(languageIndex) +
                               " at location=\"" + folder + "\"");
        return texts;
    }
    // All files fill the same dictionary in listing order, so a key found in two files keeps the
    // text of the earlier file.
    for (const auto& path : files) {
        const std::string text = content.ReadText(path);
        // A byte order mark left in place would become part of the first key, or hide the comment
        // character of the first line.
        ParseFile(FileStem(path), engine::StripUtf8Bom(text), texts);
    }
    return texts;
}

// Reads one entry from each line. With the default settings "title ;; Hello_newline_World" stores
// the key "title" with "Hello" and "World" on two lines. A line that does not fit is skipped, and
// logged only if both its own switch and DoLogToConsole are on.
void LocalizationDataManager::ParseFile(const std::string& fileName, std::string_view text,
                                        std::map<std::string, std::string>& into) {
    const std::string delimiter = ContentDelimiter.empty() ? std::string() : ContentDelimiter.front();
    const char comment = CommentCharacter.empty() ? '\0' : CommentCharacter.front();
    int n = 0;
    for (std::string_view line : Lines(text)) {
        // Counted before any line is skipped, so that logged numbers match the file.
        ++n;
        // The comment character counts only as the very first byte; a line with a space before it
        // is treated as an entry.
        if (line.empty() || (comment != '\0' && line.front() == comment)) continue;
        const std::string where =
            fmt::format("Invalid line in file {}\" line {} \"{}\"\n", fileName, n, line);
        // A line must contain the first delimiter of the list, even though the split below is
        // given the whole list.
        if (delimiter.empty() || line.find(delimiter) == std::string_view::npos) {
            if (LogInvalidNoDelimiterLine && DoLogToConsole)
                engine::Log::Error(fmt::format("{}not a comment ({}) nor a delimited line ({})", where,
                                               std::string(1, comment), delimiter));
            continue;
        }
        // Empty pieces are dropped, so "title;;" yields one piece and is refused, as is "a;;b;;c"
        // with three. An entry therefore cannot have an empty text written this way.
        const auto pieces = engine::SplitAtAnyDroppingEmpty(line, ContentDelimiter);
        if (pieces.size() != 2) {
            if (LogInvalidDelimiterLine && DoLogToConsole)
                engine::Log::Error(fmt::format("{}wrong amount of delimited (by \"{}\"content = {}", where,
                                               delimiter, pieces.size()));
            continue;
        }
        const std::string key(engine::Trim(pieces[0]));
        const std::string value(engine::Trim(pieces[1]));
        // The first text of a key wins; later ones are at most logged.
        if (auto found = into.find(key); found != into.end()) {
            if (LogDuplicateKeys && DoLogToConsole)
                engine::Log::Error(
                    fmt::format("Warning line in file {}\" line {} \"{}\"\nKey = \"{}\" already "
                                "present with value = \"{}\" new value = \"{}\"",
                                fileName, n, line, key, found->second, value));
            continue;
        }
        // Tokens are replaced after trimming, so a line break asked for at either end of the text
        // survives.
        const std::string replaced = ReplaceAll(value, NewlineToken, "\n");
        // A text that consists of KeyToken alone stands for the key: "OK;;$" stores "OK" under
        // "OK". Inside a longer text the token stays as written.
        into.emplace(key, replaced == KeyToken ? key : replaced);
    }
}

// Both limits matter, because LanguageCount can differ from the list's size if the list changed
// after ReloadData. The returned reference points into the list or to a shared empty entry, so it
// should not be kept across changes to the list.
const LocalizationDataManager::LanguageData& LocalizationDataManager::GetLanguageDataForIndex(int index) {
    if (index >= 0 && index < LanguageCount && index < static_cast<int>(LanguageDataList.size()))
        return LanguageDataList[static_cast<size_t>(index)];
    engine::Log::Error("Error - LocalizationDataManager - Invalid index " + std::to_string(index) +
                       " language count = " + std::to_string(LanguageCount));
    static const LanguageData none;
    return LanguageDataList.empty() ? none : LanguageDataList.front();
}

int LocalizationDataManager::GetIndexForLanguageID(const std::string& languageID) {
    if (auto found = _languageIDToDataIndex.find(languageID); found != _languageIDToDataIndex.end())
        return found->second;
    engine::Log::Error("Error - LocalizationDataManager - unknown language id \"" + languageID + "\"");
    // The fallback is the first language, not DefaultLanguageIndex.
    return 0;
}

const LocalizationDataManager::LanguageData& LocalizationDataManager::GetLanguageDataForID(
    const std::string& languageID) {
    // The mapped position is used without a range test, which is why ReloadData has to follow each
    // change to the list.
    if (auto found = _languageIDToDataIndex.find(languageID); found != _languageIDToDataIndex.end())
        return LanguageDataList[static_cast<size_t>(found->second)];
    engine::Log::Error("Error - LocalizationDataManager - unknown language id \"" + languageID + "\"");
    static const LanguageData none;
    return LanguageDataList.empty() ? none : LanguageDataList.front();
}

// The first language with the device's system language wins. Without a match the default index is
// returned as it stands, with no log and no range test.
int LocalizationDataManager::GetLanguageIndexBySystemLanguage() const {
    const engine::SystemLanguage system = engine::CurrentLanguage();
    for (size_t i = 0; i < LanguageDataList.size(); ++i)
        if (LanguageDataList[i].SystemLanguage == system) return static_cast<int>(i);
    return DefaultLanguageIndex;
}

// An entry matches when the device's locale begins with it, so "pt" accepts "pt-BR". The first
// match in list order wins: if "pt" and "pt-BR" belong to different languages, the one with
// "pt-BR" must come first. An entry that is empty after normalizing matches every device.
int LocalizationDataManager::GetLanguageIndexByLanguageID() const {
    const std::string device = Normalized(engine::CurrentLocale());
    for (size_t i = 0; i < LanguageDataList.size(); ++i)
        for (const auto& entry : LanguageDataList[i].LanguageIDsList)
            if (device.starts_with(Normalized(entry))) return static_cast<int>(i);
    return DefaultLanguageIndex;
}

LanguageFontData LocalizationDataManager::GetFontAsset(int languageIndex, int fontIndex) {
    const auto& fonts = GetLanguageDataForIndex(languageIndex).FontDataAssetList;
    // A negative index asks for the language's first font and is no error. With two fonts, -1
    // gives the first, 1 the second, and 2 logs an error and gives the default.
    if (fontIndex < 0) return fonts.empty() ? DefaultFontAsset : fonts.front();
    if (fontIndex < static_cast<int>(fonts.size())) return fonts[static_cast<size_t>(fontIndex)];
    engine::Log::Error("Invalid font index " + std::to_string(fontIndex) + " for language index " +
                       std::to_string(languageIndex) + ", returning default");
    return DefaultFontAsset;
}

LanguageFontData LocalizationDataManager::GetNativeFontAsset(int languageIndex) {
    const auto& language = GetLanguageDataForIndex(languageIndex);
    const int index = language.NativeFontIndex;
    // Here a negative index counts as invalid, unlike in GetFontAsset.
    if (index >= 0 && index < static_cast<int>(language.FontDataAssetList.size()))
        return language.FontDataAssetList[static_cast<size_t>(index)];
    engine::Log::Error("Invalid native font index " + std::to_string(index) + " for language index " +
                       std::to_string(languageIndex) + ", returning default");
    return DefaultFontAsset;
}

engine::Sprite* LocalizationDataManager::GetSpriteForIndex(const std::string& key, int languageIndex) {
    const std::string languageID = GetLanguageDataForIndex(languageIndex).LanguageID;
    // DefaultLocalizationSprite is used only if the key is unknown or its entry is unset. If the
    // asset exists but lacks the language, the result is the fallback of its own GetSprite, which
    // can be null.
    if (auto found = _languageSpriteDataKeyToIndex.find(key); found != _languageSpriteDataKeyToIndex.end())
        if (auto& asset = LanguageSpriteData[static_cast<size_t>(found->second)])
            return asset->GetSprite(languageID);
    engine::Log::Error("No sprite found for key \"" + key + "\" and language id \"" + languageID +
                       "\", returning default sprite");
    return DefaultLocalizationSprite.Get();
}
