/*
 * Builds fill and outline meshes from a polygon collider and checks that they are closed solids of
 * the expected volume. MakeShape loads a scene with the shape and its Band child, CreateMesh fills
 * the mesh filters and colliders, and the tests then read the results through the component's
 * references. Volume and closedness come from solid_checks, which works on engine::Mesh, so
 * collision shapes go through MeshOf first.
 */
#include "geometry/mesh/polygon_collider_to_mesh.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/mesh.h"
#include "engine/world/world.h"
#include "solid_checks.h"
#include "support/test_world.h"

using engine::Vector2;
using engine::Vector3;
using testing_support::TestWorld;

namespace {

// A unit square, counter-clockwise with x right and y up, with every part switched on.
PolygonColliderToMesh& MakeShape(TestWorld& world,
                                 const std::string& path = "[[0, 0], [1, 0], [1, 1], [0, 1]]",
                                 const std::string& fields = "") {
    // Doubled braces are fmt escapes for single ones. The first placeholder takes the path and the
    // second the extra fields, which need a leading comma only when there are some. UseFill is not
    // listed because the fill is on unless a field turns it off.
    world.LoadScene(fmt::format(R"(objects:
  - name: Shape
    components:
      - {{PolygonCollider2D: {{_paths: [{}]}}}}
      - MeshFilter
      - MeshCollider
      - PolygonColliderToMesh: {{UseMeshColliderFill: true, MeshColliderFill: ., UseOutline: true,
          MeshFilterOutline: Band, UseMeshColliderOutline: true, MeshColliderOutline: Band{}}}
    children:
      - name: Band
        components: [MeshFilter, MeshCollider]
)",
                                path, fields.empty() ? "" : ", " + fields));
    return *world->FindFirst<PolygonColliderToMesh>();
}

// Copies a collision shape into a render mesh, so that the solid checks can read it.
engine::Mesh MeshOf(const engine::CollisionMesh& shape) {
    engine::Mesh mesh;
    mesh.SetVertices(shape.vertices);
    mesh.SetTriangles(shape.indices);
    return mesh;
}

}  // namespace

TEST(PolygonColliderToMesh, FillFacesMinusZAndItsPrismIsClosedForEitherWinding) {
    // The same square in both turning directions; the generated faces must not depend on which one
    // the collider holds.
    for (const char* path : {"[[0, 0], [1, 0], [1, 1], [0, 1]]", "[[0, 0], [0, 1], [1, 1], [1, 0]]"}) {
        SCOPED_TRACE(path);
        TestWorld world;
        auto& shape = MakeShape(world, path);
        shape.CreateMesh();
        const engine::Mesh& fill = *shape.MeshFilterFill->Mesh();
        EXPECT_EQ(fill.Name(), "Generated From PolygonCollider");
        ASSERT_EQ(fill.Triangles().size(), 6u);
        for (const Vector3& n : fill.Normals()) EXPECT_NEAR(n.z, -1.0f, 1e-5f);

        const engine::Mesh prism = MeshOf(*shape.MeshColliderFill->Mesh());
        EXPECT_EQ(prism.VertexCount(), 8);
        // Four sides of two triangles give 6 * 4 indices, and two caps of two triangles give 2 *
        // 6, together 36.
        EXPECT_EQ(prism.Triangles().size(), 6u * 4u + 2u * 6u);
        EXPECT_TRUE(solid_checks::IsWatertight(prism));
        // The base area is 1 and the depth 2.5. The sign matters as well: a prism turned inside
        // out would give -2.5.
        EXPECT_NEAR(solid_checks::SignedVolume(prism), 2.5f, 1e-5f) << "faces out of the prism";
    }
}

TEST(PolygonColliderToMesh, OutlineBandMitresItsCorners) {
    TestWorld world;
    auto& shape = MakeShape(world);
    shape.CreateMesh();
    const engine::Mesh& band = *shape.MeshFilterOutline->Mesh();
    EXPECT_EQ(band.Name(), "Outline generated from PolygonCollider");
    // Twelve vertices for each of the four corners. The 96 indices are 32 triangles: four faces
    // along each of four sides, two triangles a face.
    EXPECT_EQ(band.VertexCount(), 48);
    EXPECT_EQ(band.Triangles().size(), 96u);
    EXPECT_EQ(shape.MeshColliderOutline->Mesh()->vertices.size(), 48u);
    // The first four vertices are the inner ring and the next four the outer ring in the same
    // order, so i and 4 + i are the two ends of one mitre.
    for (int i = 0; i < 4; ++i) {
        const Vector3 inner = band.Vertices()[static_cast<size_t>(i)];
        const Vector3 outer = band.Vertices()[static_cast<size_t>(4 + i)];
        // Moving both adjoining sides out by 0.5 shifts the corner by 0.5 in x and in y, which is
        // about 0.707 along the diagonal.
        EXPECT_NEAR(engine::Distance(inner, outer), 0.5f * std::sqrt(2.0f), 1e-5f);
        EXPECT_NEAR(inner.z, -0.5f, 1e-6f);
        EXPECT_FALSE(outer.x > 0.0f && outer.x < 1.0f) << "the band lies outside the square";
    }
    EXPECT_TRUE(solid_checks::IsWatertight(band));
    EXPECT_GT(solid_checks::SignedVolume(band), 0.0f);
    // The frame covers 4 - 1 = 3 and is 1 deep, with its inner front ring at z = -0.5.
    EXPECT_NEAR(solid_checks::SignedVolume(band), (4.0f - 1.0f) * 1.0f, 1e-4f)
        << "a 2 by 2 frame round 1 by 1";
}

TEST(PolygonColliderToMesh, SharpSpikeIsCappedAtTheMergeDistance) {
    TestWorld world;
    // Corner 1 is the tip at (10, 0.2), with a half angle of about 0.02 radians. An uncapped mitre
    // for a band 0.5 wide would reach about 0.5 / 0.02 = 25 units out; the cap holds it to 1.5.
    auto& shape = MakeShape(world, "[[0, 0], [10, 0.2], [0, 0.4], [-1, 0.2]]");
    shape.CreateMesh();
    const auto& v = shape.MeshFilterOutline->Mesh()->Vertices();
    EXPECT_NEAR(engine::Distance(v[1], v[5]), 3.0f * 0.5f, 1e-4f);
}

TEST(PolygonColliderToMesh, RebuildsReplaceEarlierMeshesAndFillCanBeOff) {
    TestWorld world;
    auto& shape = MakeShape(world);
    shape.CreateMesh();
    // A Ref tests false once its target is destroyed, so keeping these two shows whether the
    // second build removes the old meshes. They are checked after a frame has run.
    const engine::Ref<engine::Mesh> fill = shape.MeshFilterFill->Mesh();
    const engine::Ref<engine::Mesh> band = shape.MeshFilterOutline->Mesh();
    shape.CreateMesh();
    world.Frame();
    EXPECT_FALSE(fill);
    EXPECT_FALSE(band);
    EXPECT_TRUE(shape.MeshFilterFill->Mesh());

    TestWorld other;
    auto& bare = MakeShape(other, "[[0, 0], [1, 0], [1, 1], [0, 1]]", "UseFill: false");
    bare.CreateMesh();
    EXPECT_FALSE(bare.MeshFilterFill->Mesh());
    EXPECT_FALSE(bare.MeshColliderFill->Mesh()) << "no prism without the fill";
    EXPECT_TRUE(bare.MeshFilterOutline->Mesh());
}

TEST(PolygonColliderToMesh, BuildsWhenEnabledIfAsked) {
    TestWorld world;
    // No CreateMesh call follows, so a mesh found here was built when the component was enabled.
    auto& shape = MakeShape(world, "[[0, 0], [1, 0], [1, 1], [0, 1]]", "CreateMeshOnEnable: true");
    EXPECT_TRUE(shape.MeshFilterFill->Mesh());
    shape.PolygonCollider->SetPathCount(0);
    shape.CreateMesh();  // no outline: nothing happens
    // A build without paths must leave the earlier mesh in place rather than clear it.
    EXPECT_TRUE(shape.MeshFilterFill->Mesh());
}
