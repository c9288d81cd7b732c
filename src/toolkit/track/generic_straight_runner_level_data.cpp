#include "toolkit/track/generic_straight_runner_level_data.h"

#include <string_view>

DESCRIBE_RECORD(GenericStraightRunnerLevelSerializableData) { FIELDS(ID, Prefab, RequiresFloor); }

DESCRIBE(GenericStraightRunnerLevelContainerDataSO, engine::DataAsset) { FIELDS(DataList); }

DESCRIBE_RECORD(LevelDataSerializable_GenericRunnerLanes::LaneData) { FIELDS(IDList); }

DESCRIBE_RECORD(LevelDataSerializable_GenericRunnerLanes) {
    FIELDS(LevelDataAreaString, TabReplacementSeparatorToken, Data, CustomDataStringList, SeparatorToken);
}

DESCRIBE(LevelDataSO_GenericRunnerLanes, LevelDataFromTextBaseSO) { FIELDS(LevelDataSerializable); }

engine::GameObject* GenericStraightRunnerLevelContainerDataSO::GetObjectForID(const std::string& id) const {
    for (const auto& data : DataList) {
        if (data.ID == id) return data.Prefab.Get();
    }
    return nullptr;
}

namespace {

// The pieces of `text` between any characters of `separators`, empty ones dropped.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find_first_of(separators, start);
        const size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) pieces.emplace_back(text.substr(start, stop - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

}  // namespace

void LevelDataSerializable_GenericRunnerLanes::ParseLevelData() {
    Data.clear();
    // A carriage return also ends a line, or text saved with CR LF would keep it in each lane's last ID.
    for (const std::string& line : SplitDroppingEmpty(LevelDataAreaString, "\r\n")) {
        Data.push_back({SplitDroppingEmpty(line, SeparatorToken)});
    }
}
