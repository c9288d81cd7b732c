// ParticleEffectPreEmitOnAwake: fires a system once far behind the camera when created, so its first real
// burst costs nothing new.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

class ParticleEffectPreEmitOnAwake : public engine::Component {
public:
    static void Describe(engine::Type<ParticleEffectPreEmitOnAwake>& type);

    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> PSTransform;
    engine::Ref<engine::Transform> CameraTransform;
    int EmitCount = 400;
    float BackDistance = 1000.0f;

private:
    void Created() override;
};
