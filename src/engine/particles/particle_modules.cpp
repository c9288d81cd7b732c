/*
 * Names the fields of each authored record of a particle system for the object model. The lists
 * follow the structs' data members one for one and in the same order, so a member added to a
 * struct has to be added here too before it is part of the description.
 */
#include "engine/particles/particle_modules.h"

#include "engine/object/ref_serializer.h"

namespace engine {

DESCRIBE_RECORD(ParticleMain) {
    FIELDS(duration, looping, prewarm, startDelay, startLifetime, startSpeed, startSize, startRotation,
           startColor, gravityModifier, simulationSpace, scalingMode, playOnAwake, useUnscaledTime,
           maxParticles, stopAction, autoRandomSeed, randomSeed, simulationSpeed);
}
// Bursts need a description of their own because the emission record holds a vector of them.
DESCRIBE_RECORD(ParticleBurst) { FIELDS(time, count, cycles, interval, probability); }
DESCRIBE_RECORD(ParticleEmission) { FIELDS(enabled, rateOverTime, rateOverDistance, bursts); }
DESCRIBE_RECORD(ParticleShape) {
    FIELDS(enabled, shape, radius, radiusThickness, angle, arc, boxSize, position, rotation, scale,
           randomizeDirection);
}
DESCRIBE_RECORD(VelocityOverLifetime) { FIELDS(enabled, x, y, z, space); }
DESCRIBE_RECORD(LimitVelocity) { FIELDS(enabled, limit, dampen, drag); }
DESCRIBE_RECORD(SizeOverLifetime) { FIELDS(enabled, size); }
DESCRIBE_RECORD(ColorOverLifetime) { FIELDS(enabled, color); }
DESCRIBE_RECORD(RotationOverLifetime) { FIELDS(enabled, angularVelocity); }
DESCRIBE_RECORD(ParticleNoise) { FIELDS(enabled, strength, frequency, scrollSpeed); }
DESCRIBE_RECORD(ParticleRendering) {
    FIELDS(renderMode, material, trailMaterial, mesh, sortMode, velocityScale, lengthScale, sortingOrder);
}

}  // namespace engine
