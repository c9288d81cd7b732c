// Rotations. Euler angles are degrees, applied z, then x, then y; +yaw turns right, +pitch noses down.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quaternion = glm::quat;  // glm::quat(w, x, y, z)

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
