// The lane-runner track's data: its pieces by ID, and levels written as one line of cell IDs per lane.
#pragma once

#include <string>
#include <vector>

#include "core/levels/level_data.h"

// One track piece: the cell text that selects it, its object template, and whether a floor tile goes under
// it.
struct GenericStraightRunnerLevelSerializableData {
    static void Describe(engine::Type<GenericStraightRunnerLevelSerializableData>& type);

    std::string ID;
    engine::Ref<engine::GameObject> Prefab;  // may be empty: then only the floor tile is laid
    bool RequiresFloor = false;
};

// A shared list of track pieces.
class GenericStraightRunnerLevelContainerDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<GenericStraightRunnerLevelContainerDataSO>& type);

    // The template of the first piece with exactly this ID, or null.
    engine::GameObject* GetObjectForID(const std::string& id) const;

    std::vector<GenericStraightRunnerLevelSerializableData> DataList;
};

// A lane-runner level: each line of the text is a lane, its cells separated by any character of
// SeparatorToken. Empty lines and empty cells are dropped and nothing is trimmed, so an empty slot is written
// with an ID that names no piece, by convention "_".
class LevelDataSerializable_GenericRunnerLanes : public LevelDataFromTextBaseSerializable {
public:
    struct LaneData {
        static void Describe(engine::Type<LaneData>& type);
        std::vector<std::string> IDList;  // cell IDs in track order
    };

    static void Describe(engine::Type<LevelDataSerializable_GenericRunnerLanes>& type);

    // Rebuilds Data from the text; lines end in LF, CR LF or CR.
    void ParseLevelData() override;

    // Each cell is an object or two for the whole level: past this many a phone no longer keeps its
    // frame time.
    static constexpr size_t kMaxCells = 1000;
    size_t CellCount() const;

    std::vector<LaneData> Data;
    // Free tags authored with the level, never produced by the parse.
    std::vector<std::string> CustomDataStringList;
    std::string SeparatorToken = ";";
};

class LevelDataSO_GenericRunnerLanes : public LevelDataFromTextBaseSO {
public:
    static void Describe(engine::Type<LevelDataSO_GenericRunnerLanes>& type);

    LevelDataBaseSerializable* GetSerializableLevelData() override { return &LevelDataSerializable; }
    LevelDataFromTextBaseSerializable* GetSerializableLevelDataFromText() override {
        return &LevelDataSerializable;
    }

    LevelDataSerializable_GenericRunnerLanes LevelDataSerializable;
};

// A placed track piece that adapts to its lane; called once by the track builder.
class IStraightRunnerObjectSetupable {
public:
    virtual ~IStraightRunnerObjectSetupable() = default;
    virtual void Setup(float x, int laneIndex, int laneCount) = 0;
};
