// Builds the current level's lane track: pieces on a grid, floor tiles, the finish line and side objects.
#pragma once

#include <string>
#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "core/flow/scene_level_check.h"
#include "engine/object/transform.h"
#include "toolkit/track/generic_straight_runner_level_data.h"

// Lane L of N stands at x = (L + 0.5 - N / 2) x LaneSize, cell i at z = QuantSize x i; the finish line goes
// FinishLineUnitOffsetAfterLastContent behind the longest lane. Components that look for the track's pieces
// come after it in the game flow's behaviour list.
class GenericStraightRunnerLevelController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GenericStraightRunnerLevelController>& type);

    // Builds the track of the level manager's current level, which must be a lane-runner level.
    void Setup() override;
    // Destroys every instance made by Setup. Between levels the finish line and the long floor stay where
    // they are; leaving for the menu puts them back where the scene placed them, as the menu first saw them.
    void Unsetup(bool isQuittingGameplay) override;
    engine::GameObject* SpawnFloor(engine::Vector3 position);
    // The cells of `level` that name no piece of the list; the IDs of CheckIDIgnoreList leave a cell empty.
    UnknownPieceList UnknownPieces(const LevelDataSerializable_GenericRunnerLanes& level) const;
    // What a cell may name, for an error about the others; the same for every level.
    std::string KnownPieces(const LevelDataSerializable_GenericRunnerLanes& level) const;

    // Authoring checks of a level's IDs against the piece list; not used in play.
    void CheckIDLevelData(LevelDataSO_GenericRunnerLanes* levelDataSO);
    void CheckIDLevelDataLocal() { CheckIDLevelData(CheckIDLevelDataSOGenericRunnerLanes.Get()); }

    engine::Ref<engine::Transform> FinishLineTransform;
    engine::Ref<engine::Transform> LevelRootTransform;
    bool ShouldSpawnFloor = false;
    engine::Ref<engine::GameObject> FloorPrefab;
    engine::Ref<engine::Transform> LongFloorRootTransform;
    engine::Ref<engine::GameObject> SideObjectPrefab;
    float SideObjectSpacing = 8.0f;
    float SideX = 4.0f;
    std::vector<GenericStraightRunnerLevelSerializableData> LevelPieceList;
    // When set, its list replaces LevelPieceList.
    engine::Ref<GenericStraightRunnerLevelContainerDataSO> LevelContainerDataSO;
    float QuantSize = 4.0f;
    float LaneSize = 1.0f;
    float FinishLineUnitOffsetAfterLastContent = 20.0f;
    bool UseCheckIDSettings = false;
    std::vector<std::string> CheckIDIgnoreList = {"_"};
    engine::Ref<LevelDataSO_GenericRunnerLanes> CheckIDLevelDataSOGenericRunnerLanes;
    std::vector<engine::Ref<engine::GameObject>> InstanceList;

private:
    void Created() override;
    const std::vector<GenericStraightRunnerLevelSerializableData>& PieceList() const;
    engine::GameObject& Place(const engine::GameObject& prefab, engine::Vector3 position);
    bool IsIgnored(const std::string& id) const;

    engine::Vector3 _placedFinishLine{0.0f};
    engine::Vector3 _placedLongFloor{0.0f};
};
