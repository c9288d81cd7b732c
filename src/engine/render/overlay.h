// The debug overlay: lines and wire shapes a component draws over the frame while a scene is authored.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Component;

// Records what is drawn, each shape with the colour current when it was drawn; a viewer or a test reads
// the record back.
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

    const Color& CurrentColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void DrawLine(const Vector3& from, const Vector3& to);
    void DrawWireSphere(const Vector3& center, float radius);
    void DrawSphere(const Vector3& center, float radius);
    void DrawWireBox(const Vector3& center, const Vector3& size);

    // Runs the component's overlay callbacks into this overlay: always, and the selected pass when asked.
    void DrawFrom(Component& component, bool selected = false);

    const std::vector<Shape>& Shapes() const { return _shapes; }
    int CountOf(ShapeKind kind) const;
    void Clear() { _shapes.clear(); }

private:
    Color _color = kWhite;
    std::vector<Shape> _shapes;
};

}  // namespace engine
