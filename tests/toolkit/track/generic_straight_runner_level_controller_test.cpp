// The lane track: level text, layout of pieces, floors, finish line and side objects, teardown and the ID
// check.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/flow/level_manager.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/track/generic_straight_runner_level_controller.h"

using namespace engine;

namespace {

// "A: 1; B: 2" as fields of the controller.
std::string Indented(const std::string& fields) {
    // Each semicolon becomes a newline and nine spaces, and the space typed after it in the input
    // makes the tenth, so the next field lines up with the controller's other fields in the scene
    // text. A semicolon without that following space would break the indentation.
    std::string out;
    for (const char c : fields) out += c == ';' ? std::string("\n         ") : std::string(1, c);
    return out;
}

// Builds a one-level game whose level is `text`, with pieces a (offset effect), b and c (no template), a
// floor, a side object and a long floor, then sets the track up.
GenericStraightRunnerLevelController& BuildTrack(TestWorld& world, const std::string& text,
                                                 const std::string& fields = "") {
    world.WriteFile("tests/a.yaml", R"(name: A
components: [{GenericStraightRunnerOffsetEffect: {_transform: .}}]
)");
    world.WriteFile("tests/b.yaml", "name: B\n");
    world.WriteFile("tests/floor.yaml", "name: Floor\n");
    world.WriteFile("tests/side.yaml", "name: Side\n");
    std::string quoted = "\"";
    // The level text goes into a YAML double-quoted scalar, so line breaks are written as escapes
    // and reach the loader as real CR and LF. Quotes and backslashes are not escaped here, so a
    // level text must not contain them.
    for (const char c : text) quoted += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    quoted += '"';
    // The level data stays on the second line of the file, because an expected error below names
    // tests/lanes.yaml:2.
    world.WriteFile("tests/lanes.yaml", fmt::format("type: LevelDataSO_GenericRunnerLanes\n"
                                                    "LevelDataSerializable: {{LevelDataAreaString: {}}}\n",
                                                    quoted));
    world.WriteFile("tests/levels.yaml", "type: LevelDataManager\nLevelData: [tests/lanes.yaml]\n");
    // ID a is listed twice with different prefabs, so a lookup that took the later entry would
    // place a B. The c entry has no prefab, so its cell can yield a floor but no piece.
    world.LoadScene(fmt::format(R"(objects:
  - {{name: Game, components: [{{LevelManager: {{LevelDataManager: tests/levels.yaml}}}}]}}
  - {{name: Root}}
  - {{name: Finish}}
  - {{name: LongFloor}}
  - name: Track
    components:
      - GenericStraightRunnerLevelController:
          FinishLineTransform: /Finish
          LevelRootTransform: /Root
          LongFloorRootTransform: /LongFloor
          FloorPrefab: tests/floor.yaml
          LevelPieceList:
            - {{ID: a, Prefab: tests/a.yaml}}
            - {{ID: b, Prefab: tests/b.yaml, RequiresFloor: true}}
            - {{ID: a, Prefab: tests/b.yaml}}
            - {{ID: c, RequiresFloor: true}}
          {}
)",
                                Indented(fields)));
    // The scene gives the track no level of its own; tests/lanes.yaml is reachable only through
    // the manager, which is therefore initialised before Setup.
    LevelManager::Instance()->Initialize();
    auto* track = FindFirst<GenericStraightRunnerLevelController>();
    if (!track) throw std::runtime_error("the track's scene did not load");
    track->Setup();
    return *track;
}

// "Name x z" of every live child of Root, in placing order.
std::vector<std::string> Placed(TestWorld& world) {
    // fmt prints the shortest form of a float, so positions come out as "-1.2" or "8" and can be
    // compared as text. Objects marked for destruction can still hang under Root, so they are
    // skipped.
    std::vector<std::string> placed;
    for (Transform* child : world->FindObject("Root")->GetTransform().Children()) {
        if (child->GetGameObject().IsDestroying()) continue;
        const Vector3 p = child->Position();
        placed.push_back(fmt::format("{} {} {}", child->GetGameObject().Name(), p.x, p.z));
    }
    return placed;
}

// Takes only children exactly at x = 0, which means the centre lane and the run-out tiles; a
// nudged A at 0.2 does not count. Unlike Placed, it does not skip objects that are being
// destroyed.
std::vector<float> ZsOf(TestWorld& world, const std::string& name) {
    std::vector<float> zs;
    for (Transform* child : world->FindObject("Root")->GetTransform().Children()) {
        if (child->GetGameObject().Name() == name && child->Position().x == 0)
            zs.push_back(child->Position().z);
    }
    return zs;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(LevelDataSerializable_GenericRunnerLanes, SplitsLinesAndCells) {
    // The rules these cases fix: LF, CRLF and a lone CR each end a line; empty lines vanish, but a
    // line of separators alone stays as a lane without cells; empty cells are dropped, so "a;;b;"
    // gives a and b; spaces belong to the ID; each character of the separator token splits on its
    // own, so ",;" cuts "a,b;c" into three.
    const struct {
        const char* text;
        const char* separator;
        std::vector<std::vector<std::string>> lanes;
    } cases[] = {
        {"a;_;b\nb;a", ";", {{"a", "_", "b"}, {"b", "a"}}},
        {"a;b\r\nc\r\n", ";", {{"a", "b"}, {"c"}}},
        {"a;b\rc", ";", {{"a", "b"}, {"c"}}},
        {"\n\na;;b;\n\n", ";", {{"a", "b"}}},
        {";;\nx", ";", {{}, {"x"}}},
        {" a; b ", ";", {{" a", " b "}}},
        {"a,b;c", ",;", {{"a", "b", "c"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LevelDataSerializable_GenericRunnerLanes level;
        level.SeparatorToken = c.separator;
        level.LevelDataAreaString = c.text;
        // A lane left from before must be gone afterwards: converting replaces Data instead of
        // adding to it.
        level.Data.push_back({{"stale"}});
        level.ConvertStringsToData();
        std::vector<std::vector<std::string>> lanes;
        for (const auto& lane : level.Data) lanes.push_back(lane.IDList);
        EXPECT_EQ(lanes, c.lanes);
    }
}

TEST(GenericStraightRunnerLevelController, LaysPiecesOnTheLaneGrid) {
    TestWorld world;
    // A cell is 4 long, so the third cell of the first lane puts its B at z = 8. The c cell places
    // nothing, and the short third lane ends after one piece.
    BuildTrack(world, "a;_;b\r\n_;a;c\r\nb\r\n");
    // Lanes at x = -1, 0 and 1; a nudged toward its side (the centre lane to the right); the first "a" wins.
    EXPECT_EQ(Placed(world), (Lines{"A -1.2 0", "B -1 8", "A 0.2 4", "B 1 0"}));
    // The longest lane decides: 3 cells * 4 = 12, plus a run-out of 20.
    EXPECT_EQ(world->FindObject("Finish")->GetTransform().Position(), Vector3(0, 0, 32));
}

TEST(GenericStraightRunnerLevelController, LaysFloorsSideObjectsAndTheFinish) {
    // No cells put the finish at 20, ten cells at 10 * 4 + 20 = 60, and the tail tiles cover those
    // last 20 units in steps of 4. The side counts fit a pair every 8 units short of the finish:
    // 0, 8 and 16 make three before 20, and 0 to 56 make eight before 60.
    const struct {
        const char* text;
        float finish;
        std::vector<float> tail;
        int sidePairs;
    } cases[] = {
        {"\n", 20, {0, 4, 8, 12, 16}, 3},
        {"_;_;_;_;_;_;_;_;_;_\nb", 60, {40, 44, 48, 52, 56}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TestWorld world;
        BuildTrack(world, c.text, "ShouldSpawnFloor: true; SideObjectPrefab: tests/side.yaml");
        EXPECT_EQ(world->FindObject("Finish")->GetTransform().Position().z, c.finish);
        EXPECT_EQ(world->FindObject("LongFloor")->GetTransform().Position().z, c.finish);
        // The two lanes of the second case lie on either side of x = 0, so the tiles under their
        // cells drop out and only the run-out remains.
        std::vector<float> floors = ZsOf(world, "Floor");
        EXPECT_EQ(floors, c.tail) << "one centred tile per row after the content";
        const Lines placed = Placed(world);
        EXPECT_EQ(std::count(placed.begin(), placed.end(), "Side -4 8"), 1);
        EXPECT_EQ(std::count_if(placed.begin(), placed.end(), [](auto& p) { return p.starts_with("Side"); }),
                  2 * c.sidePairs);
    }
    TestWorld world;
    // Once as the scene loads, once as the level is set up.
    world.ExpectError("tests/lanes.yaml:2: the level names pieces that its track does not have: \"d\"");
    // The message counts lanes and cells from 1. Both errors are announced before BuildTrack,
    // since that call raises them.
    world.ExpectError(
        "does not have: \"d\" (lane 1, cell 4); its pieces are \"a\", \"b\", \"c\", and \"_\" "
        "leaves a cell empty");
    BuildTrack(world, "_;b;c;d\n", "ShouldSpawnFloor: true");
    // Four cells end at 16 and the finish is at 36, so the tiles from 16 to 32 are run-out. Before
    // them the empty cell gets a bare tile, b its piece and then a tile, c a tile without a piece,
    // and d a tile at 12.
    EXPECT_EQ(Placed(world), (Lines{"Floor 0 0", "B 0 4", "Floor 0 4", "Floor 0 8", "Floor 0 12",
                                    "Floor 0 16", "Floor 0 20", "Floor 0 24", "Floor 0 28", "Floor 0 32"}))
        << "unknown IDs get a floor, known ones only when they require one";
}

TEST(GenericStraightRunnerLevelController, UnsetupLeavesNothingOfThePreviousLevel) {
    TestWorld world;
    auto& track = BuildTrack(world, "a;b\nb;a\n", "ShouldSpawnFloor: true");
    world.Frame();
    const size_t built = Placed(world).size();
    track.Unsetup(false);
    // No frame runs between the two calls, so the new pieces are made while the old ones may still
    // await destruction.
    track.Setup();
    world.Frame();
    EXPECT_EQ(Placed(world).size(), built);
    // ChildCount includes children that are marked but not yet gone, which Placed would hide, so
    // this shows that the old pieces have really left Root.
    EXPECT_EQ(world->FindObject("Root")->GetTransform().ChildCount(), built);
}

TEST(GenericStraightRunnerLevelController, ZeroSizesLayWhatTheyCanWithoutHanging) {
    TestWorld world;
    BuildTrack(
        world, "a;b\n",
        "ShouldSpawnFloor: true; QuantSize: 0; SideObjectSpacing: 0; SideObjectPrefab: tests/side.yaml");
    // With cells of length 0 both pieces land at z = 0. Stepping by 0 toward the finish would
    // never end, so no run-out tiles or side objects are laid; the one floor belongs to b, which
    // requires it.
    EXPECT_EQ(Placed(world), (Lines{"A 0.2 0", "B 0 0", "Floor 0 0"}));
    EXPECT_EQ(world->FindObject("Finish")->GetTransform().Position().z, 20);
}

TEST(GenericStraightRunnerLevelController, ReportsUnknownIDs) {
    TestWorld world;
    // The same report comes once from loading and once from Setup. It groups cells by ID, and the
    // leading space makes " a" a different ID from "a".
    for (int i = 0; i < 2; ++i)
        world.ExpectError(
            "does not have: \"x\" (2 cells, the first in lane 1, cell 2), \" a\" (lane 1, cell 4)");
    auto& track = BuildTrack(world, "a;x;_; a\nx\n", "UseCheckIDSettings: true");
    // This log is written per cell, not per ID: x stands in two cells, so it appears twice.
    EXPECT_EQ(world.CountLogged("Level Controller - ID \"x\" not found in data list"), 2);
    EXPECT_TRUE(world.Logged("Level Controller - ID \" a\" not found in data list"));
    EXPECT_FALSE(world.Logged("ID \"_\""));

    // Never handed out for a level, so never parsed before the check.
    world.WriteFile("tests/check.yaml",
                    "type: LevelDataSO_GenericRunnerLanes\nLevelDataSerializable: {LevelDataAreaString: "
                    "\"a;q\\nq;z\"}\n");
    world.WriteFile(
        "tests/clean.yaml",
        "type: LevelDataSO_GenericRunnerLanes\nLevelDataSerializable: {LevelDataAreaString: \"a;_;b\"}\n");
    auto* check = world->GetContent().Load<LevelDataSO_GenericRunnerLanes>("tests/check.yaml");
    // The list repeats an ID for each cell that holds it: q is in both lanes, so the count is 3
    // although only two IDs are missing.
    world.ExpectError("IDs missing for levelDataSO check:3 IDs: \"q\", \"q\", \"z\"");
    track.CheckIDLevelData(check);
    track.CheckIDLevelData(world->GetContent().Load<LevelDataSO_GenericRunnerLanes>("tests/clean.yaml"));
    EXPECT_TRUE(world.Logged("Check IDs - All IDs from levelDataSO clean were found in the list."));
    // A null level is an accepted argument: the call has to return without reading it.
    track.CheckIDLevelData(nullptr);
}

// A level of three lanes of 10,000 cells would take seconds a frame: loading names the limit, and the track
// lays each lane's share of it.
TEST(GenericStraightRunnerLevelController, ALevelOfMoreCellsThanAPhoneCarriesIsReportedAndCut) {
    TestWorld world;
    std::string lane = "b";
    for (int i = 1; i < 10000; ++i) lane += ";b";
    world.ExpectError("the level has 30000 cells; a lane level holds at most 1000");
    world.ExpectError("the level has 30000 cells; only the first 333 of each lane are placed");
    BuildTrack(world, lane + "\n" + lane + "\n" + lane + "\n");
    // 1000 / 3 rounds down to 333. ZsOf sees just the middle lane, so this also shows that the
    // limit is shared out: keeping the first 1000 cells in order would use them all up in the
    // first lane. The last kept cell has index 332.
    EXPECT_EQ(ZsOf(world, "B").size(), 333u);
    EXPECT_EQ(ZsOf(world, "B").back(), 332 * 4.0f);
}
