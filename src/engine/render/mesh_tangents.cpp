/*
 * Derives one tangent per vertex in two passes. The first adds up, over the triangles, the
 * directions in which u and v grow, plus face normals when the mesh has none. The second makes
 * each sum orthogonal to the normal, normalises it and picks the sign in w. Positions, normals, uv
 * and submeshes must be final before the call, as later edits do not refresh the result.
 */
#include <cmath>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// A unit vector orthogonal to `n`, from the axis least aligned with it; x when `n` is zero.
Vector3 AnyOrthogonal(const Vector3& n) {
    if (glm::dot(n, n) <= 0.0f) return kRight;
    // Below 0.9 the x axis keeps at least about 0.43 of its length after the projection, so
    // normalising stays well conditioned. The projection expects `n` to be of unit length.
    const Vector3 a = std::abs(n.x) < 0.9f ? kRight : kUp;
    return glm::normalize(a - n * glm::dot(n, a));
}

}  // namespace

void Mesh::RecalculateTangents() {
    const size_t count = _positions.size();
    std::vector<Vector3> alongU(count, Vector3(0.0f)), alongV(count, Vector3(0.0f));
    std::vector<Vector3> faceNormals;
    const bool haveUv = _uv.size() == count;
    const bool haveNormals = _normals.size() == count;
    if (!haveNormals) faceNormals.assign(count, Vector3(0.0f));
    for (const auto& indices : _submeshes) {
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            const uint32_t a = indices[t], b = indices[t + 1], c = indices[t + 2];
            // Also keeps out indices left over from a larger vertex list.
            if (a >= count || b >= count || c >= count) continue;
            const Vector3 e1 = _positions[b] - _positions[a], e2 = _positions[c] - _positions[a];
            if (!haveNormals) {
                const Vector3 n = glm::cross(e1, e2);
                faceNormals[a] += n, faceNormals[b] += n, faceNormals[c] += n;
            }
            if (!haveUv) continue;
            const Vector2 d1 = _uv[b] - _uv[a], d2 = _uv[c] - _uv[a];
            // Twice the signed uv area. Mirrored uv make it negative, which is fine; only a value
            // near zero leaves the directions undefined.
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (!std::isfinite(det) || std::abs(det) < 1e-12f) continue;
            // dP/du and dP/dv of the triangle, solved from both edges: e = du * dP/du + dv * dP/dv.
            const Vector3 u = (e1 * d2.y - e2 * d1.y) / det;
            const Vector3 v = (e2 * d1.x - e1 * d2.x) / det;
            // One test covers all six components, since a NaN or infinity in any of them makes the
            // sum non-finite.
            if (!std::isfinite(u.x + u.y + u.z + v.x + v.y + v.z)) continue;
            for (const uint32_t i : {a, b, c}) alongU[i] += u, alongV[i] += v;
        }
    }
    std::vector<Vector4> tangents(count);
    for (size_t i = 0; i < count; ++i) {
        Vector3 n = haveNormals ? _normals[i] : faceNormals[i];
        const float nLength = glm::length(n);
        // Stored normals may have any length, so they are normalised here. An unusable one becomes
        // zero, and the projection below then removes nothing.
        n = nLength > 1e-20f && std::isfinite(nLength) ? n / nLength : Vector3(0.0f);
        Vector3 t = alongU[i] - n * glm::dot(n, alongU[i]);
        const float tLength = glm::length(t);
        // Written as a negated comparison so that NaN also lands in the fallback.
        if (!(tLength > 1e-12f) || !std::isfinite(tLength)) {
            tangents[i] = Vector4(AnyOrthogonal(n), 1.0f);
            continue;
        }
        t /= tLength;
        // With t (1,0,0), n (0,0,-1) and v growing along (0,1,0), the cross product is (0,1,0) and
        // w is 1; turning n to (0,0,1) flips it to -1.
        const float w = glm::dot(glm::cross(t, n), alongV[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4(t, w);
    }
    _tangents = std::move(tangents);
    Touch();
}

}  // namespace engine
