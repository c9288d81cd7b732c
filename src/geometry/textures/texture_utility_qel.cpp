/*
 * Refuses sizes it cannot make, then creates an RGBA8 texture asset in the current world and fills
 * it column by column.
 */
#include "geometry/textures/texture_utility_qel.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/world/world.h"

namespace {
constexpr long long kMaxTexels = 16LL * 1024 * 1024;
}  // namespace

engine::Texture2D* TextureUtilityQel::GenerateTextureFromGradient(const engine::Gradient& g, int w, int h,
                                                                  engine::TextureWrap wrapMode, bool useMip) {
    // The product is taken in long long, so 65536 by 65536 is refused here instead of overflowing
    // int.
    if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxTexels) {
        engine::Log::Error(fmt::format("A gradient texture of {} by {} texels cannot be made", w, h));
        return nullptr;
    }
    auto& texture =
        engine::World::Current().CreateAsset<engine::Texture2D>(w, h, engine::TextureFormat::RGBA8, useMip);
    for (int x = 0; x < w; ++x) {
        // The first column samples 0 and the last samples 1: with w = 5, column 1 samples 0.25. A
        // single column avoids dividing by 0.
        const float t = w > 1 ? static_cast<float>(x) / static_cast<float>(w - 1) : 0.0f;
        const engine::Color colour = g.Evaluate(t);
        for (int y = 0; y < h; ++y) texture.SetPixel(x, y, colour);
    }
    texture.SetWrap(wrapMode);
    texture.Apply();
    return &texture;
}
