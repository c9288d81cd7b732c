/*
 * Builds a slab whose outline can be pushed outward with a brush until it meets a limit outline.
 * GenerateMesh fills both outlines with the same number of points, so that a vertex and its limit
 * share an index, and has to come before any spreading. UpdateMesh moves the vertices of the
 * current outline toward their limits, and RegenerateMesh turns that outline into a raised top and
 * four walls. The joystick overload only works out where to put the brush from a drag direction,
 * then goes the same way. Positions are in local space throughout; only the overlay converts them
 * to world space.
 */
#include "geometry/spreading/rectangle_spreading_mesh_controller.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// Above this a slab is refused rather than allocated: an authored count gone wrong.
constexpr int kMaxVerticesPerSide = 100'000;
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};
}  // namespace

DESCRIBE(RectangleSpreadingMeshController, engine::Component) {
    FIELDS(MyMeshFilter, Height, LocalExtentLimits, MyMesh, _vertices, _indices, _uvs, _localCenter,
           _localExtents, _verticesPerSide, _implicitVertices, _implicitVerticesLimits, DebugLocalCenter,
           DebugLocalExtents, DebugVerticesPerSide, DebugBrushRadius, DebugBrushStrength,
           DebugBrushAnimationCurveFalloff, DebugSpreadDirection, CurrentJoystickType,
           JoystickClosestVertexByAngleDistanceReduction, JoystickClosestVertexByDistanceWithinAngleRange);
    OPERATIONS(GenerateMeshWithDefaultParameters, RegenerateMesh, ClearMesh);
    OVERLOAD(UpdateMeshWithDefaultParameters, void(const Vector3&));
    AUTHOR(GenerateMeshWithDefaultParameters);
}

void RectangleSpreadingMeshController::AuthoringReset() { MyMeshFilter = GetComponent<engine::MeshFilter>(); }

void RectangleSpreadingMeshController::Destroyed() {
    if (MyMesh) engine::Destroy(MyMesh.Get());
}

// Walks the four sides in one direction around the rectangle: low z, high x, high z, low x. Each
// side includes both its ends, so every corner is stored twice, as the last point of one side and
// the first of the next. With n = 3 the first side has x offsets -e.x, 0 and e.x, and the outline
// has 12 points. n must be at least 2, or the division by n - 1 fails.
void RectangleSpreadingMeshController::FillOutline(std::vector<Vector3>& outline, const Vector3& e) const {
    const int n = _verticesPerSide;
    const Vector3& c = _localCenter;
    outline.assign(4 * static_cast<size_t>(n), Vector3(0.0f));
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        const float up = engine::LerpUnclamped(-1.0f, 1.0f, f);
        outline[static_cast<size_t>(i)] = c + Vector3(up * e.x, 0.0f, -e.z);
        outline[static_cast<size_t>(n) + i] = c + Vector3(e.x, 0.0f, up * e.z);
        outline[2 * static_cast<size_t>(n) + i] = c + Vector3(-up * e.x, 0.0f, e.z);
        outline[3 * static_cast<size_t>(n) + i] = c + Vector3(-e.x, 0.0f, -up * e.z);
    }
}

void RectangleSpreadingMeshController::GenerateMesh(const Vector3& localCenter, const Vector3& localExtents,
                                                    int verticesPerSide) {
    // Checked before any field is written, so a refused count leaves the existing slab and its
    // outlines as they were.
    if (verticesPerSide > kMaxVerticesPerSide) {
        engine::Log::Error(fmt::format("{} vertices per side is too many for a slab", verticesPerSide), this);
        return;
    }
    _localCenter = localCenter;
    _localExtents = localExtents;
    // Counts below 3, zero and negative ones included, become 2: just the corners of each side.
    _verticesPerSide = verticesPerSide < 3 ? 2 : verticesPerSide;
    FillOutline(_implicitVertices, localExtents);
    FillOutline(_implicitVerticesLimits, LocalExtentLimits);
    RegenerateMesh();
}

void RectangleSpreadingMeshController::GenerateMeshWithDefaultParameters() {
    GenerateMesh(DebugLocalCenter, DebugLocalExtents, DebugVerticesPerSide);
}

void RectangleSpreadingMeshController::RegenerateMesh() {
    const int n = _verticesPerSide;
    if (n < 2 || _implicitVertices.size() != 4 * static_cast<size_t>(n)) {
        engine::Log::Error("The slab has no outline yet: generate the mesh first", this);
        return;
    }
    if (!MyMesh) {
        // The mesh is made once and then refilled in place. The filter receives it only here, so a
        // filter assigned later is not given the mesh until ClearMesh has dropped the old one.
        MyMesh = &engine::World::Current().CreateAsset<engine::Mesh>();
        MyMesh->SetName("RectangleSpreadingMesh");
        if (MyMeshFilter) MyMeshFilter->SetMesh(MyMesh);
    }
    // One centre, 4n top points, and two lower plus two upper vertices for each of the 4(n - 1)
    // wall segments: 1 + 4n + 16(n - 1) = 20n - 15. For n = 3 that is 45, with the lower rim
    // starting at 13 and the upper at 29. Walls share no vertices with the top or with each other,
    // so their normals do not blend across the edges.
    const size_t vertexCount = static_cast<size_t>(20 * n - 15);
    const size_t segments = 4 * static_cast<size_t>(n - 1);
    const size_t rimLower = 4 * static_cast<size_t>(n) + 1;
    const size_t rimUpper = rimLower + 2 * segments;
    const Vector3 up{0.0f, Height, 0.0f};
    const auto outline = [&](size_t k) { return _implicitVertices[k]; };

    if (_vertices.size() != vertexCount) _vertices.assign(vertexCount, Vector3(0.0f));
    _vertices[0] = _localCenter + up;
    for (size_t k = 0; k < _implicitVertices.size(); ++k) _vertices[k + 1] = outline(k) + up;
    size_t segment = 0;
    for (int s = 0; s < 4; ++s) {
        for (int l = 0; l < n - 1; ++l, ++segment) {
            const size_t k = static_cast<size_t>(s) * n + l;
            _vertices[rimLower + 2 * segment] = outline(k);
            _vertices[rimLower + 2 * segment + 1] = outline(k + 1);
            _vertices[rimUpper + 2 * segment] = outline(k) + up;
            _vertices[rimUpper + 2 * segment + 1] = outline(k + 1) + up;
        }
    }

    // The triangles depend only on n, so they are kept while the outline moves. There are 12(n -
    // 1) indices for the top and 24(n - 1) for the walls.
    if (_indices.size() != 36 * static_cast<size_t>(n - 1)) {
        _indices.clear();
        for (int s = 0; s < 4; ++s) {
            for (int l = 0; l < n - 1; ++l) {
                const int k = s * n + l;
                // A fan around the centre. Outline point k is vertex k + 1, so this joins the
                // centre, the next point and the current one. No triangle bridges two sides,
                // because their end points coincide.
                _indices.insert(_indices.end(), {0, k + 2, k + 1});
            }
        }
        // Walls join each segment's lower rim pair to its raised partners, facing outward.
        for (size_t j = 0; j < segments; ++j) {
            const int lower0 = static_cast<int>(rimLower + 2 * j);
            const int upper0 = static_cast<int>(rimUpper + 2 * j);
            _indices.insert(_indices.end(), {lower0, upper0, lower0 + 1, lower0 + 1, upper0, upper0 + 1});
        }
    }

    // Built only when the vertex count changes, so each top vertex keeps its coordinates while the
    // outline spreads and the texture stretches along. The lowest corner gets (0, 0) and the
    // opposite one (1, 1); wall vertices stay at (0, 0).
    if (_uvs.size() != vertexCount) {
        _uvs.assign(vertexCount, Vector2(0.0f));
        _uvs[0] = {0.5f, 0.5f};
        const Vector3& c = _localCenter;
        const Vector3& e = _localExtents;
        for (size_t k = 0; k < _implicitVertices.size(); ++k)
            _uvs[k + 1] = {engine::InverseLerp(c.x - e.x, c.x + e.x, outline(k).x),
                           engine::InverseLerp(c.z - e.z, c.z + e.z, outline(k).z)};
    }

    MyMesh->SetVertices(_vertices);
    MyMesh->SetTriangles(std::vector<uint32_t>(_indices.begin(), _indices.end()));
    MyMesh->SetUv(_uvs);
    MyMesh->RecalculateNormals();
    MyMesh->RecalculateBounds();
}

// The outlines and the side count survive, so RegenerateMesh can rebuild the slab afterwards
// without a new GenerateMesh.
void RectangleSpreadingMeshController::ClearMesh() {
    if (MyMesh) {
        if (engine::World::Current().IsPlaying())
            engine::Destroy(MyMesh.Get());
        else
            engine::World::Current().DestroyImmediate(MyMesh.Get());
    }
    MyMesh = {};
    _vertices.clear();
    _indices.clear();
    _uvs.clear();
}

// Moves each outline vertex within brushRadius of p straight toward its own limit. The two copies
// of a corner have equal positions and limits, so they move together and the outline stays closed.
void RectangleSpreadingMeshController::UpdateMesh(const Vector3& p, float brushRadius, float brushStrength,
                                                  const engine::AnimationCurve& falloff) {
    // Written as a negation so that NaN is refused along with zero and negative radii; the radius
    // is a divisor below.
    if (!(brushRadius > 0.0f)) return;
    bool touched = false;
    for (size_t k = 0; k < _implicitVertices.size(); ++k) {
        Vector3& v = _implicitVertices[k];
        const float distance = engine::Distance(v, p);
        if (distance > brushRadius) continue;
        const Vector3 toLimit = _implicitVerticesLimits[k] - v;
        const float remaining = engine::Magnitude(toLimit);
        if (remaining == 0.0f) continue;
        // The step is a length, not a fraction: a falloff of 0.5 with strength 0.2 gives 0.1,
        // which with 0.4 remaining covers a quarter of the way.
        const float step = falloff.Evaluate(distance / brushRadius) * brushStrength;
        // Snapping on arrival: a step rounded short of the limit would leave the vertex a hair away forever.
        if (step >= remaining)
            v = _implicitVerticesLimits[k];
        else
            v += toLimit * (step / remaining);
        touched = true;
    }
    // Once every vertex has snapped to its limit no stroke touches anything, so neither the event
    // nor a rebuild follows.
    if (!touched) return;
    bool all = true;
    for (size_t k = 0; k < _implicitVertices.size() && all; ++k)
        all = engine::SqrMagnitude(_implicitVertices[k] - _implicitVerticesLimits[k]) <= engine::kEpsilon;
    // Listeners run before the rebuild, so the mesh they find does not yet show this stroke.
    if (all) OnAllVerticesMovedToLimit.Invoke();
    RegenerateMesh();
}

void RectangleSpreadingMeshController::UpdateMeshWithDefaultParameters(const Vector3& localSpreadPosition) {
    UpdateMesh(localSpreadPosition, DebugBrushRadius, DebugBrushStrength, DebugBrushAnimationCurveFalloff);
}

void RectangleSpreadingMeshController::UpdateMeshWithDefaultParameters(const Vector3& currentPosition,
                                                                       const Vector3& pressPosition) {
    Vector3 d = engine::Normalize(currentPosition - pressPosition);
    d.y = 0.0f;
    DebugSpreadDirection = d;
    if (_implicitVertices.empty()) return;
    const auto angleTo = [&](const Vector3& v) { return engine::Angle(d, Vector3(v.x, 0.0f, v.z)); };
    const float reduction = JoystickClosestVertexByAngleDistanceReduction;
    const size_t count = _implicitVertices.size();
    // Angles are measured in the xz plane from the local origin, not from _localCenter. On a tie
    // the lower index wins.
    size_t best = 0;
    for (size_t k = 1; k < count; ++k)
        if (angleTo(_implicitVertices[k]) < angleTo(_implicitVertices[best])) best = k;

    Vector3 p;
    switch (CurrentJoystickType) {
        case JoystickType::ClosestVertexByAngle: {
            const Vector3 v = _implicitVertices[best];
            // The brush is pulled back toward the origin: a vertex at (2, 0, 0) with a reduction
            // of 0.5 gives (1.5, 0, 0).
            p = v - engine::Normalize(v) * reduction;
            break;
        }
        case JoystickType::ClosestVertexByAngle_ClosestNeighbourByDistance: {
            Vector3 v = _implicitVertices[best];
            // Takes whichever of the best vertex and its two neighbours lies nearest the origin.
            // Adding count before subtracting 1 keeps the unsigned index from wrapping below zero
            // when best is 0.
            for (const size_t k : {(best + 1) % count, (best + count - 1) % count})
                if (engine::SqrMagnitude(_implicitVertices[k]) < engine::SqrMagnitude(v))
                    v = _implicitVertices[k];
            p = v - engine::Normalize(v) * reduction;
            break;
        }
        case JoystickType::ClosestVertexByDistanceWithinAngle: {
            bool found = false;
            size_t k = 0;
            float dist = std::numeric_limits<float>::infinity();
            for (size_t i = 0; i < count; ++i) {
                const Vector3& v = _implicitVertices[i];
                const float angle = angleTo(v);
                if (angle > JoystickClosestVertexByDistanceWithinAngleRange) continue;
                // Direction and distance may come from different vertices. With one at 3 degrees
                // and distance 2, another at 8 degrees and distance 1.6, both in range, and a
                // reduction of 0.1, the brush lies toward the first at 1.5.
                if (!found || angle < angleTo(_implicitVertices[k])) k = i;
                dist = std::min(dist, engine::Magnitude(Vector3(v.x, 0.0f, v.z)));
                found = true;
            }
            if (!found) return;  // the brush would land far outside the outline: nothing moves
            p = engine::Normalize(_implicitVertices[k]) * (dist - reduction);
            break;
        }
        default:
            return;
    }
    UpdateMesh(p, DebugBrushRadius, DebugBrushStrength, DebugBrushAnimationCurveFalloff);
}

// Draws the current outline with red spheres and the limits with blue ones. An outline whose size
// does not fit the side count is skipped, as before the first generation. Lines stay within a
// side; the doubled corners close the loop.
void RectangleSpreadingMeshController::DrawOverlay(engine::Overlay& overlay) {
    const int n = _verticesPerSide;
    const engine::Transform& transform = GetTransform();
    const auto draw = [&](const std::vector<Vector3>& outline, const engine::Color& sphere) {
        if (n < 2 || outline.size() != 4 * static_cast<size_t>(n)) return;
        for (int s = 0; s < 4; ++s) {
            for (int l = 0; l < n; ++l) {
                const size_t k = static_cast<size_t>(s) * n + l;
                const Vector3 world = transform.TransformPoint(outline[k]);
                if (l + 1 < n)
                    overlay.DrawLine(world, transform.TransformPoint(outline[k + 1]), engine::kWhite);
                overlay.DrawWireSphere(world, 0.025f, sphere);
            }
        }
    };
    draw(_implicitVertices, kRed);
    draw(_implicitVerticesLimits, kBlue);
}
