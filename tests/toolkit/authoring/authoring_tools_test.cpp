// The level-building commands on a small real hierarchy, run as the authoring tools run them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/authoring/change_object_spacing.h"
#include "toolkit/authoring/reparent_transforms_per_position.h"

using namespace engine;

// Runs the snaps and the spread in sequence on the same two children, so each expected value
// builds on the step before it.
TEST(ChangeObjectSpacing, SnapsAndSpreadsTheChildren) {
    TestWorld world;
    GameObject& parent = world.InstantiateYaml(R"(
name: Row
components:
  - ChangeObjectSpacing: {Parent: .}
children:
  - {name: A, position: [1, 0, 0], rotation: [0, 22, 0]}
  - {name: B, position: [3, 1.26, 0]}
)");
    auto& spacing = *parent.GetComponent<ChangeObjectSpacing>();
    Transform& a = *parent.GetTransform().Find("A");
    Transform& b = *parent.GetTransform().Find("B");
    spacing.ExecuteSnapPosition();
    // 1.26 / 0.1 = 12.6 rounds to 13. The exact comparison needs the product written in floats, as
    // 1.3f may differ in the last bit.
    EXPECT_EQ(b.Position().y, 0.1f * 13.0f) << "1.26 snaps to the nearest multiple of 0.1";
    spacing.ExecuteSpacing();
    EXPECT_NEAR(a.Position().x, 1.0f, 1e-5f) << "the lowest corner stays";
    // Offsets from the lowest corner (1, 0, 0) grow 2.5 times: x = 1 + 2 x 2.5 = 6 and y = 1.3 x
    // 2.5 = 3.25.
    EXPECT_NEAR(b.Position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(b.Position().y, 3.25f, 1e-5f);
    spacing.ExecuteSnapRotation();
    // 22 degrees lies nearer to 15 than to 30.
    EXPECT_LT(Angle(a.Rotation(), Euler(0, 15, 0)), 0.01f);

    // Dividing by a zero factor would give NaN, so zero has to leave the poses alone. The 3.25
    // left by the spread is no multiple of 0.1, so any snap would show.
    spacing.SnapPositionFactor = 0;
    spacing.SnapRotationFactor = 0;
    spacing.ExecuteSnapPosition();
    spacing.ExecuteSnapRotation();
    EXPECT_NEAR(b.Position().y, 3.25f, 1e-5f) << "a zero factor snaps nothing";
    EXPECT_FALSE(std::isnan(a.Rotation().w));
}

// The scale of the reference object sets the cell size, here 10 on each axis.
TEST(ReparentTransformsPerPosition, SortsIntoCellsAndShifts) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Tools
    components:
      - ReparentTransformsPerPosition: {SourceRootList: [/Loose], TargetRoot: /Grid, ReferenceTransform: /Cell,
                                        PositionOffset: [0, 1, 0]}
  - {name: Grid}
  - {name: Cell, scale: [10, 10, 10]}
  - name: Loose
    children:
      - {name: A, position: [4.9, 0, 0]}
      - {name: B, position: [5.1, 0, 0]}
      - {name: C, position: [-5.1, 0, 22]}
)");
    auto& tools = *world->FindObject("Tools")->GetComponent<ReparentTransformsPerPosition>();
    // The shift moves the children while they are still under Loose; its one unit of height is too
    // small to change their cell.
    tools.ShiftChildrenPosition();
    EXPECT_EQ(world->FindObject("A")->GetTransform().Position(), Vector3(4.9f, 1, 0));
    tools.Reparent();
    Transform& grid = world->FindObject("Grid")->GetTransform();
    ASSERT_EQ(grid.ChildCount(), 3u);
    const struct {
        const char* child;
        const char* cell;
        Vector3 cellPosition;
    } cases[] = {
        {"A", "(0, 0, 0)", {0, 0, 0}}, {"B", "(1, 0, 0)", {10, 0, 0}}, {"C", "(-1, 0, 2)", {-10, 0, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.child);
        Transform& child = world->FindObject(c.child)->GetTransform();
        ASSERT_NE(child.Parent(), nullptr);
        EXPECT_EQ(child.Parent()->GetGameObject().Name(), c.cell);
        EXPECT_EQ(child.Parent()->Position(), c.cellPosition);
        EXPECT_EQ(child.Parent()->Parent(), &grid);
    }
    EXPECT_NEAR(world->FindObject("B")->GetTransform().Position().x, 5.1f, 1e-5f) << "world pose kept";
    EXPECT_EQ(world->FindObject("Loose")->GetTransform().ChildCount(), 0u);
}
