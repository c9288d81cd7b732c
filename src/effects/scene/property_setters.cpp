/*
 * Small components that each write one engine property when they are called. Several inline calls
 * in the header pass a stored field on to the overloads defined here, and the three velocity
 * operations all end in SetVelocity. The AuthoringReset hooks fill an empty reference from the
 * component's own object or from those below it.
 */
#include "effects/scene/property_setters.h"

#include <fmt/format.h>

#include <algorithm>

#include "effects/particles/particle_system_utility_qel.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"

DESCRIBE(SetCameraNearPlaneEffect, engine::Component) {
    FIELDS(Camera, NearClipPlaneValue);
    OPERATIONS(Execute);
}

void SetCameraNearPlaneEffect::Execute() {
    // Resolved on each call, so a change of main camera is picked up; with neither camera the call
    // does nothing.
    engine::Camera* camera = Camera ? Camera.Get() : engine::Camera::Main();
    if (camera) camera->SetNearClip(NearClipPlaneValue);
}

DESCRIBE(SetLightShadowsMode, engine::Component) {
    FIELDS(Light, LightShadowsType);
    OVERLOAD(Apply, void());
    OVERLOAD(Apply, void(int));
}

void SetLightShadowsMode::Apply(int typeValue) {
    // The cast below would accept any int, so the range is checked first: 3 logs an error and
    // leaves the light as it was.
    if (typeValue < 0 || typeValue > 2) {
        engine::Log::Error(fmt::format("Invalid shadow mode {}", typeValue), this);
        return;
    }
    Light->SetShadowMode(static_cast<engine::LightShadows>(typeValue));
}

DESCRIBE(SetParticleSystemStartColorEffect, engine::Component) {
    FIELDS(Color, ParticleSystem);
    OVERLOAD(SetColor, void());
    OVERLOAD(SetColor, void(const engine::Color&));
}

void SetParticleSystemStartColorEffect::SetColor(const engine::Color& c) {
    ParticleSystemUtilityQel::SetStartColor(*ParticleSystem, c);
}

void SetParticleSystemStartColorEffect::AuthoringReset() {
    // A reference that is already assigned is kept.
    if (!ParticleSystem)
        ParticleSystem = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

DESCRIBE(SetRigidbodyVelocityEffect, engine::Component) {
    FIELDS(Rigidbody, CustomVelocity);
    OPERATIONS(SetVelocityToZero, SetVelocity, SetCustomVelocity);
}

void SetRigidbodyVelocityEffect::SetVelocity(const engine::Vector3& velocity) {
    Rigidbody->SetVelocity(velocity);
}

DESCRIBE(SetSpriteRendererAlphaEffect, engine::Component) {
    FIELDS(SpriteRenderer, AlphaRange);
    OPERATIONS(SetFactor, SetFactorInverse);
}

void SetSpriteRendererAlphaEffect::SetFactor(float f) {
    // Read back first, so that red, green and blue survive the write.
    engine::Color color = SpriteRenderer->GetColor();
    // With AlphaRange (0.2, 0.8), a factor of 0.5 gives alpha 0.5, and 3 clamps to 1 and gives
    // 0.8. SetFactorInverse relies on the same clamp: 1.5 arrives as -0.5 and gives 0.2.
    color.a = AlphaRange.x + (AlphaRange.y - AlphaRange.x) * std::clamp(f, 0.0f, 1.0f);
    SpriteRenderer->SetColor(color);
}

void SetSpriteRendererAlphaEffect::AuthoringReset() {
    if (!SpriteRenderer)
        SpriteRenderer = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

DESCRIBE(SetTransformScale, engine::Component) {
    FIELDS(Transform, CustomScale);
    OVERLOAD(SetScale, void());
    OVERLOAD(SetScale, void(const engine::Vector3&));
}

void SetTransformScale::SetScale(const engine::Vector3& scale) { Transform->SetLocalScale(scale); }

void SetTransformScale::AuthoringReset() {
    if (!Transform) Transform = &GetTransform();
}

DESCRIBE(SetRendererSortingOrder, engine::Component) { FIELDS(Renderer); }

void SetRendererSortingOrder::AuthoringReset() {
    if (!Renderer) Renderer = GetGameObject().GetComponent<engine::MeshRenderer>();
}
