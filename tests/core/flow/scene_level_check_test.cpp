// A scene's level list checked against the track that plays it: pieces the track lacks, and levels of a
// kind it cannot play, each an error at its place, as the content is checked.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/content/content.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The text of a shipped file with the first `from` replaced by `to`.
std::string ShippedWith(TestWorld& world, const std::string& path, const std::string& from,
                        const std::string& to) {
    // Reads the shipped text through the world's content, so the edited copy differs from the real
    // level in one place and in nothing else.
    std::string text = world->GetContent().ReadText(path);
    // Only the first match is changed. If the text is not there, the throw ends the test with the
    // path and the wanted text, which tells more than a replace at npos would.
    const size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(fmt::format("{} holds no {}", path, from));
    return text.replace(at, from.size(), to);
}

// Flattens each error to "where: message" and keeps the order, so one comparison covers the place,
// the wording and the sequence of the errors.
std::vector<std::string> Found(const std::vector<ContentError>& errors) {
    std::vector<std::string> found;
    for (const ContentError& e : errors) found.push_back(e.where + ": " + e.message);
    return found;
}

}  // namespace

// Both cases are mirror images: each level that is the shipped one in the first case is the other
// kind in the second, and the Track component decides which of them can be played.
TEST(SceneLevelCheck, UnknownPiecesAndLevelsOfTheOtherKindAreErrorsAtTheirPlace) {
    const struct {
        const char* name;
        const char* shipped;  // a level copied with one cell changed
        // The separators on both sides make the match a whole cell, as in ";n;" or ",g,", so no
        // part of a longer entry or of another word is replaced.
        const char* from;
        const char* to;
        const char* other;  // a shipped level of the other kind
        const char* track;
        std::vector<std::string> errors;
    } cases[] = {
        {"lanes",
         "zorbel/levels/level01.yaml",
         ";n;",
         ";Z;",
         "plimsy/levels/level01.yaml",
         "GenericStraightRunnerLevelController: {LevelPieceList: [{ID: n}, {ID: b}, {ID: x}, {ID: m}, {ID: "
         "p}, "
         "{ID: q}, {ID: s}]}",
         {"tests/level.yaml:4: the level names pieces that its track does not have: \"Z\" (lane 1, cell 4); "
          "its "
          "pieces are \"n\", \"b\", \"x\", \"m\", \"p\", \"q\", \"s\", and \"_\" leaves a cell empty",
          "tests/levels.yaml:4: plimsy/levels/level01.yaml is a LevelDataSO_GenericCurve, but the "
          "GenericStraightRunnerLevelController of this game plays only LevelDataSO_GenericRunnerLanes "
          "levels"}},
        {"curve",
         "plimsy/levels/level01.yaml",
         ",g,",
         ",Q,",
         "zorbel/levels/level01.yaml",
         "GenericCurveLevelController: {UseColors: false, LevelPieceList: [{ID: \"0\"}, {ID: \"1\"}, {ID: "
         "A}, "
         "{ID: B}, {ID: g}, {ID: X}]}",
         {"tests/level.yaml:4: the level names pieces that its track does not have: \"Q\" (lane 1, cell 3); "
          "its "
          "pieces are \"0\", \"1\", \"A\", \"B\", \"g\", \"X\", and \"___\", \"_\" leave a cell empty",
          "tests/levels.yaml:4: zorbel/levels/level01.yaml is a LevelDataSO_GenericRunnerLanes, but the "
          "GenericCurveLevelController of this game plays only LevelDataSO_GenericCurve levels"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        world.WriteFile("tests/level.yaml", ShippedWith(world, c.shipped, c.from, c.to));
        world.WriteFile("tests/levels.yaml",
                        fmt::format("type: LevelDataManager\nLevelData:\n  - tests/level.yaml\n"
                                    "  - {}\n  - {}\n",
                                    c.other, c.shipped));
        // Doubled braces come out of the format as single YAML braces. The track text goes in as
        // an argument, so its own braces stay single and are not read as format fields.
        world.WriteFile("tests/game.yaml", fmt::format("objects:\n"
                                                       "  - {{name: Game, components: [{{LevelManager: "
                                                       "{{LevelDataManager: tests/levels.yaml}}}}]}}\n"
                                                       "  - {{name: Track, components: [{}]}}\n",
                                                       c.track));
        // The vectors must be equal, so an extra error from anywhere else in the checked content
        // fails the case as surely as an absent one.
        EXPECT_EQ(Found(world->GetContent().CheckAll()), c.errors);
    }
}
