// The ribbon line: its layout, smoothing, cutting back with the texture held, and the trail that feeds it.
#include "geometry/lines/custom_line_renderer.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/safe_event_count.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/frame_plan.h"
#include "engine/render/shader.h"
#include "engine/world/scene_renderer.h"
#include "geometry/lines/custom_line_renderer_trail_controller.h"
#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

CustomLineRenderer& MakeLine(TestWorld& world) {
    auto& object = world.Create("Line");
    // The filter and renderer are added first, and the line finds them on its own object; the
    // tests use `line.MeshRenderer` without ever assigning it.
    object.AddComponent<engine::MeshFilter>();
    object.AddComponent<engine::MeshRenderer>();
    return object.AddComponent<CustomLineRenderer>();
}

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

}  // namespace

TEST(CustomLineRenderer, TwoPointsMakeOneQuadWithSidesAndTextureByIndex) {
    TestWorld world;
    auto& line = MakeLine(world);
    line.AddPosition({0, 0, 0});
    // One point has no direction and no area, so no mesh is made until the second arrives.
    EXPECT_FALSE(line.GetComponent<engine::MeshFilter>()->Mesh());
    line.AddPosition({0, 0, 1});

    const engine::Mesh* mesh = line.GetComponent<engine::MeshFilter>()->Mesh().Get();
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "CustomLineRendererMesh");
    // The first point made room for two, so the second fills the buffers exactly.
    ASSERT_EQ(mesh->VertexCount(), 4);
    // The vertices of one side come first, for all points, then those of the other side. With a
    // width of 1 they lie 0.5 to either side of the path.
    const Vector3 expected[] = {{-0.5f, 0, 0}, {-0.5f, 0, 1}, {0.5f, 0, 0}, {0.5f, 0, 1}};
    for (int i = 0; i < 4; ++i) ExpectNear(mesh->Vertices()[static_cast<size_t>(i)], expected[i]);
    // Vertices 0 and 1 are the left side and 2 and 3 the right, so the two triangles share the
    // diagonal from 1 to 2.
    const std::vector<uint32_t> first(mesh->Triangles().begin(), mesh->Triangles().begin() + 6);
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 1, 2, 2, 1, 3}));
    // By default u is the point's index, while v tells the sides apart: 0 on the left, 0.5 on the
    // right.
    const Vector2 uv[] = {{0, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(mesh->Uv()[static_cast<size_t>(i)], uv[i]);
    // Facing up: the ribbon lies flat and is seen from above.
    EXPECT_GT(mesh->Normals()[0].y, 0.99f);

    line.Clear();
    EXPECT_EQ(line.PositionCount(), 0);
    // Clearing empties the mesh but leaves it on the filter, so it can still be read here.
    EXPECT_EQ(line.GetComponent<engine::MeshFilter>()->Mesh()->VertexCount(), 0);
}

TEST(CustomLineRenderer, SideVectorRules) {
    const struct {
        const char* name;
        Vector3 end;
        bool forceYOffsetToZero, forceForward;
        // The full width is 1. Flattening a 45 degree climb leaves 0.7071 of the offset, so
        // 0.3536. The forward correction divides by the forward share of the direction instead:
        // 0.5 / 0.7071 = 0.7071. Straight sideways that share is 0, and the factor stops at 100,
        // giving 50.
        float halfWidth;  // distance of vertex 0 from point 0
    } cases[] = {
        {"vertical collapses", {0, 1, 0}, false, false, 0.0f},
        {"diagonal climb keeps half width", {0, 1, 1}, false, false, 0.5f},
        {"flat offset is not normalised", {0, 1, 1}, true, false, 0.5f * 0.70710677f},
        {"forward corrects the width", {1, 0, 1}, false, true, 0.5f * 1.4142135f},
        {"sideways forward is limited", {1, 0, 0}, false, true, 50.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        auto& line = MakeLine(world);
        line.ForceYOffsetToZero = c.forceYOffsetToZero;
        line.ForceDirectionToForward = c.forceForward;
        line.AddPosition({0, 0, 0});
        line.AddPosition(c.end);
        const auto& v = line.GeneratedMesh()->Vertices();
        // Point 0 is the origin, so the length of vertex 0 is its distance from the path.
        EXPECT_NEAR(engine::Magnitude(v[0]), c.halfWidth, 1e-4f);
        // A direction with no sideways or forward part must not leave a division by zero in the
        // mesh.
        for (const Vector3& p : v) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
    }
}

TEST(CustomLineRenderer, SmoothingReplacesTheEarlierPointsByMidpoints) {
    TestWorld world;
    auto& line = MakeLine(world);
    line.SmoothCount = 1;
    for (const Vector3& p : {Vector3(0, 0, 0), Vector3(0, 0, 1), Vector3(4, 0, 2), Vector3(0, 0, 3)})
        line.AddPosition(p);
    // Setting point 2 replaced point 1 by (0,0,0)-(4,0,2)'s midpoint; setting point 3 replaced point 2.
    ExpectNear(line.Points()[1], {2, 0, 1});
    // The midpoint uses the neighbour as already smoothed: (2,0,1) and (0,0,3) give (1,0,2), not a
    // value worked out from the original (0,0,1).
    ExpectNear(line.Points()[2], {1, 0, 2});
    // The newest point has no successor yet and stays where it was put.
    ExpectNear(line.Points()[3], {0, 0, 3});
}

TEST(CustomLineRenderer, ClearToLastCountKeepsTheNewestAndTheirTexture) {
    TestWorld world;
    auto& line = MakeLine(world);
    // With u taken from the length, dropping the oldest points could restart the texture at 0 and
    // make it jump; the comparison at the end rules that out.
    line.SetUVByLength = true;
    const auto cleared = CountRaises(line.OnBeforeClearMesh);
    for (int i = 0; i < 257; ++i) line.AddPosition({0, 0, static_cast<float>(i)});
    const int n = line.PositionCount();
    // The coordinates are copied because the cut rewrites the mesh's own. The first n entries
    // cover one side of the ribbon, one entry per point.
    const std::vector<Vector2> before(line.GeneratedMesh()->Uv().begin(),
                                      line.GeneratedMesh()->Uv().begin() + n);

    // A limit equal to the count removes nothing and must not raise the event.
    line.ClearToLastCount(257);
    EXPECT_EQ(*cleared, 0);
    line.ClearToLastCount(128);
    EXPECT_EQ(*cleared, 1);
    ASSERT_EQ(line.PositionCount(), 128);
    // Keeping 128 of 257 drops the first 129, so old point 129 becomes point 0 and old point 256
    // becomes point 127.
    EXPECT_EQ(line.Points()[0].z, 129.0f);
    EXPECT_EQ(line.Points()[127].z, 256.0f);
    const auto& after = line.GeneratedMesh()->Uv();
    for (int i = 0; i < 128; ++i)
        EXPECT_FLOAT_EQ(after[static_cast<size_t>(i)].x, before[static_cast<size_t>(129 + i)].x);
}

TEST(CustomLineRenderer, BadIndicesAndColoursAreReportedNotWritten) {
    TestWorld world;
    auto& line = MakeLine(world);
    // No mesh has been built at this stage, so recolouring has nothing to write to and says so.
    world.ExpectError("Mesh is null");
    line.SetVertexCount(2);
    line.RebuildMeshColors();
    world.ExpectError("outside the 2 points");
    line.SetPosition(5, {1, 1, 1});
    world.ExpectError("out of range");
    // A negative count is refused as a whole, and the two points stay.
    line.SetVertexCount(-1);
    EXPECT_EQ(line.PositionCount(), 2);

    // Turning side vectors on after points exist sizes them on use.
    line.UseRight = true;
    // The extra vector is this point's own side direction; the two earlier points were made
    // without one.
    line.AddPosition({0, 0, 2}, {1, 0, 0});
    line.StartColor = engine::Color(1, 0, 0, 1);
    line.RebuildMeshColors();
    EXPECT_EQ(line.GeneratedMesh()->Colors()[0], engine::Color(1, 0, 0, 1));
}

// Two see-through ribbons in front of the camera: the lower sorting order draws first, whatever the distances
// and the order the lines were made in.
TEST(CustomLineRenderer, SortingOrderDecidesTheDrawOrderOfTransparentLines) {
    const struct {
        const char* what;
        int firstOrder, secondOrder;
        float firstDepth, secondDepth;
    } cases[] = {
        {"same depth, made in order", 0, 1, 5, 5},
        {"same depth, made the other way", 1, 0, 5, 5},
        {"same depth, negative order", 3, -2, 5, 5},
        {"lower order nearer", 1, 0, 5, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        world.Spawn<engine::Camera>("Camera");
        const auto shader = engine::LoadShader("transparent");
        // The material's address serves as the line's identity when the batches are compared
        // below.
        const auto makeLine = [&](int order, float depth) -> const engine::Material* {
            CustomLineRenderer& line = MakeLine(world);
            auto& material = world->CreateAsset<engine::Material>(shader);
            line.MeshRenderer->SetMaterial(material);
            line.SetSortingOrder(order);
            line.AddPosition({-1, 0, depth});
            line.AddPosition({1, 0, depth});
            return &material;
        };
        const engine::Material* first = makeLine(c.firstOrder, c.firstDepth);
        const engine::Material* second = makeLine(c.secondOrder, c.secondDepth);
        engine::DrawFaultRecord faults;
        // The draw order is read from the frame plan, so nothing has to be rendered or compared by
        // pixels.
        const engine::FramePlan plan =
            engine::PlanFrame(world->Service<engine::SceneRenderer>()->BuildFrame(), {540, 960}, faults);
        ASSERT_EQ(plan.cameras.size(), 1u);
        const auto& batches = plan.cameras[0].batches;
        // Two materials keep the lines in separate batches; merged into one, they would have no
        // order to check.
        ASSERT_EQ(batches.size(), 2u);
        const bool firstLower = c.firstOrder < c.secondOrder;
        EXPECT_EQ(batches[0].material, firstLower ? first : second);
        EXPECT_EQ(batches[1].material, firstLower ? second : first);
    }
}

TEST(CustomLineRenderer, SortingOrderIsTheMeshRenderers) {
    TestWorld world;
    CustomLineRenderer& line = MakeLine(world);
    // The value is set through one object and read through the other in both directions, so a copy
    // kept by the line would soon disagree with the renderer.
    line.SetSortingOrder(7);
    EXPECT_EQ(line.GetComponent<engine::MeshRenderer>()->SortingOrder(), 7);
    line.GetComponent<engine::MeshRenderer>()->SetSortingOrder(-4);
    EXPECT_EQ(line.SortingOrder(), -4);
}

TEST(CustomLineRendererTrailController, AddsAPointPerMinimumMoveAndCutsBack) {
    TestWorld world;
    auto& line = MakeLine(world);
    auto& runner = world.Create("Runner");
    auto& trail = line.GetGameObject().AddComponent<CustomLineRendererTrailController>();
    trail.CLR = &line;
    trail.TrackingTransform = &runner.GetTransform();
    trail.MinDistance = 0.5f;
    trail.VertexLimitBeforeClear = 8;
    trail.VertexLimitToClearTo = 4;
    // The runner has not moved yet, so the first frame adds no point.
    world.Frame();
    EXPECT_EQ(line.PositionCount(), 0);

    // The runner rises by 3 but moves just 0.25 along the ground. No point follows, so height does
    // not count towards the distance.
    runner.GetTransform().SetPosition({0, 3, 0.25f});
    world.Frame();
    EXPECT_EQ(line.PositionCount(), 0);
    // The distance is measured from the last accepted place, not from the previous frame: 0.25 +
    // 0.25 reaches 0.5, and exactly the minimum is enough.
    runner.GetTransform().SetPosition({0, 3, 0.5f});
    world.Frame();
    ASSERT_EQ(line.PositionCount(), 1);
    // The point ignores the runner's height of 3 and lies just above the ground.
    EXPECT_EQ(line.Points()[0], Vector3(0, 0.01f, 0.5f));

    // Eight more moves of 0.5 each add a point, the last at z = 4.5, making nine in all.
    for (int i = 2; i <= 9; ++i) {
        runner.GetTransform().SetPosition({0, 0, 0.5f * static_cast<float>(i)});
        world.Frame();
    }
    // The cut comes when the count passes 8, not when it reaches it: the ninth point cuts the line
    // to 4. A cut at the eighth would leave 4 + 1 = 5 here.
    EXPECT_EQ(line.PositionCount(), 4);
    EXPECT_EQ(line.Points()[3].z, 4.5f);
}
