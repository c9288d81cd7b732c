/*
 * Checks the generated shapes by geometry instead of by stored vertex lists. SignedVolume,
 * OpenEdges and WorstFacing each reduce submesh 0 to one number, and the closed shapes are held to
 * exact formulas for their volume. Flat shapes enclose nothing, so they are checked by facing,
 * triangle count and bounds.
 */
#include "engine/render/primitives.h"

#include <gtest/gtest.h>

#include <map>
#include <numbers>

#include "engine/math/ear_clipping.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside the shape cancel, wherever the origin lies. Faces turned inward give a negative result.
float SignedVolume(const Mesh& mesh) {
    const auto& p = mesh.Vertices();
    const auto& t = mesh.Triangles(0);
    double volume = 0.0;
    for (size_t i = 0; i < t.size(); i += 3)
        volume += glm::dot(p[t[i]], glm::cross(p[t[i + 1]], p[t[i + 2]]));
    return float(volume / 6.0);
}

// Every edge, by position, is met once each way: closed, with every face turned the same way.
int OpenEdges(const Mesh& mesh) {
    // Positions are rounded to a ten-thousandth, so vertices that are doubled for their own
    // normals or uv, as along a seam, count as one point.
    const auto key = [](const Vector3& v) {
        return std::array<long, 3>{std::lround(v.x * 1e4f), std::lround(v.y * 1e4f), std::lround(v.z * 1e4f)};
    };
    std::map<std::pair<std::array<long, 3>, std::array<long, 3>>, int> edges;
    const auto& p = mesh.Vertices();
    const auto& t = mesh.Triangles(0);
    for (size_t i = 0; i < t.size(); i += 3) {
        for (int e = 0; e < 3; ++e) {
            const auto a = key(p[t[i + e]]), b = key(p[t[i + (e + 1) % 3]]);
            // A side whose ends round to the same point, such as one collapsed at a pole, has no
            // direction to match.
            if (a == b) continue;
            // A neighbour that walks the same edge from b to a undoes both counts. An edge with no
            // neighbour leaves +1 and -1, and so adds 2 to the result.
            ++edges[{a, b}];
            --edges[{b, a}];
        }
    }
    int open = 0;
    for (const auto& [edge, count] : edges) open += std::abs(count);
    return open;
}

// The outward normals agree with the faces they belong to.
float WorstFacing(const Mesh& mesh) {
    const auto& p = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& t = mesh.Triangles(0);
    float worst = 1.0f;
    for (size_t i = 0; i < t.size(); i += 3) {
        const Vector3 face = glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]);
        // A face without area has no normal, and normalizing its zero vector would spoil the
        // minimum.
        if (glm::length(face) < 1e-9f) continue;
        // Compares the face with the mean direction of its corner normals: 1 is full agreement,
        // and zero or less means that they point away from the face.
        worst = std::min(worst,
                         glm::dot(glm::normalize(face), glm::normalize(n[t[i]] + n[t[i + 1]] + n[t[i + 2]])));
    }
    return worst;
}

TEST(Primitives, ClosedShapesAreWatertightFaceOutAndHoldTheirVolume) {
    // Each point is a radius and a height. The profile starts and ends at radius 0, which closes
    // the revolved shape.
    const Vector2 vase[] = {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.6f, 0.5f}, {0.3f, 1.0f}, {0.0f, 1.0f}};
    const Vector2 star[] = {{0, 1},     {0.3f, 0.3f}, {1, 0.2f},      {0.4f, -0.2f}, {0.6f, -1},
                            {0, -0.5f}, {-0.6f, -1},  {-0.4f, -0.2f}, {-1, 0.2f},    {-0.3f, 0.3f}};
    const Vector2 clockwiseSquare[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // SignedArea2 gives twice the area, with a sign that depends on which way the outline turns.
    const float starArea = std::abs(SignedArea2(star)) * 0.5f;
    // The exact volume of the vase's revolved profile: frusta between profile points.
    float vaseVolume = 0.0f;
    for (int i = 0; i + 1 < 5; ++i) {
        const float r0 = vase[i].x, r1 = vase[i + 1].x, h = vase[i + 1].y - vase[i].y;
        // A flat step such as the first, with h = 0, adds nothing. The second, from 0.5 to 0.6
        // over a height of 0.5, adds kPi * 0.5 * 0.91 / 3, about 0.477.
        vaseVolume += kPi * h * (r0 * r0 + r0 * r1 + r1 * r1) / 3.0f;
    }
    // Inner box, face slabs, quarter cylinders along the edges and the eighth spheres at the corners.
    const auto roundedBoxVolume = [](Vector3 size, float r) {
        // For size (2, 1, 1) and radius 0.25 the inner box is (1.5, 0.5, 0.5).
        const Vector3 i = size - Vector3(2 * r);
        return i.x * i.y * i.z + 2 * r * (i.x * i.y + i.y * i.z + i.x * i.z) +
               kPi * r * r * (i.x + i.y + i.z) + 4.0f / 3.0f * kPi * r * r * r;
    };
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
        float tolerance;  // facets fall short of the curved shape
    } cases[] = {
        {"box", Primitives::Box({1, 2, 3}), 6.0f, 1e-4f},
        {"rounded box", Primitives::RoundedBox({2, 1, 1}, 0.25f, 6), roundedBoxVolume({2, 1, 1}, 0.25f),
         0.01f},
        {"sphere", Primitives::Sphere(1.0f, 48), 4.0f / 3.0f * kPi, 0.03f},
        {"capsule", Primitives::Capsule(0.5f, 3.0f, 48), kPi * 0.25f * 2.0f + 4.0f / 3.0f * kPi * 0.125f,
         0.03f},
        {"cylinder", Primitives::Cylinder(1.0f, 2.0f, 64), 2 * kPi, 0.01f},
        {"cone", Primitives::Cone(1.0f, 3.0f, 64), kPi, 0.01f},
        {"torus", Primitives::Torus(1.0f, 0.25f, 64, 32), 2 * kPi * kPi * 0.0625f, 0.01f},
        {"lathe", Primitives::Lathe(vase, 96), vaseVolume, 0.005f},
        {"extruded star", Primitives::Extrusion(star, 0.5f), starArea * 0.5f, 1e-4f},
        {"extruded clockwise square", Primitives::Extrusion(clockwiseSquare, 2.0f), 2.0f, 1e-4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A shape turned wholly inside out, normals included, would pass this check and the next;
        // its negative volume gives it away.
        EXPECT_EQ(OpenEdges(c.mesh), 0);
        EXPECT_GT(WorstFacing(c.mesh), 0.0f);
        // Dividing by the exact volume makes each tolerance a fraction, so 0.01 allows one
        // percent.
        EXPECT_NEAR(SignedVolume(c.mesh) / c.volume, 1.0f, c.tolerance);
        EXPECT_EQ(c.mesh.Normals().size(), c.mesh.Vertices().size());
        EXPECT_EQ(c.mesh.Uv().size(), c.mesh.Vertices().size());
        for (const Vector2& uv : c.mesh.Uv()) {
            EXPECT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1) << uv.x << ", " << uv.y;
        }
    }
}

TEST(Primitives, FlatShapesFaceTheirWayAndFitTheirBounds) {
    const Mesh plane = Primitives::Plane({4, 2}, 3);
    // Three cells a side make 9 cells of two triangles.
    EXPECT_EQ(plane.TriangleCount(0), 18);
    EXPECT_EQ(plane.GetBounds().Size(), Vector3(4, 0, 2));
    const Mesh quad = Primitives::Quad({2, 1});
    EXPECT_EQ(quad.GetBounds().Size(), Vector3(2, 1, 0));
    const struct {
        const Mesh& mesh;
        Vector3 facing;
    } cases[] = {{plane, kUp}, {quad, kBack}};
    for (const auto& c : cases) {
        const auto& p = c.mesh.Vertices();
        const auto& t = c.mesh.Triangles(0);
        for (size_t i = 0; i < t.size(); i += 3) {
            // The cross product follows the winding, so this checks the side the triangle faces,
            // not the stored normals.
            EXPECT_GT(glm::dot(glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]), c.facing), 0.0f);
        }
    }
    const Mesh sphere = Primitives::Sphere(0.5f);
    EXPECT_NEAR(sphere.GetBounds().extents.x, 0.5f, 1e-5f);
    EXPECT_NEAR(sphere.GetBounds().extents.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
