#include "toolkit/track/generic_straight_runner_level_data.h"

#include <string_view>

#include "engine/math/text.h"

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

void LevelDataSerializable_GenericRunnerLanes::ParseLevelData() {
    Data.clear();
    // A carriage return also ends a line, or text saved with CR LF would keep it in each lane's last ID.
    for (const std::string& line : engine::SplitAtAnyDroppingEmpty(LevelDataAreaString, "\r\n")) {
        Data.push_back({engine::SplitAtAnyDroppingEmpty(line, SeparatorToken)});
    }
}
