/*
 * Builds camera-facing ribbon meshes for lines and trails. Each renderer's Fill gathers
 * world-space points, has BuildRibbon rebuild the component's own mesh for the given viewer, and
 * points the draw item at that mesh and a material. A trail's points come from LateTick and
 * AddPosition, and LateTick also expires them. Since the mesh depends on the viewer, an item holds
 * good only until the next Fill on the same component.
 */
#include "engine/render/line_renderer.h"

#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(LineRenderer, Component) {
    FIELDS(_positions, _width, _startColor, _endColor, _loop, _useWorldSpace, _material, _sortingOrder);
}

DESCRIBE(TrailRenderer, Component) {
    FIELDS(_time, _startWidth, _endWidth, _startColor, _endColor, _minVertexDistance, _emitting, _material,
           _sortingOrder);
}

namespace {

// A gradient set as a whole wins; otherwise the two colours become one, with alpha keyed
// separately from colour.
Gradient Ribbon(const std::optional<Gradient>& gradient, const Color& start, const Color& end) {
    if (gradient) return *gradient;
    Gradient twoColors;
    twoColors.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
    return twoColors;
}

}  // namespace

void LineRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start, _endColor = end;
    // Ribbon prefers a stored gradient, so the new colours would have no effect if it stayed.
    _gradient.reset();
}

Gradient LineRenderer::ColorGradient() const { return Ribbon(_gradient, _startColor, _endColor); }

void LineRenderer::SetColorGradient(const Gradient& gradient) {
    _gradient = gradient;
    _startColor = gradient.Evaluate(0.0f), _endColor = gradient.Evaluate(1.0f);
}

void TrailRenderer::SetColors(const Color& start, const Color& end) {
    _startColor = start, _endColor = end;
    _gradient.reset();
}

Gradient TrailRenderer::ColorGradient() const { return Ribbon(_gradient, _startColor, _endColor); }

void TrailRenderer::SetColorGradient(const Gradient& gradient) {
    _gradient = gradient;
    _startColor = gradient.Evaluate(0.0f), _endColor = gradient.Evaluate(1.0f);
}

void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, float startWidth, float endWidth,
                 const Gradient& gradient, const Vector3& viewer) {
    std::vector<Vector3> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<uint32_t> indices;
    const size_t n = points.size();
    // Fewer than two points skip the loop, which avoids dividing by n - 1 = 0 and leaves the mesh
    // empty.
    for (size_t i = 0; i < n && n >= 2; ++i) {
        // Inner points take the direction from the previous to the next point, which smooths
        // corners; the two ends use their single neighbour.
        const Vector3 along = points[std::min(i + 1, n - 1)] - points[i == 0 ? 0 : i - 1];
        // The cross product is at right angles to both the line and the view direction. It
        // vanishes when the line points straight at the viewer or the neighbours coincide; both
        // vertices then fall on the point instead of dividing by zero.
        const Vector3 side = glm::cross(along, viewer - points[i]);
        const float length = glm::length(side);
        // Runs by index, not by distance: five points give 0, 0.25, 0.5, 0.75 and 1 however they
        // are spaced.
        const float t = float(i) / float(n - 1);
        const Vector3 offset =
            length > 1e-9f ? side / length * (glm::mix(startWidth, endWidth, t) * 0.5f) : Vector3(0);
        const Color c = gradient.Evaluate(t);
        positions.insert(positions.end(), {points[i] - offset, points[i] + offset});
        colors.insert(colors.end(), {c, c});
        uv.insert(uv.end(), {{t, 0.0f}, {t, 1.0f}});
        if (i + 1 < n) {
            // Point i owns vertices 2i and 2i + 1. For i = 1 the triangles are 2, 3, 5 and 2, 5,
            // 4, joining it to point 2.
            const uint32_t a = uint32_t(2 * i);
            indices.insert(indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUv(std::move(uv));
    mesh.SetTriangles(std::move(indices));
    mesh.RecalculateBounds();
}

namespace {

const Material& Paint(const Ref<Material>& chosen, Material& fallback) {
    if (const Material* material = chosen.Get()) return *material;
    // The fallback gets its shader on first use, so a renderer with a chosen material never looks
    // it up.
    if (!fallback.GetShader()) fallback.SetShader(FindShader("line"));
    return fallback;
}

}  // namespace

bool LineRenderer::Fill(DrawItem& item, const Vector3& viewer) {
    if (_positions.size() < 2) return false;
    // Works on a copy, so closing the loop and moving to world space leave the stored points
    // alone.
    std::vector<Vector3> points = _positions;
    if (_loop) points.push_back(points.front());
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    if (!_useWorldSpace) {
        // The draw item carries an identity matrix, so local points must be in world space
        // already.
        for (Vector3& p : points) p = Vector3(toWorld * Vector4(p, 1.0f));
    }
    BuildRibbon(_mesh, points, _width, _width, ColorGradient(), viewer);
    item = {
        &_mesh,       &Paint(_material, _default), 0, Matrix4(1.0f), GetGameObject().Layer(), false, false,
        _sortingOrder};
    return true;
}

void TrailRenderer::LateTick() {
    // Points are stored oldest first, so the loop can stop at the first one still young enough.
    const double now = WorldBase::Current().GetClock().PreciseNow();
    while (!_points.empty() && now - _points.front().born > double(_time)) _points.erase(_points.begin());
    if (!_emitting) return;
    const Vector3 here = GetTransform().Position();
    // Measured from the last laid point, not the last tick: at a spacing of 0.1, steps of 0.04 lay
    // a point on the third tick, at 0.12.
    if (_points.empty() || glm::distance(_points.back().position, here) >= _minVertexDistance) {
        _points.push_back({here, now});
    }
}

void TrailRenderer::AddPosition(const Vector3& position) {
    _points.push_back({position, WorldBase::Current().GetClock().PreciseNow()});
}

bool TrailRenderer::Fill(DrawItem& item, const Vector3& viewer) {
    // Newest first, so the start width and colour sit at the object.
    std::vector<Vector3> points;
    // The current position leads, so the ribbon reaches the object even when it has moved too
    // little to lay a point. Repeated positions are skipped, as they would add segments without
    // length.
    points.push_back(GetTransform().Position());
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        if (it->position != points.back()) points.push_back(it->position);
    }
    if (points.size() < 2) return false;
    BuildRibbon(_mesh, points, _startWidth, _endWidth, ColorGradient(), viewer);
    item = {
        &_mesh,       &Paint(_material, _default), 0, Matrix4(1.0f), GetGameObject().Layer(), false, false,
        _sortingOrder};
    return true;
}

}  // namespace engine
