/*
 * Validates an outline, then repeatedly cuts off a convex corner whose triangle holds no other
 * vertex until three vertices remain. EarClip works on a ring of indices and leaves the points
 * alone, so its triples refer to the caller's order. Cross supplies the sign behind the turn,
 * crossing and containment tests.
 */
#include "engine/math/ear_clipping.h"

namespace engine {

namespace {

// Twice the signed area of a, b, c: positive when c lies left of the line from a to b, zero when
// the three are in line.
float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Proper crossings and touching at a point other than a shared end both count.
bool SegmentsMeet(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A bounding-box test, which means "on the segment" only for a point already known to be in
    // line with it; each use below checks for a zero Cross first.
    auto within = [](const Vector2& p, const Vector2& q, const Vector2& r) {
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    return (d1 == 0 && within(c, d, a)) || (d2 == 0 && within(c, d, b)) || (d3 == 0 && within(a, b, c)) ||
           (d4 == 0 && within(a, b, d));
}

// Needs a, b, c counter-clockwise. Points on an edge count, so a vertex lying on the would-be cut
// blocks the ear.
bool InsideOrOn(const Vector2& p, const Vector2& a, const Vector2& b, const Vector2& c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Compares every pair of non-neighbouring edges, so the cost grows with the square of the point
// count.
bool Simple(std::span<const Vector2> polygon) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share an end and are checked by the repeated-point and area tests.
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;
            if (SegmentsMeet(polygon[i], polygon[(i + 1) % n], polygon[j], polygon[(j + 1) % n]))
                return false;
        }
    }
    return true;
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

// A unit square listed counter-clockwise from the origin is cut at corner 0 first, giving 3, 0, 1
// and then 1, 2, 3.
std::vector<uint32_t> EarClip(std::span<const Vector2> polygon) {
    const size_t n = polygon.size();
    if (n < 3) return {};
    // Summed in double, since the sign decides the winding and float rounding could lose it for a
    // thin outline or one far from the origin.
    double area2 = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const Vector2& a = polygon[i];
        const Vector2& b = polygon[(i + 1) % n];
        // Checking a alone is enough for finiteness, as every point takes that place once. The
        // wrapped index also catches a last point that repeats the first.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || a == b) return {};
        area2 += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    if (area2 == 0.0 || !Simple(polygon)) return {};

    // Work counter-clockwise whatever the outline's turn.
    std::vector<uint32_t> ring(n);
    // A clockwise outline is walked backwards: four points give the ring 3, 2, 1, 0.
    for (size_t i = 0; i < n; ++i) ring[i] = static_cast<uint32_t>(area2 > 0 ? i : n - 1 - i);
    std::vector<uint32_t> triangles;
    triangles.reserve((n - 2) * 3);
    // Corners rejected since the ring last shrank.
    size_t misses = 0;
    size_t at = 0;
    while (ring.size() > 3) {
        const size_t count = ring.size();
        // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero when
        // at is 0.
        const uint32_t ia = ring[(at + count - 1) % count], ib = ring[at % count],
                       ic = ring[(at + 1) % count];
        const Vector2 &a = polygon[ia], &b = polygon[ib], &c = polygon[ic];
        const float turn = Cross(a, b, c);
        bool ear = turn > 0;
        for (size_t k = 0; ear && k < count; ++k) {
            const uint32_t other = ring[k];
            if (other == ia || other == ib || other == ic) continue;
            const Vector2& p = polygon[other];
            if (p != a && p != b && p != c && InsideOrOn(p, a, b, c)) ear = false;
        }
        if (ear) {
            triangles.insert(triangles.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at % count));
            misses = 0;
            at = at % ring.size();
        } else if (turn == 0 && misses >= count) {
            // Only straight runs are left beside this corner: drop it, its triangle has no area.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(at % count));
            misses = 0;
            at = at % ring.size();
        } else {
            ++at;
            // Ends the loop when about two laps find nothing to cut or drop. The triangles
            // gathered so far are discarded, so the caller never gets a partial result.
            if (++misses > 2 * count) return {};
        }
    }
    // The last three can be in line, in which case they add no triangle.
    if (Cross(polygon[ring[0]], polygon[ring[1]], polygon[ring[2]]) > 0) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
    return triangles;
}

}  // namespace engine
