/*
 * Builds, copies and reverses gradients and scores their direction in hue.
 */
#include "effects/color_data/gradient_utility_qel.h"

using engine::Gradient;

Gradient GradientUtilityQel::GradFromColors(const engine::Color& c0, const engine::Color& c1,
                                            float startingValue, float endingValue) {
    Gradient g;
    // The alpha keys are those of a default gradient; the colours' own alpha is not turned into
    // keys.
    g.SetKeys({{c0, startingValue}, {c1, endingValue}}, Gradient().AlphaKeys());
    return g;
}

Gradient GradientUtilityQel::Clone(const Gradient& g) { return g; }

void GradientUtilityQel::Reverse(Gradient& g) {
    std::vector<engine::GradientColorKey> colors = g.ColorKeys();
    std::vector<engine::GradientAlphaKey> alphas = g.AlphaKeys();
    // Mirrors the times, so a key at 0.2 moves to 0.8.
    for (auto& key : colors) key.time = 1.0f - key.time;
    for (auto& key : alphas) key.time = 1.0f - key.time;
    g.SetKeys(std::move(colors), std::move(alphas));
}

Gradient& GradientUtilityQel::ReverseToNew(Gradient& g) {
    // Changes the gradient passed in and returns that same object, not a copy.
    Reverse(g);
    return g;
}

float GradientUtilityQel::LowestGradientHue(const Gradient& g) {
    const float h0 = engine::RgbToHsv(g.Evaluate(0.0f)).h;
    const float h1 = engine::RgbToHsv(g.Evaluate(1.0f)).h;
    // Falling or equal hues score from -1 downwards, clear of the rising range that starts at 0.
    return h0 < h1 ? h0 : -1.0f - h1;
}
