/*
 * Checks two components that rewrite meshes: one pushes vertices out of a sphere, the other merges
 * child meshes into the parent's filter. The deformer works on its own copy, DeformingMesh, which
 * exists once the component has started and stands in for the original in the filter until
 * ResetDeform. The combiner measures the children against a vertex budget before it merges, and a
 * refusal leaves the parent's filter without a mesh. Both are fed small meshes built in code.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "geometry/mesh/deform_mesh_inside_sphere_controller.h"
#include "geometry/mesh/mesh_combine_controller.h"
#include "support/test_world.h"

using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A mesh of loose points along +x at the given distances, with one triangle so it can be drawn.
engine::Mesh& PointsAlongX(TestWorld& world, std::initializer_list<float> xs) {
    engine::Mesh& mesh = world->CreateAsset<engine::Mesh>();
    std::vector<Vector3> v;
    for (float x : xs) v.push_back({x, 0.0f, 0.0f});
    // These two corners complete the triangle at y = 5, out of reach of the spheres used below, so
    // only the points along x can move. They also add 2 to the vertex count.
    v.push_back({0.0f, 5.0f, 0.0f});
    v.push_back({0.0f, 5.0f, 1.0f});
    mesh.SetVertices(v);
    mesh.SetTriangles({0, static_cast<uint32_t>(v.size() - 2), static_cast<uint32_t>(v.size() - 1)});
    return mesh;
}

DeformMeshInsideSphereController& MakeDented(TestWorld& world, engine::Mesh& mesh) {
    engine::GameObject& object = world.Create("Dented");
    auto& filter = object.AddComponent<engine::MeshFilter>();
    filter.SetMesh(&mesh);
    auto& dent = object.AddComponent<DeformMeshInsideSphereController>();
    dent.MeshFilter = &filter;
    return dent;
}

}  // namespace

TEST(DeformMeshInsideSphere, PushesInsideVerticesJustBeyondTheSurface) {
    TestWorld world;
    engine::Mesh& original = PointsAlongX(world, {0.5f, 1.0f, 3.0f});
    auto& dent = MakeDented(world, original);
    // The first frame starts the component, and that is when it makes its copy and puts it in the
    // filter.
    world.Frame();
    ASSERT_TRUE(dent.DeformingMesh) << "initialised when started";
    EXPECT_EQ(dent.MeshFilter->Mesh(), dent.DeformingMesh);

    // The version goes up when the mesh is written to, so an equal number proves that no write
    // happened, which comparing vertices could not.
    const uint64_t untouched = dent.DeformingMesh->Version();
    dent.Deform({-5.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(dent.DeformingMesh->Version(), untouched) << "no vertex inside: the mesh is left alone";

    dent.Deform({0.0f, 0.0f, 0.0f}, 1.0f);
    const auto& v = dent.DeformingMesh->Vertices();
    // The vertex keeps its direction from the centre and lands at the radius plus 0.1. The margin
    // is a fixed length, not a tenth of the radius: a sphere of 0.8 further down gives 0.9.
    EXPECT_NEAR(v[0].x, 1.1f, 1e-5f);
    EXPECT_FLOAT_EQ(v[1].x, 1.0f) << "exactly on the surface stays";
    EXPECT_FLOAT_EQ(v[2].x, 3.0f);
    EXPECT_FLOAT_EQ(original.Vertices()[0].x, 0.5f) << "the original is never deformed";

    // The margin makes a repeat harmless: at 1.1 the vertex is now outside the sphere, so the
    // second call finds nothing to move.
    const uint64_t once = dent.DeformingMesh->Version();
    dent.Deform({0.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(dent.DeformingMesh->Version(), once);
}

TEST(DeformMeshInsideSphere, SphereIsTakenIntoTheMeshsSpace) {
    TestWorld world;
    auto& dent = MakeDented(world, PointsAlongX(world, {0.5f}));
    dent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    world.Frame();
    // The sphere's centre is given in world space; at x = 10 it coincides with the moved object,
    // so in mesh space it is the origin and the result equals the unmoved case.
    dent.Deform({10.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_NEAR(dent.DeformingMesh->Vertices()[0].x, 1.1f, 1e-5f);
}

TEST(DeformMeshInsideSphere, ResetStartsAgainFromTheOriginalAndWaitsForInitialize) {
    TestWorld world;
    engine::Mesh& original = PointsAlongX(world, {0.5f});
    auto& dent = MakeDented(world, original);
    dent.ResetDeform();  // before the start: nothing to put back
    EXPECT_EQ(dent.MeshFilter->Mesh().Get(), &original);
    world.Frame();
    dent.Deform({0.0f, 0.0f, 0.0f}, 1.0f);
    const engine::Ref<engine::Mesh> first = dent.DeformingMesh;
    dent.ResetDeform();
    EXPECT_EQ(dent.MeshFilter->Mesh().Get(), &original);
    // No frame runs after the reset, so the new copy has to come from these calls themselves. On
    // the old copy the vertex would still be at 1.1, outside this smaller sphere, and would not
    // move.
    dent.Deform({0.0f, 0.0f, 0.0f}, 0.8f);
    EXPECT_NE(dent.DeformingMesh, first);
    EXPECT_NEAR(dent.DeformingMesh->Vertices()[0].x, 0.9f, 1e-5f) << "a fresh copy of the undented mesh";
}

TEST(MeshCombine, MergesChildrenInWorldSpaceAndSwitchesThemOff) {
    TestWorld world;
    engine::GameObject& root = world.Create("Root");
    root.AddComponent<engine::MeshFilter>();
    auto& combine = root.AddComponent<MeshCombineController>();
    std::vector<engine::GameObject*> parts;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& part = world.Create("Part", &root);
        // The parts stand at x = 10 and x = 20, so that merged vertices reveal whether the child's
        // transform was applied.
        part.GetTransform().SetPosition({10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
        part.AddComponent<engine::MeshFilter>().SetMesh(&PointsAlongX(world, {1.0f}));
        parts.push_back(&part);
    }
    EXPECT_TRUE(combine.CanCombine());
    combine.Combine(false);
    const engine::Mesh& merged = *root.GetComponent<engine::MeshFilter>()->Mesh();
    EXPECT_EQ(merged.VertexCount(), 6);
    EXPECT_EQ(merged.Triangles().size(), 6u);
    // A part has 3 vertices, so index 3 is the first one of the second part: 20 + 1 = 21.
    EXPECT_FLOAT_EQ(merged.Vertices()[3].x, 21.0f);
    // The second part's indices are shifted by the 3 vertices ahead of them, turning its index 0
    // into 3.
    EXPECT_EQ(merged.Triangles()[3], 3u);
    EXPECT_TRUE(root.ActiveSelf());
    for (engine::GameObject* part : parts) EXPECT_FALSE(part->ActiveSelf());
}

TEST(MeshCombine, RefusesMoreThanTheVertexBudget) {
    // 65535 is the last total that fits and 65536 the first that does not. Splitting it into two
    // parts makes sure the sum is checked, not a single mesh.
    for (const int total : {65535, 65536}) {
        SCOPED_TRACE(total);
        TestWorld world;
        engine::GameObject& root = world.Create("Root");
        root.AddComponent<engine::MeshFilter>();
        auto& combine = root.AddComponent<MeshCombineController>();
        for (const int count : {total - 1000, 1000}) {
            engine::Mesh& mesh = world->CreateAsset<engine::Mesh>();
            mesh.SetVertices(std::vector<Vector3>(static_cast<size_t>(count)));
            world.Create("Part", &root).AddComponent<engine::MeshFilter>().SetMesh(&mesh);
        }
        if (total > 65535) world.ExpectError("Cannot combine meshes");
        combine.Combine(false);
        EXPECT_EQ(static_cast<bool>(root.GetComponent<engine::MeshFilter>()->Mesh()), total <= 65535);
    }
}

TEST(MeshCombine, CountsInactiveChildrenWhenItMergesThem) {
    TestWorld world;
    engine::GameObject& root = world.Create("Root");
    root.AddComponent<engine::MeshFilter>();
    auto& combine = root.AddComponent<MeshCombineController>();
    for (const bool active : {true, false}) {
        engine::Mesh& mesh = world->CreateAsset<engine::Mesh>();
        mesh.SetVertices(std::vector<Vector3>(40000));
        engine::GameObject& part = world.Create("Part", &root);
        part.AddComponent<engine::MeshFilter>().SetMesh(&mesh);
        part.SetActive(active);
    }
    // CanCombine counts active children only, 40000 here, whereas Combine(true) has to count both
    // parts, 80000, and refuse.
    EXPECT_TRUE(combine.CanCombine()) << "the active part alone fits";
    world.ExpectError("Cannot combine meshes");
    combine.Combine(true);
    EXPECT_FALSE(root.GetComponent<engine::MeshFilter>()->Mesh());
    // The refusal must leave the active part switched on, or there would be nothing left for this
    // second call to merge.
    combine.Combine(false);
    EXPECT_EQ(root.GetComponent<engine::MeshFilter>()->Mesh()->VertexCount(), 40000);
}
