/*
 * Turns the current level's lanes of cell strings into pieces placed along a road. Setup builds
 * the lookup maps once, takes the road from the level object or the scene, generates it if needed
 * and samples its distances. Only then can it place pieces, because each cell is located by
 * distance and converted to the road's global t. Unknown IDs are reported together before the
 * placing loop, which skips them. Unsetup removes the level object and the pieces, while the maps
 * stay for the next level.
 */
#include "geometry/track/generic_curve_level_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/flow/level_manager.h"
#include "core/utilities/list_utility_qel.h"
#include "engine/content/content.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/math/scalar.h"
#include "engine/math/text.h"
#include "engine/world/world.h"
#include "geometry/track/level_data_generic_curve.h"
#include "geometry/track/road_distance_table.h"

using engine::GameObject;
using engine::Vector3;

DESCRIBE_RECORD(GenericCurveColorData) { FIELDS(ID, Color, Material); }

DESCRIBE(GenericCurveLevelController, GameplayBehaviourBase) {
    FIELDS(MeshGenerator, ColorDataList, SpawnWidth, UseColors, AlwaysGenerateMesh, DebugLogInvalidCharacters,
           IgnoredCharactersList, LevelPieceList, LevelInstance, InstanceList, _sampleCount, _tLengthList);
    OPERATIONS(PresampleDistances);
}

namespace {

// The constant exists for its initialiser, which registers the level check during static
// initialisation without a call from elsewhere.
[[maybe_unused]] const bool kChecked = [] {
    RegisterTrackLevelCheck<GenericCurveLevelController, LevelDataSO_GenericCurve>(
        "GenericCurveLevelController");
    return true;
}();

}  // namespace

// Searches the authored lists instead of the maps, so it gives an answer even before BuildMaps has
// run.
UnknownPieceList GenericCurveLevelController::UnknownPieces(
    const LevelDataSerializable_GenericCurve& level) const {
    UnknownPieceList unknown;
    for (size_t lane = 0; lane < level.Data.size(); ++lane) {
        const auto& cells = level.Data[lane].IDList;
        for (size_t cell = 0; cell < cells.size(); ++cell) {
            // With colours, "coin_red" is looked up as "coin", and "_red" has an empty piece part
            // and so counts as an empty cell.
            const std::string id = UseColors ? engine::Split(cells[cell], "_")[0] : cells[cell];
            const bool empty = (UseColors && id.empty()) || id == level.EmptyElement ||
                               std::find(IgnoredCharactersList.begin(), IgnoredCharactersList.end(), id) !=
                                   IgnoredCharactersList.end();
            const bool known = std::any_of(LevelPieceList.begin(), LevelPieceList.end(),
                                           [&](const auto& piece) { return piece.ID == id; });
            if (!empty && !known) unknown.Add(id, lane, cell);
        }
    }
    return unknown;
}

std::string GenericCurveLevelController::KnownPieces(const LevelDataSerializable_GenericCurve& level) const {
    std::vector<std::string> ids;
    for (const auto& piece : LevelPieceList) ids.push_back(piece.ID);
    // A copy, so that the level's EmptyElement can go in front without changing the authored list.
    std::vector<std::string> empty = IgnoredCharactersList;
    empty.insert(empty.begin(), level.EmptyElement);
    return fmt::format("its pieces are {}, and {} leave a cell empty", ids.empty() ? "none" : QuotedOnce(ids),
                       QuotedOnce(empty));
}

void GenericCurveLevelController::Started() { BuildMaps(); }

void GenericCurveLevelController::BuildMaps() {
    // The exchange sets the flag and returns its old value, so only the first call goes on. Later
    // edits to the authored lists do not reach the maps.
    if (std::exchange(_mapsBuilt, true)) return;
    // Has to be stored before Setup points MeshGenerator at a level object's road, or the scene's
    // road could not be restored for a later level.
    _sceneMeshGenerator = MeshGenerator;
    for (const GenericCurveColorData& color : ColorDataList) {
        if (!_idToColorData.try_emplace(color.ID, color).second) {
            engine::Log::Error(
                fmt::format("Colour ID \"{}\" is listed twice; the first record is used", color.ID), this);
        }
    }
    // Like the colours, the first piece with an ID wins, but a repeated one is passed over without
    // a message.
    for (const auto& piece : LevelPieceList) _idToPrefab.try_emplace(piece.ID, piece);
    _ignoredCharactersSet.insert(IgnoredCharactersList.begin(), IgnoredCharactersList.end());
}

void GenericCurveLevelController::Setup() {
    BuildMaps();
    auto* level =
        dynamic_cast<LevelDataSerializable_GenericCurve*>(LevelManager::Instance()->CurrentLevelData);
    // The cast gives null both when there is no current level data and when the level is of
    // another kind.
    if (!level) throw std::runtime_error("the current level is not a curve-track level");
    level->ConvertStringsToData();

    if (level->Prefab) {
        GameObject& instance = engine::World::Current().Instantiate(*level->Prefab);
        LevelInstance = &instance;
        MeshGenerator = instance.GetComponentInChildren<BezierSegment3DMeshGenerator>();
    } else {
        // The road of an earlier level object went with it.
        MeshGenerator = _sceneMeshGenerator;
    }
    // Comes before the sampling and the read of TotalLength, since generating the road can change
    // both. A road that already has its mesh is reused only when AlwaysGenerateMesh is off.
    if (!MeshGenerator->HasGeneratedMesh || AlwaysGenerateMesh) MeshGenerator->GenerateMesh();
    PresampleDistances();
    if (const UnknownPieceList unknown = UnknownPieces(*level); !unknown.Empty())
        engine::Log::Error(unknown.Message(KnownPieces(*level)), this);

    const int laneCount = static_cast<int>(level->Data.size());
    const float total = MeshGenerator->TotalLength;
    // Lanes are spread evenly about the road's centre line: three lanes with a SpawnWidth of 4
    // stand at x = -2, 0 and 2.
    for (int i = 0; i < laneCount; ++i) {
        // One lane runs down the middle, one cell stands at the start.
        const float x =
            laneCount > 1
                ? static_cast<float>(i) / static_cast<float>(laneCount - 1) * SpawnWidth - SpawnWidth * 0.5f
                : 0.0f;
        const auto& cells = level->Data[static_cast<size_t>(i)].IDList;
        const int n = static_cast<int>(cells.size());
        for (int j = 0; j < n; ++j) {
            // Declared outside the condition because id below refers into it, so it must live for
            // the whole pass.
            std::vector<std::string> parts;
            if (UseColors) parts = engine::Split(cells[static_cast<size_t>(j)], "_");
            const std::string& id = UseColors ? parts[0] : cells[static_cast<size_t>(j)];
            const auto found = _idToPrefab.find(id);
            if (found == _idToPrefab.end()) {
                if (DebugLogInvalidCharacters && !_ignoredCharactersSet.contains(id)) {
                    engine::Log::Warning(fmt::format("Invalid ID \"{}\"", id), this);
                }
                continue;
            }
            // A listed piece without a prefab counts as known, so its cell stays empty without an
            // error.
            if (!found->second.Prefab) continue;
            // Cells are spaced by distance: with 5 cells on a road of length 40, cell 1 has f =
            // 0.25 and stands 10 from the start. Using f directly as t would space them unevenly
            // wherever the curve's parameter does not follow its length.
            const float f = n > 1 ? static_cast<float>(j) / static_cast<float>(n - 1) : 0.0f;
            const float t = GetTForDistance(total * f);
            Vector3 normal;
            Vector3 forward;
            const Vector3 p = MeshGenerator->GetPositionForwardNormalForT(t, normal, forward);
            // The same sideways direction as the ribbon's vertices, so x moves a piece across the
            // road surface. It is normalized to make x a true distance.
            const Vector3 position = p + engine::Normalize(engine::Cross(normal, forward)) * x;
            const std::string colorID = UseColors && parts.size() > 1 ? parts[1] : std::string();
            CreatePrefab(found->second.ID, *found->second.Prefab, position, forward, normal, colorID, f, x);
        }
    }
}

void GenericCurveLevelController::Unsetup(bool /*isQuittingGameplay*/) {
    // The scene's own road is not part of the level object and stays for later levels.
    if (LevelInstance) engine::Destroy(LevelInstance.Get());
    ListUtilityQel::DestroyObjects(InstanceList);
}

Vector3 GenericCurveLevelController::GetPositionForwardNormalForT(float t, Vector3& normal,
                                                                  Vector3& forward) const {
    return MeshGenerator->GetPositionForwardNormalForT(t, normal, forward);
}

// Answers for the road that PresampleDistances last sampled, so the table must be filled first.
float GenericCurveLevelController::GetTForDistance(float distance) const {
    return RoadTForDistance(_tLengthList, distance);
}

// Building the maps here lets a piece ask for a colour before Started has run. The returned
// pointer refers into a map that is not changed after it is built, so it stays valid as long as
// the controller.
const GenericCurveColorData* GenericCurveLevelController::GetColorDataByID(const std::string& id) {
    BuildMaps();
    const auto found = _idToColorData.find(id);
    if (found != _idToColorData.end()) return &found->second;
    engine::Log::Error(fmt::format("No colour data of ID \"{}\"", id), this);
    return nullptr;
}

GameObject& GenericCurveLevelController::CreatePrefab(const std::string& id, const GameObject& prefab,
                                                      const Vector3& position, const Vector3& forward,
                                                      const Vector3& up, const std::string& colorID, float t,
                                                      float x) {
    GameObject& instance =
        engine::World::Current().Instantiate(prefab, position, engine::LookRotation(forward, up), nullptr);
    // Listed before the setup calls, so Unsetup can still destroy the piece if one of them throws.
    InstanceList.emplace_back(&instance);
    if (auto* colored = instance.GetComponent<ICurveColorDataSetupable>()) {
        // An unknown colour leaves this piece uncoloured and the level goes on.
        if (const GenericCurveColorData* color = GetColorDataByID(colorID)) colored->Setup(*color);
    }
    // The t passed on is the cell's fraction along its lane, as Setup computes it, not the road's
    // global t.
    if (auto* placed = instance.GetComponent<ICurveDataSetupable>()) placed->Setup(id, t, x);
    return instance;
}

// Has to run again whenever MeshGenerator is replaced or its road rebuilt; otherwise distances are
// converted with the old road's table.
void GenericCurveLevelController::PresampleDistances() {
    _tLengthList = SampleRoadDistances(*MeshGenerator, _sampleCount);
}
