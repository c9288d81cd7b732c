// The debug overlay: world-space lines that components draw when it is shown (F3 in a window).
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Component;

// Shapes are also kept as drawn, each with its colour, for tests and viewers to read back.
class Overlay {
public:
    enum class ShapeKind { Line, WireSphere, SolidSphere, WireBox };
    struct Shape {
        ShapeKind kind = ShapeKind::Line;
        Vector3 from{0.0f};   // a line's start, a sphere's or box's centre
        Vector3 to{0.0f};     // a line's end, a box's size
        float radius = 0.0f;  // spheres only
        Color color = kWhite;
    };
    struct Line {
        Vector3 from{0.0f};
        Vector3 to{0.0f};
        Color color = kWhite;
    };

    void DrawLine(const Vector3& from, const Vector3& to, const Color& color);
    void DrawRay(const Vector3& from, const Vector3& direction, const Color& color);
    // Edges of an axis-aligned box, or of one placed by a matrix (unit cube scaled, turned and moved).
    void DrawWireCube(const Vector3& center, const Vector3& size, const Color& color);
    void DrawWireCube(const Matrix4& placement, const Color& color);
    // Three circles, one about each axis.
    void DrawWireSphere(const Vector3& center, float radius, const Color& color);
    void DrawCircle(const Vector3& center, const Vector3& normal, float radius, const Color& color);

    // The same in the colour last set, for code that draws many shapes in one colour.
    const Color& CurrentColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    void DrawLine(const Vector3& from, const Vector3& to) { DrawLine(from, to, _color); }
    void DrawWireSphere(const Vector3& center, float radius) { DrawWireSphere(center, radius, _color); }
    void DrawSphere(const Vector3& center, float radius);
    void DrawWireBox(const Vector3& center, const Vector3& size) { DrawWireCube(center, size, _color); }

    // Runs a component's overlay callbacks into this overlay: always, and the selected pass when asked.
    void DrawFrom(Component& component, bool selected = false);

    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Shape>& Shapes() const { return _shapes; }
    int CountOf(ShapeKind kind) const;
    void Clear() {
        _lines.clear();
        _shapes.clear();
    }

private:
    void AddLine(const Vector3& from, const Vector3& to, const Color& color) {
        _lines.push_back({from, to, color});
    }

    Color _color = kWhite;
    std::vector<Line> _lines;
    std::vector<Shape> _shapes;
};

}  // namespace engine
