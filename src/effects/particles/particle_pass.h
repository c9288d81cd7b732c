// What the controllers that edit live particles share: their buffer and their periodic timing.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/particles/particle_system.h"

namespace particle_pass {

// Sizes `buffer` to the system's maximum count the first time it is needed.
inline void EnsureBuffer(std::vector<engine::Particle>& buffer, const engine::ParticleSystem& ps) {
    if (buffer.empty()) buffer.resize(static_cast<size_t>(std::max(1, ps.main.maxParticles)));
}

// Reads the live particles into `buffer` (made on first need); returns them.
inline std::span<engine::Particle> Read(std::vector<engine::Particle>& buffer,
                                        const engine::ParticleSystem& ps) {
    EnsureBuffer(buffer, ps);
    return std::span(buffer).first(static_cast<size_t>(ps.GetParticles(buffer)));
}

// Adds `delta` to `current`; true, keeping the remainder, when a pass is due. At most one pass a call.
inline bool Due(float& current, float updateDelay, float delta) {
    current += delta;
    if (current < updateDelay) return false;
    current -= updateDelay;
    return true;
}

// Marks a particle for removal on write-back.
inline void Kill(engine::Particle& particle) { particle.startLifetime = 0.0f; }

}  // namespace particle_pass
