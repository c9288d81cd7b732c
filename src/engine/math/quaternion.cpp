/*
 * Builds, converts and blends rotations held as glm quaternions. AngleAxis underlies Euler and the
 * half-turn case of FromToRotation, which in turn backs LookRotation when up gives no direction.
 * Slerp and RotateTowards both end in SlerpUnclamped, which picks the shorter way round because q
 * and -q turn alike. Zero-length input is caught before a division, so it does not produce NaN.
 */
#include "engine/math/quaternion.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

namespace {

// The arguments are where x, y and z end up. They must be perpendicular unit vectors with right x
// up = forward, or quat_cast does not give a rotation.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    return glm::quat_cast(glm::mat3(right, up, forward));
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    // The rightmost factor acts first, so swapping factors changes the convention that EulerAngles
    // takes apart.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vector3 EulerAngles(const Quaternion& q) {
    const glm::mat3 m = glm::mat3_cast(Normalize(q));
    // m[column][row] of Ry * Rx * Rz: row 1, column 2 is -sin x.
    const float sinX = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    // Within about a quarter of a degree of straight up or down, cos x is too small for the y and
    // z terms to be told apart. Only their combination is left: Euler(90, 30, 10) reads back as
    // about (90, 20, 0).
    if (std::fabs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapAngle(x * kRad2Deg), WrapAngle(y * kRad2Deg), WrapAngle(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == kZero3) return kIdentity;
    const float half = degrees * kDeg2Rad * 0.5f;
    const float s = std::sin(half);
    return {std::cos(half), unit.x * s, unit.y * s, unit.z * s};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Normalize(forward);
    if (f == kZero3) return kIdentity;
    const Vector3 right = Normalize(Cross(up, f));
    if (right == kZero3) return FromToRotation(kForward, f);
    // Crossing again gives an up that is square to forward, as the caller's up may lean.
    return FromBasis(right, Cross(f, right), f);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalize(from);
    const Vector3 b = Normalize(to);
    if (a == kZero3 || b == kZero3) return kIdentity;
    const float d = Dot(a, b);
    // For nearly opposite vectors both 1 + d and the cross product shrink towards zero and leave
    // no usable axis, so one is made from x, or from y when a lies along x.
    if (d < -0.999999f) {
        Vector3 axis = Cross(kRight, a);
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(kUp, a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Cross(a, b);
    // 1 + cos and sin of the turn are in the ratio of cos and sin of half of it, so normalising
    // gives the half-angle quaternion without trigonometry. For a right angle w is 1 and the cross
    // product has length 1; both scale to 0.707.
    return Normalize(Quaternion{1.0f + d, c.x, c.y, c.z});
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float cosine = Dot(a, b);
    if (cosine < 0.0f) {
        end = -b;
        cosine = -cosine;
    }
    // The weights divide by the sine, which vanishes as the rotations meet; a straight blend is
    // practically the same over so small an arc.
    if (cosine > 0.9995f) {
        return Normalize(Quaternion{a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                                    a.z + (end.z - a.z) * t});
    }
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    const float wa = std::sin((1.0f - t) * angle) / sine;
    const float wb = std::sin(t * angle) / sine;
    return Normalize(Quaternion{wa * a.w + wb * end.w, wa * a.x + wb * end.x, wa * a.y + wb * end.y,
                                wa * a.z + wb * end.z});
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Clamp01(t);
    const Quaternion end = Dot(a, b) < 0.0f ? -b : b;
    return Normalize(Quaternion{a.w + (end.w - a.w) * t, a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t,
                                a.z + (end.z - a.z) * t});
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Returns the exact target and keeps a zero angle out of the division below. With 90 degrees
    // to go and a limit of 30, the fraction is 1/3.
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // The turn from a to b, measured with atan2 to stay accurate for small angles.
    const Quaternion d = Normalize(Inverse(a) * b);
    const float sine = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // fabs treats d and -d as one turn, which keeps the result within 180.
    return 2.0f * std::atan2(sine, std::fabs(d.w)) * kRad2Deg;
}

Quaternion Inverse(const Quaternion& q) {
    const float sqrLength = Dot(q, q);
    if (sqrLength == 0.0f) return q;
    // Dividing by the squared length makes this a true inverse for quaternions that are not unit
    // length too.
    return Quaternion{q.w, -q.x, -q.y, -q.z} / sqrLength;
}

Quaternion Normalize(const Quaternion& q) {
    const float length = std::sqrt(Dot(q, q));
    if (length == 0.0f) return Quaternion{0.0f, 0.0f, 0.0f, 0.0f};
    return q / length;
}

}  // namespace engine
