// TextureCreationSettings: the game's sizes for gradient bakes; TextureExporterMono: the parameters of one
// authored bake.
#pragma once

#include <string>

#include "engine/math/gradient.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/render/texture.h"

class TextureCreationSettings : public engine::DataAsset {
public:
    static void Describe(engine::Type<TextureCreationSettings>& type);

    // Where the settings asset is looked up on first use.
    static constexpr const char* kPath = "resources/TextureCreationSettings.yaml";
    // The cached settings asset, loaded on first use; null when the game has none.
    static TextureCreationSettings* Instance();
    // A clamped texture without mipmaps at the settings' size.
    engine::Texture2D* GenerateTextureFromGradient(const engine::Gradient& gradient) const;

    int GradientToTextureWidth = 1;
    int GradientToTextureHeight = 512;
    std::string EditDefaultTextureSavePath;  // an authoring folder
};

class TextureExporterMono : public engine::Component {
public:
    static void Describe(engine::Type<TextureExporterMono>& type);

    engine::Gradient Gradient;
    int Width = 512;
    int Height = 1;
    bool UseMip = false;
    engine::TextureWrap WrapMode = engine::TextureWrap::Clamp;
};
