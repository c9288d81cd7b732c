/*
 * Maps world positions onto a flat rectangle in the local x and z of MyTransform and has a
 * UVPaintingController stamp there. With a target set, Tick stamps at its position every
 * UpdateDelay seconds; the Custom methods stamp on demand. The variants with their own radius or
 * texture borrow the painter's brush fields for one stamp and then restore them. Created gives the
 * surface its own copy of the material, which Destroyed removes.
 */
#include "geometry/painting/world_space_uv_painting_controller.h"

#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"
#include "geometry/painting/uv_painting_controller.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(WorldSpaceUVPaintingController, engine::Component) {
    FIELDS(MyTransform, TargetTransform, UVPaintingController, Material, MeshRenderer, Offset, Size,
           PositionOffset, UpdateDelay, _currentDelay, GizmoColor);
    OPERATIONS(SetTargetTransform, CustomUpdate, CustomUpdateWithRadius);
}

void WorldSpaceUVPaintingController::Created() {
    if (Material) {
        // Painting binds a texture to the material, so a copy is used and the assigned asset stays
        // unchanged. The renderer and the painter must share that copy for the stamps to be
        // visible.
        _materialInstance = &engine::World::Current().CreateAsset<engine::Material>(Material->Copy());
        if (MeshRenderer) MeshRenderer->SetMaterial(_materialInstance);
        if (UVPaintingController) UVPaintingController->RTMeshMaterial = _materialInstance;
    }
    // Tick needs a target, so the component stays disabled until SetTargetTransform supplies one.
    // Stamps requested with an explicit position do not depend on Tick.
    if (!TargetTransform) SetIsEnabled(false);
}

void WorldSpaceUVPaintingController::Destroyed() {
    if (!_materialInstance) return;
    engine::World& world = engine::World::Current();
    if (world.IsPlaying())
        world.Destroy(_materialInstance.Get());
    else
        world.DestroyImmediate(_materialInstance.Get());
    _materialInstance = {};
}

namespace {

// (local + size / 2) / size is local / size + 0.5. An axis without extent takes 0 for the first term, so
// every point lands on its centre line rather than giving the brush an infinite or undefined coordinate.
float AxisToUV(float local, float size) { return size != 0.0f ? (local + size / 2.0f) / size : 0.5f; }

}  // namespace

Vector2 WorldSpaceUVPaintingController::WorldToUV(const Vector3& position) const {
    // PositionOffset is added in world space, whereas Offset is subtracted in the local space of
    // MyTransform. With Size.x 4, a local x of 1 gives (1 + 2) / 4 = 0.75.
    const Vector3 local = MyTransform->InverseTransformPoint(position + PositionOffset) - Offset;
    return {AxisToUV(local.x, Size.x), AxisToUV(local.z, Size.z)};
}

void WorldSpaceUVPaintingController::SetTargetTransform(engine::Ref<engine::Transform> t) {
    TargetTransform = t;
    SetIsEnabled(bool(t));
    if (!t) return;
    // Restarting the count puts the next tracked stamp a full UpdateDelay after the immediate one
    // below.
    _currentDelay = 0.0f;
    CustomUpdate();
}

void WorldSpaceUVPaintingController::CustomUpdate() {
    // Both the painter and the target must be set; neither is checked here.
    UVPaintingController->PaintOnUV(WorldToUV(TargetTransform->Position()));
}

void WorldSpaceUVPaintingController::CustomUpdateWithRadius(float radius) {
    ::UVPaintingController& painter = *UVPaintingController;
    const Vector2 uv = WorldToUV(TargetTransform->Position());
    // PaintOnUV takes its brush size from these fields, so they are overridden for a single call
    // and restored for the painter's other users.
    const float sizeX = painter.BrushUVSizeX, sizeY = painter.BrushUVSizeY;
    painter.BrushUVSizeX = painter.BrushUVSizeY = radius;
    painter.PaintOnUV(uv);
    painter.BrushUVSizeX = sizeX, painter.BrushUVSizeY = sizeY;
}

void WorldSpaceUVPaintingController::CustomUpdateWithTextureAndRadius(Vector3 position,
                                                                      engine::Ref<engine::Texture> texture,
                                                                      float radius) {
    ::UVPaintingController& painter = *UVPaintingController;
    const Vector2 uv = WorldToUV(position);
    const float sizeX = painter.BrushUVSizeX, sizeY = painter.BrushUVSizeY;
    // The brush texture is held here during the call, because the painter's field is about to be
    // overwritten.
    const engine::Ref<engine::Texture> brush = painter.BrushTexture;
    painter.BrushUVSizeX = painter.BrushUVSizeY = radius;
    painter.BrushTexture = texture;
    painter.PaintOnUV(uv);
    painter.BrushUVSizeX = sizeX, painter.BrushUVSizeY = sizeY;
    painter.BrushTexture = brush;
}

void WorldSpaceUVPaintingController::Tick() {
    _currentDelay += engine::Time::Delta();
    if (_currentDelay < UpdateDelay) return;
    // Subtracting the delay rather than zeroing the count carries the excess over: with a delay of
    // 0.1 and ticks of 0.04, the third tick reaches 0.12, stamps and keeps 0.02. One tick stamps
    // at most once, so after a long frame the surplus is worked off on the following ticks.
    _currentDelay -= UpdateDelay;
    CustomUpdate();
}

void WorldSpaceUVPaintingController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!MyTransform) return;
    overlay.DrawWireCube(MyTransform->Position() + Offset, Size, GizmoColor);
}
