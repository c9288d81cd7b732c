/*
 * Checks where layout groups, the content size fitter and the scroll rect put elements once a
 * frame has run. A test builds a small interface through UiScene, sets the layout fields, calls
 * world.Frame() so that layout happens, and then reads places back. The group tests read them
 * through Slot, with y running down, while the scroll tests read the content's anchored position,
 * where y grows as the content moves up. Pointer positions are screen pixels and sizes are canvas
 * units, two units to the pixel here.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_scene.h"

namespace engine {
namespace {

// Where a child's rectangle sits in its parent's, from the parent's upper left corner (y down).
Vector4 Slot(const RectTransform& child) {
    // The cast is unchecked, so the child must sit under an element that has a RectTransform.
    // Rects are relative to the pivot: adding the child's local position to its left and top edges
    // puts them in the parent's space. Rotation and scale are not taken into account.
    const auto* parent = static_cast<const RectTransform*>(child.Parent());
    const UiRect outer = parent->Rect();
    const UiRect r = child.Rect();
    const Vector2 at = Vector2(child.LocalPosition()) + Vector2{r.x, r.Top()};
    // Subtracting from the parent's top turns y upside down. A 600 unit panel with a centred pivot
    // has x -300 and top 300, so a child corner at (-290, 270) comes out as (10, 30).
    return {at.x - outer.x, outer.Top() - at.y, r.width, r.height};
}

// A 600 by 600 panel with a row or a column of four 100 by 50 children. They start on top of one
// another in the middle, so finding them side by side means the group has moved them.
struct RowRig {
    RowRig(UiScene& ui, bool vertical) {
        RectTransform& panel = ui.Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 600});
        if (vertical) {
            group = &panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
        } else {
            group = &panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
        }
        // The order is left, right, top, bottom: 600 - 10 - 20 leaves 570 across, and 600 - 30 -
        // 40 leaves 530 down.
        group->padding = {10, 20, 30, 40};
        group->spacing = 5;
        for (int i = 0; i < 4; ++i) {
            children.push_back(&ui.Element(fmt::format("C{}", i), {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50},
                                           {0, 0}, &panel.GetGameObject()));
        }
    }
    HorizontalOrVerticalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST(LayoutGroup, RowsAndColumnsSkipInactiveChildren) {
    const struct {
        bool vertical;
        bool control;
        bool expand;
        TextAnchor alignment;
        Vector4 first, third;  // x, y, width, height from the panel's upper left
    } cases[] = {
        // Children keep their size, packed from the upper left.
        {false, false, false, TextAnchor::UpperLeft, {10, 30, 100, 50}, {115, 30, 100, 50}},
        // Centred: 205 wide in a 570 inner width leaves 182.5 either side; 50 high in 530 leaves 240.
        {false, false, false, TextAnchor::MiddleCenter, {192.5f, 270, 100, 50}, {297.5f, 270, 100, 50}},
        // Controlled and expanded: the 565 spare split in two, the full inner height.
        {false, true, true, TextAnchor::UpperLeft, {10, 30, 282.5f, 530}, {297.5f, 30, 282.5f, 530}},
        // At the bottom: 105 of the 530 inner height used.
        {true, false, false, TextAnchor::LowerRight, {480, 455, 100, 50}, {480, 510, 100, 50}},
        {true, true, true, TextAnchor::UpperLeft, {10, 30, 570, 262.5f}, {10, 297.5f, 570, 262.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("vertical {} control {} expand {} alignment {}", c.vertical, c.control,
                                 c.expand, static_cast<int>(c.alignment)));
        TestWorld world;
        UiScene ui(world);
        RowRig rig(ui, c.vertical);
        rig.group->childControlWidth = rig.group->childControlHeight = c.control;
        rig.group->childForceExpandWidth = rig.group->childForceExpandHeight = c.expand;
        rig.group->childAlignment = c.alignment;
        // With C1 inactive and C3 ignored, the group has two children to place and one gap between
        // them. C2 therefore lands right after C0, at 10 + 100 + 5 = 115 in the first case.
        rig.children[1]->GetGameObject().SetActive(false);
        rig.children[3]->GetGameObject().AddComponent<LayoutElement>().ignoreLayout = true;
        world.Frame();
        const Vector4 first = Slot(*rig.children[0]);
        const Vector4 third = Slot(*rig.children[2]);
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(first[i], c.first[i], 0.01f) << "first " << i;
            EXPECT_NEAR(third[i], c.third[i], 0.01f) << "third " << i;
        }
        // The child left out keeps its own place.
        EXPECT_EQ(rig.children[3]->AnchoredPosition(), Vector2(0, 0));
    }
}

TEST(LayoutGroup, PreferredSizesShareTheRowAndFitTheContent) {
    TestWorld world;
    UiScene ui(world);
    RowRig rig(ui, false);
    rig.group->childControlWidth = true;
    rig.group->childForceExpandWidth = false;
    rig.children[2]->GetGameObject().SetActive(false);
    rig.children[3]->GetGameObject().SetActive(false);
    auto& a = rig.children[0]->GetGameObject().AddComponent<LayoutElement>();
    a.preferredWidth = 100;
    auto& b = rig.children[1]->GetGameObject().AddComponent<LayoutElement>();
    b.preferredWidth = 50;
    // b alone has a flexible width, so it takes what the preferred widths leave: 600 less 30
    // padding, 5 spacing and 150 preferred is 415, added to its own 50 to make 465.
    b.flexibleWidth = 1;
    world.Frame();
    EXPECT_NEAR(Slot(*rig.children[0]).z, 100.0f, 0.01f);
    EXPECT_NEAR(Slot(*rig.children[1]).z, 600 - 30 - 5 - 100, 0.01f);
    // A fitter sizes the panel to its row: padding, two preferred widths and the spacing.
    b.flexibleWidth = -1;
    auto& fitter = rig.group->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    world.Frame();
    EXPECT_NEAR(static_cast<RectTransform&>(rig.group->GetTransform()).Size().x, 10 + 100 + 5 + 50 + 20,
                0.01f);
}

TEST(LayoutGroup, GridFillsRowsOfCells) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& panel = ui.Element("Grid", {0.5f, 0.5f}, {0.5f, 0.5f}, {330, 600});
    auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
    // A 330 wide grid holds three columns: 3 * 100 + 2 * 10 = 320 fits, a fourth would need 430.
    grid.cellSize = {100, 80};
    grid.spacing = {10, 10};
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&ui.Element(fmt::format("Cell{}", i), {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {0, 0},
                                    &panel.GetGameObject()));
    }
    // The inactive cell gives up its place, so Cell1 to Cell3 fill the first row and Cell4 starts
    // the second, at 80 + 10 = 90 down.
    cells[0]->GetGameObject().SetActive(false);
    world.Frame();
    EXPECT_EQ(Slot(*cells[1]), Vector4(0, 0, 100, 80));
    EXPECT_EQ(Slot(*cells[3]), Vector4(220, 0, 100, 80));
    EXPECT_EQ(Slot(*cells[4]), Vector4(0, 90, 100, 80));
    // Axis 1 is the height: two rows of 80 and a gap of 10.
    EXPECT_EQ(grid.PreferredSize(1), 170.0f);
}

TEST(ScrollRect, DragsWithinTheContentsEdges) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& view = ui.Element("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    view.GetGameObject().AddComponent<Image>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = ui.Element("Content", {0, 1}, {1, 1}, {0, 1200}, {0, 0}, &view.GetGameObject());
    // With anchors and pivot on the top edge, the anchored y is simply how far the content has
    // been scrolled up. It ranges from 0 to 1200 - 400 = 800.
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    world.Frame();
    EXPECT_NEAR(scroll.NormalizedPosition().y, 1.0f, 1e-4f);  // at the top
    // Dragging up 100 px (200 units) shows content further down; x does not scroll.
    world.Press({270, 480});
    world.Frame();
    for (const Vector2& at : {Vector2{270, 500}, Vector2{300, 540}, Vector2{300, 580}}) {
        world.Drag(at);
        world.Frame();
    }
    EXPECT_TRUE(scroll.IsDragging());
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0, 200));
    // 200 of the 800 units are scrolled, and 1 stands for the top: 1 - 200 / 800 = 0.75.
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.75f, 1e-4f);
    // Far past the bottom edge it stops there.
    world.Drag({300, 1500});
    world.Frame();
    world.Release({300, 1500});
    world.Frame();
    EXPECT_FALSE(scroll.IsDragging());
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0, 800));
    EXPECT_NEAR(scroll.NormalizedPosition().y, 0.0f, 1e-4f);
    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_NEAR(content.AnchoredPosition().y, 400.0f, 0.01f);
}

TEST(ScrollRect, DraggingTheListDoesNotClickItsRows) {
    TestWorld world;
    UiScene ui(world);
    RectTransform& view = ui.Element("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 400});
    view.GetGameObject().AddComponent<Image>();
    auto& scroll = view.GetGameObject().AddComponent<ScrollRect>();
    RectTransform& content = ui.Element("Content", {0, 1}, {1, 1}, {0, 1200}, {0, 0}, &view.GetGameObject());
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.SetContent(&content);
    Image& row = ui.Box("Row", {400, 1200}, {0, 0}, &content.GetGameObject());
    auto& button = row.GetGameObject().AddComponent<Button>();
    const auto clicks = Count(button.onClick);
    world.Frame();
    world.Press({270, 480});
    world.Frame();
    EXPECT_TRUE(button.IsPressed());
    world.Drag({270, 540});
    world.Frame();
    // Once the scroll begins the button lets go of its press, and the later release, though still
    // over the row, is no click. The 60 pixels dragged are 120 units.
    EXPECT_FALSE(button.IsPressed());
    world.Release({270, 540});
    world.Frame();
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(content.AnchoredPosition(), Vector2(0, 120));
    ui.Tap({270, 480});
    EXPECT_EQ(*clicks, 1);
}

}  // namespace
}  // namespace engine
