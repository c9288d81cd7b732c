/*
 * Checks the tangents a mesh works out from its positions, normals and uv. GroundQuad builds a
 * flat quad, the tests vary its uv or normals and call RecalculateTangents, and ExpectOrthonormal
 * then checks what must hold for any result. The expected values also pin the sign convention:
 * cross(tangent, normal) * w points along increasing v.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/render/mesh.h"
#include "render_fixture.h"

namespace engine {
namespace {

// A ground quad facing +y: corners (0,0,0), (1,0,0), (1,0,1), (0,0,1), with the given uv at each corner.
Mesh GroundQuad(std::vector<Vector2> uv) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    // The winding gives the +y normal: for the first triangle, (1,0,1) x (1,0,0) = (0,1,0).
    EXPECT_TRUE(mesh.SetTriangles({0, 2, 1, 0, 3, 2}));
    mesh.RecalculateNormals();
    if (!uv.empty()) {
        EXPECT_TRUE(mesh.SetUv(std::move(uv)));
    }
    return mesh;
}

void ExpectOrthonormal(const Mesh& mesh) {
    // A fatal failure leaves this helper but not the test that called it.
    ASSERT_EQ(mesh.Tangents().size(), size_t(mesh.VertexCount()));
    for (size_t i = 0; i < mesh.Tangents().size(); ++i) {
        SCOPED_TRACE(fmt::format("vertex {}", i));
        const Vector4& t = mesh.Tangents()[i];
        EXPECT_NEAR(glm::length(Vector3(t)), 1.0f, 1e-5f);
        // Without normals there is nothing to be square to, so length and sign are all that is
        // checked.
        if (!mesh.Normals().empty()) {
            EXPECT_NEAR(glm::dot(Vector3(t), mesh.Normals()[i]), 0.0f, 1e-5f);
        }
        EXPECT_EQ(std::abs(t.w), 1.0f);
    }
}

TEST(MeshTangents, FollowIncreasingUAndFlipWWhenTheUvIsMirrored) {
    // In the quarter turn, u rises from corner 0 to corner 3, which is +z, and v falls from corner
    // 0 to corner 1, so increasing v is -x.
    const struct {
        const char* what;
        std::vector<Vector2> uv;
        Vector4 tangent;
        Vector3 increasingV;
    } cases[] = {
        {"u along +x, v along +z", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {1, 0, 0, 1}, kForward},
        {"u mirrored", {{1, 0}, {0, 0}, {0, 1}, {1, 1}}, {-1, 0, 0, -1}, kForward},
        {"v mirrored", {{0, 1}, {1, 1}, {1, 0}, {0, 0}}, {1, 0, 0, -1}, kBack},
        {"uv turned a quarter", {{0, 1}, {0, 0}, {1, 0}, {1, 1}}, {0, 0, 1, 1}, kLeft},
        {"u stretched four times", {{0, 0}, {4, 0}, {4, 1}, {0, 1}}, {1, 0, 0, 1}, kForward},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh = GroundQuad(c.uv);
        mesh.RecalculateTangents();
        ExpectOrthonormal(mesh);
        for (const Vector4& t : mesh.Tangents()) {
            EXPECT_NEAR(glm::length(t - c.tangent), 0.0f, 1e-5f)
                << t.x << " " << t.y << " " << t.z << " " << t.w;
        }
        // The bitangent the contract promises points along increasing v.
        const Vector4& t = mesh.Tangents()[0];
        // For mirrored u, (-1,0,0) x (0,1,0) = (0,0,-1), and w = -1 turns it back to +z, where v
        // still grows.
        const Vector3 bitangent = glm::cross(Vector3(t), mesh.Normals()[0]) * t.w;
        EXPECT_NEAR(glm::length(bitangent - c.increasingV), 0.0f, 1e-5f);
    }
}

TEST(MeshTangents, AreMadeOrthogonalToBentNormals) {
    Mesh mesh = GroundQuad({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    const Vector3 bent = glm::normalize(Vector3(1, 1, 0));
    mesh.SetNormals({bent, bent, bent, bent});
    mesh.RecalculateTangents();
    ExpectOrthonormal(mesh);
    // The uv alone gives (1,0,0). Taking away its part along the bent normal, (0.5,0.5,0), leaves
    // (0.5,-0.5,0), which is then normalized.
    EXPECT_NEAR(glm::length(Vector3(mesh.Tangents()[0]) - glm::normalize(Vector3(1, -1, 0))), 0.0f, 1e-5f);
    EXPECT_EQ(mesh.Tangents()[0].w, 1.0f);
}

TEST(MeshTangents, WithoutUsableUvOrNormalsStillGiveUnitTangents) {
    LogWatch log;
    const struct {
        const char* what;
        std::vector<Vector2> uv;
        bool normals;
    } cases[] = {
        {"no uv", {}, true},
        {"every corner at one uv", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}, true},
        {"no normals", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, false},
        {"neither", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh = GroundQuad(c.uv);
        // GroundQuad has already computed normals, so they must be cleared again for these cases.
        if (!c.normals) mesh.SetNormals({});
        const uint64_t version = mesh.Version();
        mesh.RecalculateTangents();
        EXPECT_GT(mesh.Version(), version);
        ExpectOrthonormal(mesh);
        // RecalculateTangents must not fill in missing normals as a side effect.
        EXPECT_EQ(mesh.Normals().empty(), !c.normals);
        // The face normal is +y, so every tangent must lie flat whatever it was derived from.
        for (const Vector4& t : mesh.Tangents()) EXPECT_NEAR(t.y, 0.0f, 1e-5f);
    }
    // Stray indices past shrunk vertices are skipped, not read.
    Mesh shrunk = GroundQuad({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles use vertex 2, which is now gone, so neither can contribute, yet each
    // remaining vertex still gets a tangent.
    shrunk.SetVertices({{0, 0, 0}, {1, 0, 0}});
    shrunk.RecalculateTangents();
    EXPECT_EQ(shrunk.Tangents().size(), 2u);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
}  // namespace engine
