/*
 * Moves theme values between records and a material's shader properties. ApplyToMaterial writes a
 * record's fields under fixed property names and CacheFromMaterial reads the same names back, so a
 * name changed on one side must change on the other. The DESCRIBE_RECORD lists name the fields for
 * reflection, so a new field needs a place there as well as in both methods.
 */
#include "effects/color_data/material_color_records.h"

#include "engine/object/ref_serializer.h"

namespace {

// Reads the tiling from the x and y of the texture's "_ST" vector, so "_MainTex" is looked up as
// "_MainTex_ST"; z and w are not used.
engine::Vector2 TextureScale(const engine::Material& m, const std::string& name) {
    const engine::Vector4 st = m.GetVector(name + "_ST");
    return {st.x, st.y};
}

}  // namespace

DESCRIBE_RECORD(ColorDataStandardShader) { FIELDS(DiffuseColor, Glossiness, UseEmissive, EmissiveColor); }

void ColorDataStandardShader::ApplyToMaterial(engine::Material& m) const {
    m.SetColor("_Color", DiffuseColor);
    m.SetFloat("_Glossiness", Glossiness);
    if (UseEmissive) {
        m.EnableKeyword("_EMISSION");
        m.SetColor("_EmissionColor", EmissiveColor);
    } else {
        // The keyword is switched off explicitly, since the material may still have it on from an
        // earlier theme.
        m.DisableKeyword("_EMISSION");
    }
}

void ColorDataStandardShader::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.GetColor("_Color");
    Glossiness = m.GetFloat("_Glossiness");
    // Read whether or not the keyword is on, so a capture with emission off still keeps the colour
    // for a later switch to on.
    EmissiveColor = m.GetColor("_EmissionColor");
    UseEmissive = m.IsKeywordEnabled("_EMISSION");
}

DESCRIBE_RECORD(ColorDataStandardShaderAlbedoEmissive) { FIELDS(DiffuseColor, EmissiveColor); }

// Leaves the "_EMISSION" keyword as the material has it, unlike ColorDataStandardShader.
void ColorDataStandardShaderAlbedoEmissive::ApplyToMaterial(engine::Material& m) const {
    m.SetColor("_Color", DiffuseColor);
    m.SetColor("_EmissionColor", EmissiveColor);
}

void ColorDataStandardShaderAlbedoEmissive::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.GetColor("_Color");
    EmissiveColor = m.GetColor("_EmissionColor");
}

DESCRIBE_RECORD(ColorDataSurfaceSpecularRim) { FIELDS(DiffuseColor, RimFactor, RimColor); }

void ColorDataSurfaceSpecularRim::ApplyToMaterial(engine::Material& m) const {
    m.SetColor("_Color", DiffuseColor);
    m.SetFloat("_rimFactor", RimFactor);
    m.SetColor("_rimColor", RimColor);
}

void ColorDataSurfaceSpecularRim::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.GetColor("_Color");
    RimFactor = m.GetFloat("_rimFactor");
    RimColor = m.GetColor("_rimColor");
}

DESCRIBE_RECORD(ColorDataSurfaceSpecularRimTexturesTiling) {
    FIELDS(AlbedoTexture, AlbedoTiling, DiffuseColor, Glossiness, Metallic, SpecularColor, EmissiveColor,
           EmissiveTexture, EmissiveTiling);
}

// The emission property here is "_EmissiveColor", not the "_EmissionColor" of the standard
// records. Textures and tilings are written as held, with no check for an empty reference.
void ColorDataSurfaceSpecularRimTexturesTiling::ApplyToMaterial(engine::Material& m) const {
    m.SetColor("_Color", DiffuseColor);
    m.SetColor("_SpecularColor", SpecularColor);
    m.SetColor("_EmissiveColor", EmissiveColor);
    m.SetFloat("_Glossiness", Glossiness);
    m.SetFloat("_Metallic", Metallic);
    m.SetTexture("_MainTex", AlbedoTexture);
    m.SetTextureScale("_MainTex", AlbedoTiling);
    m.SetTexture("_EmissiveTex", EmissiveTexture);
    m.SetTextureScale("_EmissiveTex", EmissiveTiling);
}

void ColorDataSurfaceSpecularRimTexturesTiling::CacheFromMaterial(const engine::Material& m) {
    DiffuseColor = m.GetColor("_Color");
    SpecularColor = m.GetColor("_SpecularColor");
    EmissiveColor = m.GetColor("_EmissiveColor");
    Glossiness = m.GetFloat("_Glossiness");
    Metallic = m.GetFloat("_Metallic");
    AlbedoTexture = m.GetTexture("_MainTex");
    AlbedoTiling = TextureScale(m, "_MainTex");
    EmissiveTexture = m.GetTexture("_EmissiveTex");
    EmissiveTiling = TextureScale(m, "_EmissiveTex");
}
