/*
 * Owns a render texture, shows it through a mesh material and changes it by clearing, filling or
 * stamping a brush. ClearTexture is the one place that creates the texture, so FillTexture and
 * PaintOnUV do nothing until it has run, either from Started or from a caller. It also needs a
 * mesh material, which must be set beforehand. The brush settings are read from the public fields
 * at each stamp, so callers may change them between stamps.
 */
#include "geometry/painting/uv_painting_controller.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/render/texture_passes.h"
#include "engine/world/world.h"

using engine::Color;
using engine::TexturePasses;
using engine::Vector2;
using engine::Vector4;

DESCRIBE(UVPaintingController, engine::Component) {
    FIELDS(PaintColorPresetAlpha, PaintColor, ClearColor, ResolutionX, ResolutionY, BrushTexture, RTMaterial,
           BrushUVSizeX, BrushUVSizeY, WrapUVX, WrapUVY, PaintOnWholeX, PaintOnWholeY, RTMeshMaterial,
           RTMeshTextureName, ClearOnStart, InitialTextureMaterial);
    OPERATIONS(SetPaintColor, ClearTexture, SetMeshMaterial, FillTexture, PaintOnUV);
}

namespace {

TexturePasses& Passes() { return *engine::World::Current().Service<TexturePasses>(); }

// Above this a side is refused rather than allocated: an authored size gone wrong.
constexpr int kMaxResolution = 8192;

}  // namespace

void UVPaintingController::Started() {
    // With ClearOnStart off no texture exists yet, and stamps are ignored until someone calls
    // ClearTexture.
    if (ClearOnStart) ClearTexture();
}

void UVPaintingController::Disabled() {
    if (RTMaterial) {
        RTMaterial->SetVector("_PaintUV", Vector4(0.0f));
        RTMaterial->SetFloat("_BrushScale", 1.0f);
    }
    if (!RTMeshMaterial) return;
    RTMeshMaterial->SetTexture(RTMeshTextureName, std::shared_ptr<engine::Texture>());
    _rt.reset();
    // The reference is dropped too, so after a disable a mesh material has to be supplied again
    // before ClearTexture can succeed.
    RTMeshMaterial = {};
}

void UVPaintingController::SetPaintColor(Color c) {
    // Only this setter applies the preset alpha; a colour written straight to PaintColor keeps its
    // own.
    PaintColor = Color{c.r, c.g, c.b, PaintColorPresetAlpha};
}

void UVPaintingController::SetMeshMaterial(engine::Ref<engine::Material> m) {
    RTMeshMaterial = m;
    // Before the first ClearTexture _rt is null and the material receives an empty texture;
    // ClearTexture binds the real one later.
    if (m) m->SetTexture(RTMeshTextureName, std::static_pointer_cast<engine::Texture>(_rt));
}

void UVPaintingController::ClearTexture() {
    // The resolution fields matter only while there is no texture. Changing them later has no
    // effect on an existing one, which is cleared at its old size.
    if (!_rt) {
        if (ResolutionX <= 0 || ResolutionY <= 0 || ResolutionX > kMaxResolution ||
            ResolutionY > kMaxResolution) {
            engine::Log::Error(
                fmt::format("A painted texture of {} by {} texels cannot be made", ResolutionX, ResolutionY),
                &GetGameObject());
            return;
        }
        _rt = std::make_shared<engine::RenderTexture>(ResolutionX, ResolutionY, false);
    }
    if (!RTMeshMaterial) {
        engine::Log::Error("UV painting has no mesh material to show its texture; set one before clearing",
                           &GetGameObject());
        return;
    }
    // Binding is repeated on each clear because the material may have been assigned directly to
    // the field, or before the texture existed.
    SetMeshMaterial(RTMeshMaterial);
    TexturePasses& passes = Passes();
    auto previous = passes.ActiveTarget();
    passes.SetActiveTarget(_rt);
    passes.ClearActive(ClearColor);
    // Drawn after the clear and while _rt is still the active target, so the initial picture lies
    // on top of ClearColor.
    if (InitialTextureMaterial) passes.DrawQuadOnActive(*InitialTextureMaterial);
    passes.SetActiveTarget(std::move(previous));
}

void UVPaintingController::FillTexture() {
    if (!_rt) return;
    TexturePasses& passes = Passes();
    auto previous = passes.ActiveTarget();
    passes.SetActiveTarget(_rt);
    passes.ClearActive(PaintColor);
    passes.SetActiveTarget(std::move(previous));
}

void UVPaintingController::PaintOnUV(Vector2 uv) {
    if (!_rt || !RTMaterial) return;
    TexturePasses& passes = Passes();
    // The brush pass samples the drawing it modifies, so it writes to a temporary of equal size,
    // which is then copied back over _rt.
    auto temporary = passes.GetTemporary(_rt->Width(), _rt->Height());
    engine::Material& brush = *RTMaterial;
    brush.SetTexture("_Brush", BrushTexture);
    brush.SetFloat("_BrushScaleX", BrushUVSizeX);
    brush.SetFloat("_BrushScaleY", BrushUVSizeY);
    // Position and wrapping share one vector: x and y hold the coordinate, z and w are 1 or 0 for
    // wrapping along u and v.
    brush.SetVector("_PaintUV", Vector4(uv.x, uv.y, WrapUVX ? 1.0f : 0.0f, WrapUVY ? 1.0f : 0.0f));
    brush.SetFloat("_RepeatX", PaintOnWholeX ? 1.0f : 0.0f);
    brush.SetFloat("_RepeatY", PaintOnWholeY ? 1.0f : 0.0f);
    brush.SetColor("_PaintColor", PaintColor);
    passes.Blit(*_rt, *temporary, brush);
    passes.Copy(*temporary, *_rt);
    passes.ReleaseTemporary(std::move(temporary));
}
