/*
 * Checks how level text becomes lanes of cell IDs, and how the pregenerator writes such lanes from
 * a short list of element and colour pairs. Initialize parses LevelDataAreaString, while
 * ParsePregenerator fills both that string and the parsed Data, so the two have to stay in step.
 * LanesOf reduces the result to nested string lists that can be compared directly.
 */
#include "geometry/track/level_data_generic_curve.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/content.h"
#include "support/test_world.h"

using testing_support::TestWorld;
using Lanes = std::vector<std::vector<std::string>>;

namespace {

Lanes LanesOf(const LevelDataSerializable_GenericCurve& data) {
    Lanes lanes;
    for (const auto& lane : data.Data) lanes.push_back(lane.IDList);
    return lanes;
}

}  // namespace

TEST(LevelDataSO_GenericCurve, ParsesLanesFromText) {
    // Empty cells and blank lines are dropped and don't make gaps; a deliberate gap is written
    // "___". Tabs vanish but a leading space stays part of the ID. A line may end in \n, \r\n or a
    // lone \r.
    const struct {
        const char* text;
        Lanes lanes;
    } cases[] = {
        {"A_0,B_1\n___,C_2\n", {{"A_0", "B_1"}, {"___", "C_2"}}},
        {"A,,B", {{"A", "B"}}},
        {"A,\tB", {{"A", "B"}}},
        {" A", {{" A"}}},
        {"A\n\n\nB\n", {{"A"}, {"B"}}},
        {"A,B\r\nC,D\r\n", {{"A", "B"}, {"C", "D"}}},
        {"A,B\rC", {{"A", "B"}, {"C"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TestWorld world;
        LevelDataSO_GenericCurve level;
        level.LevelDataSerializable.LevelDataAreaString = c.text;
        level.Initialize();
        EXPECT_EQ(LanesOf(level.LevelDataSerializable), c.lanes);
    }
}

TEST(LevelDataSO_GenericCurve, LoadsFromContentAndPregeneratesWhenAsked) {
    TestWorld world;
    // The data string yields the pairs W 5 and P 9. W is listed as shared by all lanes, P is not,
    // so each takes a different path through the pregenerator.
    world.WriteFile("tests/curve_level.yaml",
                    "type: LevelDataSO_GenericCurve\n"
                    "author: [ParsePregenerator]\n"
                    "LevelDataSerializable:\n"
                    "  PregeneratorDataString: \"W:5,P:9\"\n"
                    "  SeparatorToken: \";,\"\n"
                    "  AllLanesElementIDList: [W]\n"
                    "  PerLaneElementIDList: [\"0\", \"1\", \"2\"]\n");
    auto* level = world->GetContent().Load<LevelDataSO_GenericCurve>("tests/curve_level.yaml");
    ASSERT_NE(level, nullptr);
    const auto& data = level->LevelDataSerializable;
    const Lanes lanes = LanesOf(data);
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(lanes[0][0], "___");
    // A shared element appears once, in the middle lane with its given colour, and the other lanes
    // get a gap so that the columns stay aligned.
    EXPECT_EQ(lanes[1][0], "W_5");
    EXPECT_EQ(lanes[2][0], "___");
    std::vector<std::string> colours;
    for (const auto& lane : lanes) {
        ASSERT_EQ(lane.size(), 2u);
        ASSERT_EQ(lane[1].substr(0, 2), "P_");
        // A per-lane element gets one of the listed IDs in each lane in place of its colour 9.
        // Which lane gets which isn't fixed, hence the sort before comparing.
        colours.push_back(lane[1].substr(2));
    }
    std::sort(colours.begin(), colours.end());
    EXPECT_EQ(colours, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(data.LevelDataAreaString.back(), '\n');
    // The text form is written too, with one line ending per lane.
    EXPECT_EQ(std::count(data.LevelDataAreaString.begin(), data.LevelDataAreaString.end(), '\n'), 3);
}

TEST(LevelDataSO_GenericCurve, PregeneratorPutsSharedElementsInTheMiddleLane) {
    TestWorld world;
    LevelDataSO_GenericCurve level;
    auto& data = level.LevelDataSerializable;
    data.PregeneratorLaneCount = 4;
    data.AllLanesElementIDList = {"W"};
    data.PregeneratorDataString = "W,5";
    level.ParsePregenerator();
    // An even lane count has no exact middle: 4 / 2 picks index 2, the third lane.
    EXPECT_EQ(LanesOf(data), (Lanes{{"___"}, {"___"}, {"W_5"}, {"___"}}));
}

TEST(LevelDataSO_GenericCurve, PregeneratorRefusesInputThatCannotMakeLanes) {
    const struct {
        const char* input;
        int lanes;
        std::vector<std::string> perLane;
        const char* error;
    } cases[] = {
        {"W,5,P", 3, {"0", "1", "2"}, "pairs of element and colour IDs"},
        {"P,9", 3, {"0", "1"}, "per-lane IDs"},
        {"W,5", 0, {}, "lanes"},
        {"W,5", 2'000'000'000, {}, "lanes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        TestWorld world;
        LevelDataSO_GenericCurve level;
        auto& data = level.LevelDataSerializable;
        // Earlier content is put in place first to show that a refusal leaves both the text and
        // the parsed lanes as they were.
        data.LevelDataAreaString = "A,B\n";
        data.Data = {{{"A", "B"}}};
        data.PregeneratorDataString = c.input;
        data.PregeneratorLaneCount = c.lanes;
        data.AllLanesElementIDList = {"W"};
        data.PerLaneElementIDList = c.perLane;
        world.ExpectError(c.error);
        level.ParsePregenerator();
        EXPECT_EQ(data.LevelDataAreaString, "A,B\n");
        EXPECT_EQ(LanesOf(data), (Lanes{{"A", "B"}}));
    }
}
