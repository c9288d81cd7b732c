/*
 * Keeps keys sorted by time and interpolates between the two that surround a requested time. The
 * constructors and factories go through SetKeys, which sorts, and AddKey inserts in place, so
 * Evaluate can rely on the order for its binary search.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), EarlierThan);
    _keys = std::move(keys);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time get slope 0 instead of a division by zero.
    const float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return AnimationCurve{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    const Keyframe& last = _keys.back();
    // Also covers a single key, and keys that all share one time: a constant.
    if (time >= last.time || _keys.front().time == last.time) return last.value;
    // Written as a negation so that a NaN time also ends here and never reaches the search.
    if (!(time > _keys.front().time)) return _keys.front().value;

    // The segment whose end is the first key later than time.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), Keyframe{time}, EarlierThan);
    // The checks above put time strictly between the first and last keys, so next is neither begin
    // nor end, and span is positive because a.time <= time < b.time.
    const Keyframe& a = *std::prev(next);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite tangent at either end makes the segment a step; in the sum below it would give
    // an infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Hermite weights for the end values and slopes. Slopes are per unit of time while s runs over
    // 0..1, hence the factor span. With flat ends from 0 to 1, s = 0.25 gives 0.15625.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key, EarlierThan);
    return static_cast<int>(std::distance(_keys.begin(), _keys.insert(at, key)));
}

}  // namespace engine
