// Debug-overlay outlines as world-space line segments, for the overlay pass to draw.
#pragma once

#include <utility>
#include <vector>

#include "engine/math/vector.h"

class GizmoUtilityQel {
public:
    using Segments = std::vector<std::pair<engine::Vector3, engine::Vector3>>;

    // One line from `position`, `length` along `angle` degrees in the XY plane.
    static void DrawLine(engine::Vector3 position, float angle, float length, Segments& out);
    // sides - 1 segments through 0 .. 360 degrees; nothing for fewer than two sides.
    static void DrawCircleY(engine::Vector3 position, float radius, int sides, Segments& out);
    static void DrawCircleXY(engine::Vector3 position, float radius, int sides, Segments& out);
    // Two circles height apart around `position`, joined by upright lines; nothing for fewer than two sides.
    static void DrawCylinderY(engine::Vector3 position, float radius, float height, int sides, Segments& out);
};
