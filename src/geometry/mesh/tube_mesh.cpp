#include "geometry/mesh/tube_mesh.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace generated_mesh {

void BuildTube(const std::vector<TubeFrame>& frames, int radialCount, float radius, bool caps,
               TubeStreams out) {
    using engine::Vector2;
    using engine::Vector3;
    const size_t s = frames.size();
    const auto r = static_cast<size_t>(radialCount);
    const size_t vertexCount = s * r + (caps ? 2 * r + 2 : 0);
    const size_t indexCount = 6 * r * (s - 1) + (caps ? 6 * r : 0);
    if (out.vertices.size() != vertexCount) out.vertices.assign(vertexCount, Vector3{0.0f});
    if (out.normals.size() != vertexCount) out.normals.assign(vertexCount, Vector3{0.0f});
    if (out.uvs.size() != vertexCount) out.uvs.assign(vertexCount, Vector2{0.0f});
    if (out.indices.size() != indexCount) out.indices.assign(indexCount, 0);

    auto ringPoint = [&](size_t k, size_t l) {
        const TubeFrame& f = frames[k];
        const float a = 2.0f * engine::kPi * static_cast<float>(l) / static_cast<float>(r);
        return f.position + f.right * (radius * std::cos(a)) + f.up * (radius * std::sin(a));
    };
    for (size_t k = 0; k < s; ++k) {
        for (size_t l = 0; l < r; ++l) {
            const size_t i = k * r + l;
            out.vertices[i] = ringPoint(k, l);
            out.normals[i] = engine::Normalize(out.vertices[i] - frames[k].position);
            out.uvs[i] = {static_cast<float>(k) / static_cast<float>(s - 1),
                          static_cast<float>(l) / static_cast<float>(r - 1)};
        }
    }
    size_t w = 0;
    for (size_t k = 0; k + 1 < s; ++k) {
        const size_t c = k * r;
        for (size_t l = 0; l < r; ++l) {
            const size_t n = (l + 1) % r;
            for (size_t index : {c + l, c + n, c + l + r, c + l + r, c + n, c + r + n})
                out.indices[w++] = static_cast<uint32_t>(index);
        }
    }
    if (!caps) return;
    const size_t a = r * s;
    const size_t e = a + r + 1;
    const Vector3 back = -frames[0].forward;
    const Vector3 ahead = frames[s - 1].forward;
    out.vertices[a] = frames[0].position;
    out.vertices[e] = frames[s - 1].position;
    out.normals[a] = back;
    out.normals[e] = ahead;
    out.uvs[a] = out.uvs[e] = Vector2{0.0f};
    for (size_t l = 0; l < r; ++l) {
        out.vertices[a + 1 + l] = ringPoint(0, l);
        out.vertices[e + 1 + l] = ringPoint(s - 1, l);
        out.normals[a + 1 + l] = back;
        out.normals[e + 1 + l] = ahead;
        out.uvs[a + 1 + l] = out.uvs[e + 1 + l] = Vector2{0.0f};
    }
    for (size_t l = 0; l < r; ++l) {
        const size_t n = (l + 1) % r;
        for (size_t index : {a, a + 1 + n, a + 1 + l}) out.indices[w++] = static_cast<uint32_t>(index);
    }
    for (size_t l = 0; l < r; ++l) {
        const size_t n = (l + 1) % r;
        for (size_t index : {e, e + 1 + l, e + 1 + n}) out.indices[w++] = static_cast<uint32_t>(index);
    }
}

}  // namespace generated_mesh
