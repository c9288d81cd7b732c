/*
 * Holds the text form of a lane level and the parser that turns it into lanes of piece IDs, along
 * with the records that map an ID to a prefab. ParseLevelData fills Data, which CellCount and the
 * track builder read, so parsing has to come first. A content check applies the same parser and
 * count to report levels above kMaxCells.
 */
#include "toolkit/track/generic_straight_runner_level_data.h"

#include <string_view>

#include "engine/content/content.h"
#include "engine/math/text.h"

DESCRIBE_RECORD(GenericStraightRunnerLevelSerializableData) { FIELDS(ID, Prefab, RequiresFloor); }

DESCRIBE(GenericStraightRunnerLevelContainerDataSO, engine::DataAsset) { FIELDS(DataList); }

DESCRIBE_RECORD(LevelDataSerializable_GenericRunnerLanes::LaneData) { FIELDS(IDList); }

DESCRIBE_RECORD(LevelDataSerializable_GenericRunnerLanes) {
    FIELDS(LevelDataAreaString, TabReplacementSeparatorToken, Data, CustomDataStringList, SeparatorToken);
}

DESCRIBE(LevelDataSO_GenericRunnerLanes, LevelDataFromTextBaseSO) { FIELDS(LevelDataSerializable); }

namespace {

[[maybe_unused]] const bool kChecked = [] {
    engine::RegisterContentCheck(
        "LevelDataSO_GenericRunnerLanes",
        [](engine::Object& object, const engine::ContentNode& node, engine::LoadContext& context) {
            // The text is parsed when the level is handed out; a copy is parsed here to count it.
            LevelDataSerializable_GenericRunnerLanes level =
                static_cast<LevelDataSO_GenericRunnerLanes&>(object).LevelDataSerializable;
            level.ParseLevelData();
            const size_t cells = level.CellCount();
            if (cells <= LevelDataSerializable_GenericRunnerLanes::kMaxCells) return;
            // A level of exactly kMaxCells passes. The error is placed at the text, because the
            // cells come from it.
            const engine::ContentNode& data = engine::PlaceOf(node, "LevelDataSerializable");
            context.Error(engine::PlaceOf(data, "LevelDataAreaString"),
                          fmt::format("the level has {} cells; a lane level holds at most {}", cells,
                                      LevelDataSerializable_GenericRunnerLanes::kMaxCells));
        });
    return true;
}();

}  // namespace

size_t LevelDataSerializable_GenericRunnerLanes::CellCount() const {
    size_t cells = 0;
    for (const LaneData& lane : Data) cells += lane.IDList.size();
    return cells;
}

engine::GameObject* GenericStraightRunnerLevelContainerDataSO::GetObjectForID(const std::string& id) const {
    for (const auto& data : DataList) {
        // The first match decides, and null can mean either an unknown ID or a piece without a
        // prefab.
        if (data.ID == id) return data.Prefab.Get();
    }
    return nullptr;
}

void LevelDataSerializable_GenericRunnerLanes::ParseLevelData() {
    // Clearing first makes a second parse replace the lanes instead of adding to them.
    Data.clear();
    // A carriage return also ends a line, or text saved with CR LF would keep it in each lane's last ID.
    for (const std::string& line : engine::SplitAtAnyDroppingEmpty(LevelDataAreaString, "\r\n")) {
        // Each non-empty line becomes one lane, in order. Empty items are dropped, so with a comma
        // as separator "A,,B" yields two cells, not three; an empty cell needs an ID of its own,
        // such as "_", to hold its place.
        Data.push_back({engine::SplitAtAnyDroppingEmpty(line, SeparatorToken)});
    }
}
