// Vector types. Left-handed, y up, z forward; 32-bit floats throughout.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kZero3{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 kOne3{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 kBack{0.0f, 0.0f, -1.0f};

inline constexpr Vector2 kZero2{0.0f, 0.0f};
inline constexpr Vector2 kOne2{1.0f, 1.0f};

// Below this length a vector counts as zero: it normalises to zero and has no direction.
inline constexpr float kVectorEpsilon = 1e-5f;

// No NaN and no infinity in any component.
inline bool Finite(float v) { return std::isfinite(v); }
inline bool Finite(const Vector2& v) { return Finite(v.x) && Finite(v.y); }
inline bool Finite(const Vector3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

inline float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
inline float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The usual formula; in our left-handed frame Cross(kUp, kForward) is kRight.
inline Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline float SqrMagnitude(const Vector2& v) { return Dot(v, v); }
inline float SqrMagnitude(const Vector3& v) { return Dot(v, v); }
float Magnitude(const Vector2& v);
float Magnitude(const Vector3& v);
float Distance(const Vector2& a, const Vector2& b);
float Distance(const Vector3& a, const Vector3& b);

// A unit vector, or zero for a vector shorter than kVectorEpsilon.
Vector2 Normalize(const Vector2& v);
Vector3 Normalize(const Vector3& v);

// t is clamped to 0..1.
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
// Steps from current toward target by at most maxDistance, never past it.
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance);
// The vector shortened to maxLength when longer; direction kept.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);

// The part of v along onNormal (any length); zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// v with its part along planeNormal removed.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// direction bounced off a surface with the given unit normal.
Vector2 Reflect(const Vector2& direction, const Vector2& normal);
Vector3 Reflect(const Vector3& direction, const Vector3& normal);

// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
float Angle(const Vector2& from, const Vector2& to);
float Angle(const Vector3& from, const Vector3& to);
// Counter-clockwise positive, -180..180.
float SignedAngle(const Vector2& from, const Vector2& to);
// Positive when turning from toward to is a positive turn about axis: SignedAngle(kForward, kRight, kUp)
// is 90.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Per-axis product.
inline Vector2 Scale(const Vector2& a, const Vector2& b) { return a * b; }
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline Vector2 Min(const Vector2& a, const Vector2& b) { return glm::min(a, b); }
inline Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }
inline Vector2 Max(const Vector2& a, const Vector2& b) { return glm::max(a, b); }
inline Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }
// v turned a quarter counter-clockwise.
inline Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }

}  // namespace engine
