/*
 * Checks the rules a Mesh keeps while it is edited: indices must lie inside the vertices, streams
 * must match their count, and a refused call changes nothing but the error log. Vertices may still
 * shrink under an existing index list, and then the renderer has to refuse the draw. The tests
 * start from the one-triangle mesh that Triangle builds.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine {
namespace {

Mesh Triangle() {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}));
    return mesh;
}

TEST(Mesh, RefusesIndicesOutsideItsVertices) {
    LogWatch log;
    const struct {
        const char* what;
        std::vector<uint32_t> indices;
        int submesh;
    } refused[] = {
        {"index past the end", {0, 1, 3}, 0},
        {"not whole triangles", {0, 1}, 0},
        {"negative submesh", {0, 1, 2}, -1},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        Mesh mesh = Triangle();
        const uint64_t version = mesh.Version();
        EXPECT_FALSE(mesh.SetTriangles(c.indices, c.submesh));
        EXPECT_EQ(mesh.Triangles(0), (std::vector<uint32_t>{0, 1, 2}));
        // An unchanged version shows that a refused call does not count as an edit.
        EXPECT_EQ(mesh.Version(), version);
    }
    EXPECT_EQ(log.errors.size(), std::size(refused));
}

TEST(Mesh, ShrunkVerticesLeaveOldIndicesThatDrawRefuses) {
    LogWatch log;
    Mesh mesh = Triangle();
    mesh.SetNormals({kUp, kUp, kUp});
    // Fewer vertices drop the normals but keep the index list, which now names the missing vertex
    // 2.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}});
    EXPECT_EQ(mesh.Triangles(0).size(), 3u);
    EXPECT_FALSE(mesh.IndicesValid(0));
    EXPECT_TRUE(mesh.Normals().empty());  // a stream of the old length would be read past the end

    mesh.RecalculateBounds();
    Material material(Shader::FromSource("plain", "#ifdef VERTEX\n#endif\n#ifdef FRAGMENT\n#endif\n"));
    CameraFrame camera = CameraAt({0.0f, 0.0f, -5.0f});
    camera.items.push_back({&mesh, &material});
    const auto renderer = Renderer::CreateNull();
    for (int frame = 0; frame < 3; ++frame) {
        const FrameStats stats = renderer->Render({{camera}});
        EXPECT_EQ(stats.triangles, 2);  // the sky only
        // Being in view is told apart from being drawn: the item counts as visible though its
        // triangle is refused.
        EXPECT_TRUE(stats.visible[0][0]);
    }
    EXPECT_EQ(log.errors.size(), 1u);  // reported once per edit, not every frame

    // With three vertices back, the kept indices are valid again and the same renderer draws them
    // without a new SetTriangles.
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    EXPECT_EQ(renderer->Render({{camera}}).triangles, 2 + 1 + 1);  // sky, the triangle and its shadow
}

TEST(Mesh, StreamsOfTheWrongLengthAreRefused) {
    LogWatch log;
    Mesh mesh = Triangle();
    EXPECT_FALSE(mesh.SetNormals({kUp}));
    EXPECT_FALSE(mesh.SetUv({{0, 0}, {1, 1}}));
    EXPECT_FALSE(mesh.SetColors({kWhite, kWhite, kWhite, kWhite}));
    // An empty stream is accepted whatever the vertex count, so the three refusals above account
    // for all the errors.
    EXPECT_TRUE(mesh.SetColors({}));
    EXPECT_TRUE(mesh.Normals().empty());
    EXPECT_EQ(log.errors.size(), 3u);
}

TEST(Mesh, RecalculatesNormalsBoundsAndDestroysTwice) {
    Mesh mesh = Triangle();
    mesh.RecalculateNormals();
    // (0,1,0)-(0,0,0) x (1,0,0)-(0,0,0) points along -z in our frame.
    for (const Vector3& n : mesh.Normals()) EXPECT_EQ(n, kBack);
    mesh.RecalculateBounds();
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));

    mesh.SetSubmeshCount(3);
    EXPECT_TRUE(mesh.SetTriangles({2, 1, 0}, 2));
    EXPECT_EQ(mesh.TriangleCount(2), 1);
    // A submesh number past the end counts as having no triangles instead of failing.
    EXPECT_EQ(mesh.TriangleCount(7), 0);

    mesh.Destroy();
    // The second call finds the mesh already emptied and must change nothing.
    mesh.Destroy();
    EXPECT_EQ(mesh.VertexCount(), 0);
    EXPECT_EQ(mesh.SubmeshCount(), 0);
}

}  // namespace
}  // namespace engine
