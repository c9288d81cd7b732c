/*
 * Turns simple shapes into coloured segments and appends them to one list. Rays, boxes, circles
 * and spheres all end in DrawLine, the one place that grows the list. Segments stay there in
 * drawing order until the list is cleared.
 */
#include "engine/object/overlay.h"

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

void Overlay::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    _lines.push_back({from, to, color});
}

void Overlay::DrawRay(const Vector3& from, const Vector3& direction, const Color& color) {
    DrawLine(from, from + direction, color);
}

void Overlay::DrawWireCube(const Vector3& center, const Vector3& size, const Color& color) {
    Matrix4 placement(1.0f);
    // The diagonal carries the size and column 3 the centre, so size 2 with centre 5 on x spans 4
    // to 6.
    placement[0][0] = size.x;
    placement[1][1] = size.y;
    placement[2][2] = size.z;
    placement[3] = Vector4(center, 1.0f);
    DrawWireCube(placement, color);
}

void Overlay::DrawWireCube(const Matrix4& placement, const Color& color) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vector4 local((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f, 1.0f);
        corners[i] = Vector3(placement * local);
    }
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Corners whose indexes differ in one bit share an edge. Starting only from the end
            // with that bit clear draws the 12 edges once: corner 1 joins 3 and 5, not 0.
            if (!(i & bit)) DrawLine(corners[i], corners[i | bit], color);
        }
    }
}

void Overlay::DrawCircle(const Vector3& center, const Vector3& normal, float radius, const Color& color) {
    // A normal that normalizes to zero falls back to up.
    const Quaternion turn = FromToRotation(kUp, Normalize(normal) == Vector3(0.0f) ? kUp : Normalize(normal));
    constexpr int kSegments = 24;
    Vector3 previous = center + Rotate(turn, Vector3(radius, 0.0f, 0.0f));
    for (int i = 1; i <= kSegments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
        const Vector3 next =
            center + Rotate(turn, Vector3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius));
        DrawLine(previous, next, color);
        previous = next;
    }
}

void Overlay::DrawWireSphere(const Vector3& center, float radius, const Color& color) {
    DrawCircle(center, kUp, radius, color);
    DrawCircle(center, kRight, radius, color);
    DrawCircle(center, kForward, radius, color);
}

}  // namespace engine
