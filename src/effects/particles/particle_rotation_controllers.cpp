/*
 * Turns live particles toward a target, blending by flat distance with a resting rotation kept for
 * each buffer slot. Each pass reads the particles into a reused buffer, changes their rotation and
 * writes them back. The periodic controller runs a pass when its delay has built up or a new
 * target is set, and stays disabled without a target. The other one runs every tick.
 */
#include "effects/particles/particle_rotation_controllers.h"

#include <algorithm>

#include "effects/particles/particle_pass.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

namespace {

// One rest rotation about the vertical per slot, by whole degrees; made on first need.
void EnsureRotations(std::vector<engine::Quaternion>& rotations, size_t slots) {
    // Rotations are only ever appended, so the slots already filled keep their resting rotation
    // from pass to pass.
    if (rotations.size() >= slots) return;
    auto& random = engine::World::Current().GetRandom();
    while (rotations.size() < slots) {
        rotations.push_back(engine::AngleAxis(static_cast<float>(random.Range(0, 360)), engine::kUp));
    }
}

float Fraction(float distance, float radius) {
    // At distance 0.5 with radius 2 this gives 0.25, and from the radius outward it stays at 1. A
    // radius of zero or less gives 0 and avoids the division.
    return radius > 0.0f ? std::clamp(distance / radius, 0.0f, 1.0f) : 0.0f;
}

// The Euler angles are stored negated, as the particle drawing expects.
void Turn(engine::Particle& particle, const engine::Quaternion& q) {
    particle.rotation3D = -engine::EulerAngles(q);
}

}  // namespace

DESCRIBE(ParticleSystemPeriodicRotationController, engine::Component) {
    FIELDS(MyTransform, PS, TargetTransform, UseCachedRotation, TargetRadius, YOffset, StrengthCurve,
           rotations, UpdateDelay, _currentDelay);
    OPERATIONS(SetTargetTransform, CustomUpdate);
}

void ParticleSystemPeriodicRotationController::Started() {
    particle_pass::EnsureBuffer(_particles, *PS);
    EnsureRotations(rotations, _particles.size());
    // Without a target there is nothing to turn to, and CustomUpdate would dereference the empty
    // reference. SetTargetTransform enables the component again.
    if (!TargetTransform) SetIsEnabled(false);
}

void ParticleSystemPeriodicRotationController::Tick() {
    if (particle_pass::Due(_currentDelay, UpdateDelay, engine::Time::Delta())) CustomUpdate();
}

void ParticleSystemPeriodicRotationController::SetTargetTransform(engine::Transform* target) {
    TargetTransform = target;
    SetIsEnabled(target != nullptr);
    if (!target) return;
    // Resetting the delay before the immediate pass makes the next one wait a full UpdateDelay.
    _currentDelay = 0.0f;
    CustomUpdate();
}

void ParticleSystemPeriodicRotationController::CustomUpdate() {
    // The target is brought into the local space of MyTransform, where it is compared with the
    // particle positions.
    const engine::Vector3 target = MyTransform->InverseTransformPoint(TargetTransform->Position());
    const std::span<engine::Particle> live = particle_pass::Read(_particles, *PS);
    // Sized by the whole buffer, not the live count, so rotations[i] exists for each live index.
    EnsureRotations(rotations, _particles.size());
    for (size_t i = 0; i < live.size(); ++i) {
        engine::Particle& particle = live[i];
        const engine::Vector3 d = target - particle.position;
        const engine::Vector3 flat{d.x, 0.0f, d.z};
        // Height is ignored here. Particles at or beyond the radius are skipped and keep the
        // rotation they had.
        if (engine::SqrMagnitude(flat) >= TargetRadius * TargetRadius) continue;
        const float s = StrengthCurve.Evaluate(Fraction(engine::Magnitude(flat), TargetRadius));
        const engine::Quaternion look = engine::LookRotation({d.x, d.y + YOffset, d.z});
        // The resting rotation belongs to slot i, not to a particular particle.
        const engine::Quaternion base = UseCachedRotation ? engine::Euler(particle.rotation3D) : rotations[i];
        // A strength of 0 gives the full look at the target, and 1 gives the base rotation.
        Turn(particle, engine::Lerp(look, base, s));
    }
    PS->SetParticles(live);
}

DESCRIBE(ParticleSystemRotationController, engine::Component) {
    FIELDS(PS, TargetTransform, TargetRadius, StrengthCurve, rotations);
}

void ParticleSystemRotationController::Started() {
    particle_pass::EnsureBuffer(_particles, *PS);
    EnsureRotations(rotations, _particles.size());
}

void ParticleSystemRotationController::Tick() {
    // The world position is used unconverted, so the particle positions must be in world space
    // too.
    const engine::Vector3 target = TargetTransform->Position();
    const std::span<engine::Particle> live = particle_pass::Read(_particles, *PS);
    EnsureRotations(rotations, _particles.size());
    for (size_t i = 0; i < live.size(); ++i) {
        const engine::Vector3 d = target - live[i].position;
        const float s = StrengthCurve.Evaluate(
            Fraction(engine::Magnitude(engine::Vector3{d.x, 0.0f, d.z}), TargetRadius));
        // No particle is skipped for distance: beyond the radius the fraction stays at 1, and the
        // curve's value there decides the blend.
        Turn(live[i], engine::Slerp(engine::LookRotation(d), rotations[i], s));
    }
    PS->SetParticles(live);
}
