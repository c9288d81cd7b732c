/*
 * Builds round outlines from straight segments. The template Circle walks neighbouring angles from
 * Theta and turns each into a point through the caller's function, so the two circle methods
 * differ only in their plane. The cylinder draws two such rings and reuses Theta for its uprights,
 * which therefore meet the ring corners.
 */
#include "core/utilities/gizmo_utility_qel.h"

#include <cmath>

#include "engine/object/overlay.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;

// Dividing by sides - 1 puts the last index on 360 degrees, which closes the ring: 5 sides give 0,
// 90, 180, 270 and 360. Callers must rule out one side first.
float Theta(int i, int sides) {
    return static_cast<float>(i) * 360.0f / static_cast<float>(sides - 1) * kDegreesToRadians;
}

template <class Point>
void Circle(engine::Overlay& overlay, int sides, Point point) {
    // With one side the angle step divides by zero: a single point draws nothing.
    if (sides <= 1) return;
    for (int i = 1; i < sides; ++i) overlay.DrawLine(point(Theta(i - 1, sides)), point(Theta(i, sides)));
}
}  // namespace

void GizmoUtilityQel::DrawLine(engine::Overlay& overlay, engine::Vector3 position, float angle,
                               float length) {
    const float a = angle * kDegreesToRadians;
    overlay.DrawLine(position, position + length * engine::Vector3(std::cos(a), std::sin(a), 0.0f));
}

void GizmoUtilityQel::DrawCircleY(engine::Overlay& overlay, engine::Vector3 position, float radius,
                                  int sides) {
    Circle(overlay, sides,
           [&](float t) { return position + radius * engine::Vector3(std::cos(t), 0.0f, std::sin(t)); });
}

void GizmoUtilityQel::DrawCircleXY(engine::Overlay& overlay, engine::Vector3 position, float radius,
                                   int sides) {
    Circle(overlay, sides,
           [&](float t) { return position + radius * engine::Vector3(std::cos(t), std::sin(t), 0.0f); });
}

void GizmoUtilityQel::DrawCylinderY(engine::Overlay& overlay, engine::Vector3 position, float radius,
                                    float height, int sides) {
    // Circle has its own guard, but the loop below calls Theta directly, where one side would give
    // 0 / 0.
    if (sides <= 1) return;
    const engine::Vector3 half(0.0f, height / 2.0f, 0.0f);
    DrawCircleY(overlay, position + half, radius, sides);
    DrawCircleY(overlay, position - half, radius, sides);
    for (int i = 0; i < sides; ++i) {
        const float t = Theta(i, sides);
        const engine::Vector3 low =
            position - half + radius * engine::Vector3(std::cos(t), 0.0f, std::sin(t));
        overlay.DrawLine(low, low + engine::Vector3(0.0f, height, 0.0f));
    }
}
