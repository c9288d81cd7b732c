// Shape recognition: strokes from the pointer, the grid they raster into and the scores against references.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "geometry/drawing/shape_recognize_data_so.h"
#include "geometry/drawing/shape_recognize_input_controller.h"
#include "geometry/drawing/shape_recognize_texture_controller.h"
#include "geometry/drawing/shape_recognize_texture_view.h"
#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// Borrowed pointers to components of an object in the test world, valid only while that world and
// object live.
struct Recogniser {
    ShapeRecognizeInputController* input;
    ShapeRecognizeTextureController* grid;
    ShapeRecognizeTextureView* view;
};

Recogniser MakeRecogniser(TestWorld& world) {
    auto& object = world.Create("Recogniser");
    auto& input = object.AddComponent<ShapeRecognizeInputController>();
    auto& grid = object.AddComponent<ShapeRecognizeTextureController>();
    auto& view = object.AddComponent<ShapeRecognizeTextureView>();
    // The view is linked to the grid and the grid to the input before the first frame runs, so the
    // components already have their sources when it does.
    input.SelfUpdate = true;
    grid.InputController = &input;
    view.TextureController = &grid;
    world.Frame();
    return {&input, &grid, &view};
}

// Draws one stroke through the points with the pointer, a frame per point.
void DrawStroke(TestWorld& world, std::initializer_list<Vector2> points) {
    auto& input = world->GetInput();
    // Null marks the first point, which presses the button where later ones move the pointer.
    // Afterwards it gives the release position, so the list must hold at least one point.
    const Vector2* last = nullptr;
    for (const Vector2& p : points) {
        if (!last)
            input.MouseDown(0, p);
        else
            input.MouseMove(p);
        world.Frame();
        last = &p;
    }
    input.MouseUp(0, *last);
    world.Frame();
}

// Feeds the controller directly, without pointer events or frames, so the pressed state must be
// set by hand. The stroke data is cleared before the first point so that the new stroke does not
// continue an earlier one.
void Stroke(ShapeRecognizeInputController& input, std::initializer_list<Vector2> points) {
    input.IsPressed = true;
    input.ClearStrokeData();
    for (const Vector2& p : points) input.AddPoint({p.x, p.y, 0});
    input.Release();
}

// Cells are stored row by row, so with 16 columns row 2 starts at index 32. A cell holds 0 or 1,
// which makes the sum the number of set cells.
int SetRows(const ShapeRecognizeTextureController& grid, int row) {
    int set = 0;
    for (int x = 0; x < grid.TextureSize; ++x)
        set += grid.CurrentPixels[static_cast<size_t>(x + row * grid.TextureSize)];
    return set;
}

// Name and the asset name are separate: the report prints the first as shape and the second as
// file. CalculateCount reads Pixels, so it must follow the assignment.
ShapeRecognizeDataSO& Reference(TestWorld& world, const std::string& name, std::vector<uint8_t> pixels) {
    auto& shape = world->CreateAsset<ShapeRecognizeDataSO>();
    shape.Name = name;
    shape.SetName(name + ".asset");
    shape.Pixels = std::move(pixels);
    shape.CalculateCount();
    return shape;
}

}  // namespace

TEST(ShapeRecognizeInputController, StrokesFollowThePointerWithinTheTurnTolerance) {
    TestWorld world;
    const Recogniser r = MakeRecogniser(world);
    r.input->AutoDetectOnLastStrokeFinished = false;
    // The listener shares ownership of the list, so the list lives as long as either the test or
    // the listener needs it.
    const auto first = std::make_shared<std::vector<bool>>();
    r.input->OnStrokeFinished.AddListener(nullptr, [first](bool isNew) { first->push_back(isNew); });

    // Right, then sharply back (skipped), then up-right within 30 degrees of the first direction (kept);
    // a move shorter than 2% of the screen width adds nothing.
    DrawStroke(world, {{100, 100}, {200, 100}, {150, 100}, {300, 140}, {302, 141}});
    // The kept points are {100, 100}, {200, 100} and {300, 140}. The last leg rises 40 over 100,
    // about 22 degrees from the first direction, while the move back to {150, 100} is a turn of
    // 180.
    ASSERT_EQ(r.input->CurrentPointList.size(), 3u);
    EXPECT_EQ(r.input->CurrentPointList[2], Vector2(300, 140));
    EXPECT_EQ(r.input->CurrentStrokeCount, 1);

    DrawStroke(world, {{100, 100}, {100, 0}});  // any direction for the second point
    EXPECT_EQ(r.input->CurrentStrokeCount, 2);
    DrawStroke(world, {{50, 50}, {300, 300}});  // beyond the stroke limit
    EXPECT_EQ(r.input->CurrentStrokeCount, 2);
    EXPECT_EQ(*first, (std::vector<bool>{true, false}));

    // Pressing button 1 drops all strokes, so the next stroke is again reported as the first of a
    // new shape.
    world->GetInput().MouseDown(1, {0, 0});
    world.Frame();
    EXPECT_EQ(r.input->CurrentStrokeCount, 0);
    world->GetInput().MouseUp(1, {0, 0});
    DrawStroke(world, {{10, 10}, {10, 200}});
    EXPECT_EQ(*first, (std::vector<bool>{true, false, true}));
}

TEST(ShapeRecognizeTextureController, AFlatStrokeFillsTheBottomRowsWithTheBrush) {
    TestWorld world;
    const Recogniser r = MakeRecogniser(world);
    Stroke(*r.input, {{100, 300}, {400, 300}});
    r.grid->OnStrokeCalculate();
    EXPECT_TRUE(world.Logged("OnMeasureFinishFail"));
    // The stroke has no height, so its own points fall in row 0, and rows 1 and 2 are filled by
    // the brush alone.
    for (int row = 0; row < 16; ++row) EXPECT_EQ(SetRows(*r.grid, row), row <= 2 ? 16 : 0) << "row " << row;
    ASSERT_TRUE(r.grid->Texture);
    EXPECT_EQ(r.grid->Texture->GetPixel(5, 2), engine::kWhite);
    EXPECT_EQ(r.grid->Texture->GetPixel(5, 3), engine::kBlack);
    EXPECT_EQ(r.view->Shown(), r.grid->Texture);

    r.grid->PixelPadding = 1;
    // The same stored stroke is rastered again from an empty grid: row 1 goes from 16 set cells to
    // none.
    r.grid->OnStrokeCalculate();
    EXPECT_EQ(SetRows(*r.grid, 0), 16);
    EXPECT_EQ(SetRows(*r.grid, 1), 0);
}

TEST(ShapeRecognizeTextureController, StrokesAddedAfterAScoreAreScaledWithTheEarlierOnes) {
    TestWorld world;
    const Recogniser r = MakeRecogniser(world);
    // With room for three strokes the second does not complete the shape, so scoring happens only
    // where this test calls it.
    r.input->MaximumStrokeCount = 3;
    Stroke(*r.input, {{100, 100}, {400, 400}});
    r.grid->OnStrokeCalculate();
    Stroke(*r.input, {{100, 400}, {400, 100}});
    r.grid->OnStrokeCalculate();
    const auto twoScores = r.grid->CurrentPixels;
    // Scoring must leave the stored strokes in pointer coordinates. If it scaled them in place,
    // the next score would mix grid-sized points with raw ones.
    EXPECT_EQ(r.grid->Strokes()[0][1], Vector2(400, 400));

    TestWorld fresh;
    const Recogniser f = MakeRecogniser(fresh);
    Stroke(*f.input, {{100, 100}, {400, 400}});
    Stroke(*f.input, {{100, 400}, {400, 100}});
    f.grid->OnStrokeCalculate();
    f.grid->OnStrokeCalculate();
    EXPECT_EQ(twoScores, f.grid->CurrentPixels);
    // A stroke of one repeated point lands in the first cell.
    Stroke(*f.input, {{7, 7}, {7, 7}});
    // Clearing leaves the repeated point as the only stroke. Its width and height are both zero,
    // so there is no extent to scale by.
    f.input->Clear();
    Stroke(*f.input, {{7, 7}, {7, 7}});
    f.grid->OnStrokeCalculate();
    EXPECT_EQ(f.grid->CurrentPixels[0], 1);
}

TEST(ShapeRecognizeTextureController, ScoresAgainstReferencesAndReportsTheBest) {
    TestWorld world;
    const Recogniser r = MakeRecogniser(world);
    Stroke(*r.input, {{100, 100}, {400, 400}});
    r.grid->OnStrokeCalculate();
    const std::vector<uint8_t> diagonal = r.grid->CurrentPixels;
    std::vector<uint8_t> half = diagonal;
    // Clears indices 128 to 255, rows 8 to 15, so this reference matches only part of the
    // diagonal.
    for (size_t i = half.size() / 2; i < half.size(); ++i) half[i] = 0;

    auto& exact = Reference(world, "diagonal", diagonal);
    auto& partial = Reference(world, "half", half);
    auto& empty = Reference(world, "empty", std::vector<uint8_t>(256, 0));
    auto& shortShape = Reference(world, "short", std::vector<uint8_t>(10, 1));
    // The empty shape has no set cells and the short one holds 10 cells instead of 256; both must
    // measure 0. The exact match stands last, so taking the first entry would not pass.
    r.grid->DataSOList = {&empty, &shortShape, &partial, &exact};
    const auto found = std::make_shared<std::string>();
    r.grid->OnMeasureFinishSuccess.AddListener(nullptr, [found](std::string name) { *found = name; });

    Stroke(*r.input, {{100, 100}, {400, 400}});  // the second stroke completes the shape and scores it
    EXPECT_EQ(*found, "diagonal");
    EXPECT_TRUE(world.Logged("Processing time = "));
    EXPECT_TRUE(
        world.Logged(fmt::format("Best measure: 1 shape=\"diagonal\" file=\"diagonal.asset\"\nAll measures:\n"
                                 "[0] shape=\"empty\" file = empty.asset\" measure=0.0000\n"
                                 "[1] shape=\"short\" file = short.asset\" measure=0.0000")));
    EXPECT_TRUE(world.Logged("[3] shape=\"diagonal\" file = diagonal.asset\" measure=1.0000"));

    // Without references nothing is recognised, even at a threshold of 0.
    const auto failed = Count(r.grid->OnMeasureFinishFail);
    r.grid->DataSOList.clear();
    r.grid->FinalMeasureThreshold = 0;
    r.grid->OnStrokeCalculate();
    EXPECT_EQ(*failed, 1);
}

TEST(ShapeRecognizeDataSO, LoadsAndCountsItsCells) {
    TestWorld world;
    // The file gives no PixelCount. The author list names a method to run on loading, and that
    // fills the count from the three cells set to 1.
    world.WriteFile("tests/shapes/dot.yaml",
                    "type: ShapeRecognizeDataSO\nName: dot\nPixels: [0, 1, 1, 0, 1]\n"
                    "author: [CalculateCount]\n");
    auto* shape = world->GetContent().Load<ShapeRecognizeDataSO>("tests/shapes/dot.yaml");
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->Name, "dot");
    EXPECT_EQ(shape->PixelCount, 3);
}
