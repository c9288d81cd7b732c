// Ear clipping: triangles filling a simple polygon.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Index triples into the outline, counter-clockwise (x right, y up) whatever the outline's own turn.
// A self-crossing outline yields the triangles found before clipping stalled.
std::vector<uint32_t> TriangulatePolygon(std::span<const Vector2> outline);

// Twice the signed area: positive when the outline turns counter-clockwise.
float SignedArea2(std::span<const Vector2> outline);

}  // namespace engine
