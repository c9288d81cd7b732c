// Controllers that turn mesh particles (grass blades) towards a target, harder the nearer it is.
#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/math/quaternion.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/particles/particle_system.h"

// Turns the particles within TargetRadius every UpdateDelay seconds; the others keep their rotation.
class ParticleSystemPeriodicRotationController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemPeriodicRotationController>& type);

    // Enabled exactly while it has a target; a new target runs one pass at once and restarts the timer.
    void SetTargetTransform(engine::Transform* target);
    void SetParticles(std::vector<engine::Particle> particles) { _particles = std::move(particles); }
    void CustomUpdate();

    engine::Ref<engine::Transform> MyTransform;  // its local space is the particles' space
    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    // Blends from the particle's present rotation instead of its slot's rest rotation.
    bool UseCachedRotation = false;
    float TargetRadius = 3.0f;
    float YOffset = 0.0f;
    engine::AnimationCurve StrengthCurve = engine::AnimationCurve::EaseInOut(0, 0.5f, 1, 1);
    std::vector<engine::Quaternion> rotations;  // rest rotation of each buffer slot
    float UpdateDelay = 0.1f;

private:
    void Started() override;
    void Tick() override;

    std::vector<engine::Particle> _particles;
    float _currentDelay = 0.0f;
};

// Turns every particle each frame, between looking at the target and its slot's rest rotation.
class ParticleSystemRotationController : public engine::Component {
public:
    static void Describe(engine::Type<ParticleSystemRotationController>& type);

    engine::Ref<engine::ParticleSystem> PS;
    engine::Ref<engine::Transform> TargetTransform;
    float TargetRadius = 3.0f;  // 0 or less: the curve's start
    engine::AnimationCurve StrengthCurve = engine::AnimationCurve::EaseInOut(0, 0.5f, 1, 1);
    std::vector<engine::Quaternion> rotations;

private:
    void Started() override;
    void Tick() override;

    std::vector<engine::Particle> _particles;
};
