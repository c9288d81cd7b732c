/*
 * Copies a particle system's live particles into a buffer, marks those near the target and writes
 * the same range back each tick. Started sizes the buffer once and must run before Tick; PS and
 * TargetTransform have to be set by then.
 */
#include "interface/developer/debug_test_kill_particles_in_proximity_controller.h"

#include <algorithm>
#include <span>

#include "engine/object/overlay.h"

DESCRIBE(DebugTestKillParticlesInProximityController, engine::Component) {
    FIELDS(PS, TargetTransform, TargetRadius);
}

void DebugTestKillParticlesInProximityController::Started() {
    // A negative maximum would become a huge size once cast, so it is raised to 0 first.
    _particles.resize(static_cast<size_t>(std::max(0, PS->main.maxParticles)));
}

void DebugTestKillParticlesInProximityController::Tick() {
    const int count = PS->GetParticles(std::span<engine::Particle>(_particles));
    const engine::Vector3 target = TargetTransform->Position();
    // Entries past count are leftovers of earlier ticks and must not be written back.
    const std::span<engine::Particle> live(_particles.data(), static_cast<size_t>(count));
    for (engine::Particle& particle : live) {
        // A start lifetime of 0 removes the particle when written back.
        if (glm::distance(PS->WorldPosition(particle), target) < TargetRadius) particle.startLifetime = 0.0f;
    }
    PS->SetParticles(live);
}

void DebugTestKillParticlesInProximityController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (TargetTransform)
        overlay.DrawWireSphere(TargetTransform->Position(), TargetRadius, {1.0f, 0.0f, 0.0f, 1.0f});
}
