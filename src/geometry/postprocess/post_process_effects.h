// Screen effects on a camera's finished picture: caustics, grayscale, texture fog and a visor. Each passes
// the picture through a material it makes from its shader; all but grayscale give the shader the inverse
// view-projection matrix and turn on the camera's depth and depth-normals pictures.
//
// Per picture: without a shader (grayscale, fog and visor first look theirs up by name) the picture is copied
// unchanged; without a camera (the field, else the one on this object) the destination is left unwritten.
// The material is made once and follows later changes of the shader. The three that rebuild world positions
// also turn the depth pictures on when enabled, so that their first picture already has them.
#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/image_effect.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

class PostProcessCaustics : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostProcessCaustics>& type);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ShaderFile> _shader;
    engine::Ref<engine::Material> _material;

private:
    void RenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void Enabled() override;
    void AuthoringReset() override;
    void Destroyed() override;
};

class PostProcessGrayscale : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostProcessGrayscale>& type);

    // "_Saturation" on the material; before the material exists the value waits for it.
    void SetSaturation(float value);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ShaderFile> _shader;
    engine::Ref<engine::Material> _material;

private:
    void RenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void AuthoringReset() override;
    void Destroyed() override;

    std::optional<float> _pendingSaturation;
};

class PostProcessTextureFog : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostProcessTextureFog>& type);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ShaderFile> _shader;
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Texture> FogTex;
    engine::Color FogStartColor = engine::kWhite;
    engine::Color FogEndColor = engine::kWhite;
    float FogStartDistance = 100.0f;
    float FogEndDistance = 300.0f;
    float FogLerpFactor = 1.0f;
    float FogSampleDistance = 300.0f;
    float FogSampleDistanceFactor = 1.0f;

private:
    void RenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void Enabled() override;
    void AuthoringReset() override;
    void Destroyed() override;
};

class PostProcessVisor : public engine::ImageEffect {
public:
    static void Describe(engine::Type<PostProcessVisor>& type);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ShaderFile> _shader;
    engine::Ref<engine::Material> Material;
    bool _copyOriginalToRenderTexture = false;
    // Receives the untouched picture when _copyOriginalToRenderTexture is set.
    engine::Ref<engine::RenderTexture> _copyOriginalRenderTexture;

private:
    void RenderImage(engine::RenderTexture& source, engine::RenderTexture* destination) override;
    void Enabled() override;
    void AuthoringReset() override;
    void Destroyed() override;
};
