// Level data assets: the payloads of levels, their text form, and the hook for generated levels.
#pragma once

#include <string>

#include "engine/object/asset.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

// The base of every level payload.
class LevelDataBaseSerializable {
public:
    static void Describe(engine::Type<LevelDataBaseSerializable>& type);
    virtual ~LevelDataBaseSerializable() = default;
};

// A payload written as text; the base parse checks and cleans it, each format splits it its own way.
class LevelDataFromTextBaseSerializable : public LevelDataBaseSerializable {
public:
    static void Describe(engine::Type<LevelDataFromTextBaseSerializable>& type);

    // An empty text is an error that leaves the parsed content as it was; otherwise removes every tab
    // (stored back) and runs the format's parse, which must rebuild from scratch.
    void ConvertStringsToData();
    void RemoveTabsFromTextInputs();
    void ReplaceTabsWithSeparatorToken();
    virtual void ParseLevelData() = 0;

    std::string LevelDataAreaString;
    std::string TabReplacementSeparatorToken = ";";
};

// A level made from an object template.
class LevelDataPrefabSerializable : public LevelDataBaseSerializable {
public:
    static void Describe(engine::Type<LevelDataPrefabSerializable>& type);
    engine::Ref<engine::GameObject> Prefab;
};

// One level: hands out its payload.
class LevelDataBaseSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelDataBaseSO>& type);
    // Prepares the payload before use.
    virtual void Initialize() {}
    virtual LevelDataBaseSerializable* GetSerializableLevelData() = 0;
};

// A level written as text: parsed again at every fetch.
class LevelDataFromTextBaseSO : public LevelDataBaseSO {
public:
    static void Describe(engine::Type<LevelDataFromTextBaseSO>& type);
    void Initialize() override;
    // The same payload as GetSerializableLevelData.
    virtual LevelDataFromTextBaseSerializable* GetSerializableLevelDataFromText() = 0;
};

class LevelDataPrefabSO : public LevelDataBaseSO {
public:
    static void Describe(engine::Type<LevelDataPrefabSO>& type);
    LevelDataBaseSerializable* GetSerializableLevelData() override { return &LevelData; }

    LevelDataPrefabSerializable LevelData;
};

// Generates a level for an index; games that use generated levels supply one.
class LevelGeneratorBaseSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<LevelGeneratorBaseSO>& type);
    // The payload stays owned by the generator.
    virtual LevelDataBaseSerializable* GenerateLevel(int levelIndex) = 0;
};
