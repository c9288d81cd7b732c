#include "geometry/mesh/polygon_collider_to_mesh.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/math/ear_clipping.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(PolygonColliderToMesh, engine::Component) {
    FIELDS(PolygonCollider, UseFill, MeshFilterFill, UseMeshColliderFill, MeshColliderFill, OutlineZMin,
           OutlineZMax, UseOutline, MeshFilterOutline, UseMeshColliderOutline, MeshColliderOutline,
           MaxMergeVertexDist, OutlineThickness, ZThickness, CreateMeshOnEnable);
    AUTHOR(CreateMesh);
}

namespace {

void Replace(engine::MeshFilter& filter, engine::Mesh& mesh) {
    if (filter.Mesh()) {
        generated_mesh::Discard(filter.Mesh().Get());
        filter.SetMesh({});
    }
    filter.SetMesh(&mesh);
}

}  // namespace

void PolygonColliderToMesh::AuthoringReset() {
    PolygonCollider = GetComponent<engine::PolygonCollider2D>();
    MeshFilterFill = GetComponent<engine::MeshFilter>();
}

void PolygonColliderToMesh::Enabled() {
    if (CreateMeshOnEnable) CreateMesh();
}

void PolygonColliderToMesh::CreateMesh() {
    if (!PolygonCollider || PolygonCollider->PathCount() < 1) return;
    const std::vector<Vector2>& outline = PolygonCollider->PathPoints(0);
    const size_t n = outline.size();
    std::vector<Vector3> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = {outline[i].x, outline[i].y, 0.0f};
    auto next = [n](size_t i) { return i + 1 == n ? 0 : i + 1; };
    auto prev = [n](size_t i) { return i == 0 ? n - 1 : i - 1; };
    engine::World& world = engine::World::Current();

    if (UseFill && MeshFilterFill) {
        // Clockwise, so that the fill faces -z.
        std::vector<uint32_t> t = engine::EarClip(outline);
        for (size_t i = 0; i + 2 < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
        engine::Mesh& fill = world.CreateAsset<engine::Mesh>();
        fill.SetName("Generated From PolygonCollider");
        fill.SetVertices(v);
        fill.SetTriangles(t);
        fill.RecalculateNormals();
        fill.RecalculateBounds();
        Replace(*MeshFilterFill, fill);

        if (UseMeshColliderFill && MeshColliderFill) {
            auto prism = std::make_shared<engine::CollisionMesh>();
            prism->vertices.resize(2 * n);
            for (size_t i = 0; i < n; ++i) {
                prism->vertices[i] = {v[i].x, v[i].y, OutlineZMin};
                prism->vertices[n + i] = {v[i].x, v[i].y, OutlineZMax};
            }
            std::vector<uint32_t>& p = prism->indices;
            p = t;
            for (size_t l = 0; l < t.size(); ++l) p.push_back(static_cast<uint32_t>(n) + t[t.size() - 1 - l]);
            // The caps face out for either winding; the walls must follow the outline's turn.
            const bool clockwise = engine::SignedArea2(outline) < 0.0f;
            for (size_t i = 0; i < n; ++i) {
                const auto a = static_cast<uint32_t>(i);
                const auto b = static_cast<uint32_t>(next(i));
                const auto u = static_cast<uint32_t>(n);
                if (clockwise)
                    p.insert(p.end(), {a, u + a, b, u + a, u + b, b});
                else
                    p.insert(p.end(), {a, b, u + a, u + a, b, u + b});
            }
            MeshColliderFill->SetMesh(std::move(prism));
        }
    }

    if (UseOutline && MeshFilterOutline) {
        const Vector3 h{0.0f, 0.0f, ZThickness / 2.0f};
        const Vector3 z{0.0f, 0.0f, 1.0f};
        std::vector<Vector3> inner(n), outer(n);
        for (size_t i = 0; i < n; ++i) {
            const Vector3 e1 = engine::Normalize(engine::Cross(v[i] - v[prev(i)], z));
            const Vector3 e2 = engine::Normalize(engine::Cross(v[next(i)] - v[i], z));
            const Vector3 m = engine::Normalize(e1 + e2);
            float k = MaxMergeVertexDist;
            const float along = engine::Dot(m, e1);
            if (std::fabs(along) >= std::numeric_limits<float>::min())
                k = std::min(MaxMergeVertexDist, 1.0f / along);
            inner[i] = v[i];
            outer[i] = v[i] + m * (k * OutlineThickness);
        }
        std::vector<Vector3> b(12 * n);
        for (size_t i = 0; i < n; ++i) {
            const size_t j = next(i);
            b[i] = inner[i] - h;
            b[n + i] = outer[i] - h;
            b[2 * n + i] = inner[i] + h;
            b[3 * n + i] = outer[i] + h;
            const Vector3 wall[8] = {outer[i] - h, outer[i] + h, outer[j] - h, outer[j] + h,
                                     inner[i] - h, inner[i] + h, inner[j] - h, inner[j] + h};
            for (size_t w = 0; w < 4; ++w) {
                b[4 * n + 4 * i + w] = wall[w];
                b[8 * n + 4 * i + w] = wall[4 + w];
            }
        }
        std::vector<uint32_t> t;
        t.reserve(24 * n);
        const auto N = static_cast<uint32_t>(n);
        for (uint32_t i = 0; i < N; ++i) {
            const auto j = static_cast<uint32_t>(next(i));
            const uint32_t a = 4 * N + 4 * i;
            const uint32_t c = 8 * N + 4 * i;
            t.insert(t.end(), {i, j, N + i, N + i, j, N + j});
            t.insert(t.end(), {2 * N + i, 3 * N + i, 2 * N + j, 2 * N + j, 3 * N + i, 3 * N + j});
            t.insert(t.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
            t.insert(t.end(), {c, c + 1, c + 2, c + 2, c + 1, c + 3});
        }
        engine::Mesh& band = world.CreateAsset<engine::Mesh>();
        band.SetName("Outline generated from PolygonCollider");
        band.SetVertices(std::move(b));
        band.SetTriangles(std::move(t));
        band.RecalculateNormals();
        band.RecalculateBounds();
        Replace(*MeshFilterOutline, band);
        if (UseMeshColliderOutline && MeshColliderOutline)
            generated_mesh::AssignToCollider(*MeshColliderOutline, band);
    }
}
