/*
 * Checks that SplitSubmeshAtHeight moves a mesh's lower triangles into a second submesh without
 * losing any, and that a mesh loaded from content is split when its YAML asks for it.
 */
#include "engine/render/mesh_split.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/render/primitives.h"
#include "support/test_world.h"

using engine::Mesh;
using testing_support::TestWorld;

TEST(MeshSplit, PartsTheTrianglesAtTheHeightAndKeepsThemAll) {
    Mesh mesh = engine::Primitives::Sphere(0.5f, 12);
    const size_t total = mesh.Triangles(0).size();
    engine::SplitSubmeshAtHeight(mesh, 0.1f);
    ASSERT_EQ(mesh.SubmeshCount(), 2);
    EXPECT_EQ(mesh.Triangles(0).size() + mesh.Triangles(1).size(), total);
    // The cut at 0.1 lies above the centre of a sphere of radius 0.5, so submesh 1, the lower
    // part, gets more triangles.
    EXPECT_GT(mesh.Triangles(1).size(), mesh.Triangles(0).size());
    for (int submesh = 0; submesh < 2; ++submesh) {
        const auto& indices = mesh.Triangles(submesh);
        for (size_t i = 0; i < indices.size(); i += 3) {
            // The mean height of its corners decides a triangle's side, so one that straddles the
            // cut goes over whole.
            const float y = (mesh.Vertices()[indices[i]].y + mesh.Vertices()[indices[i + 1]].y +
                             mesh.Vertices()[indices[i + 2]].y) /
                            3.0f;
            EXPECT_EQ(y >= 0.1f, submesh == 0);
        }
    }
}

TEST(MeshSplit, ContentAsksForItByKey) {
    TestWorld world;
    // Height 0 is a real cut, not the same as leaving the key out.
    world.WriteFile("tests/split.yaml", "type: Mesh\nprimitive: sphere\nsplitAtHeight: 0\n");
    world.WriteFile("tests/whole.yaml", "type: Mesh\nprimitive: sphere\n");
    EXPECT_EQ(world->GetContent().Load<Mesh>("tests/split.yaml")->SubmeshCount(), 2);
    EXPECT_EQ(world->GetContent().Load<Mesh>("tests/whole.yaml")->SubmeshCount(), 1);
}
