/*
 * Implements the scalar helpers for interpolation, stepping, angles and rounding. Both angle
 * functions reduce to Repeat, and the int conversions round in float first, then pass through
 * SaturatingInt, because casting an out-of-range float to int is undefined.
 */
#include "engine/math/scalar.h"

#include <cmath>

namespace engine {

namespace {

int SaturatingInt(float value) {
    if (std::isnan(value)) return 0;
    // 2^31 is exact in float; anything at or above it does not fit.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    // -2^31 itself fits an int, hence < here and >= above.
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float r = t - std::floor(t / length) * length;
    // A tiny negative t rounds up to length itself.
    return (r >= length || r < 0.0f) ? 0.0f : r;
}

float DeltaAngle(float current, float target) {
    // From 350 to 10, -340 repeats to 20; from 10 to 350, 340 becomes -20. A half turn stays +180.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float WrapAngle(float degrees) { return Repeat(degrees, 360.0f); }

float RoundHalfEven(float value) {
    const float floor = std::floor(value);
    const float diff = value - floor;
    if (diff > 0.5f) return floor + 1.0f;
    if (diff < 0.5f) return floor;
    // On an exact half the parity of the floor decides: 2.5 stays at 2, 3.5 goes from 3 to 4.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

int RoundToInt(float value) { return SaturatingInt(RoundHalfEven(value)); }
int FloorToInt(float value) { return SaturatingInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatingInt(std::ceil(value)); }

}  // namespace engine
