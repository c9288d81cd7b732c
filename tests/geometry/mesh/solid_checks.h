// Properties of generated meshes that hold whatever the vertex order: closed, facing out, enclosing a volume.
#pragma once

#include <map>
#include <tuple>

#include "engine/render/mesh.h"

namespace solid_checks {

// Positive when the triangles of submesh 0 face away from the enclosed space.
inline float SignedVolume(const engine::Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    double sum = 0.0;
    for (size_t i = 0; i + 2 < t.size(); i += 3)
        sum += engine::Dot(v[t[i]], engine::Cross(v[t[i + 1]], v[t[i + 2]]));
    return static_cast<float>(sum / 6.0);
}

// Every edge, with vertices joined by position, used once in each direction and never more; zero-width
// triangles (two corners at one place) are left out.
inline bool IsWatertight(const engine::Mesh& mesh) {
    std::map<std::tuple<float, float, float>, int> ids;
    auto id = [&](uint32_t i) {
        const engine::Vector3& p = mesh.Vertices()[i];
        return ids.try_emplace({p.x, p.y, p.z}, static_cast<int>(ids.size())).first->second;
    };
    std::map<std::pair<int, int>, int> edges;
    const auto& t = mesh.Triangles();
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const int a[3] = {id(t[i]), id(t[i + 1]), id(t[i + 2])};
        if (a[0] == a[1] || a[1] == a[2] || a[0] == a[2]) continue;
        for (int e = 0; e < 3; ++e) ++edges[{a[e], a[(e + 1) % 3]}];
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        if (count != 1 || back == edges.end() || back->second != 1) return false;
    }
    return !edges.empty();
}

// How many triangles of submesh 0 have a face direction against the stored normal of any of their corners.
inline int TrianglesAgainstNormals(const engine::Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& t = mesh.Triangles();
    int wrong = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const engine::Vector3 face = engine::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
        if (engine::Dot(face, face) < 1e-12f) continue;
        for (int c = 0; c < 3; ++c)
            if (engine::Dot(face, n[t[i + c]]) <= 0.0f) {
                ++wrong;
                break;
            }
    }
    return wrong;
}

}  // namespace solid_checks
