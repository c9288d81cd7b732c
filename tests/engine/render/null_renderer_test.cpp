/*
 * Checks culling, sorting, instancing and shadow fitting without drawing a pixel. Some tests
 * render through the null renderer and read its statistics; others call PlanFrame and look at the
 * batches, cameras and light matrix it produces. In both cases a CameraFrame is filled with items
 * from Scene, whose meshes and materials must outlive the frame because items hold pointers to
 * them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame_plan.h"
#include "render_fixture.h"

namespace engine {
namespace {

struct Scene {
    Mesh cube = Primitives::Box();
    Mesh ball = Primitives::Sphere(0.5f, 8);
    // This and the next material share a shader but are separate objects, so a test can tell their
    // batches apart by address.
    Material opaque{LoadShader("lit")};
    Material other{LoadShader("lit")};
    Material glass{LoadShader("transparent")};
};

TEST(NullRenderer, CullsWhatTheCameraCannotSee) {
    Scene s;
    const auto renderer = Renderer::CreateNull();
    // The cube is scaled to 2, so at x = 3.8 it spans 2.8 to 4.8 and its near side reaches inside
    // the 3.25 limit.
    const struct {
        const char* what;
        Vector3 position;
        int layer;
        bool visible;
    } cases[] = {
        {"in front", {0, 0, 10}, 0, true},
        {"behind the camera", {0, 0, -10}, 0, false},
        {"beyond the far plane", {0, 0, 2000}, 0, false},
        {"far off to the side", {100, 0, 10}, 0, false},
        {"straddling the edge", {3.8f, 0, 10}, 0, true},  // the view is 3.25 wide each side here
        {"on a layer the camera skips", {0, 0, 10}, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CameraFrame camera = CameraAt(kZero3);
        // Clearing bit 3 hides layer 3, so the last case fails to show in the very place where the
        // first one is seen.
        camera.cullingMask = ~(1u << 3);
        camera.items.push_back({&s.cube, &s.opaque, 0, Placed(c.position, Vector3(2.0f)), c.layer});
        const FrameStats stats = renderer->Render({{camera}});
        EXPECT_EQ(stats.visible[0][0], c.visible);
        // A cube out of view costs nothing here, not even the 12 triangles of its shadow.
        EXPECT_EQ(stats.triangles, 2 + (c.visible ? 12 + 12 : 0));  // sky; the cube and its shadow
    }
    // An orthographic camera culls by its box.
    CameraFrame flat = CameraAt(kZero3);
    flat.orthographic = true;
    // The size is half the view's height, so y runs from -2 to 2. The cube at 2.4 starts at 1.9
    // and is seen; the one at 3.0 starts at 2.5 and is not.
    flat.orthographicSize = 2.0f;
    flat.items.push_back({&s.cube, &s.opaque, 0, Placed({0, 2.4f, 10})});
    flat.items.push_back({&s.cube, &s.opaque, 0, Placed({0, 3.0f, 10})});
    const FrameStats stats = renderer->Render({{flat}});
    EXPECT_EQ(stats.visible[0], (std::vector<bool>{true, false}));
    EXPECT_FALSE(renderer->DrawsPixels());
}

TEST(NullRenderer, SortsByQueueThenDepthAndInstancesEqualItems) {
    Scene s;
    DrawFaultRecord faults;
    CameraFrame camera = CameraAt(kZero3);
    // With the light off there is no shadow pass, so the counts below hold just the sky and the
    // batches.
    camera.light.enabled = false;
    const auto add = [&](const Mesh& mesh, const Material& material, float z) {
        camera.items.push_back({&mesh, &material, 0, Placed({0, 0, z})});
    };
    // The items go in out of order, so the order of the batches has to come from the sort.
    add(s.cube, s.opaque, 30);
    add(s.cube, s.opaque, 10);
    add(s.ball, s.opaque, 20);
    add(s.cube, s.other, 5);
    add(s.cube, s.glass, 8);
    add(s.cube, s.glass, 40);
    add(s.cube, s.glass, 40.5f);
    add(s.ball, s.glass, 20);
    const FramePlan plan = PlanFrame({{camera}}, {540, 960}, faults);
    const auto& batches = plan.cameras[0].batches;
    ASSERT_EQ(batches.size(), 6u);
    // Opaque groups by their nearest member, then transparent far to near; neighbours share a call.
    EXPECT_EQ(batches[0].material, &s.other);
    // The two opaque cubes at 10 and 30 form one group ranked by its nearest member, 10, and so
    // come before the ball at 20.
    EXPECT_EQ(batches[1].mesh, &s.cube);
    EXPECT_EQ(batches[1].worlds.size(), 2u);
    EXPECT_EQ(batches[2].mesh, &s.ball);
    EXPECT_EQ(batches[3].material, &s.glass);
    // The glass cubes at 40.5 and 40 are neighbours and merge. The one at 8 cannot join them,
    // because the ball at 20 must be drawn in between.
    EXPECT_EQ(batches[3].worlds.size(), 2u);
    EXPECT_EQ(batches[4].mesh, &s.ball);
    EXPECT_EQ(batches[5].depth, 8.0f);
    EXPECT_EQ(plan.stats.drawCalls, 1 + 6);  // the sky and the batches
    EXPECT_EQ(plan.stats.triangles, 2 + 6 * 12 + 2 * s.ball.TriangleCount(0));

    // A queue set on the material outranks depth.
    Material early = s.other.Copy();
    early.SetRenderQueue(1500);
    // At depth 50 this is the farthest item, yet its queue puts it first.
    camera.items.push_back({&s.cube, &early, 0, Placed({0, 0, 50})});
    EXPECT_EQ(PlanFrame({{camera}}, {540, 960}, faults).cameras[0].batches[0].material, &early);
}

TEST(NullRenderer, SortingOrderRanksTransparentDrawsBetweenQueueAndDepth) {
    Scene s;
    DrawFaultRecord faults;
    CameraFrame camera = CameraAt(kZero3);
    camera.light.enabled = false;
    // Copies give each draw a material of its own, so no two merge and each can be recognised by
    // address.
    Material late = s.glass.Copy(), glassB = s.glass.Copy(), glassC = s.glass.Copy();
    late.SetRenderQueue(3100);
    const auto add = [&](const Material& material, float z, int order) {
        DrawItem item{&s.cube, &material, 0, Placed({0, 0, z})};
        item.sortingOrder = order;
        camera.items.push_back(item);
    };
    add(late, 30, -9);   // a later queue still draws last
    add(s.glass, 5, 2);  // nearest, yet after the lower orders
    add(glassB, 10, 2);  // same order: far first
    add(glassC, 40, 1);
    add(s.other, 20, -5);  // opaque draws ignore it
    add(s.opaque, 8, 5);
    const FramePlan plan = PlanFrame({{camera}}, {540, 960}, faults);
    const auto& batches = plan.cameras[0].batches;
    // Opaque draws go by depth, 8 then 20. Among the glass, order 1 precedes order 2, where depth
    // 10 precedes 5, and queue 3100 comes last in spite of order -9.
    const Material* wanted[] = {&s.opaque, &s.other, &glassC, &glassB, &s.glass, &late};
    ASSERT_EQ(batches.size(), std::size(wanted));
    for (size_t i = 0; i < batches.size(); ++i) EXPECT_EQ(batches[i].material, wanted[i]) << i;
}

TEST(NullRenderer, CamerasByDepthWithVisibilityInTheirOwnOrder) {
    Scene s;
    CameraFrame near = CameraAt(kZero3);
    near.depth = 5;
    near.items.push_back({&s.cube, &s.opaque, 0, Placed({0, 0, 5})});
    CameraFrame back = CameraAt({0, 0, 20});
    back.depth = -1;
    back.items.push_back({&s.cube, &s.opaque, 0, Placed({0, 0, 5})});
    DrawFaultRecord faults;
    const FramePlan plan = PlanFrame({{near, back}}, {100, 200}, faults);
    ASSERT_EQ(plan.cameras.size(), 2u);
    // The plan sorts cameras by depth, so the one with depth -1, standing at z = 20, comes first.
    EXPECT_EQ(plan.cameras[0].position.z, 20.0f);
    // Visibility keeps the caller's order instead: entry 0 is the camera at the origin with its
    // cube ahead, entry 1 the camera at 20 with its cube 15 units behind it.
    EXPECT_EQ(plan.stats.visible[0], (std::vector<bool>{true}));
    EXPECT_EQ(plan.stats.visible[1], (std::vector<bool>{false}));
}

TEST(NullRenderer, ShadowMapCoversTheReceiversAndTheirCasters) {
    Scene s;
    const Mesh ground = Primitives::Plane({10, 10});
    CameraFrame camera = CameraAt({0, 5, -10}, glm::rotate(Matrix4(1.0f), glm::radians(30.0f), kRight));
    camera.items.push_back({&ground, &s.opaque});
    camera.items.push_back({&s.cube, &s.opaque, 0, Placed({1, 0.5f, 2})});
    camera.items.push_back({&s.cube, &s.glass, 0, Placed({-1, 0.5f, 2})});    // transparent: casts nothing
    camera.items.push_back({&s.cube, &s.opaque, 0, Placed({0, 0.5f, 300})});  // far outside the shadows
    DrawFaultRecord faults;
    // Kept as a copy, because it is compared with a second plan after the camera has been given
    // another item.
    const CameraPlan plan = PlanFrame({{camera}}, {540, 960}, faults).cameras[0];
    ASSERT_TRUE(plan.shadows);
    int casters = 0;
    // A batch may hold several instances, so casters are counted by world matrix, not by batch.
    for (const Batch& b : plan.shadowCasters) casters += int(b.worlds.size());
    EXPECT_EQ(casters, 2);  // the ground and the near cube
    for (const Vector3& corner : {Vector3(-5, 0, -5), Vector3(5, 0, 5), Vector3(1.5f, 1.0f, 2.5f)}) {
        // A point is covered by the shadow map when its x, y and z lie within -1 to 1 after the
        // divide by w.
        const Vector4 p = plan.lightViewProjection * Vector4(corner, 1.0f);
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(Vector3(p) / p.w), Vector3(1.0f))))
            << corner.x << " " << corner.y << " " << corner.z;
    }
    // An item placed at infinity is neither drawn nor allowed to stretch the shadow map.
    Matrix4 lost = Placed({0, 0, 2});
    // Column 3 of a glm matrix holds the translation.
    lost[3].x = std::numeric_limits<float>::infinity();
    camera.items.push_back({&s.cube, &s.opaque, 0, lost});
    const FramePlan withLost = PlanFrame({{camera}}, {540, 960}, faults);
    EXPECT_FALSE(withLost.stats.visible[0].back());
    // Exact equality is meant: the lost item must have no part in the fit at all.
    EXPECT_EQ(withLost.cameras[0].lightViewProjection, plan.lightViewProjection);

    // Zero strength drops the whole shadow pass.
    camera.light.shadowStrength = 0.0f;
    EXPECT_FALSE(PlanFrame({{camera}}, {540, 960}, faults).cameras[0].shadows);
}

}  // namespace
}  // namespace engine
