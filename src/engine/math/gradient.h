// Colour and alpha over 0..1, keyed separately, for particle tints and fades.
#pragma once

#include <vector>

#include "engine/math/color.h"

namespace engine {

struct GradientColorKey {
    Color color;  // alpha is ignored: alpha keys carry it
    float time = 0.0f;

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend,  // interpolates between neighbouring keys
    Fixed,  // takes the first key at or after t
};

class Gradient {
public:
    static constexpr int kMaxKeys = 8;

    // Opaque white: two white colour keys and two alpha 1 keys at 0 and 1.
    Gradient();

    // Sorted by time. More than kMaxKeys of either, or none, throws std::invalid_argument and changes
    // nothing.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }

    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    // t is clamped to 0..1; before the first key and after the last their values hold.
    Color Evaluate(float t) const;

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace engine
