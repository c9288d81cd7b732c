// Ribbons through points, turned to face the viewer: lines set by code (LineRenderer) and trails left by a
// moving object (TrailRenderer).
#pragma once

#include <optional>
#include <vector>

#include "engine/math/gradient.h"
#include "engine/object/component.h"
#include "engine/render/frame.h"

namespace engine {

// Fills `mesh` with a ribbon of `width` through the points, its flat side towards `viewer`; its colours
// follow `gradient` from the first point (0) to the last (1).
void BuildRibbon(Mesh& mesh, std::span<const Vector3> points, float startWidth, float endWidth,
                 const Gradient& gradient, const Vector3& viewer);

class LineRenderer : public Component {
public:
    static void Describe(Type<LineRenderer>& type);

    std::vector<Vector3>& Positions() { return _positions; }
    void SetPositions(std::vector<Vector3> positions) { _positions = std::move(positions); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    void SetColors(const Color& start, const Color& end);
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    // A copy; setting one also sets the start and end colours to its ends.
    Gradient ColorGradient() const;
    void SetColorGradient(const Gradient& gradient);
    void SetMaterial(Ref<engine::Material> material) { _material = material; }
    // Among transparent draws, lower orders come first, before distance decides.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    // The ribbon as seen from `viewer`; false when there is nothing to draw.
    bool Fill(DrawItem& item, const Vector3& viewer);

private:
    std::vector<Vector3> _positions;
    float _width = 0.1f;
    Color _startColor = kWhite;
    Color _endColor = kWhite;
    bool _loop = false;
    bool _useWorldSpace = true;         // otherwise the points move with the object
    Ref<engine::Material> _material;    // none: the plain line material
    std::optional<Gradient> _gradient;  // set by SetColorGradient, dropped by SetColors
    int _sortingOrder = 0;

    Mesh _mesh;
    engine::Material _default;
};

class TrailRenderer : public Component {
public:
    static void Describe(Type<TrailRenderer>& type);

    // Seconds a point of the trail lasts.
    float Time() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    void SetWidth(float start, float end) { _startWidth = start, _endWidth = end; }
    void SetColors(const Color& start, const Color& end);
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    // A copy; setting one also sets the start and end colours to its ends.
    Gradient ColorGradient() const;
    void SetColorGradient(const Gradient& gradient);
    void SetMaterial(Ref<engine::Material> material) { _material = material; }
    // Among transparent draws, lower orders come first, before distance decides.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // While off, the trail lays no new points and its old ones fade as usual.
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    // Lays one point now, emitting or not.
    void AddPosition(const Vector3& position);
    // Forgets the trail, as after a teleport.
    void Clear() { _points.clear(); }
    size_t PointCount() const { return _points.size(); }

    bool Fill(DrawItem& item, const Vector3& viewer);

private:
    void LateTick() override;

    struct Point {
        Vector3 position;
        double born;
    };
    float _time = 1.0f;
    float _startWidth = 0.2f;  // at the object
    float _endWidth = 0.0f;    // at the oldest point
    Color _startColor = kWhite;
    Color _endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    Ref<engine::Material> _material;
    std::optional<Gradient> _gradient;  // set by SetColorGradient, dropped by SetColors
    int _sortingOrder = 0;

    std::vector<Point> _points;  // oldest first
    Mesh _mesh;
    engine::Material _default;
};

}  // namespace engine
