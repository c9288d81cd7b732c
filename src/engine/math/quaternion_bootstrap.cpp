/*
 * Builds, reads back and applies rotations on top of glm, with angles in degrees at the interface
 * and radians inside. Euler is a product of AngleAxis turns and EulerAngles inverts exactly that
 * product, so the turn order must change in both together. A zero-length axis or direction gives
 * kIdentity rather than a division by zero.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/quaternion.h"

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const float length = glm::length(axis);
    if (length == 0.0f) return kIdentity;
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first: z, then x, then y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& q) {
    const float sinX = glm::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Near x = ±90 the y and z turns share an axis, so z stays 0 and y takes the combined turn:
    // Euler (90, 50, 20) reads back as about (90, 30, 0).
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    auto wrap = [](float radians) {
        float d = glm::degrees(radians);
        d = std::fmod(d, 360.0f);
        return d < 0.0f ? d + 360.0f : d;
    };
    return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length == 0.0f) return kIdentity;
    const Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    // An up that is zero or parallel to forward gives no right axis; kUp replaces it unless
    // forward is itself nearly vertical.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.999f ? kUp : kForward, f);
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::quat_cast(m);
}

Quaternion Inverse(const Quaternion& rotation) {
    const float n = glm::dot(rotation, rotation);
    if (n == 0.0f) return rotation;
    return glm::conjugate(rotation) / n;
}

Vector3 Rotate(const Quaternion& rotation, const Vector3& vector) {
    if (glm::dot(rotation, rotation) == 0.0f) return vector;
    return rotation * vector;
}

}  // namespace engine
