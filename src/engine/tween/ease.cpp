/*
 * Turns a progress value into an eased one, with a formula for each curve. Evaluate clamps the
 * input to 0..1, returns the two ends exactly and then picks the formula; the power in-out curves
 * share InOutPower and the bounces share OutBounceAt. Back and elastic curves leave 0..1 on the
 * way, so callers must not rely on that range.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

// Sets how far the back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootInOut = kOvershoot * 1.525f;
// A factor in radians, not a length of time: applied to 10t, it makes one full wave span 0.3 of t.
// The in-out factor, applied to 20t, gives 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

// Four parabolas of equal steepness, each shifted to its own low point. 7.5625 is 2.75 squared, so
// the pieces meet at exactly 1: at t = 2 / 2.75 the second gives 0.25 + 0.75, and the third starts
// from 0.0625 + 0.9375. Changing one constant alone breaks the joins.
float OutBounceAt(float t) {
    constexpr float kStrength = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) return kStrength * t * t;
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kStrength * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kStrength * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kStrength * t * t + 0.984375f;
}

// The in-out form of a power ease: the in form on the first half, mirrored on the second.
float InOutPower(float t, float power) {
    // Both halves meet at 0.5. For power 3, t = 0.25 gives 4 * 0.015625 = 0.0625, and t = 0.75
    // gives 1 - 0.125 / 2 = 0.9375.
    return t < 0.5f ? std::pow(2.0f, power - 1.0f) * std::pow(t, power)
                    : 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    // Some formulas miss the ends: InExpo at 0 would give 2^-10, about 0.001, and leave a small
    // jump.
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return InOutPower(t, 2.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return InOutPower(t, 3.0f);
        case Ease::InQuart:
            return std::pow(t, 4.0f);
        case Ease::OutQuart:
            return 1.0f - std::pow(1.0f - t, 4.0f);
        case Ease::InOutQuart:
            return InOutPower(t, 4.0f);
        case Ease::InQuint:
            return std::pow(t, 5.0f);
        case Ease::OutQuint:
            return 1.0f - std::pow(1.0f - t, 5.0f);
        case Ease::InOutQuint:
            return InOutPower(t, 5.0f);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        case Ease::InBack:
            return (kOvershoot + 1.0f) * t * t * t - kOvershoot * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // InBack mirrored, 1 - InBack(1 - t); `u` is negative here, so the cubic term pulls
            // down and the square term lifts above 1.
            return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (4.0f * t * t * ((kOvershootInOut + 1.0f) * 2.0f * t - kOvershootInOut)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) *
                                   ((kOvershootInOut + 1.0f) * (2.0f * t - 2.0f) + kOvershootInOut) +
                               2.0f) /
                                  2.0f;
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic:
            // The phase 11.125 makes the sine -1 at t = 0.5, so both halves give 0.5 there.
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) *
                               std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBounce:
            return 1.0f - OutBounceAt(1.0f - t);
        case Ease::OutBounce:
            return OutBounceAt(t);
        case Ease::InOutBounce:
            // Each half runs a whole bounce at double speed: t = 0.25 gives (1 - OutBounceAt(0.5))
            // / 2, about 0.117.
            return t < 0.5f ? (1.0f - OutBounceAt(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounceAt(2.0f * t - 1.0f)) / 2.0f;
    }
    // A value outside the listed cases falls back to linear.
    return t;
}

}  // namespace engine
