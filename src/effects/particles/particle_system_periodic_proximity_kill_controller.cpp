/*
 * Kills particles near a point by reading the live ones into a buffer, marking those that a test
 * picks and writing the buffer back. Tick runs such a pass around the target whenever the delay
 * has run out, and other code can ask for one with its own radius or box. The variants differ only
 * in the test they hand to Pass, which also triggers the optional effects for each particle
 * killed. The tests compare positions in the local space of MyTransform, so a world point is
 * converted first.
 */
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"

#include <cmath>
#include <utility>

#include "effects/particles/particle_pass.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(ParticleSystemPeriodicProximityKillController, engine::Component) {
    FIELDS(CanKillParticles, MyTransform, PS, TargetTransform, TargetRadius, DeathPS, DeathPSTransform,
           DeathPSCount, NewPS, PositionOffset, UseForwardZAxis, UpdateDelay, _currentDelay,
           _useOverrideRadius, _overrideRadius);
    OPERATIONS(SetTargetTransform, CustomUpdate);
    OVERLOAD(CustomUpdateWithRadius, void(float));
}

void ParticleSystemPeriodicProximityKillController::Started() {
    particle_pass::EnsureBuffer(_particles, *PS);
    // CustomUpdate uses TargetTransform without a check, so the component must not tick while it
    // has none.
    if (!TargetTransform) SetIsEnabled(false);
}

void ParticleSystemPeriodicProximityKillController::Tick() {
    // While CanKillParticles is false the timer stands still. The flag gates only this path, so
    // direct calls and a new target still run their pass.
    if (CanKillParticles && particle_pass::Due(_currentDelay, UpdateDelay, engine::Time::Delta()))
        CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::SetTargetTransform(engine::Transform* target) {
    TargetTransform = target;
    SetIsEnabled(target != nullptr);
    if (!target) return;
    _currentDelay = 0.0f;
    CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdate() {
    engine::Vector3 point = TargetTransform->Position();
    // The target's height is dropped before PositionOffset is added, so the offset's y alone sets
    // the height of the point.
    point.y = 0.0f;
    const engine::Vector3 local = MyTransform->InverseTransformPoint(point + PositionOffset);
    // Reading the override also clears it, which makes it last for one pass.
    const float radius = std::exchange(_useOverrideRadius, false) ? _overrideRadius : TargetRadius;
    Pass(
        [&](const engine::Vector3& p) {
            // With UseForwardZAxis only the half of the sphere at or beyond the point along local
            // z is cut.
            return engine::Distance(p, local) < radius && (!UseForwardZAxis || p.z >= local.z);
        },
        true, true);
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithRadius(float radius) {
    _useOverrideRadius = true;
    _overrideRadius = radius;
    CustomUpdate();
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithRadius(const engine::Vector3& position,
                                                                           float radius, bool emitDeathPS,
                                                                           bool emitNewPS) {
    const engine::Vector3 local = MyTransform->InverseTransformPoint({position.x, 0.0f, position.z});
    Pass(
        [&](const engine::Vector3& p) {
            engine::Vector3 offset = p - local;
            // Height is removed after the conversion, because the local point may have a y of its
            // own.
            offset.y = 0.0f;
            return engine::Magnitude(offset) <= radius;
        },
        emitDeathPS, emitNewPS);
}

void ParticleSystemPeriodicProximityKillController::CustomUpdateWithSize(const engine::Vector3& position,
                                                                         const engine::Vector3& size,
                                                                         bool emitDeathPS, bool emitNewPS) {
    const engine::Vector3 local = MyTransform->InverseTransformPoint({position.x, 0.0f, position.z});
    Pass(
        [&](const engine::Vector3& p) {
            const engine::Vector3 offset = p - local;
            // A size of 4 by 2 reaches 2 along x and 1 along z, both exclusive. The box follows
            // the axes of MyTransform, and size.y has no effect.
            return std::abs(offset.x) < size.x / 2.0f && std::abs(offset.z) < size.z / 2.0f;
        },
        emitDeathPS, emitNewPS);
}

template <class F>
void ParticleSystemPeriodicProximityKillController::Pass(F dies, bool emitDeathPS, bool emitNewPS) {
    const std::span<engine::Particle> live = particle_pass::Read(_particles, *PS);
    for (engine::Particle& particle : live) {
        if (!dies(particle.position)) continue;
        // OnKilled reads the position after this call, so Kill has to leave it in place.
        particle_pass::Kill(particle);
        OnKilled(particle, emitDeathPS, emitNewPS);
    }
    PS->SetParticles(live);
}

void ParticleSystemPeriodicProximityKillController::OnKilled(const engine::Particle& particle,
                                                             bool emitDeathPS, bool emitNewPS) {
    if (emitDeathPS && DeathPS) {
        // One death system serves all the kills, so it is moved before each burst.
        // DeathPSTransform must be set whenever DeathPS is.
        DeathPSTransform->SetPosition(particle.position + MyTransform->Position());
        DeathPS->Emit(DeathPSCount);
    }
    if (emitNewPS && NewPS) NewPS->EmitAt(particle.position);
}
