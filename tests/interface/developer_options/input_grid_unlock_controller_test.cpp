/*
 * Checks unlocking by tapping cells of a grid laid over the screen, first on the code data alone
 * and then in a scene with real pointer input. A code keeps its own progress and answers each cell
 * with Progress, Unlock or Fail. In the scene one tap is offered to several codes, their ids are
 * reported as they unlock, and a bridge component opens the developer options.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "interface/developer_options/developer_options_controller.h"
#include "interface/developer_options/input_grid_unlock_controller.h"
#include "support/test_world.h"

using Grid = InputGridUnlockController;
using testing_support::TestWorld;

// In the second case the repeated (0, 0) fails and clears the progress without counting as a new
// first cell. The following (1, 1) therefore fails too, being compared with (0, 0).
TEST(InputGridUnlockController, AdvancesSequencesAndStartsOverOnAWrongCell) {
    const struct {
        std::vector<engine::Vector2Int> taps;
        std::vector<Grid::InputGridUnlockResultType> answers;
    } cases[] = {
        {{{0, 0}, {1, 1}},
         {Grid::InputGridUnlockResultType::Progress, Grid::InputGridUnlockResultType::Unlock}},
        {{{0, 0}, {0, 0}, {1, 1}},
         {Grid::InputGridUnlockResultType::Progress, Grid::InputGridUnlockResultType::Fail,
          Grid::InputGridUnlockResultType::Fail}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, since progress is stored in the code itself.
        Grid::InputGridCodeData code;
        code.CodeCoordinateList = {{0, 0}, {1, 1}};
        for (size_t i = 0; i < c.taps.size(); ++i) EXPECT_EQ(code.CheckInput(c.taps[i]), c.answers[i]) << i;
    }
    // An empty code must never count as complete.
    Grid::InputGridCodeData empty;
    EXPECT_EQ(empty.CheckInput({0, 0}), Grid::InputGridUnlockResultType::Fail);

    Grid::InputGridCodeData toggle;
    toggle.CodeCoordinateList = {{2, 2}};
    toggle.LockType = Grid::LockType::Toggle;
    EXPECT_EQ(toggle.CheckInput({2, 2}), Grid::InputGridUnlockResultType::Unlock);
    // The second entry locks again yet still answers Unlock, so IsUnlocked is what tells the two
    // apart.
    EXPECT_EQ(toggle.CheckInput({2, 2}), Grid::InputGridUnlockResultType::Unlock);
    EXPECT_FALSE(toggle.IsUnlocked);
}

TEST(InputGridUnlockController, OpensTheDeveloperOptionsWithItsTapPattern) {
    TestWorld world;
    world.WriteFile("tests/options.yaml", "type: DeveloperOptionsDataManager\n");
    world.LoadScene(R"(
objects:
  - name: Options
    components:
      - {DeveloperOptionsController: {Data: tests/options.yaml}}
      - InputGridUnlockController:
          CodeDataList: [{ID: Tuning, CodeCoordinateList: [[0, 0], [2, 2]]}, {ID: Other, CodeCoordinateList: [[0, 0]]}]
      - {DeveloperOptionsActivationBridge: {InputGridUnlockController: .}}
)");
    auto& grid = *world->FindObject("Options")->GetComponent<Grid>();
    auto& controller = *Quorvane::DeveloperOptions::DeveloperOptionsController::Instance();
    std::vector<std::string> unlocked;
    grid.OnIDUnlocked.AddListener(nullptr, [&](std::string id) { unlocked.push_back(id); });
    const float w = static_cast<float>(world->GetInput().ScreenWidth());
    const float h = static_cast<float>(world->GetInput().ScreenHeight());
    // Dividing the full width by a third of it gives 3, so the far edge has to be clamped to 2.
    EXPECT_EQ(grid.CellAt({w, h}), engine::Vector2Int(2, 2)) << "the top right corner is the last cell";
    auto tap = [&](engine::Vector2 at) {
        world.Press(at);
        world.Frame();
        world.Release(at);
        world.Frame();
    };
    // This tap unlocks Other, whose code is that one cell, and moves Tuning to its second cell.
    // Other alone does not open the options.
    tap({10, 10});
    EXPECT_FALSE(controller.IsVisible);
    // A tap made while tracking is off must not count as a wrong cell. That would send Tuning back
    // to (0, 0), and the last tap could not complete it.
    grid.CanTrackInput = false;
    tap({w - 1, h - 1});
    grid.CanTrackInput = true;
    tap({w - 1, h - 1});
    EXPECT_EQ(unlocked, (std::vector<std::string>{"Other", "Tuning"}));
    EXPECT_TRUE(controller.IsVisible);
}
