/*
 * Exercises a voxel grid that spawns chunks, a pole bent from equal segments, and the loading of
 * cubemap bake settings. MakeGrid and MakePole write a prefab file and then load a scene that
 * refers to it, but spawn nothing; each test calls Setup itself, often after changing fields.
 * Spawned objects are reached through the instance lists, and Refs held across a teardown or a
 * second Setup show whether the old objects are gone. Refused input is tested by announcing the
 * error first and then checking that nothing was spawned or changed.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/bake_static_cubemap.h"
#include "geometry/mesh/bending_pole_controller.h"
#include "geometry/mesh/voxel_grid_3d_controller.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

VoxelGrid3DController& MakeGrid(TestWorld& world, const std::string& fields = "") {
    // The prefab has to exist before the scene that names it is loaded.
    world.WriteFile("tests/voxel_chunk.yaml", "name: Chunk\ncomponents: [VoxelGrid3DChunk]\n");
    world.LoadScene(fmt::format(R"(objects:
  - name: Grid
    position: [10, 1, 20]
    components: [{{VoxelGrid3DController: {{VoxelPrefab: tests/voxel_chunk.yaml{}}}}}]
)",
                                fields.empty() ? "" : ", " + fields));
    return *world->FindFirst<VoxelGrid3DController>();
}

// A pole of four unit segments from the origin towards +z; each segment is a box collider with its far end
// one unit ahead.
BendingPoleController& MakePole(TestWorld& world, float endZ) {
    // This text does not pass through fmt, so its braces are single, while the scene below has to
    // double them.
    world.WriteFile("tests/pole_segment.yaml", R"(name: Segment
components: [{BendingPoleSegment: {LengthTransform: ., EndTransform: End, JointTransform: Joint}}, BoxCollider]
children: [{name: End, position: [0, 0, 1]}, {name: Joint}]
)");
    // Start stays at the origin, so endZ is the distance the pole has to span. It is 4 long: 6 is
    // out of reach and 2 forces a bend.
    world.LoadScene(fmt::format(R"(objects:
  - name: Pole
    components: [{{BendingPoleController: {{SegmentRootTransform: Root, StartTransform: Start, EndTransform: Finish,
        SegmentPrefab: tests/pole_segment.yaml, SegmentCount: 4, SegmentLength: 1}}}}]
    children: [{{name: Root}}, {{name: Start}}, {{name: Finish, position: [0, 0, {}]}}]
)",
                                endZ));
    return *world->FindFirst<BendingPoleController>();
}

}  // namespace

TEST(VoxelGrid3DController, FillsTheBoxForOneLevel) {
    TestWorld world;
    auto& grid = MakeGrid(world);
    ASSERT_TRUE(grid.SpawnTransform) << "its own transform";
    grid.Setup();
    // 5 * 2 * 5 unit cells. The content bounds show the same extents.
    ASSERT_EQ(grid.ChunkInstanceList.size(), 50u);
    // The box is centred on the grid's position in x and z but stands on it in y: 10 - 2.5 = 7.5
    // and 20 - 2.5 = 17.5, while y runs from 1 to 3.
    EXPECT_EQ(grid.GetMinContentBound(), Vector3(7.5f, 1.0f, 17.5f));
    EXPECT_EQ(grid.GetMaxContentBound(), Vector3(12.5f, 3.0f, 22.5f));
    // A chunk sits in the middle of its cell, half a unit in from the lower corner: 7.5 + 0.5 = 8.
    // The next chunk is one further in z, so z varies fastest in the list.
    EXPECT_EQ(grid.ChunkInstanceList[0]->GetTransform().Position(), Vector3(8.0f, 1.5f, 18.0f));
    EXPECT_EQ(grid.ChunkInstanceList[1]->GetTransform().Position(), Vector3(8.0f, 1.5f, 19.0f));
    EXPECT_EQ(grid.ChunkInstanceList[0]->GetTransform().Parent(), &grid.GetTransform());

    engine::GameObject& hidden = grid.ChunkInstanceList[3]->GetGameObject();
    auto fired = testing_support::Count(grid.ChunkInstanceList[3]->OnInvisible);
    grid.ChunkInstanceList[3]->SetVisible(true);
    grid.ChunkInstanceList[3]->SetVisible(false);
    grid.ChunkInstanceList[3]->SetVisible(false);
    // Both calls with false count, even though the second changes nothing; the event follows the
    // request, not the change of state.
    EXPECT_EQ(*fired, 2);
    EXPECT_FALSE(hidden.ActiveSelf());

    const engine::Ref<VoxelGrid3DChunk> first = grid.ChunkInstanceList[0];
    // Chunk 3 is still inactive at this point, so the child count below also covers objects that a
    // search for active ones would miss.
    grid.Unsetup(false);
    world.Frame();
    EXPECT_TRUE(grid.ChunkInstanceList.empty());
    EXPECT_FALSE(first);
    EXPECT_EQ(grid.GetTransform().ChildCount(), 0u) << "hidden chunks go too";
}

TEST(VoxelGrid3DController, AnEmptyAxisSpawnsNothing) {
    TestWorld world;
    auto& grid = MakeGrid(world, "VoxelGridSize: [5, 0, 5]");
    grid.Setup();
    EXPECT_TRUE(grid.ChunkInstanceList.empty());
    engine::Overlay overlay;
    overlay.DrawFrom(grid, true);
    // Twelve lines are the edges of one box, so no cell adds any of its own.
    EXPECT_EQ(overlay.Lines().size(), 12u) << "only the green box";
}

TEST(VoxelGrid3DController, RefusesGridsTooLargeToSpawn) {
    // 2^21 cells a side multiply past 64 bits; the product must not wrap round to a small count.
    for (const char* size : {"[2097152, 2097152, 2097152]", "[1001, 1000, 1]", "[-1, 2, 2]"}) {
        // The first product is 2^63, one more than a signed 64-bit integer can hold. The second is
        // 1,001,000, just above the limit, and the third has a negative side.
        SCOPED_TRACE(size);
        TestWorld world;
        auto& grid = MakeGrid(world, fmt::format("VoxelGridSize: {}", size));
        world.ExpectError("VoxelGridSize must not be negative nor above a million cells");
        grid.Setup();
        EXPECT_TRUE(grid.ChunkInstanceList.empty());
    }
}

TEST(BendingPoleController, SetupLaysANewStraightChain) {
    TestWorld world;
    auto& pole = MakePole(world, 6.0f);
    pole.Setup();
    ASSERT_EQ(pole.SegmentInstanceList.size(), 4u);
    EXPECT_FLOAT_EQ(pole.TotalLength, 4.0f);
    // The lines below dereference EndSegmentTransform, so a missing one must stop the test here.
    ASSERT_TRUE(pole.EndSegmentTransform && pole.EndCollider);
    EXPECT_LT(engine::Distance(pole.EndSegmentTransform->Position(), {0.0f, 0.0f, 4.0f}), 1e-5f);
    // A second Setup has to replace the chain, not extend it: this segment must be gone and the
    // root must hold 4 children, not 8.
    const engine::Ref<BendingPoleSegment> first = pole.SegmentInstanceList[0];
    pole.Setup();
    world.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(pole.SegmentInstanceList.size(), 4u);
    EXPECT_EQ(pole.SegmentRootTransform->ChildCount(), 4u);

    // Receives the transform that the returned point lies on. At parameter 1 that is the last
    // segment, index 3.
    engine::Transform* on = nullptr;
    EXPECT_LT(engine::Distance(pole.GetParametrizedPosition(0.0f, on), Vector3{0.0f}), 1e-5f);
    EXPECT_LT(engine::Distance(pole.GetParametrizedPosition(1.0f, on), Vector3{0.0f, 0.0f, 4.0f}), 1e-5f);
    EXPECT_EQ(on, pole.SegmentInstanceList[3]->LengthTransform.Get());
    // The gap between 3.995 and the full length 4 is small enough to count as reached, so the
    // result is exactly 0 and not a tiny bend.
    EXPECT_EQ(pole.GetAnglePerSegment({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 3.995f}), 0.0f) << "reaches: straight";
}

TEST(BendingPoleController, BendsUntilTheTipLandsAtTheDistance) {
    TestWorld world;
    auto& pole = MakePole(world, 2.0f);
    pole.Setup();
    // The call leaves the chain bent at the angle it returns, which is why the tip can be measured
    // straight afterwards without another step.
    const float angle = pole.GetAnglePerSegment({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 2.0f});
    EXPECT_GT(angle, 0.0f);
    EXPECT_LT(std::fabs(engine::Distance(pole.EndSegmentTransform->Position(), Vector3{0.0f}) - 2.0f), 0.1f);

    // Start and Finish are also 2 apart, so this path must arrive at the same angle and store it.
    pole.SetupByStartEndTransform();
    EXPECT_FLOAT_EQ(pole.CurrentlySetAngle, angle);
    EXPECT_TRUE(pole.EndCollider->IsEnabled());
    EXPECT_LT(std::fabs(engine::Distance(pole.EndSegmentTransform->Position(), Vector3{0.0f}) - 2.0f), 0.1f);
}

TEST(BendingPoleController, RefusesSegmentsThatCannotMakeAPole) {
    TestWorld world;
    auto& pole = MakePole(world, 6.0f);
    pole.SegmentCount = 0;
    world.ExpectError("SegmentCount must be between 1 and 100000");
    pole.Setup();
    EXPECT_TRUE(pole.SegmentInstanceList.empty());
    // With no length there is nothing to bend, and this returns 0 without a further error. The
    // next case does raise one.
    EXPECT_EQ(pole.GetAnglePerSegment({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 0.0f) << "no length: straight";
    // The count is valid again, but Setup has not run since, so the segment list is still empty.
    pole.SegmentCount = 4;
    world.ExpectError("The pole has no chain to bend");
    EXPECT_EQ(pole.GetAnglePerSegment({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}), 0.0f);

    pole.Setup();
    // Taken before the refused call, to show that a length of 0 leaves the segment's scale
    // untouched.
    const Vector3 scale = pole.SegmentInstanceList[0]->LengthTransform->LocalScale();
    world.ExpectError("A pole segment needs a finite length other than 0");
    pole.SegmentInstanceList[0]->SetLength(0.0f);
    EXPECT_EQ(pole.SegmentInstanceList[0]->LengthTransform->LocalScale(), scale);
}

TEST(BakeStaticCubemap, SettingsLoadFromContent) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Probe
    components: [{BakeStaticCubemap: {RenderPosition: ., CubemapSize: 512, AntiAliasing: AA_8, CubemapFilterMode: Point}}]
)");
    auto& bake = *world->FindFirst<BakeStaticCubemap>();
    EXPECT_EQ(bake.CubemapSize, 512);
    EXPECT_EQ(bake.AntiAliasing, BakeStaticCubemap::AntialiasingType::AA_8);
    EXPECT_EQ(static_cast<int>(bake.AntiAliasing), 8);
    EXPECT_EQ(bake.CubemapFilterMode, BakeStaticCubemap::CubemapFilter::Point);
    // The far plane, background colour and layer mask are not in the scene text, so these lines
    // pin their defaults.
    EXPECT_FLOAT_EQ(bake.CameraFarPlane, 2500.0f);
    EXPECT_EQ(bake.CameraBackgroundColor, engine::kBlack);
    EXPECT_TRUE(bake.CameraLayerMask.Contains(31));
    EXPECT_TRUE(bake.RenderPosition);
}
