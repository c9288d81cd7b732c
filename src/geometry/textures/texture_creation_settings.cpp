/*
 * Keeps one settings asset in the current world's statics and sends gradient bakes to
 * TextureUtilityQel at that asset's size, so a caller supplies only the gradient.
 */
#include "geometry/textures/texture_creation_settings.h"

#include "engine/content/content.h"
#include "engine/render/texture_wrap_names.h"
#include "engine/world/world.h"
#include "geometry/textures/texture_utility_qel.h"

namespace {
struct SettingsCache {
    engine::Ref<TextureCreationSettings> instance;
};
}  // namespace

DESCRIBE(TextureCreationSettings, engine::DataAsset) {
    FIELDS(GradientToTextureWidth, GradientToTextureHeight, EditDefaultTextureSavePath);
}

DESCRIBE(TextureExporterMono, engine::Component) { FIELDS(Gradient, Width, Height, UseMip, WrapMode); }

TextureCreationSettings* TextureCreationSettings::Instance() {
    auto& cache = engine::World::Current().Statics<SettingsCache>();
    // A load that gives null leaves the cache empty, so the next call tries the load again.
    if (!cache.instance)
        cache.instance = engine::World::Current().GetContent().Load<TextureCreationSettings>(kPath);
    return cache.instance.Get();
}

engine::Texture2D* TextureCreationSettings::GenerateTextureFromGradient(
    const engine::Gradient& gradient) const {
    return TextureUtilityQel::GenerateTextureFromGradient(
        gradient, GradientToTextureWidth, GradientToTextureHeight, engine::TextureWrap::Clamp, false);
}
