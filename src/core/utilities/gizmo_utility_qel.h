// Debug-overlay outlines: world-space lines drawn into the overlay pass, in the overlay's current colour.
#pragma once

#include "engine/math/vector.h"

namespace engine {
class Overlay;
}

class GizmoUtilityQel {
public:
    // One line from `position`, `length` along `angle` degrees in the XY plane.
    static void DrawLine(engine::Overlay& overlay, engine::Vector3 position, float angle, float length);
    // sides - 1 segments through 0 .. 360 degrees; nothing for fewer than two sides.
    static void DrawCircleY(engine::Overlay& overlay, engine::Vector3 position, float radius, int sides);
    static void DrawCircleXY(engine::Overlay& overlay, engine::Vector3 position, float radius, int sides);
    // Two circles height apart around `position`, joined by upright lines; nothing for fewer than two sides.
    static void DrawCylinderY(engine::Overlay& overlay, engine::Vector3 position, float radius, float height,
                              int sides);
};
