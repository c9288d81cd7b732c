// Scalar maths on 32-bit floats: clamping, interpolation, angles in degrees and rounding.
#pragma once

#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// The smallest positive float; a tolerance for "not exactly zero", not a comparison margin.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
inline int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
inline float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// t is clamped to 0..1.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where value lies between a and b, clamped to 0..1; 0 when a equals b.
float InverseLerp(float a, float b, float value);
// Steps from current toward target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);

// Wraps t into [0, length); 0 when length is not positive.
float Repeat(float t, float length);
// The shortest signed turn from current to target, in -180..180.
float DeltaAngle(float current, float target);
// An angle in [0, 360).
float WrapAngle(float degrees);

// 1 for zero and positive values, -1 for negative ones.
inline float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Rounds halves to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
float RoundHalfEven(float value);
// The int conversions round as named and saturate: out-of-range values give the int limits, NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

}  // namespace engine
