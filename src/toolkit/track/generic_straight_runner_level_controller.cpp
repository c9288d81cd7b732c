/*
 * Turns the current level's lanes of IDs into placed objects and checks those IDs against the
 * piece list. Setup looks up each cell's piece, places it with its floor, then derives the finish
 * line, the remaining floor and the side objects from the longest lane. Instances go through
 * Place, which records them in InstanceList, and Unsetup destroys them from there, so it has to
 * run before the next Setup or two tracks would overlap. Created saves the scene's own positions
 * of the finish line and long floor before Setup moves them. The ID checks share PieceList and
 * IsIgnored with the building code.
 */
#include "toolkit/track/generic_straight_runner_level_controller.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <fmt/format.h>

#include "core/flow/level_manager.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::GameObject;
using engine::Vector3;

DESCRIBE(GenericStraightRunnerLevelController, GameplayBehaviourBase) {
    FIELDS(FinishLineTransform, LevelRootTransform, ShouldSpawnFloor, FloorPrefab, LongFloorRootTransform,
           SideObjectPrefab, SideObjectSpacing, SideX, LevelPieceList, LevelContainerDataSO, QuantSize,
           LaneSize, FinishLineUnitOffsetAfterLastContent, UseCheckIDSettings, CheckIDIgnoreList,
           CheckIDLevelDataSOGenericRunnerLanes, InstanceList);
    OPERATIONS(CheckIDLevelDataLocal);
}

namespace {

// Nothing reads this constant; its initializer exists to register the check during static
// initialization.
[[maybe_unused]] const bool kChecked = [] {
    RegisterTrackLevelCheck<GenericStraightRunnerLevelController, LevelDataSO_GenericRunnerLanes>(
        "GenericStraightRunnerLevelController");
    return true;
}();

}  // namespace

void GenericStraightRunnerLevelController::Created() {
    if (FinishLineTransform) _placedFinishLine = FinishLineTransform->Position();
    if (LongFloorRootTransform) _placedLongFloor = LongFloorRootTransform->Position();
}

const std::vector<GenericStraightRunnerLevelSerializableData>&
GenericStraightRunnerLevelController::PieceList() const {
    // A container replaces the local list even when its own list is empty. The result is a
    // reference, and Setup keeps pointers into it, so the list must not change while the track is
    // built.
    return LevelContainerDataSO ? LevelContainerDataSO->DataList : LevelPieceList;
}

UnknownPieceList GenericStraightRunnerLevelController::UnknownPieces(
    const LevelDataSerializable_GenericRunnerLanes& level) const {
    const auto& pieces = PieceList();
    UnknownPieceList unknown;
    for (size_t lane = 0; lane < level.Data.size(); ++lane) {
        const auto& ids = level.Data[lane].IDList;
        for (size_t cell = 0; cell < ids.size(); ++cell) {
            const std::string& id = ids[cell];
            const bool known =
                std::any_of(pieces.begin(), pieces.end(), [&](const auto& p) { return p.ID == id; });
            // The ignore list only silences the report: an ignored ID that also names a piece is
            // still placed by Setup. Lane and cell are passed counting from zero.
            if (!known && !IsIgnored(id)) unknown.Add(id, lane, cell);
        }
    }
    return unknown;
}

std::string GenericStraightRunnerLevelController::KnownPieces(
    const LevelDataSerializable_GenericRunnerLanes& /*level*/) const {
    std::vector<std::string> ids;
    for (const auto& piece : PieceList()) ids.push_back(piece.ID);
    return fmt::format("its pieces are {}, and {} leaves a cell empty",
                       ids.empty() ? "none" : QuotedOnce(ids),
                       CheckIDIgnoreList.empty() ? "nothing" : QuotedOnce(CheckIDIgnoreList));
}

bool GenericStraightRunnerLevelController::IsIgnored(const std::string& id) const {
    return std::find(CheckIDIgnoreList.begin(), CheckIDIgnoreList.end(), id) != CheckIDIgnoreList.end();
}

GameObject& GenericStraightRunnerLevelController::Place(const GameObject& prefab, Vector3 position) {
    GameObject& instance = engine::World::Current().Instantiate(
        prefab, position, engine::Quaternion(1, 0, 0, 0), LevelRootTransform.Get());
    // SpawnFloor also ends up here, so floor tiles requested by other components are removed by
    // Unsetup as well.
    InstanceList.emplace_back(&instance);
    return instance;
}

GameObject* GenericStraightRunnerLevelController::SpawnFloor(Vector3 position) {
    if (!FloorPrefab) return nullptr;
    return &Place(*FloorPrefab, position);
}

void GenericStraightRunnerLevelController::Setup() {
    auto* level =
        dynamic_cast<LevelDataSerializable_GenericRunnerLanes*>(LevelManager::Instance()->CurrentLevelData);
    // The cast also yields null when there is no current level, so that case throws too.
    if (!level) throw std::runtime_error("the current level is not a lane-runner level");

    std::unordered_map<std::string, const GenericStraightRunnerLevelSerializableData*> pieces;
    // The first piece with a given ID wins; later duplicates are ignored, as in GetObjectForID.
    for (const auto& piece : PieceList()) pieces.try_emplace(piece.ID, &piece);

    const int laneCount = static_cast<int>(level->Data.size());
    // Loading reported a level of more; each lane is cut to its share so that the frame time holds.
    size_t laneRoom = std::numeric_limits<size_t>::max();
    if (level->CellCount() > LevelDataSerializable_GenericRunnerLanes::kMaxCells) {
        // A nonzero cell count means there is at least one lane to divide by. Rounding down keeps
        // the total within the limit: a limit of 1000 over 3 lanes would give 333 each. Room that
        // a short lane leaves unused is not passed on to longer ones.
        laneRoom = LevelDataSerializable_GenericRunnerLanes::kMaxCells / static_cast<size_t>(laneCount);
        engine::Log::Error(fmt::format("the level has {} cells; only the first {} of each lane are placed",
                                       level->CellCount(), laneRoom),
                           this);
    }
    // Unknown IDs are reported together and do not stop the build; their cells are treated as
    // empty. This happens whatever UseCheckIDSettings says, which only adds a warning per cell
    // below.
    if (const UnknownPieceList unknown = UnknownPieces(*level); !unknown.Empty()) {
        engine::Log::Error(unknown.Message(KnownPieces(*level)), this);
    }
    size_t longest = 0;
    // Measured after the cut, so that the finish line follows the cells that are really placed.
    // Ignored IDs count too: empty cells at the end of a lane push the finish line back.
    for (const auto& lane : level->Data) longest = std::max(longest, std::min(lane.IDList.size(), laneRoom));

    for (int laneIndex = 0; laneIndex < laneCount; ++laneIndex) {
        const auto& ids = level->Data[static_cast<size_t>(laneIndex)].IDList;
        for (size_t cell = 0; cell < ids.size() && cell < laneRoom; ++cell) {
            const std::string& id = ids[cell];
            const auto found = pieces.find(id);
            if (UseCheckIDSettings && !IsIgnored(id) && found == pieces.end())
                engine::Log::Warning(fmt::format("Level Controller - ID \"{}\" not found in data list", id),
                                     this);
            // Centres the lanes on x = 0: with LaneSize 1, three lanes stand at -1, 0 and 1, four
            // at -1.5, -0.5, 0.5 and 1.5.
            const float x =
                (-static_cast<float>(laneCount) * 0.5f + 0.5f + static_cast<float>(laneIndex)) * LaneSize;
            const Vector3 position(x, 0.0f, QuantSize * static_cast<float>(cell));
            // A cell without a piece still gets floor, so a gap in the floor takes a piece whose
            // RequiresFloor is false.
            if (found == pieces.end()) {
                if (ShouldSpawnFloor) SpawnFloor(position);
                continue;
            }
            const GenericStraightRunnerLevelSerializableData& piece = *found->second;
            if (piece.Prefab) {
                GameObject& instance = Place(*piece.Prefab, position);
                // Gives the piece its lane, for objects that depend on where they stand across the
                // track; pieces without such a component are left as instantiated.
                if (auto* setupable = instance.GetComponentInChildren<IStraightRunnerObjectSetupable>())
                    setupable->Setup(x, laneIndex, laneCount);
            }
            // Outside the prefab test on purpose: a piece with no prefab can still ask for floor.
            if (ShouldSpawnFloor && piece.RequiresFloor) SpawnFloor(position);
        }
    }

    // One cell past the last one. Ten cells of size 4 put the last at z = 36 and the content end
    // at 40; an offset of 20 then puts the finish line at 60.
    const float contentEnd = QuantSize * static_cast<float>(longest);
    const float finishZ = contentEnd + FinishLineUnitOffsetAfterLastContent;
    if (FinishLineTransform) FinishLineTransform->SetPosition({0.0f, 0.0f, finishZ});

    // A zero size or spacing would divide by zero: then those objects are not laid.
    if (ShouldSpawnFloor && QuantSize != 0.0f) {
        // Rounding up covers the finish line when the offset is not a whole number of cells: an
        // offset of 18 with size 4 still lays five tiles, at 40 to 56 in the example above, and
        // the long floor takes over at 60. These tiles form a single row at x = 0, unlike the
        // cells' tiles, which stand in their lanes.
        const int tail = static_cast<int>(std::ceil(FinishLineUnitOffsetAfterLastContent / QuantSize));
        for (int k = 0; k < tail; ++k)
            SpawnFloor({0.0f, 0.0f, contentEnd + QuantSize * static_cast<float>(k)});
        if (LongFloorRootTransform)
            LongFloorRootTransform->SetPosition(
                {0.0f, 0.0f, contentEnd + QuantSize * static_cast<float>(tail)});
    }
    if (SideObjectPrefab && SideObjectSpacing != 0.0f) {
        // The loop includes both ends, so there is one pair more than this number: a finish line
        // at 60 with spacing 8 gives 7, and eight pairs from z = 0 to 56.
        const int pairs = static_cast<int>(std::floor(finishZ / SideObjectSpacing));
        for (int k = 0; k <= pairs; ++k) {
            const float z = SideObjectSpacing * static_cast<float>(k);
            Place(*SideObjectPrefab, {-SideX, 0.0f, z});
            Place(*SideObjectPrefab, {SideX, 0.0f, z});
        }
    }
}

void GenericStraightRunnerLevelController::Unsetup(bool isQuittingGameplay) {
    for (const auto& instance : InstanceList) {
        // Pieces can be destroyed during play, which leaves their entries empty.
        if (instance) engine::Destroy(*instance);
    }
    InstanceList.clear();
    if (!isQuittingGameplay) return;
    if (FinishLineTransform) FinishLineTransform->SetPosition(_placedFinishLine);
    if (LongFloorRootTransform) LongFloorRootTransform->SetPosition(_placedLongFloor);
}

void GenericStraightRunnerLevelController::CheckIDLevelData(LevelDataSO_GenericRunnerLanes* levelDataSO) {
    if (!levelDataSO) return;
    // An asset never handed out for a level has not parsed its text yet.
    auto& level = levelDataSO->LevelDataSerializable;
    // With no text, the lanes already in Data are checked as they stand.
    if (!level.LevelDataAreaString.empty()) levelDataSO->Initialize();

    std::vector<std::string> missing;
    const auto& pieces = PieceList();
    for (const auto& lane : level.Data) {
        for (const std::string& id : lane.IDList) {
            const bool known =
                std::any_of(pieces.begin(), pieces.end(), [&](const auto& p) { return p.ID == id; });
            // Repeats are kept, so the reported number counts cells, not distinct IDs: one unknown
            // ID used in three cells is listed three times.
            if (!IsIgnored(id) && !known) missing.push_back(id);
        }
    }
    if (missing.empty()) {
        engine::Log::Info(fmt::format("Check IDs - All IDs from levelDataSO {} were found in the list.",
                                      levelDataSO->Name()));
        return;
    }
    std::string list;
    for (const std::string& id : missing) list += fmt::format("{}\"{}\"", list.empty() ? "" : ", ", id);
    engine::Log::Error(
        fmt::format("IDs missing for levelDataSO {}:{} IDs: {}", levelDataSO->Name(), missing.size(), list),
        levelDataSO);
}
