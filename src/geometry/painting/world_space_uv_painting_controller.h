// Paints a flat surface under a world position: the tracked target's at a fixed period, or once on demand.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

class UVPaintingController;

class WorldSpaceUVPaintingController : public engine::Component {
public:
    static void Describe(engine::Type<WorldSpaceUVPaintingController>& type);

    // Starts tracking `t` with a stamp at once, or stops (and disables the component) when it is empty.
    void SetTargetTransform(engine::Ref<engine::Transform> t);
    // One stamp at the target with the painter's own brush.
    void CustomUpdate();
    // One stamp at the target with a brush `radius` texture units wide on both axes.
    void CustomUpdateWithRadius(float radius);
    // One stamp at `position` with `texture` as the brush, `radius` wide on both axes.
    void CustomUpdateWithTextureAndRadius(engine::Vector3 position, engine::Ref<engine::Texture> texture,
                                          float radius);

    // Texture coordinates of a world point on the rectangle; outside it they leave [0, 1] unclamped.
    engine::Vector2 WorldToUV(const engine::Vector3& position) const;
    float CurrentDelay() const { return _currentDelay; }
    const engine::Ref<engine::Material>& MaterialInstance() const { return _materialInstance; }

    engine::Ref<engine::Transform> MyTransform;
    engine::Ref<engine::Transform> TargetTransform;
    engine::Ref<::UVPaintingController> UVPaintingController;
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
    engine::Vector3 Offset{0.0f};
    engine::Vector3 Size{1.0f, 0.0f, 1.0f};
    engine::Vector3 PositionOffset{0.0f};
    float UpdateDelay = 0.1f;  // seconds of game time between tracking stamps
    engine::Color GizmoColor = engine::kBlack;

private:
    void Created() override;
    void Tick() override;
    void Destroyed() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;

    float _currentDelay = 0.0f;
    engine::Ref<engine::Material> _materialInstance;
};
