// ParticleSystemPeriodicProximityKillController: removes the particles near a moving target every few
// tenths of a second (grass mown by a player), with optional death bursts and replacements.
#pragma once

#include <span>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

class ParticleSystemPeriodicProximityKillController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemPeriodicProximityKillController>& type);

    // Enabled exactly while it has a target; a new target runs one pass at once and restarts the timer.
    void SetTargetTransform(engine::Transform* target);
    // One pass around the target: particles strictly within the radius, in 3D local space, die.
    void CustomUpdate();
    // One pass with a one-shot radius; the next pass uses TargetRadius again.
    void CustomUpdateWithRadius(float radius);
    // One pass around the flat point (x, 0, z) of a world position: particles whose flat offset is at most
    // `radius` long die.
    void CustomUpdateWithRadius(const engine::Vector3& position, float radius, bool emitDeathPS,
                                bool emitNewPS);
    // The same with a flat box: |x| < size.x / 2 and |z| < size.z / 2.
    void CustomUpdateWithSize(const engine::Vector3& position, const engine::Vector3& size, bool emitDeathPS,
                              bool emitNewPS);
    const std::vector<engine::Particle>& Particles() const { return _particles; }

    bool CanKillParticles = true;
    engine::Ref<engine::Transform> MyTransform;  // its local space is the particles' space
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3.0f;
    engine::Ref<engine::ParticleSystem> DeathPS;
    engine::Ref<engine::Transform> DeathPSTransform;
    int DeathPSCount = 5;
    engine::Ref<engine::ParticleSystem> NewPS;
    engine::Vector3 PositionOffset{0.0f};
    bool UseForwardZAxis = false;
    float UpdateDelay = 0.1f;  // seconds between passes

private:
    void Started() override;
    void Tick() override;
    // Kills the particles `dies` picks from a local point, then writes all back.
    template <class F>
    void Pass(F dies, bool emitDeathPS, bool emitNewPS);
    void OnKilled(const engine::Particle& particle, bool emitDeathPS, bool emitNewPS);

    std::vector<engine::Particle> _particles;
    float _currentDelay = 0.0f;
    bool _useOverrideRadius = false;
    float _overrideRadius = 0.0f;
};
