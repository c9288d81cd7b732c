// Setters of one property each: a camera's near plane, a system's start colour, a body's velocity, a
// sprite's alpha, a transform's scale.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

// Sets the near clip plane of Camera, or of the main camera when Camera is empty.
class SetCameraNearPlaneEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetCameraNearPlaneEffect>& type);
    void Execute();

    engine::Ref<engine::Camera> Camera;
    float NearClipPlaneValue = 0.3f;
};

// Sets a light's shadow mode: none 0, hard 1, soft 2.
class SetLightShadowsMode : public engine::Component {
public:
    static void Describe(engine::Type<SetLightShadowsMode>& type);
    void Apply() { Light->SetShadowMode(LightShadowsType); }
    // A value outside 0..2 is an error and changes nothing.
    void Apply(int typeValue);

    engine::Ref<engine::Light> Light;
    engine::LightShadows LightShadowsType = engine::LightShadows::Hard;
};

class SetParticleSystemStartColorEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetParticleSystemStartColorEffect>& type);
    void SetColor() { SetColor(Color); }
    void SetColor(const engine::Color& c);

    engine::Color Color = engine::kWhite;
    engine::Ref<engine::ParticleSystem> ParticleSystem;

private:
    void AuthoringReset() override;
};

class SetRigidbodyVelocityEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetRigidbodyVelocityEffect>& type);
    void SetVelocityToZero() { SetVelocity(engine::Vector3(0.0f)); }
    void SetVelocity(const engine::Vector3& velocity);
    void SetCustomVelocity() { SetVelocity(CustomVelocity); }

    engine::Ref<engine::Rigidbody> Rigidbody;
    engine::Vector3 CustomVelocity{0.0f};
};

// Keeps the sprite's colour and maps a factor (clamped to 0..1) onto its alpha across AlphaRange.
class SetSpriteRendererAlphaEffect : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteRendererAlphaEffect>& type);
    void SetFactor(float f);
    void SetFactorInverse(float f) { SetFactor(1.0f - f); }

    engine::Ref<engine::SpriteRenderer> SpriteRenderer;
    engine::Vector2 AlphaRange{0.0f, 1.0f};

private:
    void AuthoringReset() override;
};

class SetTransformScale : public engine::Component {
public:
    static void Describe(engine::Type<SetTransformScale>& type);
    void SetScale() { SetScale(CustomScale); }
    void SetScale(const engine::Vector3& scale);

    engine::Ref<engine::Transform> Transform;
    engine::Vector3 CustomScale{1.0f};

private:
    void AuthoringReset() override;
};

// Holds a renderer for the scene; it does nothing at run time.
class SetRendererSortingOrder : public engine::Component {
public:
    static void Describe(engine::Type<SetRendererSortingOrder>& type);

    engine::Ref<engine::MeshRenderer> Renderer;

private:
    void AuthoringReset() override;
};
