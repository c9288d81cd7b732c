/*
 * Reads and writes fields of the particle system passed in and keeps no state; the colour read
 * back is the start range's lower end.
 */
#include "effects/particles/particle_system_utility_qel.h"

void ParticleSystemUtilityQel::SetStartColor(engine::ParticleSystem& ps, const engine::Color& color) {
    ps.main.startColor = engine::RangedColor(color);
}

engine::Color ParticleSystemUtilityQel::GetStartColor(const engine::ParticleSystem& ps) {
    return ps.main.startColor.min;
}

void ParticleSystemUtilityQel::SetEmissionEnabled(engine::ParticleSystem& ps, bool value) {
    ps.emission.enabled = value;
}
