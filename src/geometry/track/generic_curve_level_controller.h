// Builds a curve-track level at gameplay setup: the level object and its road, then one piece per known
// cell, lanes side by side across the road and each lane's cells spread from its start to its end.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "core/flow/scene_level_check.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "geometry/track/bezier_segment_3d_mesh_generator.h"
#include "geometry/track/level_data_generic_curve.h"
#include "toolkit/track/generic_straight_runner_level_data.h"

// A colour by ID for the pieces of a curve track.
struct GenericCurveColorData {
    static void Describe(engine::Type<GenericCurveColorData>& type);

    std::string ID;
    engine::Color Color = engine::kWhite;
    engine::Ref<engine::Material> Material;
};

// A piece that takes its colour record; called once, before ICurveDataSetupable.
class ICurveColorDataSetupable {
public:
    virtual ~ICurveColorDataSetupable() = default;
    virtual void Setup(const GenericCurveColorData& colorData) = 0;
};

// A piece that takes its cell: its ID, its fraction t along its lane and its lateral offset x.
class ICurveDataSetupable {
public:
    virtual ~ICurveDataSetupable() = default;
    virtual void Setup(const std::string& id, float t, float x) = 0;
};

// Comes before the mini-game's main controller in the game flow's behaviour list: the player reads the
// road this sets up.
class GenericCurveLevelController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<GenericCurveLevelController>& type);

    // Builds the level manager's current level, which must be a curve-track level.
    void Setup() override;
    // Destroys the level object and every piece.
    void Unsetup(bool isQuittingGameplay) override;

    engine::Vector3 GetPositionForwardNormalForT(float t, engine::Vector3& normal,
                                                 engine::Vector3& forward) const;
    // The global t at a distance from the road's start, by the distance table; 0 below 0, 1 past its end.
    float GetTForDistance(float distance) const;
    // Null, with an error, for an unknown ID.
    const GenericCurveColorData* GetColorDataByID(const std::string& id);
    engine::GameObject& CreatePrefab(const std::string& id, const engine::GameObject& prefab,
                                     const engine::Vector3& position, const engine::Vector3& forward,
                                     const engine::Vector3& up, const std::string& colorID, float t, float x);
    void PresampleDistances();
    // The cells of `level` whose piece ID names no piece of the list. The IDs of IgnoredCharactersList, the
    // level's EmptyElement and, with colours, an empty piece part leave a cell empty.
    UnknownPieceList UnknownPieces(const LevelDataSerializable_GenericCurve& level) const;
    // What a cell of `level` may name, for an error about the others.
    std::string KnownPieces(const LevelDataSerializable_GenericCurve& level) const;

    engine::Ref<BezierSegment3DMeshGenerator> MeshGenerator;  // the level object's own while it has one
    std::vector<GenericCurveColorData> ColorDataList;
    float SpawnWidth = 4.0f;  // between the outermost lanes
    bool UseColors = true;
    bool AlwaysGenerateMesh = true;
    bool DebugLogInvalidCharacters = false;
    std::vector<std::string> IgnoredCharactersList = {"_"};
    std::vector<GenericStraightRunnerLevelSerializableData> LevelPieceList;
    engine::Ref<engine::GameObject> LevelInstance;
    std::vector<engine::Ref<engine::GameObject>> InstanceList;

private:
    void Started() override;
    // Built at start, or at the first setup when that comes first.
    void BuildMaps();

    bool _mapsBuilt = false;
    std::map<std::string, GenericStraightRunnerLevelSerializableData> _idToPrefab;
    std::map<std::string, GenericCurveColorData> _idToColorData;
    std::set<std::string> _ignoredCharactersSet;
    // The scene's own road, for levels without a level object of their own.
    engine::Ref<BezierSegment3DMeshGenerator> _sceneMeshGenerator;
    int _sampleCount = 100;
    std::vector<engine::Vector2> _tLengthList;  // (global t, distance from the start)
};
