// Rotations. Euler angles are degrees, applied z, then x, then y; +yaw turns right, +pitch noses down.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quaternion = glm::quat;  // glm::quat(w, x, y, z)

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

Quaternion Euler(const Vector3& degrees);
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion Inverse(const Quaternion& rotation);
Vector3 Rotate(const Quaternion& rotation, const Vector3& vector);

}  // namespace engine
