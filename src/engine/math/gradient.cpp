/*
 * Keeps colour and alpha as two independent key lists and samples both at one time. SetKeys checks
 * and sorts the lists; Evaluate runs the same templated search over each and joins the two results
 * into one colour. The search is binary, so it relies on the time order that SetKeys and the
 * constructor leave behind.
 */
#include "engine/math/gradient.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/math/scalar.h"

namespace engine {

namespace {

template <typename Key>
void CheckCount(const std::vector<Key>& keys, const char* kind) {
    if (keys.empty() || keys.size() > static_cast<size_t>(Gradient::kMaxKeys)) {
        throw std::invalid_argument(
            fmt::format("a gradient takes 1 to {} {} keys, not {}", Gradient::kMaxKeys, kind, keys.size()));
    }
}

// The keyed value at t: blended between the keys around it, or the key at or after it when fixed.
template <typename Key, typename Value, typename Blend>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value (*value)(const Key&),
             Blend blend) {
    // Finds the first key not before t. With two keys at 0.5, t = 0.5 gives the first, while a
    // slightly later t blends from the second, which makes a hard step.
    const auto next = std::lower_bound(keys.begin(), keys.end(), t,
                                       [](const Key& key, float time) { return key.time < time; });
    if (next == keys.end()) return value(keys.back());
    if (next == keys.begin() || mode == GradientMode::Fixed) return value(*next);
    const Key& previous = *(next - 1);
    const float span = next->time - previous.time;
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
    const float f = span > 0.0f ? (t - previous.time) / span : 1.0f;
    return blend(value(previous), value(*next), f);
}

Color ColorOf(const GradientColorKey& key) { return key.color; }
float AlphaOf(const GradientAlphaKey& key) { return key.alpha; }

}  // namespace

Gradient::Gradient() : _colorKeys{{kWhite, 0.0f}, {kWhite, 1.0f}}, _alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // Both counts are checked before either member is touched, so a throw leaves the old keys
    // whole.
    CheckCount(colorKeys, "colour");
    CheckCount(alphaKeys, "alpha");
    const auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys sharing a time keep the caller's order, which decides their sides of a step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Clamp01(t);
    Color c = Sample(_colorKeys, t, _mode, &ColorOf,
                     [](const Color& a, const Color& b, float f) { return LerpUnclamped(a, b, f); });
    // Overwrites the alpha that came along with the blended colour keys.
    c.a = Sample(_alphaKeys, t, _mode, &AlphaOf,
                 [](float a, float b, float f) { return LerpUnclamped(a, b, f); });
    return c;
}

}  // namespace engine
