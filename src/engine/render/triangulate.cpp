/*
 * Cuts a polygon into triangles by walking a ring of vertex indices and clipping off one convex,
 * empty corner at a time. SignedArea2 decides whether the ring must be reversed first, since the
 * corner tests assume a counter-clockwise turn.
 */
#include "engine/render/triangulate.h"

namespace engine {
namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means they lie on one line.
float Cross(const Vector2& o, const Vector2& a, const Vector2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Expects a counter-clockwise triangle; a point on an edge counts as inside.
bool InsideTriangle(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

}  // namespace

float SignedArea2(std::span<const Vector2> outline) {
    float area = 0.0f;
    for (size_t i = 0, n = outline.size(); i < n; ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<uint32_t> TriangulatePolygon(std::span<const Vector2> outline) {
    std::vector<uint32_t> result;
    if (outline.size() < 3) return result;
    std::vector<uint32_t> ring(outline.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<uint32_t>(i);
    // Only the indices are reversed, so results still refer to the caller's order.
    if (SignedArea2(outline) < 0.0f) std::reverse(ring.begin(), ring.end());

    size_t guard = 0;
    size_t i = 0;
    // guard counts corners refused in a row; a whole lap without an ear ends the loop.
    while (ring.size() > 3 && guard < ring.size()) {
        const size_t n = ring.size();
        const uint32_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        const Vector2 &a = outline[ia], &b = outline[ib], &c = outline[ic];
        bool ear = Cross(a, b, c) > 0.0f;
        for (size_t k = 0; ear && k < n; ++k) {
            const uint32_t ip = ring[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            const Vector2& p = outline[ip];
            // A vertex repeated on the outline touches the ear without being inside it.
            if (p == a || p == b || p == c) continue;
            if (InsideTriangle(p, a, b, c)) ear = false;
        }
        if (ear) {
            result.insert(result.end(), {ia, ib, ic});
            // After the erase, i already names the following vertex.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i % n));
            guard = 0;
            if (i >= ring.size()) i = 0;
        } else {
            i = (i + 1) % n;
            ++guard;
        }
    }
    if (ring.size() == 3) result.insert(result.end(), {ring[0], ring[1], ring[2]});
    return result;
}

}  // namespace engine
