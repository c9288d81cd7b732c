// A tube swept along sampled frames of a path: the body that the Bezier and Catmull-Rom tube generators
// share.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector.h"

namespace generated_mesh {

// One frame of the path: ring vertex l sits at position + right * r cos(a) + up * r sin(a), a = 2 pi l /
// radial.
struct TubeFrame {
    engine::Vector3 position;
    engine::Vector3 forward;
    engine::Vector3 right;
    engine::Vector3 up;
};

// The streams of a tube, kept by the generator between builds so that a rebuild of the same size reuses them.
struct TubeStreams {
    std::vector<engine::Vector3>& vertices;
    std::vector<engine::Vector3>& normals;
    std::vector<engine::Vector2>& uvs;
    std::vector<uint32_t>& indices;
};

// Rings of `radialCount` vertices at every frame (two or more), joined by quads; with caps, a fan closes each
// end facing away along the path. Normals point out from the path, uv runs along it (u) and around it (v).
void BuildTube(const std::vector<TubeFrame>& frames, int radialCount, float radius, bool caps,
               TubeStreams out);

}  // namespace generated_mesh
