// Rotations. Euler angles are degrees, applied z, then x, then y; +yaw turns right, +pitch noses down.
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quaternion = glm::quat;  // glm::quat(w, x, y, z)

inline const Quaternion kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// Equality (==) compares components exactly, so q and -q differ although they turn alike; compare turns with
// Angle.

// Degrees about each axis, applied z, then x, then y: Ry * Rx * Rz. +y turns +z toward +x; +x turns +z
// toward -y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// The Euler angles of q, each in [0, 360). Near straight up or down, z is 0 and y carries the whole turn.
Vector3 EulerAngles(const Quaternion& q);

// A turn of degrees about axis (any length); identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +z to forward with +y as near up as possible. Identity for a zero forward; a forward along up keeps
// the shortest turn from +z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// The shortest turn taking from's direction to to's; a half turn about a perpendicular axis for opposite
// vectors, identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

// Spherical interpolation the short way; t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation the short way; t clamped. Cheaper than Slerp, uneven speed.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from toward to by at most maxDegrees, never past it.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
// The turn between two rotations in degrees, 0..180; q and -q are 0 apart.
float Angle(const Quaternion& a, const Quaternion& b);

// The opposite turn; the zero quaternion stays zero.
Quaternion Inverse(const Quaternion& q);
// Unit length; the zero quaternion stays zero, which rotates nothing and converts to the identity matrix.
Quaternion Normalize(const Quaternion& q);
inline bool Finite(const Quaternion& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }

inline float Dot(const Quaternion& a, const Quaternion& b) {
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}
// v turned by q.
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
