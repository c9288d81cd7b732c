/*
 * Implements four camera image effects, each running a material over the rendered picture. Every
 * RenderImage calls Prepare first, stops if it returns null, then sets its material's inputs and
 * blits source to destination. Caustics, fog and visor also ask the camera for depth and pass the
 * shader a matrix leading back to world space; grayscale needs neither. A material is created on
 * the first render that finds none and is kept until Destroyed.
 */
#include "geometry/postprocess/post_process_effects.h"

#include "engine/object/world_time.h"
#include "engine/render/frustum.h"
#include "engine/render/shader_lookup.h"
#include "engine/render/texture_passes.h"
#include "engine/world/world.h"

using engine::Camera;
using engine::Material;
using engine::Ref;
using engine::RenderTexture;
using engine::ShaderFile;

DESCRIBE(PostProcessCaustics, engine::ImageEffect) { FIELDS(_camera, _shader, _material); }
DESCRIBE(PostProcessGrayscale, engine::ImageEffect) {
    FIELDS(_camera, _shader, _material);
    OPERATIONS(SetSaturation);
}
DESCRIBE(PostProcessTextureFog, engine::ImageEffect) {
    FIELDS(_camera, _shader, Material, FogTex, FogStartColor, FogEndColor, FogStartDistance, FogEndDistance,
           FogLerpFactor, FogSampleDistance, FogSampleDistanceFactor);
}
DESCRIBE(PostProcessVisor, engine::ImageEffect) {
    FIELDS(_camera, _shader, Material, _copyOriginalToRenderTexture, _copyOriginalRenderTexture);
}

namespace {

engine::TexturePasses& Passes() { return *engine::World::Current().Service<engine::TexturePasses>(); }

// The steps every member shares before its own: the shader (by name when unset), the camera, the material.
// Null when the picture was copied or must stay unwritten.
Material* Prepare(engine::Component& self, Ref<Camera>& camera, Ref<ShaderFile>& shader,
                  Ref<Material>& material, const char* shaderName, RenderTexture& source,
                  RenderTexture* destination) {
    // The shader found is stored in the caller's field, so the lookup by name is not repeated once
    // it succeeds. Caustics passes no name and therefore works only with an assigned shader.
    if (!shader && shaderName) shader = engine::FindShaderByName(shaderName);
    if (!shader || !shader->GetShader()) {
        // Without a usable shader the effect becomes a plain copy, so the picture still reaches
        // the destination.
        Passes().Copy(source, destination);
        return nullptr;
    }
    if (!camera) camera = self.GetComponent<Camera>();
    // Unlike the missing shader case, nothing is written to the destination here.
    if (!camera) return nullptr;
    if (!material) {
        // The new material is stored through the reference to the caller's member, so later
        // renders reuse it along with the values set on it.
        material = &engine::World::Current().CreateAsset<Material>(Material(shader->GetShader()));
    } else if (material->GetShader() != shader->GetShader()) {
        // A shader swapped while the effect is running is picked up on the next render without
        // replacing the material.
        material->SetShader(shader->GetShader());
    }
    return material.Get();
}

// Both depth pictures on, other flags kept.
void AskForDepth(Camera* camera) {
    // The flags are combined with those already set, so several effects on one camera can ask
    // repeatedly without switching off each other's needs.
    if (camera) {
        camera->SetDepthTextureMode(camera->DepthTextureMode() | engine::kCameraDepthTexture |
                                    engine::kCameraDepthNormalsTexture);
    }
}

// The depth pictures and the matrix that takes the screen back to the world.
void UseWorldPositions(Camera& camera, Material& material, const RenderTexture& source) {
    // Asked for on each render as well as in Enabled, because the camera may only have been found
    // by Prepare.
    AskForDepth(&camera);
    const engine::CameraFrame frame = camera.Frame();
    // The aspect follows the picture being processed, so the matrix matches the size of the source
    // texture.
    const float aspect = engine::ViewportAspect(frame, {source.Width(), source.Height()});
    // Projection times view takes a world point to clip space, and the inverse reverses that. With
    // a perspective camera the result still has to be divided by its w to give a world position.
    material.SetMatrix("_ViewProjectInverse",
                       glm::inverse(engine::ProjectionMatrix(frame, aspect) * engine::ViewMatrix(frame)));
}

void ForgetMaterial(Ref<Material>& material) {
    if (material) engine::Destroy(material.Get());
    // An empty reference sends a later Prepare down its creation branch.
    material = nullptr;
}

}  // namespace

void PostProcessCaustics::RenderImage(RenderTexture& source, RenderTexture* destination) {
    Material* material = Prepare(*this, _camera, _shader, _material, nullptr, source, destination);
    if (!material) return;
    UseWorldPositions(*_camera, *material, source);
    // Set anew on each render, so the shader sees game time advance.
    material->SetFloat("_Time", engine::Time::Now());
    Passes().Blit(source, destination, *material);
}

// Falls back to the camera on the same object but does not store it; Prepare fills the field at
// the first render.
void PostProcessCaustics::Enabled() { AskForDepth(_camera ? _camera.Get() : GetComponent<Camera>()); }
void PostProcessCaustics::AuthoringReset() { _camera = GetComponent<Camera>(); }
void PostProcessCaustics::Destroyed() { ForgetMaterial(_material); }

void PostProcessGrayscale::SetSaturation(float value) {
    // The material does not exist before the first successful Prepare, so an earlier value is
    // parked in _pendingSaturation. Repeated early calls keep only the last one.
    if (_material) {
        _material->SetFloat("_Saturation", value);
    } else {
        _pendingSaturation = value;
    }
}

void PostProcessGrayscale::RenderImage(RenderTexture& source, RenderTexture* destination) {
    Material* material =
        Prepare(*this, _camera, _shader, _material, "Hidden/PostProcessGrayscale", source, destination);
    if (!material) return;
    // Applied once and then dropped, since the material retains the value. If Prepare returned
    // null, the value stays parked for a later render.
    if (_pendingSaturation) {
        material->SetFloat("_Saturation", *_pendingSaturation);
        _pendingSaturation.reset();
    }
    Passes().Blit(source, destination, *material);
}

void PostProcessGrayscale::AuthoringReset() { _camera = GetComponent<Camera>(); }
void PostProcessGrayscale::Destroyed() { ForgetMaterial(_material); }

void PostProcessTextureFog::RenderImage(RenderTexture& source, RenderTexture* destination) {
    engine::Material* material =
        Prepare(*this, _camera, _shader, Material, "Hidden/PostProcessTextureFog", source, destination);
    if (!material) return;
    UseWorldPositions(*_camera, *material, source);
    // The fog fields are all copied to the material on each render, so a change to any of them
    // shows in the next picture.
    material->SetTexture("_FogTex", FogTex);
    material->SetColor("_FogStartColor", FogStartColor);
    material->SetColor("_FogEndColor", FogEndColor);
    material->SetFloat("_FogStartDistance", FogStartDistance);
    material->SetFloat("_FogEndDistance", FogEndDistance);
    material->SetFloat("_FogLerpFactor", FogLerpFactor);
    material->SetFloat("_FogSampleDistance", FogSampleDistance);
    material->SetFloat("_FogSampleDistanceFactor", FogSampleDistanceFactor);
    Passes().Blit(source, destination, *material);
}

void PostProcessTextureFog::Enabled() { AskForDepth(_camera ? _camera.Get() : GetComponent<Camera>()); }
void PostProcessTextureFog::AuthoringReset() { _camera = GetComponent<Camera>(); }
void PostProcessTextureFog::Destroyed() { ForgetMaterial(Material); }

void PostProcessVisor::RenderImage(RenderTexture& source, RenderTexture* destination) {
    engine::Material* material =
        Prepare(*this, _camera, _shader, Material, "Hidden/PostProcessVisor", source, destination);
    if (!material) return;
    // The copy is taken from the source, so it holds the picture without the visor. It comes after
    // Prepare, so a render that stops there leaves the copy's texture untouched.
    if (_copyOriginalToRenderTexture && _copyOriginalRenderTexture)
        Passes().Copy(source, *_copyOriginalRenderTexture);
    UseWorldPositions(*_camera, *material, source);
    Passes().Blit(source, destination, *material);
}

// As with the other depth effects, asking here lets the camera provide depth before the first
// RenderImage.
void PostProcessVisor::Enabled() { AskForDepth(_camera ? _camera.Get() : GetComponent<Camera>()); }
void PostProcessVisor::AuthoringReset() { _camera = GetComponent<Camera>(); }
void PostProcessVisor::Destroyed() { ForgetMaterial(Material); }
