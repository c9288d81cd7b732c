// Keeps a render texture that a mesh shows, and stamps a brush into it at texture coordinates.
#pragma once

#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

class UVPaintingController : public engine::Component {
public:
    static void Describe(engine::Type<UVPaintingController>& type);

    // The colour's own alpha is replaced by PaintColorPresetAlpha.
    void SetPaintColor(engine::Color c);
    // Creates the texture when there is none, shows it on the mesh material and clears it to ClearColor (then
    // draws InitialTextureMaterial over it when set). Without a mesh material it logs an error and clears
    // nothing.
    void ClearTexture();
    // `m` shows the texture under RTMeshTextureName from now on.
    void SetMeshMaterial(engine::Ref<engine::Material> m);
    // Every texel, alpha included, becomes PaintColor.
    void FillTexture();
    // One stamp of the brush centred at `uv`; ignored while there is no texture.
    void PaintOnUV(engine::Vector2 uv);

    const std::shared_ptr<engine::RenderTexture>& RT() const { return _rt; }

    float PaintColorPresetAlpha = 0.5f;
    engine::Color PaintColor{1.0f, 0.0f, 0.0f, 1.0f};
    engine::Color ClearColor = engine::kWhite;
    int ResolutionX = 1024;
    int ResolutionY = 1024;
    engine::Ref<engine::Texture> BrushTexture;
    engine::Ref<engine::Material> RTMaterial;
    float BrushUVSizeX = 0.2f;
    float BrushUVSizeY = 0.2f;
    bool WrapUVX = true;
    bool WrapUVY = true;
    bool PaintOnWholeX = false;
    bool PaintOnWholeY = false;
    engine::Ref<engine::Material> RTMeshMaterial;
    std::string RTMeshTextureName = "_MainTex";
    bool ClearOnStart = true;
    engine::Ref<engine::Material> InitialTextureMaterial;

private:
    void Started() override;
    void Disabled() override;

    std::shared_ptr<engine::RenderTexture> _rt;
};
