// A curve-track level: the level text (one line per lane), its templates and the lanes parsed from it, and a
// pregenerator that writes the text from element and colour IDs.
#pragma once

#include <string>
#include <vector>

#include "core/levels/level_data.h"

// Cells are split at any character of SeparatorToken; empty lines and cells are dropped, nothing is
// trimmed. A cell is a piece ID, or a piece ID, "_" and a colour ID.
class LevelDataSerializable_GenericCurve : public LevelDataFromTextBaseSerializable {
public:
    struct LaneData {
        static void Describe(engine::Type<LaneData>& type);
        std::vector<std::string> IDList;  // the lane's cells in order
    };

    static void Describe(engine::Type<LevelDataSerializable_GenericCurve>& type);

    // Rebuilds Data from the text; lines end in LF, CR LF or CR.
    void ParseLevelData() override;
    // Writes the level text from PregeneratorDataString's (element ID, colour ID) pairs, then parses it.
    // Input that cannot make lanes is refused with an error and the text is kept.
    void ParsePregenerator();

    std::string PregeneratorDataString;
    std::vector<LaneData> Data;
    std::string SeparatorToken = ",";
    engine::Ref<engine::GameObject> Prefab;        // the level object, carrying its own road when set
    engine::Ref<engine::GameObject> PlayerPrefab;  // replaces the mini-game's player when set
    int PregeneratorLaneCount = 3;
    std::vector<std::string> AllLanesElementIDList;  // put once, in the middle lane
    std::vector<std::string> PerLaneElementIDList;   // colour IDs dealt out, one per lane
    std::string LaneElementSeparator = "_";
    std::string EmptyElement = "___";
};

class LevelDataSO_GenericCurve : public LevelDataFromTextBaseSO {
public:
    static void Describe(engine::Type<LevelDataSO_GenericCurve>& type);

    LevelDataBaseSerializable* GetSerializableLevelData() override { return &LevelDataSerializable; }
    LevelDataFromTextBaseSerializable* GetSerializableLevelDataFromText() override {
        return &LevelDataSerializable;
    }
    // The payload's pregenerator, as an authoring command of the asset.
    void ParsePregenerator() { LevelDataSerializable.ParsePregenerator(); }

    LevelDataSerializable_GenericCurve LevelDataSerializable;
};
