// What a particle system hands the renderer: camera-facing quads, or one mesh instance a particle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

struct ParticleVertex {
    Vector3 position{0.0f};  // world space
    Vector2 uv{0.0f};
    Color color = kWhite;
};

struct ParticleInstance {
    Matrix4 transform{1.0f};  // mesh space to world space
    Color color = kWhite;
};

struct ParticleGeometry {
    // Four vertices and two triangles a particle, in draw order.
    std::vector<ParticleVertex> vertices;
    std::vector<uint32_t> indices;
    // Mesh mode: one entry a particle, in draw order.
    std::vector<ParticleInstance> instances;
};

}  // namespace engine
