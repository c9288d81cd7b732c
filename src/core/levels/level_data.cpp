/*
 * Prepares text levels for use: initialising the asset fetches its payload, strips the tabs from
 * the text and runs the format's own parse. The cleaned text replaces the stored one, so repeated
 * initialisation starts from text without tabs.
 */
#include "core/levels/level_data.h"

#include <algorithm>

#include "engine/log/log.h"

DESCRIBE_RECORD(LevelDataBaseSerializable) {}

DESCRIBE_RECORD(LevelDataFromTextBaseSerializable) {
    FIELDS(LevelDataAreaString, TabReplacementSeparatorToken);
}

DESCRIBE_RECORD(LevelDataPrefabSerializable) { FIELDS(Prefab); }

DESCRIBE(LevelDataBaseSO, engine::DataAsset) {}

DESCRIBE(LevelDataFromTextBaseSO, LevelDataBaseSO) {}

DESCRIBE(LevelDataPrefabSO, LevelDataBaseSO) { FIELDS(LevelData); }

DESCRIBE(LevelGeneratorBaseSO, engine::DataAsset) {}

void LevelDataFromTextBaseSerializable::ConvertStringsToData() {
    // Tested before tabs are removed, so a text of tabs alone passes and reaches the parse empty.
    if (LevelDataAreaString.empty()) {
        engine::Log::Error("The LevelDataArea string is empty, please assign the string!");
        return;
    }
    RemoveTabsFromTextInputs();
    ParseLevelData();
}

void LevelDataFromTextBaseSerializable::RemoveTabsFromTextInputs() { std::erase(LevelDataAreaString, '\t'); }

// Keeps the column breaks that removal would lose: with the token ";", "a", tab, "b" becomes "a;b"
// rather than "ab". It must run before ConvertStringsToData, which leaves no tabs to replace.
void LevelDataFromTextBaseSerializable::ReplaceTabsWithSeparatorToken() {
    std::string replaced;
    for (const char c : LevelDataAreaString) {
        if (c == '\t') {
            replaced += TabReplacementSeparatorToken;
        } else {
            replaced += c;
        }
    }
    LevelDataAreaString = std::move(replaced);
}

void LevelDataFromTextBaseSO::Initialize() {
    if (LevelDataFromTextBaseSerializable* payload = GetSerializableLevelDataFromText()) {
        payload->ConvertStringsToData();
    }
}
