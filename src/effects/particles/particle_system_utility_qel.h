// ParticleSystemUtilityQel: the few particle-system settings that effects change.
#pragma once

#include "engine/math/color.h"
#include "engine/particles/particle_system.h"

class ParticleSystemUtilityQel {
public:
    // The start colour becomes the single constant `color`.
    static void SetStartColor(engine::ParticleSystem& ps, const engine::Color& color);
    // The constant start colour.
    static engine::Color GetStartColor(const engine::ParticleSystem& ps);
    static void SetEmissionEnabled(engine::ParticleSystem& ps, bool value);
};
