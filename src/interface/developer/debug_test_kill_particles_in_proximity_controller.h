// Kills, every frame, each live particle of a system that comes within a radius of a target.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

class DebugTestKillParticlesInProximityController : public engine::Component {
public:
    static void Describe(engine::Type<DebugTestKillParticlesInProximityController>& type);

    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3.0f;  // strictly within, full 3D distance

private:
    void Started() override;
    void Tick() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;

    std::vector<engine::Particle> _particles;  // sized to the system's maximum when started
};
