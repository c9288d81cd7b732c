// The debug overlay: world-space lines that components draw when it is shown (F3 in a window).
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

class Overlay {
public:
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

    const std::vector<Line>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
};

}  // namespace engine
