/*
 * Builds the primitive meshes from a few shared generators. Sphere, capsule, cylinder, cone and
 * torus only describe a 2D profile and hand it to Lathe, and Box is a RoundedBox without radius.
 * ShadeProfile decides for Lathe and for the walls of Extrusion where normals are smooth and where
 * an edge stays hard. Everything passes through a Builder, which turns triangles to match their
 * normals, so the normals passed to Add decide which side is the front.
 */
#include "engine/render/primitives.h"

#include "engine/math/ear_clipping.h"
#include "engine/math/scalar.h"

namespace engine::Primitives {
namespace {

// Gathers vertices and triangles; each triangle is turned to face the way its vertex normals point.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<uint32_t> indices;

    // Grows the three streams together, which keeps their lengths equal as the mesh's setters
    // require, and returns the index of the new vertex.
    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& t) {
        positions.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<uint32_t>(positions.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const Vector3 &pa = positions[a], &pb = positions[b], &pc = positions[c];
        // Drops triangles with two corners in the same place, as at the pole of a lathe. The
        // comparison is exact, so shapes that close on the axis must give a radius of exactly 0
        // there.
        if (pa == pb || pb == pc || pa == pc) return;
        const Vector3 facing = glm::cross(pb - pa, pc - pa);
        if (glm::dot(facing, normals[a] + normals[b] + normals[c]) < 0.0f) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    // Takes the corners in order around the edge and cuts along a to c. Where two neighbours
    // coincide, one triangle is dropped and the other still fills the gap.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the arrays out, so a builder makes one mesh. Vertices go first because the other
    // setters check against their count.
    Mesh Build() {
        Mesh mesh;
        mesh.SetVertices(std::move(positions));
        mesh.SetNormals(std::move(normals));
        mesh.SetUv(std::move(uv));
        mesh.SetTriangles(std::move(indices));
        mesh.RecalculateBounds();
        return mesh;
    }
};

// A point of a profile with the 2D normal it carries and its distance along the profile.
struct ProfilePoint {
    Vector2 p;
    Vector2 n;
    float along;
};

// Points to the right of the direction of travel: going up from (0,0) to (0,2) gives (1,0), away
// from the axis of a lathe. A segment of no length gives a zero normal.
Vector2 SegmentNormal(const Vector2& a, const Vector2& b) {
    const Vector2 d = b - a;
    const float length = glm::length(d);
    return length > 0.0f ? Vector2(d.y, -d.x) / length : Vector2(0.0f);
}

// Splits the profile at corners sharper than smoothAngle so each side keeps its own normal.
std::vector<ProfilePoint> ShadeProfile(std::span<const Vector2> profile, bool closed, float smoothAngle) {
    std::vector<ProfilePoint> out;
    const size_t n = profile.size();
    // Comparing cosines avoids an arccosine per corner. A limit of 60 degrees gives 0.5, so a
    // right-angled corner, with a dot product of 0, is split.
    const float cosLimit = std::cos(glm::radians(smoothAngle));
    float along = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += glm::distance(profile[i - 1], profile[i]);
        const bool hasPrev = closed || i > 0;
        const bool hasNext = closed || i + 1 < n;
        const Vector2 before = hasPrev ? SegmentNormal(profile[(i + n - 1) % n], profile[i]) : Vector2(0.0f);
        const Vector2 after = hasNext ? SegmentNormal(profile[i], profile[(i + 1) % n]) : Vector2(0.0f);
        // The ends of an open profile have one neighbouring segment and take its normal.
        if (!hasPrev) {
            out.push_back({profile[i], after, along});
        } else if (!hasNext) {
            out.push_back({profile[i], before, along});
        } else if (glm::dot(before, after) >= cosLimit) {
            const Vector2 sum = before + after;
            // Opposite normals cancel out and cannot be normalised, so the following segment's
            // normal stands in.
            out.push_back({profile[i], glm::length(sum) > 0.0f ? glm::normalize(sum) : after, along});
        } else {
            out.push_back({profile[i], before, along});
            out.push_back({profile[i], after, along});
        }
    }
    // Repeats the first point at the full length so that the texture coordinate runs on to 1
    // instead of jumping back. If the first point was split, the front entry carries the closing
    // segment's normal, which is the one needed here. A square with hard corners gives 8 entries
    // plus this one.
    if (closed && n > 0) {
        along += glm::distance(profile[n - 1], profile[0]);
        ProfilePoint first = out.front();
        first.along = along;
        out.push_back(first);
    }
    return out;
}

// Whether rings i and i + 1 of a shaded profile are joined by faces (not the two halves of a corner).
bool Joined(const std::vector<ProfilePoint>& rings, size_t i) { return rings[i].p != rings[i + 1].p; }

Vector3 Unit(int axis, float value) {
    Vector3 v(0.0f);
    v[axis] = value;
    return v;
}

// Face coordinates of a rounded box along one axis: flat middle, then tangent-spaced steps so the
// normals turn evenly through the 45 degrees this face owns of each rounded edge.
std::vector<float> RoundedAxis(float extent, float radius, int half) {
    // Extent 1, radius 0.5 and half 2 give -1, -0.707, -0.5, 0.5, 0.707 and 1: the outermost step
    // reaches the extent because the tangent of 45 degrees is 1.
    const float inner = extent - radius;
    std::vector<float> out;
    for (int k = half; k >= 1; --k)
        out.push_back(-inner - radius * std::tan(kPi / 4 * float(k) / float(half)));
    out.push_back(-inner);
    // When the radius uses up the whole extent, both inner values would be 0; adding just one
    // avoids a column of no width.
    if (inner > 0.0f) out.push_back(inner);
    for (int k = 1; k <= half; ++k)
        out.push_back(inner + radius * std::tan(kPi / 4 * float(k) / float(half)));
    return out;
}

}  // namespace

Mesh Plane(Vector2 size, int cells) {
    cells = std::max(cells, 1);
    Builder b;
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const Vector2 t(float(x) / float(cells), float(z) / float(cells));
            b.Add(Vector3((t.x - 0.5f) * size.x, 0.0f, (t.y - 0.5f) * size.y), kUp, t);
        }
    }
    // Matches the order of the loops above, with x running fastest: for 2 cells, (1, 2) is vertex
    // 2 * 3 + 1 = 7.
    const auto at = [&](int x, int z) { return uint32_t(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) b.Quad(at(x, z), at(x + 1, z), at(x + 1, z + 1), at(x, z + 1));
    }
    return b.Build();
}

Mesh Quad(Vector2 size) {
    Builder b;
    const Vector2 h = size * 0.5f;
    const uint32_t a = b.Add({-h.x, -h.y, 0.0f}, kBack, {0, 0});
    const uint32_t c = b.Add({h.x, -h.y, 0.0f}, kBack, {1, 0});
    const uint32_t d = b.Add({h.x, h.y, 0.0f}, kBack, {1, 1});
    const uint32_t e = b.Add({-h.x, h.y, 0.0f}, kBack, {0, 1});
    b.Quad(a, c, d, e);
    return b.Build();
}

// With no radius each face is a single quad with its own four corners, 24 vertices in all, so the
// edges stay hard.
Mesh Box(Vector3 size) { return RoundedBox(size, 0.0f, 0); }

// Lays a grid on each face of the sharp box, then pulls each point to the given radius from an
// inner box that is smaller by that radius on every side.
Mesh RoundedBox(Vector3 size, float radius, int segments) {
    const Vector3 e = glm::abs(size) * 0.5f;
    // A radius above the smallest half size would turn the inner box inside out.
    radius = std::clamp(radius, 0.0f, std::min({e.x, e.y, e.z}));
    // Each face covers half of the bend at an edge, so 4 segments give 2 steps per face, and odd
    // counts round up: 5 gives 3.
    const int half = radius > 0.0f ? std::max(1, (segments + 1) / 2) : 0;
    const Vector3 inner = e - Vector3(radius);
    Builder b;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        const std::vector<float> us =
            half > 0 ? RoundedAxis(e[u], radius, half) : std::vector<float>{-e[u], e[u]};
        const std::vector<float> vs =
            half > 0 ? RoundedAxis(e[v], radius, half) : std::vector<float>{-e[v], e[v]};
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 faceNormal = Unit(axis, side);
            const uint32_t base = static_cast<uint32_t>(b.positions.size());
            for (const float pv : vs) {
                for (const float pu : us) {
                    const Vector3 p = Unit(axis, side * e[axis]) + Unit(u, pu) + Unit(v, pv);
                    // The nearest point of the inner box. For half sizes of 1 and radius 0.5, the
                    // edge point (1,1,0) gives q (0.5,0.5,0), a diagonal normal and a final
                    // position near (0.854,0.854,0). The neighbouring face reaches the same place,
                    // so the two meet without a gap.
                    const Vector3 q = glm::clamp(p, -inner, inner);
                    const Vector3 d = p - q;
                    const float length = glm::length(d);
                    // Without a radius the point and its clamped copy coincide, leaving no
                    // direction to normalise.
                    const Vector3 n = length > 1e-6f ? d / length : faceNormal;
                    const Vector3 position = radius > 0.0f ? q + n * radius : p;
                    b.Add(position, n, {(pu + e[u]) / (2 * e[u]), (pv + e[v]) / (2 * e[v])});
                }
            }
            const uint32_t columns = static_cast<uint32_t>(us.size());
            for (uint32_t j = 0; j + 1 < vs.size(); ++j) {
                for (uint32_t i = 0; i + 1 < columns; ++i) {
                    const uint32_t a = base + j * columns + i;
                    b.Quad(a, a + 1, a + 1 + columns, a + columns);
                }
            }
        }
    }
    return b.Build();
}

// Turns the profile around the y axis, with x as the radius. The profile's direction decides the
// outside: run from bottom to top, its normals point away from the axis.
Mesh Lathe(std::span<const Vector2> profile, int segments, bool closed, float smoothAngle) {
    segments = std::max(segments, 3);
    const std::vector<ProfilePoint> rings = ShadeProfile(profile, closed, smoothAngle);
    // The lower bound avoids a division by zero when the profile has no length.
    const float length = rings.empty() ? 0.0f : std::max(rings.back().along, 1e-6f);
    Builder b;
    // One column more than there are segments, because the seam needs u = 0 and u = 1 at the same
    // position.
    const uint32_t columns = uint32_t(segments) + 1;
    for (const ProfilePoint& ring : rings) {
        for (uint32_t j = 0; j < columns; ++j) {
            // The seam column repeats the first exactly so the surface closes.
            const float angle = j == uint32_t(segments) ? 0.0f : 2 * kPi * float(j) / float(segments);
            const float c = std::cos(angle), s = std::sin(angle);
            b.Add({ring.p.x * c, ring.p.y, ring.p.x * s}, {ring.n.x * c, ring.n.y, ring.n.x * s},
                  {float(j) / float(segments), ring.along / length});
        }
    }
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        // The two halves of a hard corner share a position and differ only in their normals, so no
        // band lies between them.
        if (!Joined(rings, i)) continue;
        for (uint32_t j = 0; j < uint32_t(segments); ++j) {
            const uint32_t a = uint32_t(i) * columns + j;
            b.Quad(a, a + 1, a + 1 + columns, a + columns);
        }
    }
    return b.Build();
}

Mesh Sphere(float radius, int segments) {
    const int rings = std::max(segments / 2, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float a = -kPi / 2 + kPi * float(i) / float(rings);
        // The poles get exactly 0 because the cosine of a rounded quarter turn is not quite 0, and
        // Builder's exact comparison would then keep sliver triangles.
        profile.push_back({i == 0 || i == rings ? 0.0f : radius * std::cos(a), radius * std::sin(a)});
    }
    // The wide angle keeps coarse spheres smooth: 6 segments make 3 profile steps, each turning 60
    // degrees.
    return Lathe(profile, segments, false, 90.0f);
}

Mesh Capsule(float radius, float height, int segments) {
    // The height includes both caps: radius 0.5 and height 2 put the cap centres at -0.5 and 0.5.
    // A height below twice the radius gives a sphere of that radius, and the two equal equator
    // rings are then not joined.
    const float middle = std::max(height * 0.5f - radius, 0.0f);
    const int quarter = std::max(segments / 4, 2);
    std::vector<Vector2> profile;
    for (int i = 0; i <= quarter; ++i) {
        const float a = -kPi / 2 + kPi / 2 * float(i) / float(quarter);
        profile.push_back({i == 0 ? 0.0f : radius * std::cos(a), -middle + radius * std::sin(a)});
    }
    for (int i = 0; i <= quarter; ++i) {
        const float a = kPi / 2 * float(i) / float(quarter);
        profile.push_back({i == quarter ? 0.0f : radius * std::cos(a), middle + radius * std::sin(a)});
    }
    return Lathe(profile, segments, false, 90.0f);
}

Mesh Cylinder(float radius, float height, int segments) {
    const float h = height * 0.5f;
    // Runs from the bottom centre outwards, up the side and back to the axis, so all three
    // segments get outward normals.
    const Vector2 profile[] = {{0.0f, -h}, {radius, -h}, {radius, h}, {0.0f, h}};
    return Lathe(profile, segments);
}

Mesh Cone(float radius, float height, int segments) {
    const float h = height * 0.5f;
    const Vector2 profile[] = {{0.0f, -h}, {radius, -h}, {0.0f, h}};
    return Lathe(profile, segments);
}

Mesh Torus(float major, float minor, int segments, int sides) {
    sides = std::max(sides, 3);
    std::vector<Vector2> profile;
    // Stops before the full turn, as the closed profile repeats its first point itself.
    for (int i = 0; i < sides; ++i) {
        const float a = -kPi / 2 + 2 * kPi * float(i) / float(sides);
        profile.push_back({major + minor * std::cos(a), minor * std::sin(a)});
    }
    return Lathe(profile, segments, true, 90.0f);
}

// Builds two flat caps from the triangulated outline, then a wall for each edge, centred on z = 0.
// Caps and walls do not share vertices, so the rim between them stays hard.
Mesh Extrusion(std::span<const Vector2> outline, float depth, float smoothAngle) {
    std::vector<Vector2> ccw(outline.begin(), outline.end());
    // A reversed outline would point the wall normals inwards, and the walls would face the wrong
    // way with them.
    if (SignedArea2(ccw) < 0.0f) std::reverse(ccw.begin(), ccw.end());
    const float h = depth * 0.5f;
    Builder b;
    Vector2 min(0.0f), max(0.0f);
    if (!ccw.empty()) {
        min = max = ccw[0];
        for (const auto& p : ccw) min = glm::min(min, p), max = glm::max(max, p);
    }
    // Scales the cap's texture coordinates to 0 to 1 over the outline's bounding box; the floor
    // avoids dividing by zero when the outline is flat in one direction.
    const Vector2 span = glm::max(max - min, Vector2(1e-6f));
    const std::vector<uint32_t> caps = EarClip(ccw);
    for (const float side : {-1.0f, 1.0f}) {
        const uint32_t base = static_cast<uint32_t>(b.positions.size());
        for (const auto& p : ccw) b.Add({p.x, p.y, side * h}, {0.0f, 0.0f, side}, (p - min) / span);
        // The same indices serve both caps, since Builder turns each triangle to its cap's normal.
        for (size_t i = 0; i + 2 < caps.size(); i += 3)
            b.Triangle(base + caps[i], base + caps[i + 1], base + caps[i + 2]);
    }
    const std::vector<ProfilePoint> rings = ShadeProfile(ccw, true, smoothAngle);
    const float length = rings.empty() ? 0.0f : std::max(rings.back().along, 1e-6f);
    // Adding 1 to the index, instead of subtracting 1 from the unsigned size, keeps the loop from
    // running when there are no rings.
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        if (!Joined(rings, i)) continue;
        const ProfilePoint &p = rings[i], &q = rings[i + 1];
        // Each wall has four vertices of its own. Smooth corners still shade evenly, because
        // neighbouring walls take the same normal from the shared ring.
        const uint32_t a = b.Add({p.p.x, p.p.y, -h}, {p.n.x, p.n.y, 0.0f}, {p.along / length, 0.0f});
        const uint32_t c = b.Add({q.p.x, q.p.y, -h}, {q.n.x, q.n.y, 0.0f}, {q.along / length, 0.0f});
        const uint32_t d = b.Add({q.p.x, q.p.y, h}, {q.n.x, q.n.y, 0.0f}, {q.along / length, 1.0f});
        const uint32_t e = b.Add({p.p.x, p.p.y, h}, {p.n.x, p.n.y, 0.0f}, {p.along / length, 1.0f});
        b.Quad(a, c, d, e);
    }
    return b.Build();
}

}  // namespace engine::Primitives
