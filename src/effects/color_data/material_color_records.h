// Material colour records: the values a theme writes into a material, and reads back from one.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/ref/ref.h"
#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

// The lit shader's colour and gloss, with an optional emission.
struct ColorDataStandardShader {
    static void Describe(engine::Type<ColorDataStandardShader>& type);
    // Without UseEmissive the "_EMISSION" keyword goes off and the emission colour is left as it is.
    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);
    ColorDataStandardShader Copy() const { return *this; }

    engine::Color DiffuseColor = engine::kWhite;
    float Glossiness = 1.0f;
    bool UseEmissive = false;
    engine::Color EmissiveColor = engine::kBlack;
};

// A diffuse and an emissive colour, no keyword.
struct ColorDataStandardShaderAlbedoEmissive {
    static void Describe(engine::Type<ColorDataStandardShaderAlbedoEmissive>& type);
    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);

    engine::Color DiffuseColor = engine::kBlack;
    engine::Color EmissiveColor = engine::kBlack;
};

// The rim shader's colours.
struct ColorDataSurfaceSpecularRim {
    static void Describe(engine::Type<ColorDataSurfaceSpecularRim>& type);
    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);
    ColorDataSurfaceSpecularRim Copy() const { return *this; }

    engine::Color DiffuseColor = engine::kWhite;
    float RimFactor = 1.0f;
    engine::Color RimColor = engine::kBlack;
};

// The specular shader's colours, values and textures with their tiling.
struct ColorDataSurfaceSpecularRimTexturesTiling {
    static void Describe(engine::Type<ColorDataSurfaceSpecularRimTexturesTiling>& type);
    void ApplyToMaterial(engine::Material& m) const;
    void CacheFromMaterial(const engine::Material& m);

    engine::Ref<engine::Texture> AlbedoTexture;
    engine::Vector2 AlbedoTiling{0.0f, 0.0f};
    engine::Color DiffuseColor = engine::kWhite;
    float Glossiness = 1.0f;
    float Metallic = 0.0f;
    engine::Color SpecularColor = engine::kBlack;
    engine::Color EmissiveColor = engine::kBlack;
    engine::Ref<engine::Texture> EmissiveTexture;
    engine::Vector2 EmissiveTiling{0.0f, 0.0f};
};
