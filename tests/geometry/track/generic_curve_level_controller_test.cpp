/*
 * Builds a track from level text, runs Setup and compares where the pieces landed with what they
 * were told. BuildCurveTrack writes prefabs, levels and a level list as content files, loads a
 * scene that refers to them, and initializes the LevelManager, from which the track takes its
 * level. Pieces with ID "3" carry a CurvePieceProbe that keeps the values passed through the two
 * setup interfaces, and Probes picks them out of InstanceList in order. The LevelManager instance
 * is shared state: the last test changes its current level between two Setup calls.
 */
#include "geometry/track/generic_curve_level_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "core/flow/level_manager.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "geometry/track/level_data_generic_curve.h"
#include "support/test_world.h"

using engine::GameObject;
using engine::Vector3;
using testing_support::TestWorld;

// A piece that records what the track told it.
class CurvePieceProbe : public engine::Component,
                        public ICurveDataSetupable,
                        public ICurveColorDataSetupable {
public:
    static void Describe(engine::Type<CurvePieceProbe>& type);
    // The track passes t as the fraction of the road covered, 0 to 1, and x as the sideways offset
    // of the lane.
    void Setup(const std::string& id, float t, float x) override {
        Id = id;
        T = t;
        X = x;
    }
    void Setup(const GenericCurveColorData& colorData) override { ColorID = colorData.ID; }

    std::string Id;
    // Differs from the empty ID, so a test can tell that no colour data arrived.
    std::string ColorID = "none";
    // Lies outside the range 0 to 1, so a probe that was not set up stands out.
    float T = -1.0f;
    float X = -1.0f;
};

// No field is exposed to content, so what a probe holds comes from the track's calls.
DESCRIBE(CurvePieceProbe, engine::Component) {}

namespace {

// Turns real line breaks into the two characters \n, which YAML reads back as a break inside
// double quotes. Quotes and backslashes pass through unescaped, so level texts must not contain
// them.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    return quoted + "\"";
}

// A road of length 100 along +z, pieces "3" (probe) and "4", colours "1" and "2", and the given levels.
GenericCurveLevelController& BuildCurveTrack(TestWorld& world, const std::vector<std::string>& levels,
                                             const std::string& fields = "", bool levelPrefab = false) {
    world.WriteFile("tests/piece3.yaml", "name: Three\ncomponents: [CurvePieceProbe]\n");
    // Shares the ID "3" with the first piece but has no probe. If the track took this later entry
    // instead of the first, the probe counts in the tests would drop.
    world.WriteFile("tests/piece3b.yaml", "name: ThreeB\n");
    world.WriteFile("tests/piece4.yaml", "name: Four\n");
    // This road lies at x = 10 and is 3 long, so pieces placed on it can't be mistaken for pieces
    // on the scene's road at x = 0.
    world.WriteFile("tests/level_road.yaml", R"(name: LevelRoad
components:
  - MeshFilter
  - BezierSegment3DMeshGenerator: {MeshFilter: ., BezierSegmentList: [S]}
children:
  - name: S
    components: [{BezierSegment: {SegmentPoints: [A, B, C, D]}}]
    children:
      - {name: A, position: [10, 0, 0]}
      - {name: B, position: [10, 0, 1]}
      - {name: C, position: [10, 0, 2]}
      - {name: D, position: [10, 0, 3]}
)");
    std::string list;
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string path = fmt::format("tests/curve{}.yaml", i);
        // With levelPrefab set, the first level alone brings its own road; later ones fall back to
        // the road in the scene.
        world.WriteFile(
            path,
            fmt::format("type: LevelDataSO_GenericCurve\nLevelDataSerializable: {{LevelDataAreaString: "
                        "{}{}}}\n",
                        Quoted(levels[i]), levelPrefab && i == 0 ? ", Prefab: tests/level_road.yaml" : ""));
        list += (i ? ", " : "") + path;
    }
    world.WriteFile("tests/curve_levels.yaml",
                    fmt::format("type: LevelDataManager\nLevelData: [{}]\n", list));
    // Extra fields land at the indent of the controller's other keys, so a second field in the
    // string needs a line break and ten spaces before it.
    world.LoadScene(fmt::format(R"(objects:
  - {{name: Game, components: [{{LevelManager: {{LevelDataManager: tests/curve_levels.yaml}}}}]}}
  - name: Road
    components:
      - MeshFilter
      - BezierSegment3DMeshGenerator: {{MeshFilter: ., BezierSegmentList: [S]}}
    children:
      - name: S
        components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]
        children:
          - {{name: A, position: [0, 0, 0]}}
          - {{name: B, position: [0, 0, 30]}}
          - {{name: C, position: [0, 0, 70]}}
          - {{name: D, position: [0, 0, 100]}}
  - name: Track
    components:
      - GenericCurveLevelController:
          MeshGenerator: /Road
          ColorDataList: [{{ID: "1"}}, {{ID: "2"}}]
          LevelPieceList:
            - {{ID: "3", Prefab: tests/piece3.yaml}}
            - {{ID: "4", Prefab: tests/piece4.yaml}}
            - {{ID: "3", Prefab: tests/piece3b.yaml}}
          {}
)",
                                fields));
    // Has to come before a test calls Setup, because the track reads the current level from the
    // manager.
    LevelManager::Instance()->Initialize();
    world.Frame();
    return *world->FindFirst<GenericCurveLevelController>();
}

std::vector<CurvePieceProbe*> Probes(GenericCurveLevelController& track) {
    std::vector<CurvePieceProbe*> probes;
    for (const auto& piece : track.InstanceList) {
        if (auto* probe = piece->GetComponent<CurvePieceProbe>()) probes.push_back(probe);
    }
    return probes;
}

}  // namespace

TEST(GenericCurveLevelController, SpreadsCellsAlongTheRoadAndLanesAcrossIt) {
    TestWorld world;
    // Each line is a lane and each lane spreads its own cells over the whole road: five cells get
    // t = 0, 0.25, 0.5, 0.75 and 1, two cells get 0 and 1. Three lanes, 2 apart and centred, give
    // x = -2, 0 and 2.
    auto& track = BuildCurveTrack(world, {"3_1,4_2,3_2,4_1,3_1\n___,3_2\n4,3_1\n"});
    track.Setup();
    // Of the nine cells, "___" is a gap and makes no piece.
    ASSERT_EQ(track.InstanceList.size(), 8u);
    const auto probes = Probes(track);
    ASSERT_EQ(probes.size(), 5u);
    const struct {
        float x, z, t;
        const char* color;
    } expected[] = {
        {-2, 0, 0, "1"}, {-2, 50, 0.5f, "2"}, {-2, 100, 1, "1"}, {0, 100, 1, "2"}, {2, 100, 1, "1"}};
    for (size_t i = 0; i < probes.size(); ++i) {
        SCOPED_TRACE(i);
        const Vector3 p = probes[i]->GetTransform().Position();
        EXPECT_NEAR(p.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(p.z, expected[i].z, 0.05f);
        EXPECT_EQ(probes[i]->Id, "3");
        EXPECT_FLOAT_EQ(probes[i]->T, expected[i].t);
        EXPECT_FLOAT_EQ(probes[i]->X, expected[i].x);
        EXPECT_EQ(probes[i]->ColorID, expected[i].color);
    }
    // Proves spacing by distance: putting 0.25 straight into the cubic with points 0, 30, 70 and
    // 100 would give z = 24.06, outside the tolerance.
    EXPECT_NEAR(track.InstanceList[1]->GetTransform().Position().z, 25.0f, 0.05f);
    EXPECT_EQ(track.InstanceList[1]->Name(), "Four");
    EXPECT_EQ(track.GetTForDistance(0.0f), 0.0f);
    // Distances before the start or past the end are clamped to 0 and 1.
    EXPECT_EQ(track.GetTForDistance(-3.0f), 0.0f);
    EXPECT_EQ(track.GetTForDistance(1000.0f), 1.0f);

    // The track owns the pieces it spawned, so Unsetup must remove them from the scene as well as
    // from its list.
    track.Unsetup(false);
    world.Frame();
    EXPECT_TRUE(track.InstanceList.empty());
    EXPECT_EQ(world->FindObject("Three"), nullptr);
}

TEST(GenericCurveLevelController, OddCellsAndColoursGoOnWithTheLevel) {
    TestWorld world;
    // "3" has no colour part and "3_9" names an unknown colour; both pieces are still placed, just
    // without colour data. "___" and "_" split into an empty ID, which is why that message is
    // counted twice below.
    auto& track = BuildCurveTrack(world, {"3,3_9,___,_\n"}, "DebugLogInvalidCharacters: true");
    world.ExpectError("No colour data of ID \"\"");
    world.ExpectError("No colour data of ID \"9\"");
    track.Setup();
    const auto probes = Probes(track);
    ASSERT_EQ(probes.size(), 2u);
    EXPECT_EQ(probes[0]->ColorID, "none");
    EXPECT_EQ(probes[1]->ColorID, "none");
    EXPECT_EQ(probes[0]->GetTransform().Position().x, 0.0f) << "a single lane runs down the middle";
    EXPECT_EQ(world.CountLogged("Invalid ID \"\""), 2);
}

TEST(GenericCurveLevelController, OneCellAndUncolouredCells) {
    TestWorld world;
    auto& track =
        BuildCurveTrack(world, {"3\n_,___\n"}, "UseColors: false\n          DebugLogInvalidCharacters: true");
    world.ExpectError("No colour data of ID \"\"");  // no colour part for a piece that takes one
    track.Setup();
    const auto probes = Probes(track);
    ASSERT_EQ(probes.size(), 1u);
    // A lane of one cell has no gaps to divide the road by, so it must sit at t = 0 instead of
    // giving a NaN from 0 / 0.
    EXPECT_EQ(probes[0]->T, 0.0f);
    EXPECT_TRUE(std::isfinite(probes[0]->GetTransform().Position().z));
    EXPECT_TRUE(world.Logged("Invalid ID \"___\""));
    EXPECT_FALSE(world.Logged("Invalid ID \"_\""));
}

TEST(GenericCurveLevelController, LevelObjectsBringTheirRoadAndLeaveTheScenes) {
    TestWorld world;
    auto& track = BuildCurveTrack(world, {"3_1,3_1\n", "3_2,3_2\n"}, "", true);
    // Fetched before Setup, which replaces MeshGenerator with the road of the level's prefab.
    auto* sceneRoad = world->FindObject("Road")->GetComponent<BezierSegment3DMeshGenerator>();
    track.Setup();
    ASSERT_TRUE(track.LevelInstance);
    EXPECT_NE(track.MeshGenerator.Get(), sceneRoad);
    // A single lane has offset 0, so x = 10 comes from the level's own road.
    EXPECT_NEAR(Probes(track)[1]->GetTransform().Position().x, 10.0f, 1e-3f);
    track.Unsetup(false);
    world.Frame();

    // Selects the second level, which has no prefab, to show that the track returns to the scene's
    // road and doesn't keep the one it dropped.
    LevelManager::Instance()->CurrentLevelData =
        world->GetContent().Load<LevelDataSO_GenericCurve>("tests/curve1.yaml")->GetSerializableLevelData();
    track.Setup();
    EXPECT_EQ(track.MeshGenerator.Get(), sceneRoad);
    EXPECT_NEAR(Probes(track)[1]->GetTransform().Position().z, 100.0f, 0.05f);
}
