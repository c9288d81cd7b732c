/*
 * Implements the vector operations declared out of line, with shared templates so that the 2D and
 * 3D versions use the same thresholds and edge cases. Comparisons are made on squared lengths
 * where possible, which leaves the square root to the paths that need it. Signed angles take their
 * size from Angle and their sign from the cross product.
 */
#include "engine/math/vector.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {

template <typename V>
V NormalizeOf(const V& v) {
    const float length = std::sqrt(SqrMagnitude(v));
    return length > kVectorEpsilon ? v / length : V(0.0f);
}

template <typename V>
V MoveTowardsOf(const V& current, const V& target, float maxDistance) {
    const V delta = target - current;
    const float sqrLength = SqrMagnitude(delta);
    // Squaring would hide a negative maxDistance, so its sign is tested first; a negative value
    // steps away from the target. The zero test prevents a division by zero below. From (0, 0) to
    // (3, 4) with maxDistance 2, 25 exceeds 4 and the result is (1.2, 1.6).
    if (sqrLength == 0.0f || (maxDistance >= 0.0f && sqrLength <= maxDistance * maxDistance)) return target;
    return current + delta / std::sqrt(sqrLength) * maxDistance;
}

template <typename V>
V ClampMagnitudeOf(const V& v, float maxLength) {
    const float sqrLength = SqrMagnitude(v);
    // Equality returns here too, so a zero vector with maxLength 0 does not reach the division.
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

// atan2 of the sine and cosine parts stays accurate for nearly parallel vectors, where acos does not.
float AngleBetween(float sine, float cosine) { return std::atan2(std::fabs(sine), cosine) * kRad2Deg; }

}  // namespace

float Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }
float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }
float Distance(const Vector2& a, const Vector2& b) { return Magnitude(b - a); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(b - a); }

Vector2 Normalize(const Vector2& v) { return NormalizeOf(v); }
Vector3 Normalize(const Vector3& v) { return NormalizeOf(v); }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    return MoveTowardsOf(current, target, maxDistance);
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }
Vector3 ClampMagnitude(const Vector3& v, float maxLength) { return ClampMagnitudeOf(v, maxLength); }

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    // The epsilon is squared to match sqrLength. With such a short normal, ProjectOnPlane returns
    // v unchanged.
    if (sqrLength < kVectorEpsilon * kVectorEpsilon) return kZero3;
    // Dividing by the squared length accounts for onNormal appearing twice, so it need not be
    // unit: (3, 4, 0) on (2, 0, 0) gives 2 * 6 / 4 = 3 along x.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    // (1, -1) off normal (0, 1) has dot -1 and becomes (1, 1). A normal of another length would
    // scale the correction by its square.
    return direction - 2.0f * Dot(normal, direction) * normal;
}
Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Angle(const Vector2& from, const Vector2& to) {
    // Both arguments carry the same factor, the product of the two lengths, and atan2 depends on
    // their ratio, so the inputs need no normalising.
    return AngleBetween(from.x * to.y - from.y * to.x, Dot(from, to));
}
float Angle(const Vector3& from, const Vector3& to) {
    return AngleBetween(Magnitude(Cross(from, to)), Dot(from, to));
}

float SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(from, to);
    return from.x * to.y - from.y * to.x < 0.0f ? -angle : angle;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    // Only the sign of the dot product is used, so the axis length does not matter. Opposite
    // vectors have a zero cross product and give +180.
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace engine
