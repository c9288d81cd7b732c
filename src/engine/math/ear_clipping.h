// Cuts a simple polygon into triangles by clipping ears, for 2D colliders, extruded caps and geometry code.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Index triples into `polygon`, each triangle counter-clockwise (x right, y up), whichever way the outline
// turns; a point on a straight run may be left out of every triangle. Refused, with an empty
// result: fewer than three points, a non-finite point, repeated neighbours, no area, or crossing edges.
std::vector<uint32_t> EarClip(std::span<const Vector2> polygon);

// Twice the signed area: positive when the outline turns counter-clockwise.
float SignedArea2(std::span<const Vector2> outline);

}  // namespace engine
